#!/usr/bin/env bash
# Start-up time and peak memory of the program against a minimal Qt window,
# measured alternately in the same run: from process start to the window
# shown (for the program: with its first recalculation done), as the probe
# reports it; peak memory over the whole process.
# Usage: bench/startup.sh [runs]   (build first; needs Xvfb and /usr/bin/time)
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-30}
bin=build/bin
work=$(mktemp -d)
trap 'rm -rf "$work"; [[ -n ${xvfb_pid:-} ]] && kill "$xvfb_pid" 2>/dev/null' EXIT
printf 'cz\r\n' > "$work/lang.ini"

export QT_QPA_PLATFORM=xcb
source scripts/xvfb.sh
start_xvfb

measure() {  # prints "microseconds kilobytes"
    local start shown
    start=$(date +%s%N)
    shown=$(cd "$work" && /usr/bin/time -f '%M' -o "$work/rss" "$OLDPWD/$1" 2>/dev/null)
    echo "$(((shown - start) / 1000)) $(cat "$work/rss")"
}

median() { sort -n | awk '{a[NR]=$1} END {print (NR%2) ? a[(NR+1)/2] : (a[NR/2]+a[NR/2+1])/2}'; }

: > "$work/app"; : > "$work/minimal"
measure "$bin/startup_probe_app" >/dev/null  # warm the caches
measure "$bin/startup_probe_minimal" >/dev/null
for _ in $(seq "$runs"); do
    measure "$bin/startup_probe_app" >> "$work/app"
    measure "$bin/startup_probe_minimal" >> "$work/minimal"
done
app_us=$(cut -d' ' -f1 "$work/app" | median)
min_us=$(cut -d' ' -f1 "$work/minimal" | median)
app_kb=$(cut -d' ' -f2 "$work/app" | median)
min_kb=$(cut -d' ' -f2 "$work/minimal" | median)
awk -v a="$app_us" -v m="$min_us" -v ak="$app_kb" -v mk="$min_kb" 'BEGIN {
    printf "start-up median: program %.1f ms, minimal window %.1f ms, ratio %.2f\n", a/1000, m/1000, a/m
    printf "peak memory median: program %d KiB, minimal window %d KiB, ratio %.2f\n", ak, mk, ak/mk
}'

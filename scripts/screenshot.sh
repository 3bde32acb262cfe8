#!/usr/bin/env bash
# Takes a screenshot of the main window under Xvfb.
# Usage: scripts/screenshot.sh OUTPUT.png [cz|en] [scale] [about|down]
# With "about" the About dialog is opened first and the whole screen is taken;
# with "down" the Down tab is shown first.
set -euo pipefail
cd "$(dirname "$0")/.."
out=$(realpath -m "$1")
lang=${2:-en}
scale=${3:-1}
what=${4:-window}
work=$(mktemp -d)
cleanup() {
    [[ -n ${app_pid:-} ]] && kill "$app_pid" 2>/dev/null || true
    [[ -n ${xvfb_pid:-} ]] && kill "$xvfb_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
printf '%s\r\n' "$lang" > "$work/lang.ini"
source scripts/xvfb.sh
start_xvfb
export QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=$scale
(cd "$work" && exec "$OLDPWD/build/bin/chokedesigner") >"$work/log" 2>&1 &
app_pid=$!
if [[ $lang == cz ]]; then title='Návrh tlumivky Up / Down akumulačního měniče'; else title='Up / Down converter choke design'; fi
window=""
for _ in $(seq 100); do
    window=$(xdotool search --name "^${title}\$" 2>/dev/null | head -1) && [[ -n $window ]] && break
    sleep 0.1
done
[[ -n $window ]] || { echo "main window did not appear" >&2; cat "$work/log" >&2; exit 1; }
sleep 0.5
if [[ $what == about ]]; then
    # The About command sits on the menu bar, right of the language menu.
    eval "$(xdotool getwindowgeometry --shell "$window")"
    xdotool mousemove --window "$window" $((80 * scale)) $((10 * scale)) click 1
    sleep 0.8
    import -window root "$out"
elif [[ $what == down ]]; then
    # The Down tab is the right half of the tab row, just under the header.
    eval "$(xdotool getwindowgeometry --shell "$window")"
    xdotool mousemove --window "$window" $((500 * scale)) $((HEIGHT - 433 * scale + 74 * scale)) click 1
    sleep 0.5
    import -window "$window" "$out"
else
    import -window "$window" "$out"
fi
echo "wrote $out"

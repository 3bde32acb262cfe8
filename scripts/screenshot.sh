#!/usr/bin/env bash
# Takes a screenshot of the main window under Xvfb.
# Usage: scripts/screenshot.sh OUTPUT.png [cz|en] [scale] [about|down|warning|analysis|analysis-down]
# With "about" the About dialog is opened first and the whole screen is taken;
# with "down" the Down tab is shown first; with "warning" the Up tab gets a
# boost whose ripple peaks inside its input range (8 to 20 V into 24 V), which
# shows the check indicator; "analysis" then opens the analysis window from it
# and takes that window; "analysis-down" takes it for the Down tab at 0,2 A.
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
elif [[ $what == warning || $what == analysis || $what == analysis-down ]]; then
    # Typed as a user would: the focus starts in C3, Tab moves through the cells.
    xdotool windowfocus --sync "$window"
    if [[ $what == analysis-down ]]; then
        eval "$(xdotool getwindowgeometry --shell "$window")"
        xdotool mousemove --window "$window" $((500 * scale)) $((HEIGHT - 433 * scale + 74 * scale)) click 1
        sleep 0.3
        # Into C7 of the Down tab (Tab from the tab row reaches C3 first).
        xdotool key Tab Tab Tab Tab Tab
        xdotool type --delay 30 "0,2"
    else
        for keys in "Tab 8" "Tab 2 0" "Tab 2 4" "Tab 1" "Tab 0 comma 5" "Tab 0" "Tab 0" "Tab 1 0 0"; do
            # shellcheck disable=SC2086
            xdotool key --delay 30 $keys
        done
    fi
    xdotool mousemove 0 0
    sleep 0.5
    if [[ $what == warning ]]; then
        import -window "$window" "$out"
    else
        # The indicator lies below the input frame: 120, 4200 twips on the page.
        eval "$(xdotool getwindowgeometry --shell "$window")"
        xdotool mousemove --window "$window" $((30 * scale)) $((HEIGHT - 433 * scale + (960 + 4365) / 15 * scale)) click 1
        analysis=""
        for _ in $(seq 50); do
            analysis=$(xdotool search --onlyvisible --pid "$app_pid" 2>/dev/null | grep -v "^${window}\$" | head -1)
            [[ -n $analysis ]] && break
            sleep 0.1
        done
        [[ -n $analysis ]] || { echo "the analysis window did not open" >&2; exit 1; }
        xdotool mousemove 0 0
        sleep 0.8
        import -window "$analysis" "$out"
    fi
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

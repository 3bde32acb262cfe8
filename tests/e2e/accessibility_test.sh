#!/usr/bin/env bash
# The program as a screen reader sees it: started with accessibility on, on a
# private Xvfb and a private D-Bus session (which starts the AT-SPI bus), and
# read through AT-SPI by accessibility_check.py.
# Usage: accessibility_test.sh BUILD_BIN_DIR
set -uo pipefail
bin=$(realpath "$1")
here=$(cd "$(dirname "$0")" && pwd)
if [[ -z ${DBUS_SESSION_BUS_ADDRESS:-} || -z ${CHOKE_A11Y_SESSION:-} ]]; then
    exec env CHOKE_A11Y_SESSION=1 dbus-run-session -- "$0" "$@"
fi
source "$here/../../scripts/xvfb.sh"
work=$(mktemp -d)
app_pid=""
cleanup() {
    [[ -n $app_pid ]] && kill -9 "$app_pid" 2>/dev/null
    [[ -n ${xvfb_pid:-} ]] && kill "$xvfb_pid" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
start_xvfb 1280x1024x24 || exit 1
printf 'en\r\n' >"$work/lang.ini"
(cd "$work" && QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 exec "$bin/chokedesigner") \
    >"$work/app.log" 2>&1 &
app_pid=$!
disown "$app_pid"
# Debian's own Python, which has the AT-SPI bindings.
timeout 120 /usr/bin/python3 "$here/accessibility_check.py"
status=$?
[[ $status -eq 0 ]] || { sed 's/^/  app: /' "$work/app.log"; exit $status; }
kill -9 "$app_pid"
app_pid=""

# A design file named on the command line opens at start: 140 kHz halves the
# recommended inductance of the Up tab.
"$bin/chokecalc" --save "$work/fast.choke" up.C11=140 >/dev/null || exit 1
(cd "$work" && QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 exec "$bin/chokedesigner" \
    "$work/fast.choke") >"$work/app.log" 2>&1 &
app_pid=$!
disown "$app_pid"
timeout 120 /usr/bin/python3 "$here/accessibility_check.py" --expect "L max 167,45 µH"
status=$?
[[ $status -eq 0 ]] || sed 's/^/  app: /' "$work/app.log"
exit $status

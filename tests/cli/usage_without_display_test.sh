#!/usr/bin/env bash
# The window program's command line is judged before the window system is
# needed: an unknown option, a second file or an empty name gives one usage
# line and status 2 without a display, as with one.
set -uo pipefail
app=$1
fail() { echo "FAIL: $*" >&2; exit 1; }
check() {  # check DESCRIPTION ARGS...
    local what=$1 err status
    shift
    err=$(env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb "$app" "$@" 2>&1 >/dev/null)
    status=$?
    [[ $status -eq 2 ]] || fail "$what: status $status: $err"
    [[ $(printf '%s\n' "$err" | wc -l) -eq 1 && $err == "chokedesigner: "*"--help'" ]] ||
        fail "$what: not one usage line: $err"
}
check "unknown option" --bogus
check "second file" a.choke b.choke
check "empty name" ""
check "unknown option after a toolkit option" -platform offscreen --bogus
check "unknown option after a file" a.choke --frobnicate
echo "usage without a display: ok"

# Sourced: start_xvfb starts a private Xvfb on a free display number, exports
# DISPLAY and sets xvfb_pid; the caller kills it when done.
#
# -noreset: by default the server resets whenever its last client leaves, and
# a reset drops any client still in the middle of connecting. The tests poll
# with short-lived xdotool processes while a program starts, so without it a
# start fails now and then with "could not connect to display".
start_xvfb() {
    local file
    file=$(mktemp)
    Xvfb -displayfd 3 -screen 0 "${1:-1600x1200x24}" -nolisten tcp -noreset 3>"$file" >/dev/null 2>&1 &
    xvfb_pid=$!
    for _ in $(seq 100); do
        [[ -s $file ]] && break
        sleep 0.05
    done
    [[ -s $file ]] || { echo "Xvfb did not start" >&2; rm -f "$file"; return 1; }
    export DISPLAY=":$(head -1 "$file")"
    rm -f "$file"
    # Ready when a client gets an answer.
    for _ in $(seq 100); do
        xdotool getdisplaygeometry >/dev/null 2>&1 && return 0
        sleep 0.05
    done
    echo "Xvfb on $DISPLAY does not answer" >&2
    return 1
}

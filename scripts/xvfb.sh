# Sourced: start_xvfb starts a private Xvfb on a free display number, exports
# DISPLAY and sets xvfb_pid; the caller kills it when done.
start_xvfb() {
    local file
    file=$(mktemp)
    Xvfb -displayfd 3 -screen 0 "${1:-1600x1200x24}" -nolisten tcp 3>"$file" >/dev/null 2>&1 &
    xvfb_pid=$!
    for _ in $(seq 100); do
        [[ -s $file ]] && break
        sleep 0.05
    done
    [[ -s $file ]] || { echo "Xvfb did not start" >&2; rm -f "$file"; return 1; }
    export DISPLAY=":$(head -1 "$file")"
    rm -f "$file"
}

#!/usr/bin/env bash
# End-to-end tests of the built program on a real X server (Xvfb, xcb), driven
# as a person would with xdotool: keys and clicks, windows found by title.
# Usage: e2e_test.sh BUILD_BIN_DIR
set -uo pipefail
bin=$(realpath "$1")
here=$(cd "$(dirname "$0")" && pwd)
# A private D-Bus session with the accessibility bus: menu items are found by
# their text over AT-SPI.
if [[ -z ${DBUS_SESSION_BUS_ADDRESS:-} || -z ${CHOKE_E2E_SESSION:-} ]]; then
    exec env CHOKE_E2E_SESSION=1 dbus-run-session -- "$0" "$@"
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
export QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1

passed=0
failed=0
fail() { echo "  FAIL: $*"; return 1; }

cz_title='Návrh tlumivky Up / Down akumulačního měniče'
en_title='Up / Down converter choke design'

start_app() {  # start_app DIR
    (cd "$1" && exec "$bin/chokedesigner") >"$work/app.log" 2>&1 &
    app_pid=$!
}

# Prints the id of the first visible window whose title matches, within 10 s.
wait_title() {
    local id
    for _ in $(seq 100); do
        id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -1)
        [[ -n $id ]] && { echo "$id"; return 0; }
        sleep 0.1
    done
    return 1
}

# Prints the ids of the program's visible windows.
app_windows() { xdotool search --onlyvisible --pid "$app_pid" 2>/dev/null; }

# Waits up to 10 s for the program to end and sets exit_status. It runs in the
# shell that started the program (not in a command substitution), so that
# wait reports the status of its own child.
exit_status=""
wait_exit() {
    for _ in $(seq 100); do
        if ! kill -0 "$app_pid" 2>/dev/null; then
            wait "$app_pid"
            exit_status=$?
            app_pid=""
            return 0
        fi
        sleep 0.1
    done
    return 1
}

bytes() { od -An -tx1 "$1" | tr -s ' ' | sed 's/^ //;s/ $//'; }

# Menu bar height: the window is the menu bar plus the 433-pixel client area.
menu_height() {
    eval "$(xdotool getwindowgeometry --shell "$1")"
    echo $((HEIGHT - 433))
}

click_at() {  # click_at WINDOW X Y (window coordinates)
    xdotool mousemove --window "$1" "$2" "$3" click 1
}

# The Exit button of tab 0: 8760, 4800 twips on the page, the page at 960 twips.
click_exit() {
    local mh
    mh=$(menu_height "$1")
    click_at "$1" 616 $((mh + 396))
}

# Opens the language menu of a main window and chooses the item named English.
choose_english() {
    local mh position
    mh=$(menu_height "$1")
    click_at "$1" 18 $((mh / 2))
    # Debian's own Python, which has the AT-SPI bindings.
    position=$(timeout 30 /usr/bin/python3 "$here/menu_item.py" English) ||
        { fail "the language menu did not show English"; return 1; }
    # shellcheck disable=SC2086
    xdotool mousemove $position click 1
}

# Parks the pointer in a screen corner, away from any window, so that no tool
# tip opens as an extra window.
park_pointer() { xdotool mousemove 0 0; }

run() {  # run NAME FUNCTION
    echo "e2e: $1"
    park_pointer
    if "$2" 2>"$work/stderr"; then passed=$((passed + 1)); else failed=$((failed + 1)); echo "  log:"; sed 's/^/    /' "$work/app.log"; fi
    [[ -n $app_pid ]] && { kill -9 "$app_pid" 2>/dev/null; app_pid=""; }
    return 0
}

first_start() {
    local dir=$work/first dialog main
    mkdir -p "$dir"
    start_app "$dir"
    for _ in $(seq 100); do dialog=$(app_windows | head -1); [[ -n $dialog ]] && break; sleep 0.1; done
    [[ -n $dialog ]] || { fail "no language dialog"; return 1; }
    # Its own caption is empty; the title bar falls back to the program's name.
    [[ $(xdotool getwindowname "$dialog") == "Choke Designer" ]] || { fail "dialog title '$(xdotool getwindowname "$dialog")'"; return 1; }
    [[ ! -e $dir/lang.ini ]] || { fail "file written before OK"; return 1; }
    xdotool windowfocus --sync "$dialog"
    xdotool key Return
    main=$(wait_title "^${cz_title}\$") || { fail "no Czech main window after Enter"; return 1; }
    [[ $(bytes "$dir/lang.ini") == "63 7a 0d 0a" ]] || { fail "lang.ini is $(bytes "$dir/lang.ini")"; return 1; }

    # Typed digits reach the focused input cell: the frequency of tab 0, and the
    # recommended inductance shown beside it changes.
    local mh before after
    mh=$(menu_height "$main")
    xdotool windowfocus --sync "$main"
    import -window "$main" -crop 57x21+272+$((mh + 160)) "$work/before.png"
    click_at "$main" 105 $((mh + 314))
    park_pointer
    xdotool key --delay 20 End BackSpace BackSpace 1 5 0
    sleep 0.5
    import -window "$main" -crop 57x21+272+$((mh + 160)) "$work/after.png"
    before=$(md5sum < "$work/before.png")
    after=$(md5sum < "$work/after.png")
    [[ $before != "$after" ]] || { fail "typing into the frequency changed no result"; return 1; }

    # Exit ends the program with status 0 and leaves the file as it was.
    local stamp status
    stamp=$(stat -c %Y.%s "$dir/lang.ini")
    sleep 1
    click_exit "$main"
    wait_exit || { fail "Exit did not end the program"; return 1; }
    status=$exit_status
    [[ $status == 0 ]] || { fail "exit status $status"; return 1; }
    [[ $(stat -c %Y.%s "$dir/lang.ini") == "$stamp" ]] || { fail "lang.ini touched at exit"; return 1; }
    [[ $(bytes "$dir/lang.ini") == "63 7a 0d 0a" ]] || { fail "lang.ini changed"; return 1; }
}

next_start_and_english() {
    local dir=$work/first main mh status
    start_app "$dir"
    main=$(wait_title "^${cz_title}\$") || { fail "main window did not open directly"; return 1; }
    [[ $(app_windows | wc -l) == 1 ]] || { fail "another window besides the main window"; return 1; }
    mh=$(menu_height "$main")
    choose_english "$main" || return 1
    main=$(wait_title "^${en_title}\$") || { fail "no English title after choosing English"; return 1; }
    [[ $(bytes "$dir/lang.ini") == "63 7a 0d 0a" ]] || { fail "file written before closing"; return 1; }

    # About... is the second item of the menu bar; its title bar shows exactly
    # its caption, nothing appended.
    local about
    click_at "$main" 70 $((mh / 2))
    for _ in $(seq 50); do about=$(app_windows | grep -v "^${main}\$" | head -1); [[ -n $about ]] && break; sleep 0.1; done
    [[ -n $about ]] || { fail "the About dialog did not open"; return 1; }
    [[ $(xdotool getwindowname "$about") == "About..." ]] || { fail "About title '$(xdotool getwindowname "$about")'"; return 1; }
    xdotool windowfocus --sync "$about"
    xdotool key Escape
    for _ in $(seq 50); do [[ -z $(app_windows | grep -v "^${main}\$") ]] && break; sleep 0.1; done
    click_exit "$main"
    wait_exit || { fail "Exit did not end the program"; return 1; }
    status=$exit_status
    [[ $status == 0 ]] || { fail "exit status $status"; return 1; }
    [[ $(bytes "$dir/lang.ini") == "65 6e 0d 0a" ]] || { fail "lang.ini is $(bytes "$dir/lang.ini")"; return 1; }
}

unwritable_directory() {
    # A directory named lang.ini cannot be read or replaced, even by root.
    local dir=$work/unwritable dialog box main status
    mkdir -p "$dir/lang.ini"
    start_app "$dir"
    for _ in $(seq 100); do dialog=$(app_windows | head -1); [[ -n $dialog ]] && break; sleep 0.1; done
    [[ -n $dialog ]] || { fail "no language dialog"; return 1; }
    xdotool windowfocus --sync "$dialog"
    xdotool key Return
    box=$(wait_title '^Chyba$') || { fail "no message about the file"; return 1; }
    kill -0 "$app_pid" 2>/dev/null || { fail "the program died"; return 1; }
    xdotool windowfocus --sync "$box"
    xdotool key Return
    main=$(wait_title "^${cz_title}\$") || { fail "no main window after the message"; return 1; }
    # English from the menu, then Exit: the message again, titled exactly "Error".
    choose_english "$main" || return 1
    main=$(wait_title "^${en_title}\$") || { fail "no English title after choosing English"; return 1; }
    click_exit "$main"
    box=$(wait_title '^Error$') || { fail "no message titled exactly 'Error' at closing"; return 1; }
    xdotool windowfocus --sync "$box"
    xdotool key Return
    wait_exit || { fail "Exit did not end the program"; return 1; }
    status=$exit_status
    [[ $status == 0 ]] || { fail "exit status $status"; return 1; }
    [[ -d $dir/lang.ini ]] || { fail "lang.ini replaced"; return 1; }
}

# Under a file-size limit (ulimit -f) a save that would pass it fails with a
# message: the program lives on with its edits, the design file keeps its old
# bytes and no temporary file is left beside it.
save_past_file_size_limit() {
    local dir=$work/limit main box mh
    mkdir -p "$dir"
    printf 'en\r\n' >"$dir/lang.ini"
    "$bin/chokecalc" --save "$dir/d.choke" >/dev/null || { fail "chokecalc could not save"; return 1; }
    cp "$dir/d.choke" "$work/before.choke"
    (cd "$dir" && ulimit -f 1 && exec "$bin/chokedesigner" d.choke) >"$work/app.log" 2>&1 &
    app_pid=$!
    main=$(wait_title "^d.choke — ${en_title}$") || { fail "no main window"; return 1; }
    mh=$(menu_height "$main")
    xdotool windowfocus --sync "$main"
    # The frequency cell of tab 0, then 600 digits more: the file passes 1 KiB.
    click_at "$main" 105 $((mh + 314))
    park_pointer
    xdotool key End
    xdotool type --delay 0 "$(printf '1%.0s' $(seq 600))"
    xdotool key ctrl+s
    box=$(wait_title '^Error$') || { fail "no message about the save"; return 1; }
    kill -0 "$app_pid" 2>/dev/null || { fail "the program died"; return 1; }
    cmp -s "$dir/d.choke" "$work/before.choke" || { fail "the design file changed"; return 1; }
    [[ -z $(find "$dir" -name '.save-*') ]] || { fail "a temporary file was left"; return 1; }
    xdotool windowfocus --sync "$box"
    xdotool key Return
    sleep 0.3
    kill -0 "$app_pid" 2>/dev/null || { fail "the program died after the message"; return 1; }
}

# Starts openbox and sets wm once it manages the screen. The check property
# of an earlier window manager, killed, is removed first, so that the wait
# is for this one.
start_wm() {
    xprop -root -remove _NET_SUPPORTING_WM_CHECK 2>/dev/null
    openbox --sm-disable >/dev/null 2>&1 &
    wm=$!
    for _ in $(seq 100); do xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q window && break; sleep 0.1; done
    sleep 0.3
}

# Prints "dx dy": how far the centre of the window's frame (title bar and
# borders included, as the window manager reports them) lies from the centre of
# the screen, in pixels, rounded down to even numbers.
frame_offset() {
    local x y w h left right top bottom sw sh
    x=$(xwininfo -id "$1" | awk '/Absolute upper-left X/ {print $4}')
    y=$(xwininfo -id "$1" | awk '/Absolute upper-left Y/ {print $4}')
    w=$(xwininfo -id "$1" | awk '/Width:/ {print $2}')
    h=$(xwininfo -id "$1" | awk '/Height:/ {print $2}')
    read -r left right top bottom < <(xprop -id "$1" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
    read -r sw sh < <(xdotool getdisplaygeometry)
    echo $(((2 * (x - left) + left + w + right - sw) / 2 / 2 * 2)) $(((2 * (y - top) + top + h + bottom - sh) / 2 / 2 * 2))
}

# Under a window manager that adds a title bar, both windows are centred as a
# whole, not by their client area (which would put them half a title bar low).
centred_with_title_bars() {
    local dir=$work/centred dialog main wm offset
    mkdir -p "$dir"
    start_wm
    start_app "$dir"
    for _ in $(seq 100); do dialog=$(app_windows | head -1); [[ -n $dialog ]] && break; sleep 0.1; done
    [[ -n $dialog ]] || { kill "$wm"; fail "no language dialog"; return 1; }
    sleep 0.5
    offset=$(frame_offset "$dialog")
    [[ $offset == "0 0" ]] || { kill "$wm"; fail "language dialog off centre by $offset"; return 1; }
    xdotool windowfocus --sync "$dialog"
    xdotool key Return
    main=$(wait_title "^${cz_title}\$") || { kill "$wm"; fail "no main window"; return 1; }
    sleep 0.5
    offset=$(frame_offset "$main")
    kill "$wm"
    [[ $offset == "0 0" ]] || { fail "main window off centre by $offset"; return 1; }
}

# Left and right edges and top and bottom of a window's frame: "x0 x1 y0 y1".
frame_box() {
    local x y w h left right top bottom
    x=$(xwininfo -id "$1" | awk '/Absolute upper-left X/ {print $4}')
    y=$(xwininfo -id "$1" | awk '/Absolute upper-left Y/ {print $4}')
    w=$(xwininfo -id "$1" | awk '/Width:/ {print $2}')
    h=$(xwininfo -id "$1" | awk '/Height:/ {print $2}')
    read -r left right top bottom < <(xprop -id "$1" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
    echo $((x - left)) $((x + w + right)) $((y - top)) $((y + h + bottom))
}

# A whole session from the keyboard alone, under a window manager: typing into
# the cells, the analysis (which opens beside the main window without
# covering it), saving and exporting through the file dialogs, and quitting.
keyboard_session() {
    local dir=$work/keys main analysis dialog wm a b
    mkdir -p "$dir"
    printf 'en\r\n' >"$dir/lang.ini"
    start_wm
    start_app "$dir"
    main=$(wait_title "^${en_title}\$") || { kill "$wm"; fail "no main window"; return 1; }
    sleep 0.5
    # The focus starts in C3, its text selected: digits replace it; Tab moves
    # to C4, whose text Ctrl+A selects.
    xdotool type --delay 30 "14"
    xdotool key Tab ctrl+a
    xdotool type --delay 30 "9"
    sleep 0.3
    xdotool key ctrl+r
    analysis=$(wait_title '^Design analysis$') || { kill "$wm"; fail "no analysis window after Ctrl+R"; return 1; }
    sleep 0.5
    read -r -a a < <(frame_box "$main")
    read -r -a b < <(frame_box "$analysis")
    if ((b[0] < a[1] && a[0] < b[1] && b[2] < a[3] && a[2] < b[3])); then
        kill "$wm"; fail "the analysis window (${b[*]}) covers the main window (${a[*]})"; return 1
    fi
    # Saved from the analysis window, whose shortcuts are the main window's.
    xdotool key ctrl+s
    dialog=$(wait_title '^Save as$') || { kill "$wm"; fail "no save dialog after Ctrl+S"; return 1; }
    sleep 0.5
    xdotool type --delay 30 "keys"
    xdotool key Return
    for _ in $(seq 50); do [[ -s $dir/keys.choke ]] && break; sleep 0.1; done
    [[ -s $dir/keys.choke ]] || { kill "$wm"; fail "no design file after the save dialog"; return 1; }
    grep -q '"C4": "9"' "$dir/keys.choke" || { kill "$wm"; fail "the typed C4 is not in the file"; return 1; }
    wait_title "^keys.choke — ${en_title}\$" >/dev/null || { kill "$wm"; fail "the title does not name the file"; return 1; }
    xdotool key ctrl+e
    dialog=$(wait_title '^Export report \(PDF\)$') || { kill "$wm"; fail "no export dialog after Ctrl+E"; return 1; }
    sleep 0.5
    xdotool type --delay 30 "keys"
    xdotool key Return
    for _ in $(seq 100); do [[ -s $dir/keys.pdf ]] && break; sleep 0.1; done
    [[ -s $dir/keys.pdf ]] || { kill "$wm"; fail "no PDF after the export dialog"; return 1; }
    # Quit: the analysis window closed with the window manager's key, then the
    # main window's menu reached with Alt and left by Escape, and the main
    # window closed the same way; nothing is unsaved, so nothing is asked.
    xdotool key alt+F4
    sleep 0.5
    xdotool key alt+d
    sleep 0.3
    xdotool key Escape Escape
    xdotool key alt+F4
    wait_exit
    kill "$wm"
    [[ $exit_status == 0 ]] || { fail "exit status $exit_status"; return 1; }
}

run "first start: dialog, Enter, typing, Exit" first_start
run "next start opens directly; English from the menu is saved at closing" next_start_and_english
run "unwritable lang.ini: a message, and the program goes on" unwritable_directory
run "windows centred with their title bars" centred_with_title_bars
run "a save past the file-size limit fails with a message" save_past_file_size_limit
run "a whole session from the keyboard" keyboard_session

echo "$passed passed, $failed failed"
[[ $failed -eq 0 ]]

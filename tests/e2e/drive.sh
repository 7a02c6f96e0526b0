# Driving the real program from the keyboard on an X server, as a person
# would, for the end-to-end tests. Sourced by a test script, which sets
#   test_name  for messages ("add-save-exit test")
#   home       the program's private home folder
#   pid        the running program's process id, or empty
# before calling these.

# How long one window may take to appear or go away, in seconds. The first
# start may build the font cache, so it gets longer.
start_wait=25
step_wait=10

# The titles of the windows on the screen, to show where the program stood.
shown_titles() {
    local id titles=()
    for id in $(xdotool search --onlyvisible --name '.' 2>/dev/null); do
        titles+=("\"$(xdotool getwindowname "$id" 2>/dev/null)\"")
    done
    local IFS=,
    printf '%s' "${titles[*]:-none}"
}

fail() {
    echo "$test_name: $*" >&2
    if [ -n "${pid:-}" ] && kill -0 "$pid" 2>/dev/null; then
        echo "--- windows shown: $(shown_titles)" >&2
    fi
    if [ -s "$home/program.log" ]; then
        echo "--- what the program wrote:" >&2
        cat "$home/program.log" >&2
    fi
    exit 1
}

# xdotool walks the window tree, and a window destroyed during the walk (a
# dialog closing) ends it with an X error, BadWindow, and no answer or a list
# cut short. Each search below is made again when it ended so.

# wait_for_window TITLE SECONDS: prints the id of the visible window whose
# title is exactly TITLE, waiting for it to appear.
wait_for_window() {
    local pattern id left deadline=$((SECONDS + $2))
    pattern="^$(printf '%s' "$1" | sed 's/[][\.*^$+?(){}|]/\\&/g')\$"
    while left=$((deadline - SECONDS)) && [ "$left" -gt 0 ]; do
        # --sync answers only once the window is there, or ends on an error.
        id=$(timeout "$left" xdotool search --sync --onlyvisible --name "$pattern" 2>/dev/null \
            | head -n 1) || true
        if [ -n "$id" ]; then
            printf '%s\n' "$id"
            return 0
        fi
    done
    return 1
}

# visible_window_ids: the ids of the windows shown, a line each. Windows go
# away one at a time, so a few walks are enough; the last is taken as it is.
visible_window_ids() {
    local output
    for _ in 1 2 3 4 5 6 7 8 9 10; do
        output=$(xdotool search --onlyvisible --name '.' 2>&1) || true
        [[ $output == *'X Error'* ]] || break
    done
    grep -E '^[0-9]+$' <<< "$output" || true
}

# window TITLE: waits for the window, gives it the keyboard and prints its id.
window() {
    local id
    id=$(wait_for_window "$1" "$step_wait") || true
    [ -n "$id" ] || fail "no window titled \"$1\" appeared"
    timeout "$step_wait" xdotool windowactivate --sync "$id" 2>/dev/null \
        || timeout "$step_wait" xdotool windowfocus --sync "$id" 2>/dev/null \
        || fail "the window \"$1\" could not be given the keyboard"
    printf '%s\n' "$id"
}

# wait_until_closed ID TITLE: waits until the window is no longer shown.
wait_until_closed() {
    local tries=$((step_wait * 10))
    # The list is taken whole before it is searched: under pipefail, grep -q
    # leaving at its match could end xdotool by SIGPIPE and end the wait early.
    while grep -qx "$1" <<< "$(visible_window_ids)"; do
        tries=$((tries - 1))
        [ "$tries" -gt 0 ] || fail "the window \"$2\" is still open"
        sleep 0.1
    done
}

keys() { xdotool key --delay 40 "$@"; }
# Types into the field that has the keyboard, replacing its text.
replace_text() {
    keys ctrl+a
    xdotool type --delay 20 -- "$1"
}
# Picks an item of the drop-down list that has the keyboard by typing its start.
choose() { xdotool type --delay 20 -- "$1"; }

# menu RIGHTS DOWNS: opens the menu bar from the keyboard, moves RIGHTS menus
# to the right, opens that menu and runs the item DOWNS below its first one.
menu() {
    local i
    window "Orbelin Cashvane v2.0" > /dev/null
    keys alt
    for ((i = 0; i < $1; i++)); do keys Right; done
    keys Down
    for ((i = 0; i < $2; i++)); do keys Down; done
    keys Return
}

# start_program [ARGS...]: starts the program in the private home and waits
# for its main window.
start_program() {
    HOME=$home XDG_RUNTIME_DIR=$home/runtime QT_QPA_PLATFORM=xcb "$program" "$@" \
        > "$home/program.log" 2>&1 &
    pid=$!
    local main
    main=$(wait_for_window "Orbelin Cashvane v2.0" "$start_wait") || true
    [ -n "$main" ] || fail "no window titled \"Orbelin Cashvane v2.0\" appeared"
}

# wait_for_end WHAT: waits for the program to end and sets end_status to its
# exit code.
wait_for_end() {
    local tries=$((step_wait * 10))
    while kill -0 "$pid" 2>/dev/null; do
        tries=$((tries - 1))
        [ "$tries" -gt 0 ] || fail "the program is still running after $1"
        sleep 0.1
    done
    end_status=0
    wait "$pid" || end_status=$?
    pid=""
}

# start_window_manager FOLDER: starts openbox on the display, logging to
# FOLDER/openbox.log, and sets window_manager to its process id; the test
# stops it. A window mapped while the window manager is still starting may
# be left unshown, so it waits until openbox has announced itself on the root
# window: xprop reports each change of the root window's properties as it
# happens, and an openbox that ends ends the watch. In a busy suite openbox
# now and then ends at once, unable to open a display that answers every
# other client; one that ended is started again.
start_window_manager() {
    local fifo="$1/wm-announced" spy watch line announce
    for _ in 1 2 3; do
        rm -f "$fifo"
        mkfifo "$fifo"
        # Watching before openbox starts, so its announcement cannot be missed.
        # The watch is of every property of the root window: one named before
        # any client has made its atom is not watched at all.
        timeout "$start_wait" stdbuf -oL xprop -root -spy > "$fifo" 2>/dev/null &
        spy=$!
        exec {announce}< "$fifo"
        openbox --sm-disable > "$1/openbox.log" 2>&1 &
        window_manager=$!
        { tail --pid="$window_manager" -f /dev/null; kill "$spy"; } > /dev/null 2>&1 &
        watch=$!
        line=""
        while IFS= read -r line <&"$announce"; do
            [[ $line == '_NET_SUPPORTING_WM_CHECK(WINDOW): window id'* ]] && break
            line=""
        done
        exec {announce}<&-
        pkill -P "$watch" 2>/dev/null || true
        kill "$spy" "$watch" 2>/dev/null || true
        wait "$spy" "$watch" 2>/dev/null || true
        rm -f "$fifo"
        [ -n "$line" ] && return 0
        kill "$window_manager" 2>/dev/null || true
    done
    fail "the window manager did not start on $DISPLAY: $(cat "$1/openbox.log"); the server: $(xdpyinfo 2>&1 | head -n 1); $(pgrep -a Xvfb | tr '\n' ';')"
}

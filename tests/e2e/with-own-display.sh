#!/usr/bin/env bash
# with-own-display.sh COMMAND [ARGUMENT...]: runs the command with DISPLAY
# naming a fresh Xvfb server of its own (one 1024x768 screen, 24 bits), and
# stops the server when the command ends, however it ends.
#
# Each server is started on a number of its own choosing, and one that finds
# the number taken (its lock file held) ends at once, before it touches any
# socket; the next number is tried then. Servers that pick a number for
# themselves (-displayfd) probe the numbers in use, and one that gives a
# number up takes the socket of the server holding it with it: a client of
# that server then found no server, on a busy machine now and then. Nor is
# xvfb-run --auto-servernum safe: it chooses a number before any server holds
# it, so two tests started together could be given the same one.
set -euo pipefail

work=$(mktemp -d)
server=""
stop() {
    if [ -n "$server" ]; then
        kill "$server" 2>/dev/null || true
        wait "$server" 2>/dev/null || true
    fi
    rm -rf "$work"
}
trap stop EXIT

# answers N: whether a server on :N takes a client.
answers() {
    xdpyinfo -display ":$1" > /dev/null 2>&1
}

display=""
first=$((20 + RANDOM % 400))
for number in $(seq "$first" $((first + 40))); do
    Xvfb ":$number" -nolisten tcp -screen 0 1024x768x24 > "$work/xvfb.log" 2>&1 &
    server=$!
    # Ours once its lock holds its process id and it answers.
    for _ in $(seq 1 600); do
        kill -0 "$server" 2>/dev/null || break
        if [ "$(tr -d ' \n' 2>/dev/null < "/tmp/.X$number-lock")" = "$server" ] && answers "$number"; then
            display=$number
            break
        fi
        sleep 0.05
    done
    [ -n "$display" ] && break
    kill "$server" 2>/dev/null || true
    wait "$server" 2>/dev/null || true
    server=""
done
if [ -z "$display" ]; then
    echo "with-own-display: Xvfb did not start: $(cat "$work/xvfb.log")" >&2
    exit 1
fi
DISPLAY=":$display" "$@"

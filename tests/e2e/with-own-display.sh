#!/usr/bin/env bash
# with-own-display.sh COMMAND [ARGUMENT...]: runs the command with DISPLAY
# naming a fresh Xvfb server of its own (one 1024x768 screen, 24 bits), and
# stops the server when the command ends, however it ends.
#
# The server picks its display number itself (-displayfd) and says which
# once it takes connections, so end-to-end tests started at the same moment
# each get a server of their own. xvfb-run --auto-servernum chooses a number
# before any server holds it: two tests started together could be given the
# same one, and the second then reached a server it had no key to.
set -euo pipefail

work=$(mktemp -d)
Xvfb -displayfd 3 -nolisten tcp -screen 0 1024x768x24 3> "$work/display" > "$work/xvfb.log" 2>&1 &
server=$!
stop() {
    kill "$server" 2>/dev/null || true
    wait "$server" 2>/dev/null || true
    rm -rf "$work"
}
trap stop EXIT

# The number comes with a line end; until then the server is not ready.
for _ in $(seq 1 400); do
    [ "$(wc -l < "$work/display")" -ge 1 ] && break
    kill -0 "$server" 2>/dev/null || break
    sleep 0.05
done
display=$(head -n 1 "$work/display")
if [ -z "$display" ]; then
    echo "with-own-display: Xvfb did not start: $(cat "$work/xvfb.log")" >&2
    exit 1
fi
DISPLAY=":$display" "$@"

#!/usr/bin/env bash
# Nothing lost, with the real program on a real X server under a real window
# manager (openbox), driven from the keyboard:
#   - killed with SIGKILL after a change, the program is started again: it
#     asks "Recover Changes", Yes gives the changed profile, which Save then
#     writes byte for byte as the recovery copy held it, and the session file
#     was not touched in between;
#   - SIGTERM, SIGINT and SIGHUP, each with a bound changed profile, an
#     unbound changed profile, an entry window open and a question open, end
#     it with exit code 0: a bound profile saved and recorded as the session
#     to reopen, an unbound one kept in its recovery copy.
#
#   nothing-lost-test.sh CASHVANE CASHVANE-CLI
set -euo pipefail

if [ -z "${CASHVANE_E2E_DISPLAY:-}" ]; then
    exec bash "$(dirname "$0")/with-own-display.sh" env CASHVANE_E2E_DISPLAY=1 bash "$0" "$@"
fi

program=$1
cli=$2

test_name="nothing-lost test"
home=""
pid=""
work=$(mktemp -d)
window_manager=""
cleanup() {
    if [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null; then
        kill -9 "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    fi
    kill "$window_manager" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
# shellcheck source=drive.sh
source "$(dirname "$0")/drive.sh"

start_window_manager "$work"

cat > "$work/start.json" <<'JSON'
{"profileName": "Pat Lin", "incomes": [], "expenses": [],
 "accounts": [{"accountName": "Main", "accountType": 1, "bankName": "Bank", "balance": 100.0, "overdraftLimit": 0.0}],
 "history": []}
JSON
"$cli" import "$work/start.json" "$work/start.cfp" || fail "cashvane-cli could not write the starting profile"

# new_home [bound]: a fresh home; "bound" names a copy of the starting
# profile as the session to reopen, otherwise the start is a first one.
new_home() {
    home=$(mktemp -d "$work/home.XXXXXX")
    mkdir -m 700 "$home/runtime"
    recovery=$home/.local/share/cashvane/recovery
    session=$home/start.cfp
    if [ "${1:-}" = bound ]; then
        cp "$work/start.cfp" "$session"
        printf '%s\r\n' "$session" > "$home/cfp_tmp.dat"
    fi
}

# expenses_in FILE: how many expenses the session file holds.
expenses_in() {
    "$cli" export "$1" | awk '/"expenses": \[\]/ { print 0; exit }
        /"expenses": \[/ { open = 1; next } open && /"title"/ { n++ } open && /^  \]/ { print n; exit }'
}

add_expense() {
    menu 3 0
    local dialog
    dialog=$(window "Add Expense")
    keys Return # Submit, as offered
    wait_until_closed "$dialog" "Add Expense"
}

# wait_for_copy: waits for the recovery copy to be written and prints it.
wait_for_copy() {
    local tries=$((step_wait * 10)) copy
    while :; do
        copy=$(find "$recovery" -name '*.cfp' 2>/dev/null | head -n 1)
        [ -n "$copy" ] && [ -s "${copy%.cfp}.json" ] && break
        tries=$((tries - 1))
        [ "$tries" -gt 0 ] || fail "no recovery copy appeared in $recovery"
        sleep 0.1
    done
    printf '%s\n' "$copy"
}

# ---- Killed after a change, then recovered -----------------------------------

new_home bound
start_program
add_expense
copy=$(wait_for_copy)
cp "$copy" "$work/copy-at-kill.cfp"
kill -9 "$pid"
wait "$pid" 2>/dev/null || true
pid=""
cmp -s "$session" "$work/start.cfp" || fail "the session file changed before it was saved"

start_program
question=$(window "Recover Changes")
keys y
wait_until_closed "$question" "Recover Changes"
cmp -s "$session" "$work/start.cfp" || fail "recovering wrote the session file before a save"
menu 0 2 # File > Save Session
message=$(window "Message")
keys Return
wait_until_closed "$message" "Message"
cmp -s "$session" "$work/copy-at-kill.cfp" \
    || fail "the saved profile is not the one the recovery copy held"
menu 0 4 # File > Exit: saved, so no question
wait_for_end "File > Exit"
[ "$end_status" -eq 0 ] || fail "the program ended with exit code $end_status after recovering"
[ -z "$(find "$recovery" -name '*.cfp' 2>/dev/null)" ] || fail "the recovery copy outlived the save"

# ---- Signals -----------------------------------------------------------------

for signal in TERM INT HUP; do
    for state in bound unbound window question; do
        what="SIG$signal with $state"
        if [ "$state" = unbound ]; then
            new_home
            start_program
            welcome=$(window "Welcome!")
            keys n
            wait_until_closed "$welcome" "Welcome!"
        else
            new_home bound
            start_program
        fi
        add_expense
        case $state in
            window) menu 2 0 && window "Add Income Source" > /dev/null ;;
            question) menu 0 0 && window "Confirm" > /dev/null ;; # File > New Profile
        esac
        [ "$state" = unbound ] && wait_for_copy > /dev/null
        kill -s "$signal" "$pid"
        wait_for_end "$what"
        [ "$end_status" -eq 0 ] || fail "$what: exit code $end_status, not 0"
        if [ "$state" = unbound ]; then
            copy=$(find "$recovery" -name '*.cfp' | head -n 1)
            [ -n "$copy" ] || fail "$what: the recovery copy is gone"
            [ "$(expenses_in "$copy")" = 1 ] || fail "$what: the recovery copy lacks the change"
            [ ! -e "$home/cfp_tmp.dat" ] || fail "$what: an unbound profile was recorded as a session"
        else
            [ "$(expenses_in "$session")" = 1 ] || fail "$what: the change was not saved"
            [ "$(head -n 1 "$home/cfp_tmp.dat" | tr -d '\r')" = "$session" ] \
                || fail "$what: the session was not recorded for the next start"
            [ -z "$(find "$recovery" -name '*.cfp' 2>/dev/null)" ] \
                || fail "$what: a recovery copy is left, so the next start would ask"
        fi
    done
done

echo "nothing-lost test: recovered after SIGKILL byte for byte; SIGTERM, SIGINT and SIGHUP saved or kept every change, exit code 0"

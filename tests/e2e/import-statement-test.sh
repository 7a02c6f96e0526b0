#!/usr/bin/env bash
# The real program on a real X server under a real window manager, driven
# from the keyboard: Ctrl+I, the statement's path typed into the chooser,
# Enter, Apply in the Import Statement window, Ctrl+S. The saved file holds
# the entries the statement proposed; Ctrl+Z takes all of them back, and a
# second Ctrl+S saves the profile as it was.
#
#   import-statement-test.sh CASHVANE CASHVANE-CLI
set -euo pipefail

if [ -z "${CASHVANE_E2E_DISPLAY:-}" ]; then
    exec bash "$(dirname "$0")/with-own-display.sh" env CASHVANE_E2E_DISPLAY=1 bash "$0" "$@"
fi

program=$1
cli=$2

test_name="import-statement test"
home=$(mktemp -d)
pid=""
window_manager=""
cleanup() {
    if [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null; then
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    fi
    kill "$window_manager" 2>/dev/null || true
    rm -rf "$home"
}
trap cleanup EXIT
# shellcheck source=drive.sh
source "$(dirname "$0")/drive.sh"

start_window_manager "$home"

# ---- A profile with one account, and six months of its statement ----------

mkdir -m 700 "$home/runtime"
cat > "$home/start.json" <<'EOF'
{"profileName": "Pat Lin", "incomes": [], "expenses": [],
 "accounts": [{"accountName": "Current", "accountType": 1, "bankName": "Northbank 12345678", "balance": 500.0, "overdraftLimit": 0.0}],
 "history": []}
EOF
session="$home/start.cfp"
"$cli" import "$home/start.json" "$session" || fail "cashvane-cli could not write the starting profile"
printf '%s\r\n' "$session" > "$home/cfp_tmp.dat"

# The six months before this one, as the program's clock is today's: a phone
# bill on the 12th and a streaming service on the 3rd, closed on the last day
# of last month.
statement="$home/statement.ofx"
this_month=$(date +%Y-%m-01)
closed=$(date -d "$this_month -1 day" +%Y%m%d)
{
    printf 'OFXHEADER:100\nDATA:OFXSGML\nVERSION:102\nSECURITY:NONE\nENCODING:USASCII\n'
    printf 'CHARSET:1252\nCOMPRESSION:NONE\nOLDFILEUID:NONE\nNEWFILEUID:NONE\n\n'
    printf '<OFX><BANKMSGSRSV1><STMTTRNRS><TRNUID>1<STMTRS><CURDEF>GBP'
    printf '<BANKACCTFROM><BANKID>400000<ACCTID>12345678<ACCTTYPE>CHECKING</BANKACCTFROM>\n'
    printf '<BANKTRANLIST>\n'
    for back in 6 5 4 3 2 1; do
        month=$(date -d "$this_month -$back month" +%Y%m)
        printf '<STMTTRN><TRNTYPE>DEBIT<DTPOSTED>%s03<TRNAMT>-9.99<FITID>s%s<NAME>STREAMFLIX</STMTTRN>\n' "$month" "$back"
        printf '<STMTTRN><TRNTYPE>DEBIT<DTPOSTED>%s12<TRNAMT>-25.00<FITID>p%s<NAME>TELCO MOBILE</STMTTRN>\n' "$month" "$back"
    done
    printf '</BANKTRANLIST><LEDGERBAL><BALAMT>415.06<DTASOF>%s</LEDGERBAL>\n' "$closed"
    printf '</STMTRS></STMTTRNRS></BANKMSGSRSV1></OFX>\n'
} > "$statement"

expenses() {
    "$cli" export "$session" | sed -n 's/^ *"customTitle": "\(.*\)",$/\1/p' | paste -sd '|'
}

# ---- Drive the program ------------------------------------------------------

start_program
window "Orbelin Cashvane v2.0" > /dev/null
keys ctrl+i
chooser=$(window "Import Statement")
replace_text "$statement"
keys Return
wait_until_closed "$chooser" "the chooser"

importing=$(window "Import Statement")
keys alt+a # Apply
wait_until_closed "$importing" "Import Statement"

window "Orbelin Cashvane v2.0" > /dev/null
keys ctrl+s
message=$(window "Message")
keys Return
wait_until_closed "$message" "Message"
imported=$(expenses)
[ "$imported" = "Streamflix|Telco Mobile" ] \
    || fail "the saved file holds the expenses \"$imported\", not the two of the statement"
# Read whole before searching: grep -q stops at the first match, and under
# pipefail the export cut short by it would count as a failure.
saved=$("$cli" export "$session")
grep -q '"actionText": "Add Expense: ' <<< "$saved" \
    || fail "the saved history has no line for the added expenses"

window "Orbelin Cashvane v2.0" > /dev/null
keys ctrl+z ctrl+s
message=$(window "Message")
keys Return
wait_until_closed "$message" "Message"
[ -z "$(expenses)" ] || fail "after Ctrl+Z the saved file still holds the expenses \"$(expenses)\""

menu 0 4 # File > Exit: saved, so no question
wait_for_end "File > Exit"
[ "$end_status" -eq 0 ] || fail "the program ended with exit code $end_status, not 0"

echo "import-statement test: two expenses imported from an OFX statement, saved, taken back by one Undo and saved again"

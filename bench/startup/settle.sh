#!/usr/bin/env bash
# Settled start-up and peak memory of the program with a full profile open
# (100 income sources, 100 expenses, 100 accounts: every list at its limit),
# against a bare Qt Widgets window holding one label. "Settled" is the moment
# of the last drawing on the window before it stays still for SETTLE-MS
# (500 unless CASHVANE_SETTLE_MS says otherwise), counted from exec: the
# window is then complete, not only mapped. Both programs run in turn on one
# private X server (Xvfb), RUNS times each after one unrecorded start of each,
# and the medians and ranges are printed with the program's ratios to the
# bare window.
#
#   bench/startup/settle.sh [BUILD-FOLDER] [RUNS]     (defaults: build, 9)
#
# Needs: a build of the targets cashvane, cashvane-cli, one_label_window,
# startup-probe and send-window-close (the last is built with the tests);
# xvfb-run and xauth (Debian: xvfb, xauth). Each program is closed through its
# close button and must end with exit code 0, or the run stops.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:-$here/../../build}" && pwd)
runs=${2:-9}
settle_ms=${CASHVANE_SETTLE_MS:-500}

whole_above_zero() { # VALUE: true for 1, 2, ...
    case $1 in '' | *[!0-9]* | 0*) return 1 ;; esac
}
whole_above_zero "$runs" || { echo "settle.sh: RUNS must be a whole number above 0, not \"$runs\"" >&2; exit 2; }
whole_above_zero "$settle_ms" \
    || { echo "settle.sh: CASHVANE_SETTLE_MS must be a whole number above 0, not \"$settle_ms\"" >&2; exit 2; }

if [ -z "${CASHVANE_SETTLE_DISPLAY:-}" ]; then
    command -v xvfb-run >/dev/null || { echo "settle.sh: needs xvfb-run (Debian package xvfb)" >&2; exit 2; }
    exec xvfb-run --auto-servernum --server-args="-screen 0 1024x768x24" \
        env CASHVANE_SETTLE_DISPLAY=1 bash "$0" "$build" "$runs"
fi

program=$build/cashvane
cli=$build/cashvane-cli
bare=$build/bench/startup/one_label_window
probe=$build/bench/startup/startup-probe
closer=$build/tests/e2e/send-window-close
for needed in "$program" "$cli" "$bare" "$probe" "$closer"; do
    [ -x "$needed" ] || { echo "settle.sh: $needed is missing; build it first" >&2; exit 2; }
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# One entry of a list; $1 its number from 1, $2 its category, $3 its amount.
entry_json() {
    local frequencies=(4 1 2 52 0 -1)
    printf '{"title": "%s", "useCustom": 0, "customTitle": "", "frequency": %d, ' \
        "$2" "${frequencies[$(($1 % 6))]}"
    printf '"startDay": %d, "startMonth": %d, "startYear": 2026, ' $(($1 % 28 + 1)) $(($1 % 12 + 1))
    printf '"endDay": 1, "endMonth": 1, "endYear": 2028, "noEndDate": %d, ' $(($1 % 2))
    printf '"bankIndex": %d, "paidInCash": 0, "amount": %s}' "$1" "$3"
}

# Every list of the profile full, each entry paid into or out of its own
# account, so the program has the most to lay out and to project.
full_profile_json() {
    local incomes=("Wages / Salary" "Business Income" "Interest Received" "Dividends" "Pension" "Benefits")
    local expenses=("Rent/Mortgage" "Utility Bill" "Food/Shopping" "Personal Drawings" "Business Costs" "Insurance" "Vehicle" "Taxes")
    local i separator
    printf '{"profileName": "Full Profile", "incomes": ['
    separator=""
    for i in $(seq 1 100); do
        printf '%s' "$separator"
        entry_json "$i" "${incomes[$((i % ${#incomes[@]}))]}" "$((100 + i * 17)).50"
        separator=", "
    done
    printf '], "expenses": ['
    separator=""
    for i in $(seq 1 100); do
        printf '%s' "$separator"
        entry_json "$i" "${expenses[$((i % ${#expenses[@]}))]}" "$((20 + i * 9)).25"
        separator=", "
    done
    printf '], "accounts": ['
    separator=""
    for i in $(seq 1 100); do
        printf '%s{"accountName": "Account %d", "accountType": %d, "bankName": "Bank %d", ' \
            "$separator" "$i" $((i % 6)) $((i % 10 + 1))
        printf '"balance": %d.75, "overdraftLimit": %d.0}' $((i * 123)) $((i % 4 * 250))
        separator=", "
    done
    printf '], "history": [{"dateText": "01/01/2026", "actionText": "Add Account: Account 1"}]}\n'
}

full_profile_json > "$work/Full_Profile.json"
"$cli" import "$work/Full_Profile.json" "$work/Full_Profile.cfp" \
    || { echo "settle.sh: cashvane-cli could not write the full profile" >&2; exit 1; }

run_once() { # NAME TITLE PROGRAM RECORD: appends "settled-ms kib" to RECORD
    local name=$1 title=$2 binary=$3 record=$4 home result
    home=$(mktemp -d "$work/home.XXXXXX")
    mkdir -m 700 "$home/runtime"
    # A private home for every run, never the real one. Its session file
    # names a copy of the profile, so the program opens it without asking.
    cp "$work/Full_Profile.cfp" "$home/Full_Profile.cfp"
    printf '%s\r\n' "$home/Full_Profile.cfp" > "$home/cfp_tmp.dat"
    if ! result=$(env -u XDG_DATA_HOME HOME="$home" XDG_RUNTIME_DIR="$home/runtime" \
        QT_QPA_PLATFORM=xcb "$probe" --settle "$settle_ms" "$title" "$closer" "$binary"); then
        echo "settle.sh: the probe could not measure $name (see above)" >&2
        exit 1
    fi
    rm -rf "$home"
    read -r _ settled kib status <<< "$result"
    if [ "$status" != 0 ]; then
        echo "settle.sh: $name ended with exit code $status instead of 0" >&2
        exit 1
    fi
    echo "$settled $kib" >> "$record"
}

# Name, window title and binary of each program measured, the yardstick first.
programs=(
    "bare|Minimal Qt window|$bare"
    "program|Orbelin Cashvane v2.0|$program"
)

# One unrecorded start of each first, so both find the fonts and libraries in
# the page cache; then they take turns, so load from elsewhere on the machine
# falls on both alike.
for entry in "${programs[@]}"; do
    IFS='|' read -r name title binary <<< "$entry"
    run_once "$name" "$title" "$binary" /dev/null
    : > "$work/$name"
done
for _ in $(seq 1 "$runs"); do
    for entry in "${programs[@]}"; do
        IFS='|' read -r name title binary <<< "$entry"
        run_once "$name" "$title" "$binary" "$work/$name"
    done
done

# Median, least and greatest of one column: "median min max".
summary() { # COLUMN FILE
    cut -d' ' -f"$1" "$2" | sort -g | awk '{ v[NR] = $1 } END {
        m = NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
        print m, v[1], v[NR] }'
}

read -r bare_ms bare_ms_min bare_ms_max <<< "$(summary 1 "$work/bare")"
read -r bare_kib bare_kib_min bare_kib_max <<< "$(summary 2 "$work/bare")"
read -r prog_ms prog_ms_min prog_ms_max <<< "$(summary 1 "$work/program")"
read -r prog_kib prog_kib_min prog_kib_max <<< "$(summary 2 "$work/program")"

echo "Medians (least-greatest) of $runs runs each; settled = exec to the last drawing"
echo "before $settle_ms ms of stillness; memory = peak resident set:"
awk -v bm="$bare_ms" -v bm0="$bare_ms_min" -v bm1="$bare_ms_max" \
    -v bk="$bare_kib" -v bk0="$bare_kib_min" -v bk1="$bare_kib_max" \
    -v pm="$prog_ms" -v pm0="$prog_ms_min" -v pm1="$prog_ms_max" \
    -v pk="$prog_kib" -v pk0="$prog_kib_min" -v pk1="$prog_kib_max" 'BEGIN {
    row = "  %-38s %7.1f ms (%.1f-%.1f)  %6.1f MiB (%.1f-%.1f)\n"
    printf row, "bare Qt window, one label (800 x 600)", bm, bm0, bm1, bk / 1024, bk0 / 1024, bk1 / 1024
    printf row, "cashvane, full profile open", pm, pm0, pm1, pk / 1024, pk0 / 1024, pk1 / 1024
    printf "Program / bare window: settled start %.2f (aim: at most 1.30, %s), ", \
        pm / bm, pm / bm <= 1.3 ? "met" : "missed"
    printf "peak memory %.2f (aim: at most 1.20, %s)\n", pk / bk, pk / bk <= 1.2 ? "met" : "missed"
}'
for name in bare program; do
    echo "$name runs (settled ms, KiB): $(tr '\n' ';' < "$work/$name")"
done

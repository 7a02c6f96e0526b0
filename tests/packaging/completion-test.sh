#!/usr/bin/env bash
# Completes cashvane-cli command lines the way bash does on Tab, through
# bash-completion's own helpers, and compares what is offered.
#
#   completion-test.sh COMPLETION-FILE
set -euo pipefail

completion=$(realpath "$1")
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
cd "$folder"
touch a.cfp b.json c.png d.rtf e.pdf f.csv g.txt h.ics i.ofx
mkdir sub

# bash-completion is written for interactive shells, not for set -eu.
set +eu
# shellcheck source=/dev/null
source /usr/share/bash-completion/bash_completion
# shellcheck source=/dev/null
source "$completion"

# What Tab offers at the end of LINE, sorted and on one line.
offered() {
    local line=$1
    read -r -a COMP_WORDS <<<"$line"
    [[ $line == *' ' ]] && COMP_WORDS+=('')
    COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
    COMP_LINE=$line
    COMP_POINT=${#line}
    COMPREPLY=()
    _cashvane_cli cashvane-cli "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
    printf '%s\n' "${COMPREPLY[@]}" | sort | paste -sd ' '
}

# line | what Tab must offer
cases=(
    'cashvane-cli |--help calendar chart due export forecast import projection recurring report statement views'
    'cashvane-cli pro|projection'
    'cashvane-cli export |a.cfp sub'
    'cashvane-cli export a.cfp |'
    'cashvane-cli import |b.json sub'
    'cashvane-cli import b.json |a.cfp sub'
    'cashvane-cli views a.cfp --|--now --seed'
    'cashvane-cli views a.cfp --now |'
    'cashvane-cli projection --weeks 4 |a.cfp sub'
    'cashvane-cli projection a.cfp --format |csv json'
    'cashvane-cli projection a.cfp -o |b.json f.csv sub'
    'cashvane-cli report a.cfp -|--now -o'
    'cashvane-cli report a.cfp -o |d.rtf e.pdf sub'
    'cashvane-cli chart a.cfp -o |c.png sub'
    'cashvane-cli chart -o c.png |a.cfp sub'
    'cashvane-cli chart a.cfp --|--kind --now --seed'
    'cashvane-cli chart a.cfp --kind |balance expenses'
    'cashvane-cli fo|forecast'
    'cashvane-cli forecast |a.cfp sub'
    'cashvane-cli forecast a.cfp -|--days --format --now --scenario -o'
    'cashvane-cli forecast a.cfp --scenario |b.json sub'
    'cashvane-cli forecast a.cfp --format |csv json'
    'cashvane-cli forecast a.cfp -o |b.json f.csv sub'
    'cashvane-cli due |a.cfp sub'
    'cashvane-cli due a.cfp -|--days --format --notify --now'
    'cashvane-cli due --notify |a.cfp sub'
    'cashvane-cli due a.cfp --days |'
    'cashvane-cli due a.cfp --format |json text'
    'cashvane-cli calendar |a.cfp sub'
    'cashvane-cli calendar a.cfp -|--alarm-days -o'
    'cashvane-cli calendar a.cfp -o |h.ics sub'
    'cashvane-cli calendar -o h.ics --alarm-days 2 |a.cfp sub'
    'cashvane-cli st|statement'
    'cashvane-cli statement |f.csv g.txt i.ofx sub'
    'cashvane-cli statement g.ofx -|--date-format --format -o'
    'cashvane-cli statement g.ofx --date-format |DMY ISO MDY'
    'cashvane-cli recurring |f.csv g.txt i.ofx sub'
    'cashvane-cli recurring f.csv |f.csv g.txt i.ofx sub'
    'cashvane-cli recurring f.csv -|--account --date-format --now --profile -o'
    'cashvane-cli recurring f.csv --profile |a.cfp sub'
)

failures=0
for case in "${cases[@]}"; do
    line=${case%%|*}
    expected=${case#*|}
    got=$(offered "$line")
    if [ "$got" != "$expected" ]; then
        echo "completion test: after \"$line\" expected \"$expected\", got \"$got\"" >&2
        failures=$((failures + 1))
    fi
done
[ "$failures" -eq 0 ] || exit 1
echo "completion test: ${#cases[@]} command lines complete as expected"

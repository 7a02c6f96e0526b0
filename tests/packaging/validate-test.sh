#!/usr/bin/env bash
# Runs the desktop's own validators over the files the package installs for
# the desktop, and man over the manual pages. Any message counts as a fault:
# the validators pass files with warnings, which desktops then handle each
# their own way.
#
#   validate-test.sh PACKAGING-FOLDER
set -euo pipefail

packaging=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

failures=0
# check WHAT COMMAND...: runs COMMAND, which must succeed; with QUIET set it
# must also print nothing.
check() {
    local what=$1 output
    shift
    if ! output=$("$@" 2>&1) || { [ -n "${QUIET:-}" ] && [ -n "$output" ]; }; then
        echo "validate test: $what:" >&2
        printf '%s\n' "$output" >&2
        failures=$((failures + 1))
    fi
}
# Only the warnings reach check: the page itself goes nowhere.
man_warnings() { MANWIDTH=80 man --warnings -l "$1" > /dev/null; }
mime_definition() {
    mkdir -p "$work/mime/packages"
    cp "$1" "$work/mime/packages/cashvane.xml"
    XDG_DATA_DIRS=$work update-mime-database "$work/mime"
    grep -qx '[0-9]*:application/x-cashvane-session:\*\.cfp' "$work/mime/globs2" \
        || echo "no *.cfp glob for application/x-cashvane-session"
}

QUIET=1 check "desktop-file-validate" \
    desktop-file-validate "$packaging/example.orbelin.Cashvane.desktop"
# --strict fails on warnings and information too. The id's first part is the
# reserved top-level domain "example", which appstreamcli notes as perhaps
# not reverse DNS; that note is lowered to a hint.
check "appstreamcli validate" appstreamcli validate --no-net --no-color --strict \
    --override=cid-maybe-not-rdns=pedantic "$packaging/example.orbelin.Cashvane.metainfo.xml"
QUIET=1 check "the MIME definition" mime_definition "$packaging/cashvane-mime.xml"
for page in "$packaging"/man/*.1; do
    QUIET=1 check "man --warnings $(basename "$page")" man_warnings "$page"
    QUIET=1 check "groff -ww $(basename "$page")" groff -man -ww -z "$page"
done

[ "$failures" -eq 0 ] || exit 1
echo "validate test: the launcher entry, metainfo, MIME definition and manual pages pass"

#!/usr/bin/env bash
# Checks the daily reminders' user service and timer with systemd-analyze
# verify, as the package installs them but for the path of cashvane-cli: the
# service given names the one the build made, which verify needs to find.
# The manual page the units name is looked up among the sources.
#
#   systemd-test.sh SERVICE TIMER MAN-PAGE
set -euo pipefail

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

mkdir -p "$work/units" "$work/man/man1"
cp "$1" "$2" "$work/units/"
cp "$3" "$work/man/man1/"
MANPATH=$work/man systemd-analyze verify "$work/units/$(basename "$1")" \
    "$work/units/$(basename "$2")"

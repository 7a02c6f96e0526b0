#!/usr/bin/env bash
# Builds the Debian package as Debian builds it (dpkg-buildpackage, debian/)
# twice, from copies of the tracked files as they are now, committed or not,
# in two different folders:
#   - the first build runs the test suite through dh_auto_test, under Xvfb,
#     unless --suite-ran says that the suite has already passed on these
#     sources (scripts/test.sh says so: the package's build would only run it
#     a third time);
#   - the second skips it (DEB_BUILD_OPTIONS=nocheck) and runs with another
#     umask, time zone and locale.
# The two packages must be byte for byte the same (a reproducible build), and
# neither build may warn. Then tests/packaging/package-test.sh checks the
# package: its files and fields, lintian, hardening-check, and the unpacked
# program and cashvane-cli.
#
# The two builds run side by side, so that one compiles while the other
# strips, compresses or checks on a single core. Neither uses a compiler
# cache: each compiles every file, as Debian's own build does.
#
#   scripts/test-package.sh [--suite-ran] [BUILD-FOLDER]    (default: build)
#
# BUILD-FOLDER is a build of the project's tests, for send-window-close.
# scripts/test.sh runs this after its own builds.
set -euo pipefail
cd "$(dirname "$0")/.."
repository=$PWD
first_options=""
if [ "${1:-}" = --suite-ran ]; then
    first_options=nocheck
    shift
fi
build=$(realpath "${1:-build}")
send_close=$build/tests/e2e/send-window-close
[ -x "$send_close" ] || { echo "test-package: $send_close is missing; build the tests first" >&2; exit 2; }

fail() {
    echo "test-package: $*" >&2
    exit 1
}

dpkg-checkbuilddeps || fail "the build dependencies of debian/control are missing (scripts/setup-debian.sh)"

tree=$(git stash create)
tree=${tree:-HEAD}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# build_package FOLDER DEB_BUILD_OPTIONS [ENVIRONMENT...]
build_package() {
    local folder=$1 options=$2
    shift 2
    mkdir -p "$folder/cashvane"
    git -C "$repository" archive "$tree" | tar -x -C "$folder/cashvane"
    local started=$SECONDS
    if ! (cd "$folder/cashvane" \
            && env "$@" DEB_BUILD_OPTIONS="${options:+$options }parallel=$(nproc)" \
                dpkg-buildpackage -us -uc -b > "$folder/build.log" 2>&1); then
        tail -n 60 "$folder/build.log" >&2
        fail "dpkg-buildpackage failed in $folder; the whole log is above, cut to its end"
    fi
    if grep -E '(^|[^-])warning:' "$folder/build.log" | grep -v '^dpkg-' > "$folder/warnings"; then
        cat "$folder/warnings" >&2
        fail "the build in $folder warns"
    fi
    echo "test-package: built in $folder (${options:-with the suite}) in $((SECONDS - started)) s"
}

build_package "$work/first" "$first_options" &
first_build=$!
# Deeper, but without a blank: dpkg-buildflags cannot map a path holding one.
(umask 0002 && build_package "$work/second/folder" nocheck TZ=Pacific/Chatham LC_ALL=C.UTF-8) &
second_build=$!
built=true
wait "$first_build" || built=false
wait "$second_build" || built=false
$built || fail "a build failed; why is said above"

# Says which files of two packages differ, in their control part or their
# contents, before the test fails.
show_differences() {
    local first=$1 second=$2 side
    for side in first second; do
        mkdir -p "$work/unpacked/$side"
        dpkg-deb -R "${!side}" "$work/unpacked/$side"
    done
    diff -r "$work/unpacked/first" "$work/unpacked/second" >&2 || true
}

deb_name=cashvane_$(dpkg-parsechangelog -S Version)_$(dpkg --print-architecture).deb
for package in "$deb_name" "${deb_name/cashvane_/cashvane-dbgsym_}"; do
    if ! cmp -s "$work/first/$package" "$work/second/folder/$package"; then
        show_differences "$work/first/$package" "$work/second/folder/$package"
        fail "two builds of the same sources gave different $package"
    fi
done
echo "test-package: the two builds gave the same bytes"

bash tests/packaging/package-test.sh "$work/first/$deb_name" "$send_close"

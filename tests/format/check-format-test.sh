#!/usr/bin/env bash
# The layout check fails on a file that differs from .clang-format and passes
# once the file is laid out: run on a small repository of its own.
#
#   check-format-test.sh SOURCE-DIR
set -euo pipefail

source_dir=$1
repo=$(mktemp -d)
trap 'rm -rf "$repo"' EXIT

git -C "$repo" init -q
cp "$source_dir/.clang-format" "$repo/"
printf 'int  twice( int x ){return 2*x;}\n' > "$repo/Twice.cpp"
git -C "$repo" add .clang-format Twice.cpp

status=0
output=$("$source_dir/scripts/check-format.sh" "$repo" 2>&1) || status=$?
if [ "$status" -ne 1 ] || ! grep -qx 'Twice.cpp' <<< "$output"; then
    echo "check-format-test: a misformatted file passed (status $status): $output" >&2
    exit 1
fi

(cd "$repo" && clang-format -i Twice.cpp)
"$source_dir/scripts/check-format.sh" "$repo" \
    || { echo "check-format-test: the laid-out file still fails" >&2; exit 1; }
echo "check-format-test: a misformatted file fails the check, the laid-out one passes"

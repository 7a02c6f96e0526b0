#!/usr/bin/env bash
# Checks every tracked C++ file against .clang-format with Debian 12's
# clang-format, changing nothing. Prints each file that differs and exits
# non-zero if any does.
#
#   check-format.sh [REPOSITORY]    (default: the one this script is in)
set -euo pipefail

cd "$(git -C "${1:-$(dirname "$0")}" rev-parse --show-toplevel)"

if ! command -v clang-format >/dev/null; then
    echo "check-format: clang-format is not installed (apt-get install clang-format)" >&2
    exit 2
fi

differing=0
while IFS= read -r -d '' file; do
    if ! clang-format --dry-run -Werror "$file" >/dev/null 2>&1; then
        echo "$file"
        differing=$((differing + 1))
    fi
done < <(git ls-files -z -- '*.cpp' '*.h')

if [ "$differing" -gt 0 ]; then
    echo "check-format: $differing file(s) differ from .clang-format; clang-format FILE | diff -u FILE - shows the change" >&2
    exit 1
fi

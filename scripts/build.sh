#!/usr/bin/env bash
# Configures and builds the program, cashvane-cli, the tests and the
# benchmarks in build/, as a Release build. Arguments go to cmake's
# configuration, such as -DCASHVANE_WERROR=ON (as scripts/test.sh builds);
# settings given once stay in build/ until changed. Compiles go through
# ccache when it is installed (scripts/compiler-cache.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/compiler-cache.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release "${CASHVANE_LAUNCHER[@]}" "$@" >/dev/null
cmake --build build --parallel "$(nproc)"

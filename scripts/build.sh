#!/usr/bin/env bash
# Configures and builds the program, cashvane-cli, the tests and the
# benchmarks in build/, as a Release build. Arguments go to cmake's
# configuration, such as -DCASHVANE_WERROR=ON (as scripts/test.sh builds);
# settings given once stay in build/ until changed. ccache is used when it is
# installed.
set -euo pipefail
cd "$(dirname "$0")/.."
launcher=()
if command -v ccache >/dev/null; then
    launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release "${launcher[@]}" "$@" >/dev/null
cmake --build build --parallel "$(nproc)"

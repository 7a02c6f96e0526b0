#!/usr/bin/env bash
# Sets up a Debian 12 machine, builds, and runs every test:
#   1. the layout of every C++ file;
#   2. a Release build in build/ with warnings as errors, and the suite;
#   3. a Debug build with AddressSanitizer and UndefinedBehaviorSanitizer in
#      build-sanitize/, and the suite again;
#   4. the Debian package, built twice by dpkg-buildpackage, compared, and
#      checked; its builds do not run the suite a third time.
set -euo pipefail
cd "$(dirname "$0")/.."

step() {
    echo "== $1 (at $((SECONDS / 60)) min $((SECONDS % 60)) s)"
}

step "setting up"
scripts/setup-debian.sh
step "checking the layout"
scripts/check-format.sh
step "building (Release)"
scripts/build.sh -DCASHVANE_WERROR=ON
step "running the suite"
(cd build && ctest --output-on-failure --parallel "$(nproc)" --timeout 300)
step "building and running the suite with the sanitizers"
scripts/test-sanitized.sh
step "building and checking the Debian package"
scripts/test-package.sh --suite-ran build
step "done"

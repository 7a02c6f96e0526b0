#!/usr/bin/env bash
# Installs the Debian 12 packages that building, testing and running the
# program need, through sudo when not run as root. Installs nothing when all
# of them are there already.
set -euo pipefail

packages=(
    cmake ninja-build g++ pkg-config                 # build
    clang-format git                                 # the layout check
    qt6-base-dev qt6-qpa-plugins libxkbcommon-dev libgl-dev
    nlohmann-json3-dev libpng-dev libjpeg62-turbo-dev
    fonts-liberation2                                # the face the windows and the chart are drawn in
    fontconfig-config fonts-dejavu-core              # the tests' own font set-up (tests/fonts)
    fonts-liberation fonts-urw-base35                # other machines' fonts, which the font tests play
    libgtest-dev libgmock-dev libbenchmark-dev       # tests and benchmarks
    xvfb xauth xdotool                               # tests of the real window
    libx11-dev                                       # the smoke test presses the close button
    libreoffice-writer-nogui                         # an independent reader of exported reports
    poppler-utils                                    # reads the PDF report back in its test
    valgrind                                         # bench/valgrind-check.sh
    dpkg-dev file                                    # cpack -G DEB: dpkg-shlibdeps finds the dependencies
    desktop-file-utils appstream shared-mime-info    # validators of the desktop files
    man-db groff-base bash-completion                # manual pages' warnings; the completion's helpers
)

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$package")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -eq 0 ] || sudo=sudo
echo "Installing: ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"

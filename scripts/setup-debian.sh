#!/usr/bin/env bash
# Installs the Debian 12 packages that building, testing, packaging and
# running the program need, through sudo when not run as root. Installs
# nothing when all of them are there already. They include the Build-Depends
# of debian/control, so dpkg-checkbuilddeps passes afterwards.
set -euo pipefail

packages=(
    cmake ninja-build g++ pkg-config ccache           # build
    clang-format git                                 # the layout check
    qt6-base-dev qt6-qpa-plugins libxkbcommon-dev libgl-dev
    nlohmann-json3-dev libpng-dev libjpeg-dev
    libical-dev                                      # the calendar file of the due dates
    libofx-dev                                       # the OFX and QFX statement reader
    fonts-liberation2                                # the face the windows and the chart are drawn in
    fontconfig-config fonts-dejavu-core              # the tests' own font set-up (tests/fonts)
    fonts-liberation fonts-urw-base35                # other machines' fonts, which the font tests play
    libgtest-dev libgmock-dev libbenchmark-dev       # tests and benchmarks
    xvfb xauth xdotool x11-utils                     # tests of the real window
    libx11-dev libxdamage-dev                        # the smoke test presses the close button; the start-up yardstick
    libreoffice-writer-nogui                         # an independent reader of exported reports
    poppler-utils python3                            # read the PDF report and the CSV back in their tests
    python3-icalendar python3-dateutil               # an independent reader of the calendar file
    dbus-daemon                                      # the reminders' tests' own session bus
    systemd                                          # systemd-analyze verify of the reminders' user units
    valgrind                                         # bench/valgrind-check.sh
    desktop-file-utils appstream shared-mime-info    # validators of the desktop files
    man-db groff-base bash-completion                # manual pages' warnings; the completion's helpers
)
# Without their recommends, which would bring a keyring, a desktop toolkit
# and much else.
packaging_tools=(
    dpkg-dev debhelper file                          # dpkg-buildpackage with debian/
    lintian devscripts                               # lintian, hardening-check
    openbox                                          # a real window manager for the end-to-end tests
)

missing() {
    for package in "$@"; do
        if [ "$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null)" != "install ok installed" ]; then
            echo "$package"
        fi
    done
}

mapfile -t missing_packages < <(missing "${packages[@]}")
mapfile -t missing_tools < <(missing "${packaging_tools[@]}")
[ ${#missing_packages[@]} -eq 0 ] && [ ${#missing_tools[@]} -eq 0 ] && exit 0

as_root() {
    if [ "$(id -u)" -eq 0 ]; then
        "$@"
    else
        sudo "$@"
    fi
}

echo "Installing: ${missing_packages[*]} ${missing_tools[*]}"
as_root apt-get update -qq
if [ ${#missing_packages[@]} -gt 0 ]; then
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing_packages[@]}"
fi
if [ ${#missing_tools[@]} -gt 0 ]; then
    as_root env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -qq --no-install-recommends "${missing_tools[@]}"
fi

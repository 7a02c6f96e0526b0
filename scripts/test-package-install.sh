#!/usr/bin/env bash
# Installs the Debian package with apt into a fresh, minimal Debian 12 made by
# debootstrap, which holds no build tools, and uses it there as a person
# would, on an X server inside that system:
#   - the first start asks "Welcome!", and Yes copies the sample into the
#     user's data folder (tests/e2e/smoke-test.sh --first-start);
#   - xdg-open on a session file starts the program with that file, which
#     then holds the file's lock and is the session the program records;
#   - cashvane-cli reads the installed sample.
# It downloads a whole system, about 400 MB, so the test command does not run
# it; run it as root after scripts/test-package.sh or dpkg-buildpackage.
#
#   scripts/test-package-install.sh DEB SEND-WINDOW-CLOSE [MIRROR]
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
deb=$(realpath "$1")
send_close=$(realpath "$2")
mirror=${3:-http://deb.debian.org/debian}

fail() {
    echo "test-package-install: $*" >&2
    exit 1
}
[ "$(id -u)" -eq 0 ] || fail "run it as root: it makes a system with debootstrap and enters it with chroot"
command -v debootstrap >/dev/null || apt-get install -y -qq debootstrap >/dev/null

root=$(mktemp -d /var/tmp/cashvane-install.XXXXXX)
cleanup() {
    for mount in dev/pts dev proc sys; do
        umount -l "$root/$mount" 2>/dev/null || true
    done
    rm -rf --one-file-system "$root"
}
trap cleanup EXIT

echo "test-package-install: making a minimal Debian 12 in $root"
debootstrap --variant=minbase bookworm "$root" "$mirror" > "$root.debootstrap.log" 2>&1 \
    || { tail -n 20 "$root.debootstrap.log" >&2; fail "debootstrap failed"; }
rm -f "$root.debootstrap.log"
mount -t proc proc "$root/proc"
mount -t sysfs sys "$root/sys"
mount --bind /dev "$root/dev"
mount --bind /dev/pts "$root/dev/pts"

inside() {
    chroot "$root" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LANG=C.UTF-8 "$@"
}

mkdir -p "$root/test"
cp "$deb" "$send_close" "$here/tests/e2e/smoke-test.sh" "$root/test/"
if inside dpkg -l 2>/dev/null | grep -Eq '^ii +(g\+\+|gcc|cmake|qt6-base-dev|dpkg-dev) '; then
    fail "the fresh system already holds build tools"
fi

echo "test-package-install: apt install ./$(basename "$deb")"
inside apt-get update -qq
# As a person on a desktop would have: an X server, xdg-open and the desktop's
# MIME and launcher databases. xdotool and the closer are the test's hands.
inside env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq \
    "/test/$(basename "$deb")" xvfb xauth xdotool xdg-utils libfile-mimeinfo-perl \
    desktop-file-utils shared-mime-info procps > "$root/test/apt.log" 2>&1 \
    || { tail -n 30 "$root/test/apt.log" >&2; fail "apt could not install the package"; }

closer=/test/$(basename "$send_close")
sample=/usr/share/cashvane/samples/Sam_Reyes.cfp
inside bash /test/smoke-test.sh /usr/bin/cashvane "$closer" "$sample" --first-start \
    || fail "the installed program did not start, copy the sample and close"

inside /usr/bin/cashvane-cli views "$sample" --now "2010-08-11 12:00:00" > "$root/test/views.json" \
    || fail "the installed cashvane-cli could not read the installed sample"
grep -q '"profileNameLabel": *"Sam Reyes"' "$root/test/views.json" \
    || fail "cashvane-cli's views do not name the sample's profile"

cat > "$root/test/open-with-xdg-open.sh" <<'INSIDE'
#!/usr/bin/env bash
# Inside the fresh system, on its own X server: xdg-open a session file and
# see the program take it.
set -euo pipefail
if [ -z "${INSTALL_TEST_DISPLAY:-}" ]; then
    exec xvfb-run --auto-servernum --server-args="-screen 0 1024x768x24" \
        env INSTALL_TEST_DISPLAY=1 bash "$0" "$@"
fi
closer=$1
export HOME=/home/user XDG_RUNTIME_DIR=/home/user/runtime
mkdir -p "$HOME/Documents" && mkdir -m 700 -p "$XDG_RUNTIME_DIR"
file=$HOME/Documents/Budget.cfp
cp /usr/share/cashvane/samples/Sam_Reyes.cfp "$file"
[ "$(xdg-mime query filetype "$file")" = application/x-cashvane-session ] \
    || { echo "xdg-mime names $(xdg-mime query filetype "$file") for $file" >&2; exit 1; }
[ "$(xdg-mime query default application/x-cashvane-session)" = example.orbelin.Cashvane.desktop ] \
    || { echo "the default for session files is \"$(xdg-mime query default application/x-cashvane-session)\"" >&2; exit 1; }
QT_QPA_PLATFORM=xcb xdg-open "$file" &
window=$(timeout 30 xdotool search --sync --onlyvisible --name '^Orbelin Cashvane v2\.0$' | head -n 1) \
    || { echo "xdg-open started no program window" >&2; exit 1; }
for _ in $(seq 1 50); do
    [ -e "$HOME/Documents/.Budget.cfp.lock" ] && break
    sleep 0.1
done
[ -e "$HOME/Documents/.Budget.cfp.lock" ] || { echo "the program does not hold $file" >&2; exit 1; }
"$closer" "$window"
for _ in $(seq 1 100); do
    pgrep -x cashvane >/dev/null || break
    sleep 0.1
done
! pgrep -x cashvane >/dev/null || { echo "the program did not end" >&2; exit 1; }
grep -q "Budget.cfp" "$HOME/cfp_tmp.dat" \
    || { echo "the program did not record $file as its last session" >&2; exit 1; }
echo "xdg-open opened $file in the program"
INSIDE
inside bash /test/open-with-xdg-open.sh "$closer" || fail "xdg-open did not open a session file in the program"
echo "test-package-install: installed with apt on a Debian 12 without build tools; it starts, copies the sample, opens a .cfp from xdg-open"

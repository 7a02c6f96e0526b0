#!/usr/bin/env bash
# Checks a built Debian package: what it holds and depends on, Debian's own
# checks (lintian with no error or warning, hardening-check on both
# programs), and the program and cashvane-cli unpacked from it, to show that
# they find the data installed beside them. Everything is written to a
# temporary folder. scripts/test-package.sh builds the package and runs this.
#
#   package-test.sh DEB SEND-WINDOW-CLOSE
set -euo pipefail

deb=$(realpath "$1")
send_close=$(realpath "$2")
tests=$(realpath "$(dirname "$0")/..")

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

fail() {
    echo "package test: $*" >&2
    exit 1
}

[ -f "$deb" ] || fail "there is no package $deb"

# ---- What it holds -------------------------------------------------------------

dpkg-deb --contents "$deb" | awk '{ print $6 }' | sed 's|^\./|/|' > contents
required=(
    /usr/bin/cashvane
    /usr/bin/cashvane-cli
    /usr/share/cashvane/help/guide.html
    /usr/share/cashvane/help/manual.html
    /usr/share/cashvane/samples/Sam_Reyes.cfp
    /usr/share/cashvane/reports/_template.rtf
    /usr/share/applications/example.orbelin.Cashvane.desktop
    /usr/share/mime/packages/cashvane.xml
    /usr/share/metainfo/example.orbelin.Cashvane.metainfo.xml
    /usr/share/icons/hicolor/scalable/apps/cashvane.svg
    /usr/share/icons/hicolor/scalable/mimetypes/application-x-cashvane-session.svg
    /usr/share/man/man1/cashvane.1.gz
    /usr/share/man/man1/cashvane-cli.1.gz
    /usr/share/bash-completion/completions/cashvane-cli
    /usr/lib/systemd/user/cashvane-reminders.service
    /usr/lib/systemd/user/cashvane-reminders.timer
    /usr/share/doc/cashvane/copyright
    /usr/share/doc/cashvane/changelog.gz
)
for path in "${required[@]}"; do
    grep -qxF "$path" contents || fail "the package does not hold $path"
done
# Nothing outside the folders the files above belong in, such as a build's
# test programs or a /usr/local path.
allowed='^/usr/(bin|lib/systemd/user|share/(cashvane|applications|mime/packages|metainfo|icons/hicolor|man/man1|bash-completion/completions|doc/cashvane))(/|$)'
stray=$(grep -v '/$' contents | grep -Ev "$allowed" || true)
[ -z "$stray" ] || fail "the package holds files outside the expected folders: $stray"

# The reminders' timer is each user's to turn on: debhelper's scripts for
# units the package does not enable keep a user's choice through an upgrade
# (deb-systemd-helper --user debian-installed), and never enable on install.
dpkg-deb --control "$deb" control
if grep -q 'cashvane-reminders' control/postinst 2>/dev/null \
    && ! grep -q -- '--user debian-installed' control/postinst; then
    fail "the package turns the reminders' timer on"
fi

# ---- Its control fields ----------------------------------------------------------

# field | what it must match (an extended regular expression)
fields=(
    'Package|^cashvane$'
    'Version|^2\.0\.0$'
    'Section|^(utils|misc)$'
    'Maintainer|.+<.+@.+>'
    'Description|.+'
    'Depends|(^|, )libqt6widgets6( |,|$)'
    'Depends|(^|, )libqt6gui6( |,|$)'
    'Depends|(^|, )fonts-liberation2( |,|$)'
    'Depends|(^|, )libqt6dbus6( |,|$)'
)
for entry in "${fields[@]}"; do
    name=${entry%%|*}
    pattern=${entry#*|}
    value=$(dpkg-deb --field "$deb" "$name")
    grep -qE "$pattern" <<<"$value" || fail "the $name field \"$value\" does not match $pattern"
done

# ---- Debian's checks --------------------------------------------------------------

# Info tags are printed for the log; an error or a warning fails.
lintian --display-info --fail-on error,warning "$deb" > lintian.log 2>&1 \
    || { cat lintian.log >&2; fail "lintian reports an error or a warning"; }
grep -v 'running with root privileges' lintian.log || true

# ---- The unpacked tree ------------------------------------------------------------

root=$work/root
dpkg-deb -x "$deb" "$root"
share=$root/usr/share
data=$share/cashvane

# Stack protector, fortified functions, read-only relocations and immediate
# binding: these programs read files a user may have been sent.
hardening-check --nocfprotection "$root/usr/bin/cashvane" "$root/usr/bin/cashvane-cli" > hardening.log \
    || { cat hardening.log >&2; fail "hardening-check failed"; }

# The launcher entry, the software centre's entry and the file type name one
# another.
launchable=$(sed -n 's|.*<launchable type="desktop-id">\(.*\)</launchable>.*|\1|p' \
    "$share/metainfo/example.orbelin.Cashvane.metainfo.xml")
[ -f "$share/applications/$launchable" ] || fail "the metainfo launches \"$launchable\", which is not installed"
grep -qx 'MimeType=application/x-cashvane-session;' "$share/applications/$launchable" \
    || fail "the launcher entry does not name application/x-cashvane-session"
grep -qx 'Exec=cashvane %f' "$share/applications/$launchable" \
    || fail "the launcher entry does not pass the file to cashvane"
XDG_DATA_DIRS=$share update-mime-database "$share/mime" > mime.log 2>&1 || { cat mime.log >&2; fail "update-mime-database failed"; }
[ ! -s mime.log ] || { cat mime.log >&2; fail "update-mime-database warned about the MIME definition"; }
grep -qx '[0-9]*:application/x-cashvane-session:\*\.cfp' "$share/mime/globs2" \
    || fail "*.cfp is not the glob of application/x-cashvane-session"

# cashvane-cli fills the report from the unpacked template; without that
# template it names the unpacked path it looked for.
"$root/usr/bin/cashvane-cli" report "$data/samples/Sam_Reyes.cfp" -o report.rtf \
    --now "2010-08-11 12:00:00" || fail "the unpacked cashvane-cli could not write the report"
grep -q 'Sam Reyes' report.rtf || fail "the report does not hold the sample's name"
mv "$data/reports/_template.rtf" template.rtf
if "$root/usr/bin/cashvane-cli" report "$data/samples/Sam_Reyes.cfp" -o missing.rtf 2> missing.log; then
    fail "cashvane-cli wrote a report without its template"
fi
grep -qF "\"$data/reports/_template.rtf\"" missing.log \
    || fail "cashvane-cli did not look for the unpacked template: $(cat missing.log)"
mv template.rtf "$data/reports/_template.rtf"

# The program, reopening the unpacked sample and on its first start.
bash "$tests/e2e/smoke-test.sh" "$root/usr/bin/cashvane" "$send_close" "$data/samples/Sam_Reyes.cfp"
bash "$tests/e2e/smoke-test.sh" "$root/usr/bin/cashvane" "$send_close" "$data/samples/Sam_Reyes.cfp" --first-start
echo "package test: $(basename "$deb") holds and runs everything it should"

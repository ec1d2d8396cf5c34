#!/usr/bin/env bash
# Installs the build into a temporary prefix, checks the tree, runs the desktop validators on it
# and starts both installed programs for their version and help, without a display.
# Usage: install_test.sh BUILD_DIR
set -euo pipefail
build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

cmake --install "$build" --prefix "$prefix" >/dev/null

expected=(
    bin/zentaric
    bin/zentaric-cli
    share/applications/de.zentaric.Zentaric.desktop
    share/mime/packages/de.zentaric.Zentaric.xml
    share/icons/hicolor/scalable/apps/de.zentaric.Zentaric.svg
    share/metainfo/de.zentaric.Zentaric.metainfo.xml
)
for f in "${expected[@]}"; do
    [ -f "$prefix/$f" ] || fail "missing $f"
done
for f in bin/zentaric bin/zentaric-cli; do
    [ -x "$prefix/$f" ] || fail "$f is not executable"
done
unexpected=$(cd "$prefix" && find . -type f | sed 's#^\./##' | sort | grep -vxF -f <(printf '%s\n' "${expected[@]}") || true)
[ -z "$unexpected" ] || fail "unexpected files: $unexpected"

desktop-file-validate "$prefix/share/applications/de.zentaric.Zentaric.desktop" || fail "desktop-file-validate"
appstreamcli validate --no-net "$prefix/share/metainfo/de.zentaric.Zentaric.metainfo.xml" || fail "appstreamcli validate"
grep -q '^Exec=zentaric %f$' "$prefix/share/applications/de.zentaric.Zentaric.desktop" || fail "Exec line"
grep -q '^MimeType=application/x-zentaric-class;$' "$prefix/share/applications/de.zentaric.Zentaric.desktop" ||
    fail "desktop entry does not claim the .ztc type"

# The MIME database built from the installed type recognises ".ztc" by its name and a class
# document by its root element, whatever its name.
# (Its note that the prefix is not searched goes to stderr.)
update-mime-database "$prefix/share/mime" 2>/dev/null || fail "update-mime-database"
grep -qxF 'application/x-zentaric-class:*.ztc' "$prefix/share/mime/globs" || fail "no *.ztc glob"
# XMLnamespaces: namespace (none), root element, type.
grep -qxF ' Zentaric application/x-zentaric-class' "$prefix/share/mime/XMLnamespaces" ||
    fail "no root element Zentaric: $(cat "$prefix/share/mime/XMLnamespaces")"
grep -q '<?xml' "$prefix/share/icons/hicolor/scalable/apps/de.zentaric.Zentaric.svg" ||
    grep -q '<svg' "$prefix/share/icons/hicolor/scalable/apps/de.zentaric.Zentaric.svg" || fail "icon is no SVG"

# Version and help need no display: no X, no Wayland, no platform plugin named.
run() { env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$@"; }
[ "$(run "$prefix/bin/zentaric" --version)" = "zentaric 2.0" ] || fail "zentaric --version"
run "$prefix/bin/zentaric" --help | head -1 | grep -qx 'Aufruf: zentaric \[DOKUMENT\]' || fail "zentaric --help"
[ "$(run "$prefix/bin/zentaric-cli" --version)" = "zentaric-cli 2.0" ] || fail "zentaric-cli --version"
run "$prefix/bin/zentaric-cli" --help | grep -q 'zentaric-cli generate' || fail "zentaric-cli --help"

if ((failures)); then
    echo "$failures failure(s)"
    exit 1
fi
echo "installed tree, validators, --version and --help: ok"

#!/usr/bin/env bash
# Builds the .deb from the build tree and checks what an installation gives:
# dependencies from the linked libraries, both programs, a valid menu entry
# that starts an installed program, the icon, valid AppStream data, the man
# pages, and no error or warning from lintian.
# Usage: package_test.sh BUILD_DIR VERSION
set -euo pipefail
build=$(realpath "$1")
version=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work/out" >/dev/null
deb=$(ls "$work"/out/chokedesigner_${version}_*.deb) || fail "no package built"
depends=$(dpkg-deb -f "$deb" Depends)
for lib in libqt6widgets6 libqt6gui6 libqt6core6 libstdc++6 fonts-liberation; do
    [[ $depends == *"$lib"* ]] || fail "Depends lacks $lib: $depends"
done

root=$work/root
dpkg-deb -x "$deb" "$root"
app_id=example.rilmo.ChokeDesigner
desktop=$root/usr/share/applications/$app_id.desktop
for f in usr/bin/chokedesigner usr/bin/chokecalc "usr/share/icons/hicolor/16x16/apps/$app_id.png" \
         "usr/share/metainfo/$app_id.metainfo.xml" usr/share/man/man1/chokecalc.1.gz \
         usr/share/man/man1/chokedesigner.1.gz "usr/share/mime/packages/$app_id.xml"; do
    [[ -f $root/$f ]] || fail "missing $f"
done
for size in 16 22 24 32 48 64 128 256; do
    icon=$root/usr/share/icons/hicolor/${size}x${size}/apps/$app_id.png
    file "$icon" | grep -q "PNG image data, $size x $size," || fail "icon $size: $(file "$icon")"
done
grep -q '<svg' "$root/usr/share/icons/hicolor/scalable/apps/$app_id.svg" || fail "no scalable icon"
desktop-file-validate "$desktop" || fail "desktop file invalid"
appstreamcli validate --no-net "$root/usr/share/metainfo/$app_id.metainfo.xml" >/dev/null ||
    fail "metainfo invalid"
grep -q "<release version=\"$version\"" "$root/usr/share/metainfo/$app_id.metainfo.xml" || fail "no release $version"
exec_name=$(sed -n 's/^Exec=//p' "$desktop" | cut -d' ' -f1)
[[ -x $root/usr/bin/$exec_name ]] || fail "menu entry starts $exec_name, which is not installed"
grep -q '^Icon=example.rilmo.ChokeDesigner$' "$desktop" || fail "menu entry icon"
grep -q '^MimeType=application/x-choke-design;$' "$desktop" || fail "menu entry lacks the design type"
grep -q 'type="application/x-choke-design"' "$root/usr/share/mime/packages/$app_id.xml" ||
    fail "no design file type"
zgrep -q "chokecalc $version" "$root/usr/share/man/man1/chokecalc.1.gz" || fail "man page version"
"$root/usr/bin/chokecalc" --help | grep -q '^Usage: chokecalc' || fail "installed chokecalc --help"
[[ $("$root/usr/bin/chokecalc" --version) == "chokecalc $version" ]] || fail "installed chokecalc --version"
# Debian's conventions: no error and no warning from lintian.
lintian --fail-on error,warning "$deb" ||
    fail "lintian finds errors or warnings"
echo "package test passed: $(basename "$deb")"

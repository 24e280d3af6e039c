#!/bin/sh
# Makes the Debian package from a configured and built tree and checks it as a user of it would:
#   check_deb.sh CPACK BUILD_DIR WORK_DIR SHIPS_PLAYER(0|1)
# its control fields and dependencies, its contents, the programs run from an unpacked copy, and
# what lintian finds (errors fail the test; every other finding is shown).
set -eu
cpack=$1
build=$2
work=$3
ships_player=$4
fail() { echo "FAIL: $*" >&2; exit 1; }

rm -rf "$work"
mkdir -p "$work"
"$cpack" --config "$build/CPackConfig.cmake" -G DEB -B "$work" >"$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log"; fail "cpack could not make the package"; }
deb=$(ls "$work"/ruvel_*.deb)
echo "package: $deb"

# Control fields and dependencies.
dpkg-deb --info "$deb" >"$work/info.txt"
cat "$work/info.txt"
field() { dpkg-deb --field "$deb" "$1"; }
[ "$(field Package)" = ruvel ] || fail "package name"
[ "$(field Section)" = graphics ] || fail "section"
depends=$(field Depends)
for dep in libqt6core6 libqt6gui6 libqt6widgets6 libc6 libstdc++6 qt6-qpa-plugins \
           "default-jre | java8-runtime"; do
  case "$depends" in *"$dep"*) ;; *) fail "Depends lacks $dep: $depends" ;; esac
done

# Contents: the programs in /usr/bin, the shipped files in /usr/share/ruvel, the desktop files.
dpkg-deb --contents "$deb" | awk '{print $6}' | sed 's|^\./|/|' | sort >"$work/contents.txt"
for path in /usr/bin/Ruvel /usr/bin/ruvel-build /usr/bin/ruvel-viewer \
            /usr/share/ruvel/RImageAnim.class /usr/share/ruvel/RTextAnim.class \
            /usr/share/ruvel/RuvelViewer /usr/share/ruvel/Ruvel.hlp \
            /usr/share/ruvel/Demo/RImageAnim.Html /usr/share/ruvel/Demo/Image/Image10.gif \
            /usr/share/ruvel/Demo/Sound/Sound10.au \
            /usr/share/applications/org.ruvel.Ruvel.desktop \
            /usr/share/metainfo/org.ruvel.Ruvel.metainfo.xml \
            /usr/share/mime/packages/org.ruvel.Ruvel.xml \
            /usr/share/icons/hicolor/scalable/apps/org.ruvel.Ruvel.svg \
            /usr/share/icons/hicolor/48x48/apps/org.ruvel.Ruvel.png \
            /usr/share/doc/ruvel/copyright /usr/share/man/man1/ruvel-build.1.gz; do
  grep -qx "$path" "$work/contents.txt" || fail "the package lacks $path"
done
if [ "$ships_player" = 1 ]; then
  grep -qx /usr/share/ruvel/ruvel-player.js "$work/contents.txt" || fail "the package lacks the web player"
fi
if grep -v -e '^/usr/' -e '^/$' "$work/contents.txt" | grep -q .; then
  fail "files outside /usr: $(grep -v -e '^/usr/' -e '^/$' "$work/contents.txt")"
fi

# The unpacked package works where it lies: ruvel-build finds the applet class in its share/ruvel.
dpkg-deb --extract "$deb" "$work/root"
printf '%s\r\n' '{DO NOT MODIFY THIS FILE MANUALLY}' 150 100 0 0 0 0 1 0 0 none /nowhere/ \
  'Hello' '' 'Arial' 12 0 1 '(None)' 10 100 1 1 >"$work/hello.RTA"
applet_only=--applet-only
[ "$ships_player" = 1 ] && applet_only=
# shellcheck disable=SC2086
"$work/root/usr/bin/ruvel-build" $applet_only --out "$work/site" "$work/hello.RTA" ||
  fail "ruvel-build from the package failed"
cmp "$work/site/RTextAnim.class" "$work/root/usr/share/ruvel/RTextAnim.class" ||
  fail "the built workspace lacks the packaged class"

# lintian, where it is installed.
if command -v lintian >/dev/null 2>&1; then
  lintian --tag-display-limit 0 "$deb" >"$work/lintian.txt" 2>&1 || true
  echo "lintian:"
  cat "$work/lintian.txt"
  if grep -q '^E:' "$work/lintian.txt"; then fail "lintian reports errors"; fi
else
  echo "lintian is not installed: its check is left out"
fi
echo "package checked"

#!/usr/bin/env bash
# Builds the Debian package and checks what a user would get from `apt install ./file.deb`:
# its dependencies, its files, and a desktop entry and metainfo that Debian's validators accept.
# Usage: package.sh BUILD_DIR
set -euo pipefail

build=$(cd "$1" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/out" >/dev/null
deb=$(ls "$work"/out/*.deb)

depends=$(dpkg-deb -f "$deb" Depends)
for needed in libqt6widgets6 libqt6gui6 libqt6core6 qt6-qpa-plugins fonts-ipafont-gothic fonts-ipafont-mincho; do
  case ", $depends," in *", $needed"[\ ,]*) ;; *) fail "Depends lacks $needed: $depends" ;; esac
done

dpkg-deb -x "$deb" "$work/root"
for file in usr/bin/TesmarP usr/share/applications/org.tesmar.TesmarP.desktop \
            usr/share/metainfo/org.tesmar.TesmarP.metainfo.xml usr/share/icons/hicolor/32x32/apps/TesmarP.xpm; do
  [ -f "$work/root/$file" ] || fail "package lacks $file"
done
[ -x "$work/root/usr/bin/TesmarP" ] || fail "TesmarP is not executable"
# Installed, the program must not look for libraries in the build tree.
if readelf -d "$work/root/usr/bin/TesmarP" | grep -qE 'RPATH|RUNPATH'; then fail "TesmarP carries a library path"; fi

desktop-file-validate "$work/root/usr/share/applications/org.tesmar.TesmarP.desktop"
appstreamcli validate --no-net "$work/root/usr/share/metainfo/org.tesmar.TesmarP.metainfo.xml" >/dev/null
grep -qx 'Exec=TesmarP' "$work/root/usr/share/applications/org.tesmar.TesmarP.desktop" || fail "desktop entry does not start TesmarP"

# apt must be able to satisfy every dependency on this system.
apt-get install --simulate "$deb" >/dev/null || fail "apt cannot install the package"
echo "PASS: package"

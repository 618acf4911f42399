#!/usr/bin/env bash
# Builds the Debian package and checks what a user would get from `apt install ./file.deb`:
# its dependencies, its files, a package that lintian passes, a desktop entry and metainfo that
# Debian's validators accept, a software centre's catalog that lists the program with its icon,
# and a window that the desktop entry names. An install for another prefix must give the same files.
# Usage: package.sh BUILD_DIR
set -euo pipefail

build=$(cd "$1" && pwd)
work=$(mktemp -d)
pid=""
xvfb=""
cleanup() {
  [ -n "$pid" ] && kill "$pid" 2>/dev/null
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

id=org.tesmar.TesmarP
icon_sizes=(16 24 32 48 64 128 256)
# What an install puts where, relative to its prefix.
files=(games/TesmarP share/applications/$id.desktop share/metainfo/$id.metainfo.xml
       share/icons/hicolor/scalable/apps/$id.svg share/man/man6/TesmarP.6.gz
       share/doc/tesmar-cube/copyright share/doc/tesmar-cube/changelog.gz)
for size in "${icon_sizes[@]}"; do files+=("share/icons/hicolor/${size}x${size}/apps/$id.png"); done

# Usage: expect_installed ROOT: every file above is there, and nothing else.
expect_installed() {
  local file
  for file in "${files[@]}"; do [ -f "$1/$file" ] || fail "$1 lacks $file"; done
  local unexpected
  unexpected=$(cd "$1" && find . -type f | sed 's|^\./||' | sort | comm -23 - <(printf '%s\n' "${files[@]}" | sort))
  [ -z "$unexpected" ] || fail "$1 holds files nobody listed: $unexpected"
  [ -x "$1/games/TesmarP" ] || fail "TesmarP is not executable"
  for size in "${icon_sizes[@]}"; do
    [ "$(identify -format '%wx%h' "$1/share/icons/hicolor/${size}x${size}/apps/$id.png")" = "${size}x${size}" ] ||
      fail "the ${size}x${size} icon has another size"
  done
}

cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/out" >/dev/null
deb=$(ls "$work"/out/*.deb)

depends=$(dpkg-deb -f "$deb" Depends)
for needed in libqt6widgets6 libqt6gui6 libqt6core6 qt6-qpa-plugins qt6-wayland fonts-ipafont-gothic fonts-ipafont-mincho; do
  case ", $depends," in *", $needed"[\ ,]*) ;; *) fail "Depends lacks $needed: $depends" ;; esac
done

dpkg-deb -x "$deb" "$work/root"
expect_installed "$work/root/usr"
# Installed, the program must not look for libraries in the build tree.
if readelf -d "$work/root/usr/games/TesmarP" | grep -qE 'RPATH|RUNPATH'; then fail "TesmarP carries a library path"; fi

# Debian's own checks, warnings included. Lintian leaves a scratch file in TMPDIR, and its note
# that it runs as root is not about the package.
TMPDIR="$work" lintian --fail-on error,warning "$deb" 2> >(grep -v 'running with root privileges' >&2) || fail "lintian rejects the package"

desktop="$work/root/usr/share/applications/$id.desktop"
metainfo="$work/root/usr/share/metainfo/$id.metainfo.xml"
desktop-file-validate "$desktop"
grep -qx 'Exec=TesmarP' "$desktop" || fail "desktop entry does not start TesmarP"
grep -qx "Icon=$id" "$desktop" || fail "desktop entry does not name the icon $id"
# Pedantic and informational notes are advice; warnings and errors fail.
report=$(appstreamcli validate --pedantic --no-net "$metainfo") || fail "metainfo does not validate: $report"
if grep -E '^[EW]:' <<<"$report"; then fail "metainfo validates with warnings"; fi

# A software centre's catalog, as a distribution makes it from the package's files.
# Its hints file lists every kind of hint first, then those it gave.
hints() { sed -n '/^- Unit:/,$p' "$work/hints/tesmar-cube.hints.yaml"; }
appstreamcli compose --no-net --origin tesmar-cube --result-root="$work/catalog" --hints-dir="$work/hints" \
  "$work/root" >/dev/null || fail "appstreamcli compose fails: $(hints)"
if grep -E 'class="label label-(error|warning)"' "$work/hints/tesmar-cube.hints.html" >/dev/null; then
  fail "the catalog comes with warnings or errors: $(hints)"
fi
catalog=$(zcat "$work/catalog/usr/share/swcatalog/xml/tesmar-cube.xml.gz")
grep -q "<id>$id</id>" <<<"$catalog" || fail "the catalog lacks $id"
for size in 64 128; do
  grep -q "<icon type=\"cached\" width=\"$size\" height=\"$size\">$id.png</icon>" <<<"$catalog" ||
    fail "the catalog lacks the ${size}x${size} icon"
  [ -f "$work/catalog/usr/share/swcatalog/icons/tesmar-cube/${size}x${size}/$id.png" ] ||
    fail "the catalog's ${size}x${size} icon file is missing"
done

# The desktop matches an X11 window to its entry by WM_CLASS; the window carries every size of
# the icon the theme has.
source "$(dirname "$0")/../scripts/xvfb.sh"
start_xvfb 1280x1024 || fail "Xvfb did not start"
"$work/root/usr/games/TesmarP" &
pid=$!
wait_for_window || fail "no window appeared"
wm_class=$(xprop -id "$window" WM_CLASS)
startup_class=$(sed -n 's/^StartupWMClass=//p' "$desktop")
[ "$wm_class" = "WM_CLASS(STRING) = \"TesmarP\", \"$startup_class\"" ] ||
  fail "the window's $wm_class does not match StartupWMClass=$startup_class"
window_icon_sizes=$(xprop -id "$window" -notype 32c _NET_WM_ICON | tr -d ',' |
  awk '{ for (i = 3; i < NF; i += 2 + $i * $(i + 1)) printf "%s ", $i "x" $(i + 1) }')
theme_icon_sizes=""
for size in "${icon_sizes[@]}"; do theme_icon_sizes+="${size}x${size} "; done
[ "$window_icon_sizes" = "$theme_icon_sizes" ] || fail "the window's icon has the sizes $window_icon_sizes"

# Another prefix gets the same files, the program among the games.
cmake --install "$build" --prefix "$work/prefix" >/dev/null
expect_installed "$work/prefix"

# apt must be able to satisfy every dependency on this system.
apt-get install --simulate "$deb" >/dev/null || fail "apt cannot install the package"
echo "PASS: package"

#!/usr/bin/env bash
# Makes the Debian package as a distribution does and checks it. In a minimal Debian 12 chroot
# (build-essential and the Build-Depends, nothing more) the packager's build of a clean copy of
# the source runs the tests, and a rebuild from the source package it made, in another folder and
# minutes later, must give the same bytes (it does not run the tests again: they cannot change
# what is built). Then: lintian and blhc find nothing; the package holds
# what a user gets from `apt install`, with the dependencies that apt can satisfy here; a software
# centre's catalog lists it with its icon; an install for another prefix gives the same files;
# piuparts installs, removes and purges it in a clean Debian 12 chroot as the distribution's strict
# runs do. With --installed, the package built so passes its autopkgtest tests, installed on this
# machine.
# Usage: package.sh [--installed] BUILD_DIR, as root: the chroots and autopkgtest's install need it.
set -euo pipefail

installed=""
if [ "${1:-}" = --installed ]; then
  installed=yes
  shift
fi
here=$(cd "$(dirname "$0")" && pwd)
top=$(dirname "$here")
build=$(cd "$1" && pwd)
source "$here/lib.sh"
[ "$(id -u)" = 0 ] || fail "the package checks build in a chroot and install the package: run them as root"

work=$(mktemp -d)
remove_package=""
cleanup() {
  [ -z "$remove_package" ] || apt-get remove -y -q tesmar-cube >/dev/null
  # piuparts mounts /proc in its chroot there and, stopped short, may leave it mounted.
  rm -rf --one-file-system "$work"
}
trap cleanup EXIT

id=org.tesmar.TesmarP
mapfile -t icon_sizes <"$top/ui/icon-sizes.txt"
# What the build installs where, relative to its prefix; the package adds its copyright and
# changelog.
files=(games/TesmarP share/applications/$id.desktop share/metainfo/$id.metainfo.xml
       share/icons/hicolor/scalable/apps/$id.svg share/man/man6/TesmarP.6.gz)
# A catalogue for every translation file the sources hold.
for catalogue in "$top"/ui/words/translations/TesmarP_*.ts; do
  files+=("share/TesmarP/translations/$(basename "${catalogue%.ts}").qm")
done
for size in "${icon_sizes[@]}"; do files+=("share/icons/hicolor/${size}x${size}/apps/$id.png"); done

# Usage: expect_installed ROOT [FILE...]: every file above and those named are there, and
# nothing else.
expect_installed() {
  local root=$1 expected=("${files[@]}" "${@:2}") file unexpected
  for file in "${expected[@]}"; do [ -f "$root/$file" ] || fail "$root lacks $file"; done
  unexpected=$(cd "$root" && find . -type f | sed 's|^\./||' | sort | comm -23 - <(printf '%s\n' "${expected[@]}" | sort))
  [ -z "$unexpected" ] || fail "$root holds files nobody listed: $unexpected"
  [ -x "$root/games/TesmarP" ] || fail "TesmarP is not executable"
  for size in "${icon_sizes[@]}"; do
    [ "$(identify -format '%wx%h' "$root/share/icons/hicolor/${size}x${size}/apps/$id.png")" = "${size}x${size}" ] ||
      fail "the ${size}x${size} icon has another size"
  done
}

# The packages, the build logs and autopkgtest's results stay in the build tree for a look.
results=$build/package
version=$(dpkg-parsechangelog -l "$top/debian/changelog" -S Version)
arch=$(dpkg --print-architecture)
changes=$results/one/tesmar-cube_${version}_$arch.changes
deb=$results/one/tesmar-cube_${version}_$arch.deb

# The tests of debian/tests on this machine, the package installed as a user would have it; it is
# removed again unless it was installed before.
if [ -n "$installed" ]; then
  [ -f "$changes" ] || fail "no package has been built in $results: run package.sh $build first"
  rm -rf "$results/autopkgtest"
  dpkg-query -W -f='${Status}' tesmar-cube 2>/dev/null | grep -q 'install ok installed' || remove_package=yes
  autopkgtest --output-dir "$results/autopkgtest" "$changes" -- null || fail "autopkgtest fails; its results are in $results/autopkgtest"
  echo "PASS: package-installed"
  exit 0
fi

rm -rf "$results"
mkdir -p "$results"

# A clean copy of the source: what git tracks, as it stands in the working tree. Without changes
# there is nothing to stash, and git may say so with a failing status.
mkdir "$work/one"
snapshot=$(git -C "$top" stash create) || true
git -C "$top" archive --prefix=tesmar-cube/ "${snapshot:-HEAD}" | tar -x -C "$work/one"

# Usage: in_chroot COMMAND: a hook that runs the shell command in the chroot, as root.
in_chroot() { echo "chroot \"\$1\" sh -c '$1'"; }
# Usage: as_builder COMMAND: the same as the unprivileged user that builds, as Debian's build
# daemons do, so that nothing in the build can need root.
as_builder() { echo "chroot \"\$1\" su --login builder --command '$1'"; }
# Usage: build_in FOLDER BUILD_OPTIONS OPTION...: a hook that builds there with dpkg-buildpackage
# and those DEB_BUILD_OPTIONS, its log written straight to the results, which a failed build does
# not reach.
build_in() {
  echo "$(as_builder "cd /build/$1/tesmar-cube && DEB_BUILD_OPTIONS=\"$2\" dpkg-buildpackage ${*:3}") >'$results/$1.log' 2>&1"
}
# Debian 12, with its updates and security updates, from the mirrors this machine's apt sources
# name, in whichever format they are written: apt reads them itself. Other archives stay out.
mapfile -t mirrors < <(apt-get indextargets --format '$(REPO_URI) $(RELEASE) $(COMPONENT)' 'Created-By: Packages' \
  'Origin: Debian' | awk '$2 ~ /^bookworm(-updates|-security)?$/ {
    suite = $1 " " $2
    if (!(suite in components)) order[++suites] = suite
    if (index(components[suite] " ", " " $3 " ") == 0) components[suite] = components[suite] " " $3
  } END { for (i = 1; i <= suites; i++) print "deb " order[i] components[order[i]] }')
[ ${#mirrors[@]} -gt 0 ] || fail "this machine's apt sources name no Debian 12 archive (or apt-get update has not run)"
mmdebstrap --variant=buildd --format=null --quiet \
  --customize-hook='mkdir "$1/build"' \
  --customize-hook="copy-in $work/one /build" \
  --customize-hook="$(in_chroot 'apt-get build-dep -y -q --no-install-recommends /build/one/tesmar-cube/ >/dev/null')" \
  --customize-hook="$(in_chroot 'useradd --create-home builder && chown -R builder: /build')" \
  --customize-hook="$(build_in one "" -us -uc)" \
  --customize-hook="$(as_builder "mkdir /build/two && dpkg-source -x /build/one/tesmar-cube_$version.dsc /build/two/tesmar-cube >/dev/null")" \
  --customize-hook="$(build_in two nocheck -us -uc -b)" \
  --customize-hook="$(in_chroot 'rm -r /build/one/tesmar-cube /build/two/tesmar-cube')" \
  --customize-hook="sync-out /build $results" \
  bookworm /dev/null "${mirrors[@]}" || fail "the package does not build in a minimal chroot; the logs are in $results"

grep -q '100% tests passed' "$results/one.log" || fail "the build ran no tests"
for package in tesmar-cube tesmar-cube-dbgsym; do
  cmp "$results/one/${package}_${version}_$arch.deb" "$results/two/${package}_${version}_$arch.deb" ||
    fail "two builds of the same source give two different $package packages, both in $results"
done

# Debian's own checks, every level of lintian's included. Lintian leaves a scratch file in
# TMPDIR, and its note that it runs as root is not about the package.
TMPDIR="$work" lintian --pedantic -I -E --fail-on error,warning,info,pedantic,experimental "$changes" \
  2> >(grep -v 'running with root privileges' >&2) || fail "lintian finds fault with the package"
# Debian's compiler makes position-independent code by itself; every other flag must be there.
blhc --debian --all "$results/one.log" || fail "blhc finds flags missing from the build"

depends=$(dpkg-deb -f "$deb" Depends)
for needed in libqt6widgets6 libqt6gui6 libqt6core6 libcanberra0 qt6-qpa-plugins qt6-wayland fonts-ipafont-gothic \
  fonts-ipafont-mincho fonts-dejavu-core fonts-urw-base35 \
  qt6-translations-l10n fonts-noto-cjk; do
  case ", $depends," in *", $needed"[\ ,]*) ;; *) fail "Depends lacks $needed: $depends" ;; esac
done
recommends=$(dpkg-deb -f "$deb" Recommends)
case ", $recommends," in *", libcanberra-pulse"[\ ,]*) ;; *) fail "Recommends lacks libcanberra-pulse: $recommends" ;; esac

dpkg-deb -x "$deb" "$work/root"
expect_installed "$work/root/usr" share/doc/tesmar-cube/copyright share/doc/tesmar-cube/changelog.gz
# Installed, the program must not look for libraries in the build tree.
if readelf -d "$work/root/usr/games/TesmarP" | grep -qE 'RPATH|RUNPATH'; then fail "TesmarP carries a library path"; fi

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

# Another prefix gets the same files, the program among the games.
cmake --install "$build" --prefix "$work/prefix" >/dev/null
expect_installed "$work/prefix"

# apt must be able to satisfy every dependency on this system.
apt-get install --simulate "$deb" >/dev/null || fail "apt cannot install the package"

# Installed, removed and purged in a clean Debian 12 with no error and nothing left behind, as the
# distribution's strict runs check it: what the packages it brings along do only warns, and the
# leftover scripts clear what some of those are known to leave. The chroot is the minimal system
# piuparts would make itself, made quicker by mmdebstrap, and keeps the sources given above.
mmdebstrap --variant=minbase --include=eatmydata --quiet bookworm "$work/base.tar.gz" "${mirrors[@]}" ||
  fail "mmdebstrap cannot make piuparts' chroot"
piuparts --basetgz "$work/base.tar.gz" --keep-sources-list --distribution bookworm --tmpdir "$work" \
  --warn-on-others --skip-logrotatefiles-test --scriptsdir /etc/piuparts/scripts \
  --scriptsdir /etc/piuparts/scripts-leftovers "$deb" >"$results/piuparts.log" 2>&1 ||
  fail "piuparts finds fault with the package (the log is $results/piuparts.log):
$(awk '/ ERROR: /{ shown = 1 } shown && !/ DEBUG: /' "$results/piuparts.log")"
echo "PASS: package"

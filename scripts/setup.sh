#!/usr/bin/env bash
# Installs the Debian packages needed to build and play the program; with --tests first, also
# those the tests use; and any more that are named as arguments.
# Usage: setup.sh [--tests] [PACKAGE...]
set -euo pipefail

play=(
  build-essential cmake pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-qpa-plugins qt6-wayland libxcb1-dev libx11-dev
  # Qt's translation tools (lupdate, lrelease) and their CMake functions.
  qt6-l10n-tools qt6-tools-dev
  fonts-ipafont-gothic fonts-ipafont-mincho librsvg2-bin imagemagick
  # The fonts a catalogue names for letters the IPA fonts draw full width (Russian's).
  fonts-dejavu-core fonts-urw-base35
  # Qt's own words (key names, standard actions) in the language the program speaks.
  qt6-translations-l10n
  # The fonts of Chinese, simplified and traditional, and of Korean, each in its own glyph forms.
  fonts-noto-cjk
  # The desktop's event sounds: the library, its way to the desktop's sound server, and the
  # freedesktop sound theme (which the library brings).
  libcanberra-dev libcanberra-pulse
  # To show the program on a machine without a display.
  xvfb xauth x11-utils xdotool
)
tests=(
  googletest libgtest-dev libbenchmark-dev libpng-dev
  openbox
  dbus at-spi2-core python3-pyatspi gir1.2-atspi-2.0
  orca speech-dispatcher speech-dispatcher-espeak-ng espeak-ng python3-pytest python3-xlib
  desktop-file-utils appstream appstream-compose lintian
  sway grim wtype jq xclip wl-clipboard strace
  # A sound server of the tests' own, playing to nowhere, and the recorder of what it plays.
  pulseaudio pulseaudio-utils sound-theme-freedesktop
  # The notation parser's fuzz target: clang with libFuzzer and the sanitizers' runtimes.
  clang libclang-rt-14-dev
  # The Debian package: built twice in a chroot of its own, checked, installed and purged in
  # another, and tested installed.
  git mmdebstrap blhc piuparts autopkgtest libxml2-utils man-db
  # The locales' sources, for a Japanese desktop's locale, in which fontconfig names the fonts in
  # Japanese.
  locales
)
# The locales the tests start the program in, beside C.UTF-8, made from those sources.
test_locales=(ja_JP.UTF-8)

packages=("${play[@]}")
locales=()
if [ "${1:-}" = --tests ]; then
  packages+=("${tests[@]}")
  locales+=("${test_locales[@]}")
  shift
fi
packages+=("$@")

missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' || missing+=("$package")
done

as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)
if [ ${#missing[@]} -gt 0 ]; then
  "${as_root[@]}" apt-get update -q
  DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
fi
# glibc lists ja_JP.UTF-8 as ja_JP.utf8.
for locale in "${locales[@]}"; do
  locale -a | grep -qxF "${locale%.UTF-8}.utf8" || "${as_root[@]}" localedef -i "${locale%.UTF-8}" -f UTF-8 "$locale"
done

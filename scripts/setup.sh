#!/usr/bin/env bash
# Installs the Debian packages needed to build, run and test the program, and any more that
# are named as arguments.
set -euo pipefail

packages=(
  build-essential cmake pkg-config
  googletest libgtest-dev libbenchmark-dev libpng-dev
  qt6-base-dev qt6-base-dev-tools qt6-qpa-plugins libxcb1-dev libx11-dev
  fonts-ipafont-gothic fonts-ipafont-mincho
  xvfb xauth x11-utils xdotool imagemagick openbox
  dbus at-spi2-core python3-pyatspi gir1.2-atspi-2.0
  desktop-file-utils appstream appstream-compose librsvg2-bin lintian
  qt6-wayland sway grim wtype jq
  git mmdebstrap blhc autopkgtest libxml2-utils man-db
  "$@"
)

missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' || missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)
"${as_root[@]}" apt-get update -q
DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"

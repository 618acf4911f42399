#!/usr/bin/env bash
# Installs the Debian packages needed to build, run and test the program, and any more that
# are named as arguments.
set -euo pipefail

packages=(
  build-essential cmake pkg-config file
  googletest libgtest-dev libbenchmark-dev libpng-dev
  qt6-base-dev qt6-base-dev-tools qt6-qpa-plugins libxcb1-dev
  fonts-ipafont-gothic fonts-ipafont-mincho
  xvfb xauth x11-utils xdotool imagemagick
  desktop-file-utils appstream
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

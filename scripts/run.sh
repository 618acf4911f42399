#!/usr/bin/env bash
# Sets up, builds and starts the program. With no display to show it on, it runs the program
# under Xvfb instead and saves a screenshot of its window.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
# For playing, a warning from a newer compiler must not stop the build.
scripts/build.sh -DCMAKE_COMPILE_WARNING_AS_ERROR=OFF -DBUILD_TESTING=OFF >/dev/null

if [ -n "${WAYLAND_DISPLAY:-}" ] || { [ -n "${DISPLAY:-}" ] && xdpyinfo >/dev/null 2>&1; }; then
  exec build/TesmarP
fi

mkdir -p screenshots
shot=screenshots/TesmarP.png
source scripts/xvfb.sh
xvfb=""
program=""
trap 'kill $program $xvfb 2>/dev/null || true' EXIT
start_xvfb
build/TesmarP &
program=$!
wait_for_window || { echo "TesmarP showed no window" >&2; exit 1; }
sleep 0.5
import -window "$window" "$shot"
echo "No display here: ran TesmarP under Xvfb and saved a screenshot of its window to $shot"

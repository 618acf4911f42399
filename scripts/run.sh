#!/usr/bin/env bash
# Sets up, builds and starts the program. With no display to show it on, it runs the program
# under Xvfb instead and saves a screenshot of its window.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh >/dev/null

if [ -n "${DISPLAY:-}" ] && xdpyinfo >/dev/null 2>&1; then
  exec build/TesmarP
fi

mkdir -p screenshots
shot=screenshots/TesmarP.png
exec {fd}<> <(:)
Xvfb -displayfd "$fd" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
read -r -u "$fd" number
export DISPLAY=":$number"
build/TesmarP &
program=$!
trap 'kill $program $xvfb 2>/dev/null || true' EXIT
window=""
for _ in $(seq 50); do
  window=$(xdotool search --name '^TesmarP$' 2>/dev/null | head -n 1) && [ -n "$window" ] && break
  sleep 0.1
done
sleep 0.5
import -window "$window" "$shot"
echo "No display here: ran TesmarP under Xvfb and saved a screenshot of its window to $shot"

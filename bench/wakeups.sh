#!/usr/bin/env bash
# Run on demand, not in CI: how often TesmarP wakes up and how much CPU it uses when nothing
# happens, at rest with no problem on and while a problem's clock runs. A wake-up is a context
# switch of any of the program's threads, from the kernel's own count. Everything runs in a
# private Xvfb. Usage: bench/wakeups.sh [SECONDS]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-20}

scripts/build.sh >/dev/null

source scripts/xvfb.sh
program=""
xvfb=""
trap 'kill $program $xvfb 2>/dev/null || true' EXIT
start_xvfb

# Context switches of every thread, and CPU time in clock ticks, so far.
switches() { cat /proc/"$program"/task/*/status | awk '/ctxt_switches/ { n += $2 } END { print n }'; }
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$program/stat"; }
ticks_per_second=$(getconf CLK_TCK)

# Wake-ups a second and CPU milliseconds a second, over the given seconds from now.
idle() {
  local s0 c0
  s0=$(switches)
  c0=$(cpu_ticks)
  sleep "$seconds"
  awk -v s="$(( $(switches) - s0 ))" -v c="$(( $(cpu_ticks) - c0 ))" -v t="$seconds" -v hz="$ticks_per_second" \
    'BEGIN { printf "%6.1f wake-ups/s %6.2f ms CPU/s", s / t, c * 1000 / hz / t }'
}

build/TesmarP 2>/dev/null &
program=$!
wait_for_window || { echo "TesmarP showed no window" >&2; exit 1; }
sleep 2
xdotool windowfocus --sync "$window"
echo "at rest, no problem:      $(idle)"

# The easy problem button, as the form places it; then one face turn starts the clock.
read -r button_x button_y < <(build/tests/tesmar_layout 2>/dev/null |
  jq -r '.ButtonRandom1 | "\(.x + (.width / 2 | floor)) \(.y + (.height / 2 | floor))"')
xdotool mousemove --window "$window" "$button_x" "$button_y" click 1
sleep 3
echo "problem set, clock idle:  $(idle)"
xdotool key 6
sleep 1
echo "clock running:            $(idle)"

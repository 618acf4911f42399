#!/usr/bin/env bash
# Run on demand, not in CI: how quickly TesmarP is up and how much memory it takes, beside a
# cube game a user might pick instead (KDE's kubrick), and what animating costs in CPU time.
# Everything runs in a private Xvfb. Usage: bench/desktop.sh [RUNS]
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-7}

scripts/setup.sh kubrick >/dev/null
scripts/build.sh -DCMAKE_COMPILE_WARNING_AS_ERROR=OFF >/dev/null

source scripts/xvfb.sh
program=""
xvfb=""
trap 'kill $program $xvfb 2>/dev/null || true' EXIT
start_xvfb

median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

measure() {
  local times=() memories=() line
  for _ in $(seq "$runs"); do
    line=$(build/bench/first-paint "$@" 2>/dev/null)
    times+=("${line% *}")
    memories+=("${line#* }")
  done
  printf '%s\n' "${times[@]}" | median
  printf '%s\n' "${memories[@]}" | median
}

read -r -d '' ours_ms ours_kib < <(measure build/TesmarP; printf '\0') || true
read -r -d '' peer_ms peer_kib < <(measure /usr/games/kubrick; printf '\0') || true

echo "Start-up to first paint and peak resident memory, median of $runs runs under Xvfb:"
awk -v a="$ours_ms" -v b="$peer_ms" -v c="$ours_kib" -v d="$peer_kib" 'BEGIN {
  printf "  %-10s %8.1f ms %8.1f MiB\n", "TesmarP", a, c / 1024
  printf "  %-10s %8.1f ms %8.1f MiB\n", "kubrick", b, d / 1024
  printf "  ratio      %8.2f    %8.2f\n", a / b, c / d
}'

# CPU time from the process's own accounting, in clock ticks.
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$program/stat"; }
ticks_per_second=$(getconf CLK_TCK)

build/TesmarP 2>/dev/null &
program=$!
wait_for_window || { echo "TesmarP showed no window" >&2; exit 1; }
sleep 1
xdotool windowfocus --sync "$window"
# Where the window is on the screen, from xdotool's NAME=VALUE lines read as data, not run:
# only whole numbers are taken, and only for the two names wanted.
window_x="" window_y=""
while IFS='=' read -r name value; do
  case $name in X | Y) ;; *) continue ;; esac
  [[ $value =~ ^-?(0|[1-9][0-9]*)$ ]] || { echo "xdotool gives the window's $name as '$value'" >&2; exit 1; }
  if [ "$name" = X ]; then window_x=$value; else window_y=$value; fi
done < <(xdotool getwindowgeometry --shell "$window")
[ -n "$window_x" ] && [ -n "$window_y" ] || { echo "xdotool gives no place for the window" >&2; exit 1; }
# The centre of the hard problem button in the window, as the form says.
read -r button_x button_y < <(build/tests/tesmar_layout 2>/dev/null |
  jq -r '.ButtonRandom | "\(.x + (.width / 2 | floor)) \(.y + (.height / 2 | floor))"')

turns=20
before=$(cpu_ticks)
for _ in $(seq "$turns"); do xdotool key 6; done
sleep "$(awk -v n="$turns" 'BEGIN { print n * 0.3 + 2 }')"
after_turns=$(cpu_ticks)
# The hard problem button: 100 turns of 3 frames.
xdotool mousemove $((window_x + button_x)) $((window_y + button_y)) click 1
sleep 8
after_scramble=$(cpu_ticks)
awk -v t="$turns" -v a="$before" -v b="$after_turns" -v c="$after_scramble" -v hz="$ticks_per_second" 'BEGIN {
  printf "CPU time: %.1f ms per animated turn (of about 300 ms on the screen), %.0f ms per hard problem\n",
         (b - a) * 1000 / hz / t, (c - b) * 1000 / hz
}'

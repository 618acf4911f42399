#!/usr/bin/env bash
# Run on demand, not in CI: how long each level's problem takes to be set, from the click on its
# button to the title telling that it is set, how many frames were shown meanwhile (the program
# sets its title again at each) and the processor time the program and the X server spent on it.
# Each program given is measured in turn, run after run, in one private Xvfb, each run a fresh
# start setting the three problems one after another; the first program is the reference the
# others are set beside. Usage: bench/problems.sh [RUNS [PROGRAM...]], by default 5 runs of
# build/TesmarP and build-sanitize/TesmarP (scripts/build.sh -DBUILD_TESTING=ON, which builds the
# tools used here too, and scripts/test.sh's sanitized build).
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-5}
programs=("${@:2}")
[ ${#programs[@]} -gt 0 ] || programs=(build/TesmarP build-sanitize/TesmarP)
[[ $runs =~ ^[1-9][0-9]*$ ]] || { echo "usage: bench/problems.sh [RUNS [PROGRAM...]]" >&2; exit 2; }
for program in "${programs[@]}"; do [ -x "$program" ] || { echo "no program at $program" >&2; exit 1; }; done
scene=build/tests/tesmar_scene
layout=build/tests/tesmar_layout
[ -x "$scene" ] && [ -x "$layout" ] || { echo "no $scene or $layout: scripts/build.sh -DBUILD_TESTING=ON" >&2; exit 1; }

levels=(easy medium hard)
declare -A buttons=([easy]=ButtonRandom1 [medium]=ButtonRandom2 [hard]=ButtonRandom)
# Japanese, whose titles the scene dumper gives; the leaks of a sanitized program that is killed
# are no concern here.
unset LANGUAGE LC_ALL LC_MESSAGES
export LANG=C.UTF-8 ASAN_OPTIONS=detect_leaks=0
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }
ticks_per_second=$(getconf CLK_TCK)

source scripts/xvfb.sh
program=""
xvfb=""
spy=""
results=$(mktemp)
trap 'kill $program $spy $xvfb 2>/dev/null || true; rm -f "$results"' EXIT
start_xvfb

# Usage: set_problem INDEX LEVEL: clicks the level's button in the window of the program of that
# index and prints the index, the level, the seconds to the title of the problem set, the frames
# shown, and the program's and the X server's processor seconds.
set_problem() {
  local set_title x y shown=0 line from program_from xvfb_from
  set_title="_NET_WM_NAME(UTF8_STRING) = \"$("$scene" --title stage=playing level="$2" count=0)\""
  read -r x y < <("$layout" 2>/dev/null |
    jq -r ".${buttons[$2]} | \"\(.x + (.width / 2 | floor)) \(.y + (.height / 2 | floor))\"")
  # xprop prints the title as it stands, then once each time the program sets it.
  coproc titles { exec xprop -spy -id "$window" _NET_WM_NAME; }
  spy=$titles_PID
  read -r line <&"${titles[0]}"
  program_from=$(cpu_ticks "$program")
  xvfb_from=$(cpu_ticks "$xvfb")
  from=$EPOCHREALTIME
  xdotool mousemove --window "$window" "$x" "$y" click 1
  # Two minutes at most, whether the titles stop coming or keep coming.
  while read -r -t 120 line <&"${titles[0]}" && [ "$line" != "$set_title" ] &&
    ((${EPOCHREALTIME%.*} - ${from%.*} < 120)); do
    shown=$((shown + 1))
  done
  [ "$line" = "$set_title" ] || { echo "${programs[$1]} never told of the $2 problem set" >&2; exit 1; }
  awk -v from="$from" -v to="$EPOCHREALTIME" -v hz="$ticks_per_second" \
    -v program="$(($(cpu_ticks "$program") - program_from))" -v xvfb="$(($(cpu_ticks "$xvfb") - xvfb_from))" \
    -v index_="$1" -v level="$2" -v shown="$shown" \
    'BEGIN { printf "%d %s %.3f %d %.2f %.2f\n", index_, level, to - from, shown, program / hz, xvfb / hz }'
  kill "$spy"
  wait "$spy" 2>/dev/null || true
  spy=""
}

for run in $(seq "$runs"); do
  for index in "${!programs[@]}"; do
    "${programs[$index]}" 2>/dev/null &
    program=$!
    wait_for_window || { echo "${programs[$index]} showed no window" >&2; exit 1; }
    sleep 1
    for level in "${levels[@]}"; do set_problem "$index" "$level" >>"$results"; done
    kill "$program"
    wait "$program" 2>/dev/null || true
    program=""
  done
  echo "run $run of $runs done" >&2
done

echo "Setting a problem under Xvfb, from the click to the title of the problem set, $runs runs each,"
echo "medians (range); frames shown; processor time of the program and of the X server meanwhile:"
for index in "${!programs[@]}"; do
  echo "${programs[$index]}"
  for level in "${levels[@]}"; do
    awk -v index_="$index" -v level="$level" '
      # The median of the values, and their lowest and highest in low and high.
      function median(values,   count, i, j, t) {
        delete sorted
        count = 0
        for (i in values) sorted[++count] = values[i]
        for (i = 2; i <= count; i++) for (j = i; j > 1 && sorted[j - 1] > sorted[j]; j--) {
          t = sorted[j]; sorted[j] = sorted[j - 1]; sorted[j - 1] = t
        }
        low = sorted[1]; high = sorted[count]
        return sorted[int((count + 1) / 2)]
      }
      $1 == 0 && $2 == level { reference[NR] = $3 }
      $1 == index_ && $2 == level { seconds[NR] = $3; frames[NR] = $4; program[NR] = $5; xvfb[NR] = $6 }
      END {
        ours = median(seconds); from = low; to = high
        printf "  %-7s %6.2f s (%.2f–%.2f)  %3d frames  program %5.2f s  X server %5.2f s", level, ours, from, to,
               median(frames), median(program), median(xvfb)
        if (index_ != 0) printf "  %.1f × the first", ours / median(reference)
        printf "\n"
      }' "$results"
  done
done

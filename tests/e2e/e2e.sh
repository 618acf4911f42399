#!/usr/bin/env bash
# Drives the real program in its own Xvfb server, as a person would: keys and clicks from
# xdotool, screenshots compared pixel by pixel with the engine's own resting pictures.
# Usage: e2e.sh PROGRAM SCENE_DUMPER GRABBER CASE
set -euo pipefail

program=$1
scene=$2
grab=$3
case=$4
work=$(mktemp -d)
screen_width=1280
screen_height=1024

fail() { echo "FAIL: $*" >&2; exit 1; }

source "$(dirname "$0")/../../scripts/xvfb.sh"
start_xvfb "${screen_width}x${screen_height}" || fail "Xvfb did not start"
pid=""
cleanup() {
  [ -n "$pid" ] && kill "$pid" 2>/dev/null
  kill "$xvfb" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

start_program() {
  "$program" &
  pid=$!
  wait_for_window || fail "no window appeared"
  eval "$(xdotool getwindowgeometry --shell "$window")"
  # The picture starts inside the window's one-pixel margin.
  picture_x=$((X + 1))
  picture_y=$((Y + 1))
  xdotool windowfocus --sync "$window"
  settle
}

shot() { "$grab" "$picture_x" "$picture_y" 616 531 "$work/$1.ppm"; }

# Waits until two screenshots a little apart agree: the animation has come to rest. An
# argument gives the most quarter seconds to wait.
settle() {
  shot settle-a
  for _ in $(seq "${1:-100}"); do
    sleep 0.25
    shot settle-b
    [ "$(differing settle-a settle-b)" = 0 ] && return
    mv "$work/settle-b.ppm" "$work/settle-a.ppm"
  done
  fail "the picture never came to rest"
}

differing() { compare -metric AE "$work/$1.ppm" "$work/$2.ppm" null: 2>&1 || true; }

# Screenshots taken while an animation should be running: middle-1 … middle-8.
shoot_series() { for i in $(seq 8); do shot "middle-$i"; sleep 0.03; done; }

# Passes when some screenshot of the series differs from both pictures named.
expect_seen_between() {
  for i in $(seq 8); do
    [ "$(differing "middle-$i" "$1")" != 0 ] && [ "$(differing "middle-$i" "$2")" != 0 ] && return
  done
  fail "no frame between the two rests was seen"
}

# The picture must show the cube at rest after these turns from solved.
expect_scene() {
  settle
  "$scene" "$1" >"$work/expected.ppm"
  local differ
  differ=$(differing settle-b expected)
  [ "$differ" = 0 ] || fail "after '$1' the window differs from the engine's picture in $differ pixels"
}

# Moves the mouse onto the centre of a button, given its place inside the panel it sits on.
point_at_button() {
  local panel_x=$1 panel_y=$2 x=$3 y=$4 w=$5 h=$6
  xdotool mousemove $((X + 1 + 616 + panel_x + x + w / 2)) $((Y + 1 + panel_y + y + h / 2))
}
click_button() { point_at_button "$@"; xdotool click 1; }
click_xp() { click_button 1 129 21 77 105 39; }

# A point inside each facelet position as the resting scene shows it; position 16 is half
# hidden behind the cube, so its point is off its centre.
facelet_points=(128,300 88,330 128,200 88,230 428,300 388,330 428,200 388,230
                278,450 378,450 238,480 338,480 278,150 378,150 238,180 338,180
                458,190 418,95 518,195 518,95 218,345 218,245 318,345 318,245)

# The picture at rest must show each of the six colours on exactly four facelets.
expect_consistent_cube() {
  local colours="" point
  for point in "${facelet_points[@]}"; do
    colours+="$(convert "$work/settle-b.ppm" -format "%[pixel:p{$point}]" info:)"$'\n'
  done
  local counts
  counts=$(printf '%s' "$colours" | sort | uniq -c | awk '{print $1}' | sort -u | tr '\n' ' ')
  [ "$(printf '%s' "$colours" | sort -u | wc -l)" = 6 ] && [ "$counts" = "4 " ] ||
    fail "the cube's colours do not add up: $(printf '%s' "$colours" | sort | uniq -c | tr '\n' ' ')"
}

case "$case" in
window)
  start_program
  [ "$WIDTH" = 867 ] && [ "$HEIGHT" = 533 ] || fail "window is ${WIDTH}x${HEIGHT}"
  [ $((X - (screen_width - WIDTH) / 2)) -ge -1 ] && [ $((X - (screen_width - WIDTH) / 2)) -le 1 ] || fail "not centred across: $X"
  [ $((Y - (screen_height - HEIGHT) / 2)) -ge -1 ] && [ $((Y - (screen_height - HEIGHT) / 2)) -le 1 ] || fail "not centred down: $Y"
  expect_scene ""
  ;;
turns)
  start_program
  xdotool key 8
  expect_scene T
  click_xp
  expect_scene TR
  xdotool key alt+5
  expect_scene TRF
  xdotool key KP_Add
  expect_scene TRFY
  xdotool key 0
  expect_scene ""
  ;;
queued)
  start_program
  # Keys typed while a turn is animating wait for it and all run, in order: four right turns
  # undo each other, so the cube ends as the first turn left it.
  xdotool type --delay 20 86666
  sleep 0.3
  shoot_series
  expect_scene T
  "$scene" "" >"$work/solved.ppm"
  expect_seen_between solved settle-b
  xdotool type --delay 20 666
  expect_scene TRRR
  # Two quick clicks give two whole turns.
  click_xp
  click_xp
  expect_scene TRRRRR
  ;;
animation)
  start_program
  xdotool key 6
  shoot_series
  expect_scene R
  "$scene" "" >"$work/solved.ppm"
  expect_seen_between solved settle-b
  ;;
hint)
  start_program
  # The mouse resting on a button pops up its hint: a second window of the program's.
  xdotool mousemove $((X + 1 + 616 + 1 + 21 + 52)) $((Y + 1 + 129 + 77 + 10))
  sleep 0.2
  point_at_button 1 129 21 77 105 39
  windows=""
  for _ in $(seq 30); do
    sleep 0.1
    windows=$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | grep -vx "$window" || true)
    [ -n "$windows" ] && break
  done
  [ -n "$windows" ] || fail "no hint popped up"
  eval "$(xdotool getwindowgeometry --shell "$(echo "$windows" | head -n 1)")"
  [ "$WIDTH" -lt 400 ] && [ "$HEIGHT" -lt 60 ] || fail "the pop-up is ${WIDTH}x${HEIGHT}, not a hint"
  ;;
exit)
  # X quits; so does Space at start, when the focus is on the exit button.
  for key in x space; do
    start_program
    xdotool key "$key"
    status=0
    wait "$pid" || status=$?
    pid=""
    [ "$status" = 0 ] || fail "exit status $status after $key"
  done
  ;;
flood)
  start_program
  # Several hundred keys and clicks as fast as they come: turns, keys bound to nothing,
  # focus keys, clicks on the picture and the panels, and the three problem buttons once
  # each, all while the animations they cause are running. Space, Enter and X are left out,
  # as they may quit.
  RANDOM=2026
  bound=(6 8 5 4 2 9 0 alt+6 alt+2 asterisk plus minus KP_Multiply KP_Add KP_Subtract)
  unbound=(1 3 7 a q w z F1 F5 Escape semicolon shift+a ctrl+6 ctrl+8 alt+a Tab shift+Tab Left Right Up Down)
  for i in $(seq 400); do
    case $((RANDOM % 8)) in
      0 | 1) xdotool key "${bound[RANDOM % ${#bound[@]}]}" ;;
      2 | 3 | 4) xdotool key "${unbound[RANDOM % ${#unbound[@]}]}" ;;
      5) click_button 1 129 $((21 + RANDOM % 2 * 114)) $((34 + RANDOM % 3 * 43)) 105 39 ;;
      6) xdotool mousemove $((X + 1 + RANDOM % 616)) $((Y + 1 + RANDOM % 531)) click 1 ;;
      7) xdotool mousemove $((X + 1 + 616 + 1 + RANDOM % 247)) $((Y + 1 + 1 + RANDOM % 29)) click 1 ;;
    esac
    case $i in
      100) click_button 1 1 14 81 105 39 ;;
      200) click_button 1 1 134 81 105 39 ;;
      300) click_button 1 1 134 33 105 39 ;;
    esac
  done
  settle 1200
  kill -0 "$pid" || fail "the program died under the flood"
  expect_consistent_cube
  # Still answering: back to solved, then quit.
  xdotool key 0
  expect_scene ""
  xdotool key x
  status=0
  wait "$pid" || status=$?
  pid=""
  [ "$status" = 0 ] || fail "exit status $status after the flood"
  ;;
no-display)
  for display in "" ":$((${DISPLAY#:} + 1000))"; do
    status=0
    output=$(env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY="$display" "$program" 2>&1) || status=$?
    [ "$status" = 1 ] || fail "exit status $status without a display"
    [ "$(printf '%s\n' "$output" | wc -l)" = 1 ] || fail "expected one line, got: $output"
    case "$output" in *"no display"*) ;; *) fail "unclear message: $output" ;; esac
  done
  ;;
*)
  fail "unknown case $case"
  ;;
esac
echo "PASS: $case"

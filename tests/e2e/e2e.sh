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

exec {fd}<> <(:)
Xvfb -displayfd "$fd" -screen 0 "${screen_width}x${screen_height}x24" -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
read -r -t 10 -u "$fd" number || fail "Xvfb did not start"
export DISPLAY=":$number"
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
  for _ in $(seq 100); do
    window=$(xdotool search --onlyvisible --name '^TesmarP$' 2>/dev/null | head -n 1 || true)
    [ -n "$window" ] && break
    sleep 0.1
  done
  [ -n "$window" ] || fail "no window appeared"
  eval "$(xdotool getwindowgeometry --shell "$window")"
  # The picture starts inside the window's one-pixel margin.
  picture_x=$((X + 1))
  picture_y=$((Y + 1))
  xdotool windowfocus --sync "$window"
  settle
}

shot() { "$grab" "$picture_x" "$picture_y" 616 531 "$work/$1.ppm"; }

# Waits until two screenshots a little apart agree: the animation has come to rest.
settle() {
  shot settle-a
  for _ in $(seq 100); do
    sleep 0.25
    shot settle-b
    [ "$(compare -metric AE "$work/settle-a.ppm" "$work/settle-b.ppm" null: 2>&1)" = 0 ] && return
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

# Clicks the centre of a button, given its place inside the panel it sits on.
click_button() {
  local panel_x=$1 panel_y=$2 x=$3 y=$4 w=$5 h=$6
  xdotool mousemove $((X + 1 + 616 + panel_x + x + w / 2)) $((Y + 1 + panel_y + y + h / 2)) click 1
}
click_xp() { click_button 1 129 21 77 105 39; }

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
no-display)
  for display in "" ":$((number + 1000))"; do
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

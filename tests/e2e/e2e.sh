#!/usr/bin/env bash
# Drives the real program in its own Xvfb server, as a person would: keys and clicks from
# xdotool, screenshots compared pixel by pixel with the engine's own resting pictures.
# Usage: e2e.sh PROGRAM SCENE_DUMPER GRABBER LAYOUT CASE
set -euo pipefail

program=$1
scene=$2
grab=$3
layout=$4
case=$5
work=$(mktemp -d)
screen_width=1280
screen_height=1024

fail() { echo "FAIL: $*" >&2; exit 1; }

# Where the form and each of its controls stand inside the window, as the form itself says:
# NAME=(X Y WIDTH HEIGHT), ImageTesmar being the picture.
positions=$("$layout" 2>/dev/null) || fail "the layout tool failed"
eval "$positions"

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
  picture_x=$((X + ImageTesmar[0]))
  picture_y=$((Y + ImageTesmar[1]))
  xdotool windowfocus --sync "$window"
  settle
}

shot() { "$grab" "$picture_x" "$picture_y" "${ImageTesmar[2]}" "${ImageTesmar[3]}" "$work/$1.ppm"; }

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

now_ms() { echo $(($(date +%s%N) / 1000000)); }

# Takes screenshot after screenshot until the picture is the cube at rest after these turns
# from solved; sets waited to the milliseconds that took. The grabber and the scene dumper
# write the same bytes for the same picture, so a plain byte comparison is enough and quick.
# An argument gives the most seconds to wait.
await_scene() {
  "$scene" "$1" >"$work/awaited.ppm"
  local start
  start=$(now_ms)
  until shot awaiting && cmp -s "$work/awaiting.ppm" "$work/awaited.ppm"; do
    [ $(($(now_ms) - start)) -lt $((${2:-20} * 1000)) ] || fail "the cube never showed '$1' at rest"
  done
  waited=$(($(now_ms) - start))
}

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

# Moves the mouse onto a control named as the form names it: to its centre, or to the given
# number of pixels below its top edge.
point_at_button() {
  local -n control=$1
  xdotool mousemove $((X + control[0] + control[2] / 2)) $((Y + control[1] + ${2:-$((control[3] / 2))}))
}
click_button() { point_at_button "$1"; xdotool click 1; }
click_xp() { click_button ButtonXp; }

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
  # Found by its name: the window carries the program's name, not the form's caption.
  start_program
  [ "$WIDTH" = "${FormTesmar[2]}" ] && [ "$HEIGHT" = "${FormTesmar[3]}" ] ||
    fail "window is ${WIDTH}x${HEIGHT}, the form ${FormTesmar[2]}x${FormTesmar[3]}"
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
  # A turn alone, as the measure of how long a turn takes on this display.
  xdotool key 8
  await_scene T
  alone=$waited
  # Keys and clicks made while a turn is animating wait for it; then each is carried out, one
  # after another and without delay, in the order made. In any other order, or with one turn
  # run inside another, these turns leave another cube.
  xdotool key 6
  click_button ButtonZp
  xdotool key 4
  click_button ButtonYpm
  xdotool key 5
  click_button ButtonYm
  await_scene TRFLYFO
  echo "six queued operations carried out ${waited} ms after the last was made; one turn alone takes ${alone} ms"
  # Six turns take six times as long as one; a queue that waited for something else to
  # happen would take far longer.
  [ "$waited" -le $((6 * alone * 2 + 2000)) ] || fail "the queue took ${waited} ms to run"
  # Two quick clicks give two whole turns.
  click_xp
  click_xp
  expect_scene TRFLYFORR
  ;;
animation)
  start_program
  xdotool key 6
  shoot_series
  expect_scene R
  "$scene" "" >"$work/solved.ppm"
  expect_seen_between solved settle-b
  # A turn after the cube has rested a while is animated just the same.
  cp "$work/settle-b.ppm" "$work/rested.ppm"
  sleep 1
  xdotool key 8
  shoot_series
  expect_scene RT
  expect_seen_between rested settle-b
  ;;
problems)
  # The generator is seeded afresh at every start: two starts set two different hard problems.
  for run in 1 2; do
    start_program
    click_button ButtonRandom
    sleep 1
    settle 200
    expect_consistent_cube
    mv "$work/settle-b.ppm" "$work/problem-$run.ppm"
    xdotool key x
    wait "$pid" || fail "exit status $? after a hard problem"
    pid=""
  done
  [ "$(differing problem-1 problem-2)" != 0 ] || fail "two starts set the same hard problem"
  ;;
hint)
  start_program
  # The mouse resting on a button pops up its hint: a second window of the program's.
  point_at_button ButtonXp 10
  sleep 0.2
  point_at_button ButtonXp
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
  # The six face buttons, column by column.
  face_buttons=(ButtonZp ButtonXp ButtonYp ButtonZm ButtonXm ButtonYm)
  for i in $(seq 400); do
    case $((RANDOM % 8)) in
      0 | 1) xdotool key "${bound[RANDOM % ${#bound[@]}]}" ;;
      2 | 3 | 4) xdotool key "${unbound[RANDOM % ${#unbound[@]}]}" ;;
      5) click_button "${face_buttons[RANDOM % 2 * 3 + RANDOM % 3]}" ;;
      6) xdotool mousemove $((X + ImageTesmar[0] + RANDOM % ImageTesmar[2])) $((Y + ImageTesmar[1] + RANDOM % ImageTesmar[3])) click 1 ;;
      7) xdotool mousemove $((X + LabelHaichi[0] + RANDOM % LabelHaichi[2])) $((Y + LabelHaichi[1] + RANDOM % LabelHaichi[3])) click 1 ;;
    esac
    case $i in
      100) click_button ButtonRandom ;;
      200) click_button ButtonRandom2 ;;
      300) click_button ButtonRandom1 ;;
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

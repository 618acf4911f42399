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
here=$(dirname "$0")

# A screen reader's view: the program and the test share a session bus of their own, whose
# accessibility bus keeps its socket in a runtime folder of its own, so that tests running
# side by side stay apart.
if [[ $case == accessible-* && -z ${E2E_OWN_BUS:-} ]]; then
  runtime=$(mktemp -d)
  status=0
  E2E_OWN_BUS=1 XDG_RUNTIME_DIR=$runtime dbus-run-session -- bash "$0" "$@" || status=$?
  rm -rf "$runtime"
  exit "$status"
fi
work=$(mktemp -d)
pid=""
xvfb=""
window_manager=""
cleanup() {
  [ -n "$pid" ] && kill "$pid" 2>/dev/null
  [ -n "$window_manager" ] && kill "$window_manager" 2>/dev/null
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
screen_width=1280
screen_height=1024
screen_depth=24
case "$case" in
small-screen) screen_width=640 screen_height=480 ;;
palette-screen) screen_depth=8 ;;
esac

source "$here/../lib.sh"

# Where the form and each of its controls stand inside the window, as the form itself says:
# NAME=(X Y WIDTH HEIGHT), ImageTesmar being the picture.
positions=$("$layout" 2>/dev/null) || fail "the layout tool failed"
eval "$positions"

source "$here/../../scripts/xvfb.sh"
start_xvfb "${screen_width}x${screen_height}x${screen_depth}" || fail "Xvfb did not start"

# Starts the program and waits for its window, but not for its picture.
launch_program() {
  "$program" &
  pid=$!
  wait_for_window || fail "no window appeared"
  eval "$(xdotool getwindowgeometry --shell "$window")"
  picture_x=$((X + ImageTesmar[0]))
  picture_y=$((Y + ImageTesmar[1]))
  # Screenshots hold the part of the picture that is on the screen.
  shot_width=$((screen_width - picture_x < ImageTesmar[2] ? screen_width - picture_x : ImageTesmar[2]))
  shot_height=$((screen_height - picture_y < ImageTesmar[3] ? screen_height - picture_y : ImageTesmar[3]))
  xdotool windowfocus --sync "$window"
}

start_program() {
  launch_program
  settle
}

shot() { "$grab" "$picture_x" "$picture_y" "$shot_width" "$shot_height" "$work/$1.ppm"; }

# Writes the engine's resting picture after these turns, cut to what screenshots hold.
expected_picture() { "$scene" "$1" | convert - -crop "${shot_width}x${shot_height}+0+0" +repage "ppm:$work/$2.ppm"; }

# Waits until two screenshots a little apart agree: the animation has come to rest. An
# argument gives the most quarter seconds to wait.
settle() {
  shot settle-a
  for _ in $(seq "${1:-100}"); do
    sleep 0.25
    shot settle-b
    differing settle-a settle-b
    [ "$differ" = 0 ] && return
    mv "$work/settle-b.ppm" "$work/settle-a.ppm"
  done
  fail "the picture never came to rest"
}

# Sets differ to how many pixels differ between two screenshots named as shot names them.
differing() { count_differing "$work/$1.ppm" "$work/$2.ppm"; }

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
    differing "middle-$i" "$1"
    local from_first=$differ
    differing "middle-$i" "$2"
    [ "$from_first" != 0 ] && [ "$differ" != 0 ] && return
  done
  fail "no frame between the two rests was seen"
}

# The picture must show the cube at rest after these turns from solved.
expect_scene() {
  settle
  expected_picture "$1" expected
  differing settle-b expected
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
click_exit() { click_button ButtonSyuuryou; }

# Starts openbox, a window manager that moves and closes windows as EWMH asks.
start_window_manager() {
  openbox --sm-disable >/dev/null 2>&1 &
  window_manager=$!
  for _ in $(seq 50); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return
    sleep 0.1
  done
  fail "openbox did not start"
}

# The window's place on the screen: sets X and Y.
window_position() { eval "$(xdotool getwindowgeometry --shell "$window")"; }

# Runs the program's accessibility interface through the steps given (see atspi.py); sets
# seen to the lines they print.
atspi() {
  local output
  output=$(/usr/bin/python3 "$here/atspi.py" "$@") || fail "the accessibility interface failed at: $*"
  mapfile -t seen <<<"$output"
}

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
  [ "$X" = $(((screen_width - WIDTH) / 2)) ] && [ "$Y" = $(((screen_height - HEIGHT) / 2)) ] ||
    fail "not centred: at $X,$Y on a ${screen_width}x${screen_height} screen"
  expect_scene ""
  ;;
small-screen)
  # Too big to be centred: its top-left corner stays on the screen, as do the picture and the
  # first buttons.
  launch_program
  [ "$X" = 0 ] && [ "$Y" = 0 ] || fail "on a ${screen_width}x${screen_height} screen the window is at $X,$Y"
  expect_scene ""
  xdotool key 6
  expect_scene R
  ;;
palette-screen)
  # Qt paints nothing on a screen with a colour palette: one line, status 1, not a black window.
  status=0
  output=$(timeout 10 "$program" 2>&1) || status=$?
  [ "$status" = 1 ] || fail "exit status $status on an 8-bit screen"
  [ "$(printf '%s\n' "$output" | wc -l)" = 1 ] || fail "expected one line, got: $output"
  case "$output" in "TesmarP: "*8-bit*) ;; *) fail "unclear message: $output" ;; esac
  ;;
missing-fonts)
  # Only DejaVu: one warning that names the missing fonts and their packages, then the window.
  printf '<?xml version="1.0"?>\n<fontconfig><dir>/usr/share/fonts/truetype/dejavu</dir><cachedir>%s</cachedir></fontconfig>\n' \
    "$work/font-cache" >"$work/fonts.conf"
  FONTCONFIG_FILE="$work/fonts.conf" "$program" 2>"$work/stderr" &
  pid=$!
  wait_for_window || fail "no window appeared without the IPA fonts"
  xdotool windowfocus --sync "$window"
  xdotool key x
  wait_for_exit "X"
  [ "$status" = 0 ] || fail "exit status $status without the IPA fonts"
  output=$(grep -v '^QStandardPaths' "$work/stderr" || true)
  [ "$(printf '%s\n' "$output" | wc -l)" = 1 ] || fail "expected one warning, got: $output"
  for name in TesmarP: IPAPGothic IPAGothic IPAMincho IPAPMincho fonts-ipafont-gothic fonts-ipafont-mincho; do
    case "$output" in *"$name"*) ;; *) fail "the warning does not name $name: $output" ;; esac
  done
  ;;
quit-then-input)
  # Once the close is accepted nothing more starts and the program ends, whatever was queued
  # behind it; a close that arrives during a turn waits for the turn.
  start_window_manager
  for sequence in "key 6 x 5" "key 6 x 6 6 6" "key 6; click_exit; click_xp" "key 6; key alt+F4; key 5"; do
    start_program
    IFS=';' read -ra steps <<<"$sequence"
    for step in "${steps[@]}"; do
      case $step in
        " key "* | "key "*) xdotool ${step# } ;;
        *) ${step# } ;;
      esac
    done
    wait_for_exit "$sequence"
    [ "$status" = 0 ] || fail "exit status $status after $sequence"
  done
  ;;
destroyed)
  # Another client destroys the window, at rest and during a scramble: the program ends with
  # one line, instead of living on with nothing on the screen.
  for when in rest scramble; do
    "$program" 2>"$work/stderr" &
    pid=$!
    wait_for_window || fail "no window appeared"
    window_position
    [ "$when" = scramble ] && click_button ButtonRandom && sleep 0.5
    xdotool windowclose "$window"
    wait_for_exit "its window was destroyed at $when"
    [ "$status" = 1 ] || fail "exit status $status after the window was destroyed at $when"
    output=$(grep -v '^QStandardPaths' "$work/stderr" || true)
    [ "$(printf '%s\n' "$output" | wc -l)" = 1 ] || fail "expected one line, got: $output"
    case "$output" in "TesmarP: "*destroyed*) ;; *) fail "unclear message: $output" ;; esac
  done
  ;;
drag)
  # Pressing and dragging on the picture or a panel moves the window: by hand without a window
  # manager, through the window manager with one. A click alone, or a drag that starts on a
  # button, leaves the window where it is.
  for manager in none openbox; do
    [ "$manager" = openbox ] && start_window_manager
    start_program
    window_position
    start_x=$X start_y=$Y
    # Points on the picture, on a label, and on the panel between two buttons.
    grips=("$((ImageTesmar[0] + 200)) $((ImageTesmar[1] + 100))"
           "$((LabelHaichi[0] + LabelHaichi[2] / 2)) $((LabelHaichi[1] + LabelHaichi[3] / 2))"
           "$(((ButtonZp[0] + ButtonZp[2] + ButtonZm[0]) / 2)) $((ButtonZp[1] + ButtonZp[3] / 2))")
    for grip in "${grips[@]}"; do
      read -r grip_x grip_y <<<"$grip"
      xdotool mousemove $((X + grip_x)) $((Y + grip_y)) click 1
    done
    sleep 0.3
    window_position
    [ "$X,$Y" = "$start_x,$start_y" ] || fail "a click moved the window from $start_x,$start_y to $X,$Y ($manager)"
    expect_scene ""
    for from in "${grips[@]}"; do
      read -r from_x from_y <<<"$from"
      window_position
      before_x=$X before_y=$Y
      xdotool mousemove $((X + from_x)) $((Y + from_y)) mousedown 1
      # In small steps, as a hand moves a mouse: a window manager that takes over the move
      # may miss the step or two before its grab.
      for step in $(seq 30); do
        xdotool mousemove $((before_x + from_x + 2 * step)) $((before_y + from_y + step))
        sleep 0.01
      done
      xdotool mouseup 1
      sleep 0.3
      window_position
      slack=$([ "$manager" = none ] && echo 0 || echo 4)
      [ $((X - before_x - 60)) -le "$slack" ] && [ $((before_x + 60 - X)) -le "$slack" ] &&
        [ $((Y - before_y - 30)) -le "$slack" ] && [ $((before_y + 30 - Y)) -le "$slack" ] ||
        fail "a drag from $from went from $before_x,$before_y to $X,$Y, not by 60,30 ($manager)"
    done
    # A drag that starts on a button neither moves the window nor turns the cube.
    window_position
    before_x=$X before_y=$Y
    point_at_button ButtonXp
    xdotool mousedown 1 mousemove_relative 30 200 mouseup 1
    sleep 0.3
    window_position
    [ "$X,$Y" = "$before_x,$before_y" ] || fail "a drag from a button moved the window ($manager)"
    picture_x=$((X + ImageTesmar[0])) picture_y=$((Y + ImageTesmar[1]))
    expect_scene ""
    xdotool key x
    wait_for_exit "X"
  done
  ;;
accessible-press)
  # A screen reader's press arrives while a turn is animating: it is carried out after it,
  # once. At rest it is carried out at once.
  export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
  start_program
  atspi key:8 sleep:0.15 "press:6 右面 R"
  expect_scene TR
  atspi "press:6 右面 R" sleep:0.1
  shoot_series
  expect_scene TRR
  expected_picture TR before
  expect_seen_between before settle-b
  ;;
accessible-description)
  # The picture is an image whose description tells every facelet's colour; it is announced
  # after each operation, not during its animation.
  export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
  start_program
  atspi name describe
  [ "${seen[0]}" = "テスマルキューブ" ] || fail "the window is named '${seen[0]}'"
  [ "${seen[1]}" = image ] && [ "${seen[2]}" = "キューブ" ] || fail "the picture is a ${seen[1]} named '${seen[2]}'"
  [ "${seen[3]}" = "$("$scene" --describe "")" ] || fail "the solved cube is described as: ${seen[3]}"
  atspi key:6 sleep:0.05 announced sleep:1 announced describe
  [ "${seen[0]}" = 0 ] || fail "${seen[0]} announcements during the turn"
  [ "${seen[1]}" = 1 ] || fail "${seen[1]} announcements after the turn"
  [ "${seen[4]}" = "$("$scene" --describe R)" ] || fail "after R the cube is described as: ${seen[4]}"
  atspi "press:0 原形" sleep:0.5 announced describe
  [ "${seen[0]}" = 1 ] || fail "${seen[0]} announcements after the reset"
  [ "${seen[3]}" = "$("$scene" --describe "")" ] || fail "after the reset the cube is described as: ${seen[3]}"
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
  expected_picture "" solved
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
    wait_for_exit "X after a hard problem"
    [ "$status" = 0 ] || fail "exit status $status after a hard problem"
  done
  differing problem-1 problem-2
  [ "$differ" != 0 ] || fail "two starts set the same hard problem"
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
    wait_for_exit "$key"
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
  wait_for_exit "X after the flood"
  [ "$status" = 0 ] || fail "exit status $status after the flood"
  ;;
no-display)
  # No X server, a Wayland socket nobody listens on, a forced platform that is not there: one
  # line and status 1 each time, never Qt's abort.
  unused=":$((${DISPLAY#:} + 1000))"
  mkdir -m 700 "$work/runtime"
  : >"$work/runtime/wayland-9"
  for environment in "DISPLAY=" "DISPLAY=$unused" "DISPLAY= WAYLAND_DISPLAY=wayland-9" \
                     "QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=wayland-9" "QT_QPA_PLATFORM=wayland" \
                     "QT_QPA_PLATFORM=xcb DISPLAY=$unused WAYLAND_DISPLAY=wayland-9" "QT_QPA_PLATFORM=no-such-platform"; do
    status=0
    output=$(env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM XDG_RUNTIME_DIR="$work/runtime" $environment "$program" 2>&1) || status=$?
    [ "$status" = 1 ] || fail "exit status $status with $environment"
    [ "$(printf '%s\n' "$output" | wc -l)" = 1 ] || fail "expected one line with $environment, got: $output"
    case "$output" in "TesmarP: "*) ;; *) fail "unclear message with $environment: $output" ;; esac
  done
  ;;
*)
  fail "unknown case $case"
  ;;
esac
echo "PASS: $case"

#!/usr/bin/env bash
# Runs the program natively on Wayland, in a headless sway of its own, as a Wayland session
# would: the app id must name the desktop entry, the picture at rest and after keys must be the
# engine's own, pixel for pixel, as it is under X11, and X must quit with status 0.
# sway refuses to run as root, so as root the compositor, its clients and the program run as
# nobody, with a runtime folder of their own.
# Usage: smoke.sh PROGRAM SCENE_DUMPER LAYOUT DESKTOP_ENTRY
set -euo pipefail

program=$1
scene=$2
layout=$3
desktop_entry=$4
app_id=$(basename "$desktop_entry" .desktop)

source "$(dirname "$0")/../lib.sh"

# Where the form and each of its controls stand inside the window, as the form itself says:
# NAME=(X Y WIDTH HEIGHT), ImageTesmar being the picture.
positions=$("$layout" 2>/dev/null) || fail "the layout tool failed"
eval "$positions"

work=$(mktemp -d)
sway=""
pid=""
keys=""
cleanup() {
  for process in "$keys" "$pid" "$sway"; do
    [ -n "$process" ] || continue
    kill "$process" 2>/dev/null || true
    wait "$process" 2>/dev/null || true
  done
  rm -rf "$work"
}
trap cleanup EXIT

as_user=()
if [ "$(id -u)" = 0 ]; then
  as_user=(setpriv --reuid=nobody --regid="$(id -g nobody)" --clear-groups)
fi
# The build tree may be out of the user's reach; a copy in the work folder is not.
chmod 755 "$work"
install -m 755 "$program" "$work/TesmarP"
mkdir -m 700 "$work/runtime" "$work/home" "$work/shots"
[ ${#as_user[@]} -eq 0 ] || chown nobody "$work/runtime" "$work/home" "$work/shots"
printf '%s\n' 'xwayland disable' 'output HEADLESS-1 resolution 1280x1024' >"$work/sway.conf"
chmod 644 "$work/sway.conf"

# The session's processes get nothing of this shell's environment but what is named here.
session=("${as_user[@]}" env -i PATH=/usr/bin:/bin LANG=C.UTF-8 HOME="$work/home" XDG_RUNTIME_DIR="$work/runtime")
"${session[@]}" WLR_BACKENDS=headless WLR_RENDERER=pixman WLR_LIBINPUT_NO_DEVICES=1 sway -c "$work/sway.conf" \
  >"$work/sway.log" 2>&1 &
sway=$!
wayland_display=""
sway_socket=""
for _ in $(seq 100); do
  sway_socket=$(ls "$work"/runtime/sway-ipc.*.sock 2>/dev/null || true)
  wayland_display=$(cd "$work/runtime" && ls wayland-? 2>/dev/null || true)
  [ -n "$sway_socket" ] && [ -n "$wayland_display" ] && break
  kill -0 "$sway" 2>/dev/null || fail "sway did not start: $(cat "$work/sway.log")"
  sleep 0.1
done
[ -n "$sway_socket" ] && [ -n "$wayland_display" ] || fail "sway opened no sockets"
client=("${session[@]}" XDG_SESSION_TYPE=wayland WAYLAND_DISPLAY="$wayland_display" SWAYSOCK="$sway_socket")

"${client[@]}" "$work/TesmarP" >"$work/program.log" 2>&1 &
pid=$!

# The program's window: its app id and where its contents lie on the output.
window=""
for _ in $(seq 100); do
  window=$("${client[@]}" swaymsg -t get_tree | jq -r --argjson pid "$pid" '.. | objects | select(.pid? == $pid) |
    "\(.app_id) \(.rect.x + .window_rect.x) \(.rect.y + .window_rect.y) \(.window_rect.width) \(.window_rect.height)"')
  [ -n "$window" ] && break
  kill -0 "$pid" 2>/dev/null || fail "the program ended: $(cat "$work/program.log")"
  sleep 0.1
done
[ -n "$window" ] || fail "no window appeared"
read -r window_app_id x y width height <<<"$window"
[ "$window_app_id" = "$app_id" ] || fail "the window's app id is $window_app_id, not $app_id"
[ "$width" = "${FormTesmar[2]}" ] && [ "$height" = "${FormTesmar[3]}" ] ||
  fail "window is ${width}x${height}, the form ${FormTesmar[2]}x${FormTesmar[3]}"

# Usage: expect_scene LETTERS SECONDS: within that time the picture comes to show the cube at
# rest after these turns from solved.
expect_scene() {
  "$scene" "$1" >"$work/expected.ppm"
  local deadline=$((SECONDS + $2))
  differ=""
  while [ "$SECONDS" -le "$deadline" ]; do
    "${client[@]}" grim -t ppm -g "$((x + ImageTesmar[0])),$((y + ImageTesmar[1])) ${ImageTesmar[2]}x${ImageTesmar[3]}" \
      "$work/shots/picture.ppm"
    count_differing "$work/shots/picture.ppm" "$work/expected.ppm"
    [ "$differ" = 0 ] && return
    sleep 0.2
  done
  fail "after '$1' the window differs from the engine's picture in $differ pixels"
}

expect_scene "" 10
# One virtual keyboard for every key: a new one's first key may come before the program has
# its key map. The pauses leave each turn time to be seen at rest.
"${client[@]}" wtype -s 1000 6 -s 4000 8 -s 4000 x &
keys=$!
expect_scene R 5
expect_scene RT 5
wait_for_exit "X"
[ "$status" = 0 ] || fail "exit status $status after X"
echo "PASS: wayland"

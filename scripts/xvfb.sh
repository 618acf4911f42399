# Sourced by the scripts that run the program in a display of their own.

# Starts a private Xvfb on a free display number; sets xvfb to its process and exports DISPLAY.
# Usage: start_xvfb [WIDTHxHEIGHT[xDEPTH] [XVFB_OPTION...]]; the depth is 24 unless given. The
# server does not reset when its last client leaves: a client that connects during a reset is
# turned away, and the scripts' own short-lived clients come and go all the time.
start_xvfb() {
  local fd number screen=${1:-1280x1024}
  [[ $screen == *x*x* ]] || screen+=x24
  exec {fd}<> <(:)
  Xvfb -displayfd "$fd" -screen 0 "$screen" -nolisten tcp -noreset "${@:2}" >/dev/null 2>&1 &
  xvfb=$!
  read -r -t 10 -u "$fd" number || { echo "Xvfb did not start" >&2; return 1; }
  exec {fd}<&-
  export DISPLAY=":$number"
}

# Waits up to thirty seconds for TesmarP's window to show (a freshly installed program on a busy
# machine has been seen to take more than ten); sets window to its id. The window is
# found by its class, which names the program whatever its title says.
wait_for_window() {
  window=""
  for _ in $(seq 300); do
    window=$(xdotool search --onlyvisible --classname '^TesmarP$' 2>/dev/null | head -n 1 || true)
    [ -n "$window" ] && return 0
    sleep 0.1
  done
  return 1
}

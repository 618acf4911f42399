# Sourced by the shell tests; brings in scripts/xvfb.sh's private X server and window wait too.

source "$(dirname "${BASH_SOURCE[0]}")/../scripts/xvfb.sh"

fail() { echo "FAIL: $*" >&2; exit 1; }

# Sets differ to how many pixels differ between two pictures. compare exits 1 when they
# differ and 2 when it could not compare at all, which must not pass for a difference.
count_differing() {
  local status=0
  differ=$(compare -metric AE "$1" "$2" null: 2>&1) || status=$?
  [ "$status" -le 1 ] || fail "compare failed on $1 and $2: $differ"
}

# Waits up to ten seconds for the program started as pid to end, after what the argument
# names; sets status to its exit status.
wait_for_exit() {
  for _ in $(seq 100); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  kill -0 "$pid" 2>/dev/null && fail "the program is still running after $1"
  status=0
  wait "$pid" || status=$?
  pid=""
}

#!/usr/bin/env bash
# Runs the display probe's tests against a private X server that resets whenever its last
# client leaves, as a bare Xvfb does.
set -euo pipefail
source "$(dirname "$0")/../scripts/xvfb.sh"
xvfb=""
trap '[ -z "$xvfb" ] || kill "$xvfb"' EXIT
start_xvfb 320x240 -reset
"$1"

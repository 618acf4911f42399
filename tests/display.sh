#!/usr/bin/env bash
# Runs the display probe's tests against a private X server that resets whenever its last
# client leaves, as a bare Xvfb does.
set -euo pipefail
source "$(dirname "$0")/../scripts/xvfb.sh"
start_xvfb 320x240 -reset || exit 1
trap 'kill "$xvfb"' EXIT
"$1"

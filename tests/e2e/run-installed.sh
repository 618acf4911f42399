#!/usr/bin/env bash
# Runs the end-to-end tests against the installed program, /usr/games/TesmarP, and its
# desktop entry, as a Debian autopkgtest does: every case, or those that pytest's arguments
# name. Two helper tools come from this source tree, the engine's pictures (tesmar_scene) and
# the form's layout (tesmar_layout): from TESMAR_BUILD if they are built there, else built
# into it (default build-tools/, or under AUTOPKGTEST_TMP in an autopkgtest).
# Usage: tests/e2e/run-installed.sh [PYTEST_ARGUMENT...], e.g. -k 'turns or drag'
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${TESMAR_BUILD:-${AUTOPKGTEST_TMP:-.}/build-tools}
if [ ! -x "$build/tests/tesmar_scene" ] || [ ! -x "$build/tests/tesmar_layout" ]; then
  cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
  cmake --build "$build" -j"$(nproc)" --target tesmar_scene tesmar_layout >/dev/null
fi
PYTHONDONTWRITEBYTECODE=1 exec /usr/bin/python3 -m pytest tests/e2e --installed --build-dir "$build" "$@"

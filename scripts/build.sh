#!/usr/bin/env bash
# Configures and builds in build/, handing its options to CMake: scripts/test.sh builds the
# tests too, with warnings as errors; scripts/run.sh builds the program alone.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release "$@"
cmake --build build -j"$(nproc)"

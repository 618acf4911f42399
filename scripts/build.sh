#!/usr/bin/env bash
# Configures and builds everything in build/. Options are handed to CMake; the tests build
# with -DTESMAR_WARNINGS_AS_ERRORS=ON.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release "$@"
cmake --build build -j"$(nproc)"

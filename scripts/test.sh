#!/usr/bin/env bash
# Sets up, builds and runs every test: the whole program in build/, then the engine's tests
# once more built with AddressSanitizer and UndefinedBehaviorSanitizer in build-sanitize/, and
# last the Debian package's checks, which build twice and would slow the timed tests beside them.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh --tests
scripts/build.sh -DCMAKE_COMPILE_WARNING_AS_ERROR=ON -DBUILD_TESTING=ON
ctest --test-dir build --output-on-failure -j"$(nproc)" -LE package

cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_COMPILE_WARNING_AS_ERROR=ON \
  -DTESMAR_WITH_UI=OFF -DTESMAR_SANITIZE=ON
cmake --build build-sanitize -j"$(nproc)"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir build-sanitize --output-on-failure -j"$(nproc)"

ctest --test-dir build --output-on-failure -L package

#!/usr/bin/env bash
# Sets up, builds and runs every test: the whole program in build/; then once more, end-to-end
# tests included, built with AddressSanitizer and UndefinedBehaviorSanitizer in build-sanitize/,
# where any report fails its test; and last the Debian package's checks, which build twice and
# would slow the timed tests beside them.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh --tests
scripts/build.sh -DCMAKE_COMPILE_WARNING_AS_ERROR=ON -DBUILD_TESTING=ON
ctest --test-dir build --output-on-failure -j"$(nproc)" -LE package

cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_COMPILE_WARNING_AS_ERROR=ON -DBUILD_TESTING=ON \
  -DTESMAR_WITH_UI=ON -DTESMAR_SANITIZE=ON
cmake --build build-sanitize -j"$(nproc)"
# The leaks that the libraries under Qt leave at exit are none of ours: tests/lsan-suppressions.txt.
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  LSAN_OPTIONS="suppressions=$PWD/tests/lsan-suppressions.txt:print_suppressions=0" \
  ctest --test-dir build-sanitize --output-on-failure -j"$(nproc)" -LE package

ctest --test-dir build --output-on-failure -L package

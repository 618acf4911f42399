#!/usr/bin/env bash
# Sets up, builds and runs every test, stage by stage, saying how long each took:
#   1. the whole program in build/, and its tests, first, so that a fault they find is told before
#      the long stages begin;
#   2. side by side: the whole program again, end-to-end tests included, built with
#      AddressSanitizer and UndefinedBehaviorSanitizer in build-sanitize/, where any report fails
#      its test; the notation parser fuzzed for a minute in build-fuzz/; and the Debian package
#      built twice in a chroot and checked (tests/package.sh);
#   3. the package stage 2 made, installed and tested as autopkgtest does.
# No test holds the program to a time, so any stage may share the machine with others.
# What the side-by-side stages print is kept in build-logs/ and shown once they have all ended.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc)
started=$SECONDS

# Usage: timed NAME COMMAND...
timed() {
  local from=$SECONDS status=0
  "${@:2}" || status=$?
  echo "== $1: $((SECONDS - from)) s$([ $status -eq 0 ] || echo ", failed with status $status")"
  return $status
}

# The sanitizers' reports are fatal. The leaks that the libraries under Qt leave at exit are none
# of ours: tests/lsan-suppressions.txt.
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
sanitized() {
  cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_COMPILE_WARNING_AS_ERROR=ON \
    -DBUILD_TESTING=ON -DTESMAR_BENCHMARKS=OFF -DTESMAR_WITH_UI=ON -DTESMAR_SANITIZE=ON &&
    timed sanitized-build cmake --build build-sanitize -j"$jobs" &&
    LSAN_OPTIONS="suppressions=$PWD/tests/lsan-suppressions.txt:print_suppressions=0" \
      timed sanitized-tests ctest --test-dir build-sanitize --output-on-failure -j"$jobs" -LE package
}
fuzzed() {
  cmake -S . -B build-fuzz -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_COMPILE_WARNING_AS_ERROR=ON -DTESMAR_FUZZ=ON &&
    timed fuzz-build cmake --build build-fuzz -j"$jobs" &&
    timed fuzz ctest --test-dir build-fuzz --output-on-failure
}
packaged() { ctest --test-dir build --output-on-failure -R '^package$'; }

timed setup scripts/setup.sh --tests
timed build scripts/build.sh -DCMAKE_COMPILE_WARNING_AS_ERROR=ON -DBUILD_TESTING=ON
timed tests ctest --test-dir build --output-on-failure -j"$jobs" -LE package

rm -rf build-logs
mkdir build-logs
stages=(sanitized fuzzed packaged)
pids=()
for stage in "${stages[@]}"; do
  timed "$stage" "$stage" >"build-logs/$stage.log" 2>&1 &
  pids+=($!)
done
failed=()
for i in "${!stages[@]}"; do wait "${pids[$i]}" || failed+=("${stages[$i]}"); done
for stage in "${stages[@]}"; do
  echo "==== ${stage}: build-logs/$stage.log"
  cat "build-logs/$stage.log"
done
[ ${#failed[@]} -eq 0 ] || { echo "failed: ${failed[*]}"; exit 1; }

timed package-installed ctest --test-dir build --output-on-failure -R '^package-installed$'
echo "== all: $((SECONDS - started)) s"

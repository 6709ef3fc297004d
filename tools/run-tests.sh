#!/usr/bin/env bash
# Builds every test with AddressSanitizer and UndefinedBehaviorSanitizer and
# runs them; builds and runs them again as the game is built for players
# (Release, no sanitizers), where memory is laid out and reused as a player's
# game has it; then builds the fuzz targets with clang and runs each briefly.
# Fails on any failing test or sanitizer report.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/tools/install-deps.sh"
jobs=$(nproc)

build="$root/build/test"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTAVRIL_SANITIZE=ON >/dev/null
cmake --build "$build" -j"$jobs"
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1:strict_string_checks=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
ctest_log="$build/ctest.log"
ctest --test-dir "$build" -j"$jobs" --output-on-failure --timeout 600 | tee "$ctest_log"
tests=$(grep -o 'tests failed out of [0-9]*' "$ctest_log" | grep -o '[0-9]*$' || echo 0)

# The Release build has a folder of its own; ccache, where it is installed,
# shares its compiled objects with every later run.
launcher=()
if command -v ccache >/dev/null; then
  launcher=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
release="$root/build/release-test"
cmake -S "$root" -B "$release" -DCMAKE_BUILD_TYPE=Release -DTAVRIL_TESTS=ON -DTAVRIL_SANITIZE=OFF \
  "${launcher[@]}" >/dev/null
cmake --build "$release" -j"$jobs"
release_log="$release/ctest.log"
ctest --test-dir "$release" -j"$jobs" --output-on-failure --timeout 600 | tee "$release_log"
release_tests=$(grep -o 'tests failed out of [0-9]*' "$release_log" | grep -o '[0-9]*$' || echo 0)
fuzzers=0

if [ -d "$root/tests/fuzz" ]; then
  fuzz="$root/build/fuzz"
  CC=clang CXX=clang++ cmake -S "$root" -B "$fuzz" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DTAVRIL_FUZZ=ON -DTAVRIL_BENCHMARKS=OFF >/dev/null
  cmake --build "$fuzz" -j"$jobs" --target tavril_fuzzers
  fuzz_log="$fuzz/run-fuzzers.log"
  bash "$root/tests/fuzz/run-fuzzers.sh" "$fuzz" | tee "$fuzz_log"
  fuzzers=$(grep -c ': ok (' "$fuzz_log" || true)
fi
# Every failure above has already ended the script.
echo "summary: $((tests + release_tests + fuzzers)) passed, 0 failed"

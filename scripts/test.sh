#!/usr/bin/env bash
# Installs what is needed, builds and runs every test.
# --sanitize builds a separate tree with the address and undefined-behaviour sanitizers.
# The window's tests need a display: without one they run on a virtual one (Xvfb) with
# Mesa's software renderer.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
build=build; flags=()
if [ "${1:-}" = "--sanitize" ]; then build=build-sanitize; flags=(-DSANITIZE=ON -DCMAKE_BUILD_TYPE=Debug); fi
cmake -S . -B "$build" -G Ninja "${flags[@]}" >/dev/null
cmake --build "$build"
export ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1
export LSAN_OPTIONS="suppressions=$PWD/scripts/lsan-suppressions.txt"
export LIBGL_ALWAYS_SOFTWARE=1
run=(ctest --test-dir "$build" --output-on-failure -j "$(nproc)")
if [ -z "${DISPLAY:-}" ]; then
  xvfb-run -a -s "-screen 0 1920x1080x24 -nolisten tcp" "${run[@]}"
else
  "${run[@]}"
fi

#!/bin/sh
# Installs what is missing, builds and runs every test: once in the normal
# build, and once more built with AddressSanitizer and UndefinedBehaviorSanitizer,
# which catch leaked or twice-released pictures and memory errors.
set -eu
cd "$(dirname "$0")/.."
sh tools/setup.sh
jobs=$(nproc)
ctest --test-dir build --output-on-failure -j "$jobs"

cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVELLIX_SANITIZE=ON >/dev/null
cmake --build build-asan
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
ctest --test-dir build-asan --output-on-failure -j "$jobs" -LE nosanitize

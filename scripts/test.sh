#!/usr/bin/env bash
# Sets up what is missing, builds, and runs every test: once in the release build, once more in a
# second build under AddressSanitizer and UndefinedBehaviorSanitizer, where any finding fails.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${ZENTARIC_BUILD_DIR:-build}
asan=${ZENTARIC_ASAN_BUILD_DIR:-build-asan}

ZENTARIC_BUILD_DIR=$build scripts/setup.sh
ctest --test-dir "$build" --output-on-failure -j2

# -O1 as the sanitizers advise: a quick build, and tests that run at a fair speed.
cmake -S . -B "$asan" -G Ninja -DCMAKE_BUILD_TYPE=Debug "-DCMAKE_CXX_FLAGS_DEBUG=-g -O1" -DZENTARIC_SANITIZE=ON \
    ${ZENTARIC_CMAKE_ARGS:-}
cmake --build "$asan"
export ASAN_OPTIONS=detect_leaks=1:detect_stack_use_after_return=1:strict_string_checks=1:check_initialization_order=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS=suppressions=$PWD/scripts/lsan.supp:print_suppressions=0
ctest --test-dir "$asan" --output-on-failure -j2

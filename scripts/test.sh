#!/usr/bin/env bash
# Sets up what is missing, builds, and runs every test: once in the release build, once more in a
# second build under AddressSanitizer and UndefinedBehaviorSanitizer, where any finding fails.
# Warnings are errors in both builds, so that the tree stays free of them; a user's own build
# (scripts/setup.sh alone) is not stopped by a warning of a newer compiler.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${ZENTARIC_BUILD_DIR:-build}
asan=${ZENTARIC_ASAN_BUILD_DIR:-build-asan}
failed=()

ZENTARIC_WERROR=ON ZENTARIC_BUILD_DIR=$build scripts/setup.sh
ctest --test-dir "$build" --output-on-failure -j2 || failed+=("$build")

# The sanitizer build runs even when the release suite failed, so that one run shows every failure.
# -O1 as the sanitizers advise: a quick build, and tests that run at a fair speed.
cmake -S . -B "$asan" -G Ninja -DCMAKE_BUILD_TYPE=Debug "-DCMAKE_CXX_FLAGS_DEBUG=-g -O1" -DZENTARIC_SANITIZE=ON \
    -DCMAKE_COMPILE_WARNING_AS_ERROR=ON ${ZENTARIC_CMAKE_ARGS:-}
cmake --build "$asan"
export ASAN_OPTIONS=detect_leaks=1:detect_stack_use_after_return=1:strict_string_checks=1:check_initialization_order=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS=suppressions=$PWD/scripts/lsan.supp:print_suppressions=0
ctest --test-dir "$asan" --output-on-failure -j2 || failed+=("$asan")

if ((${#failed[@]})); then
    echo "Tests failed in: ${failed[*]}" >&2
    exit 1
fi

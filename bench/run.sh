#!/usr/bin/env bash
# Installs what the benchmarks need (Debian), builds them into build-bench/ and runs them.
#   bench/run.sh [GOOGLE-BENCHMARK-OPTIONS...]   the core's benchmarks, then the window's figures
#                                                e.g. --benchmark_filter=CSharp
#   bench/run.sh --window [--runs N]             only the window's figures (offscreen, and the cold
#                                                start also on Xvfb)
#   bench/run.sh --build-only                    only install and build
# Extra CMake arguments: ZENTARIC_CMAKE_ARGS. Parallel build jobs: ZENTARIC_BUILD_JOBS (default 2).
# Targets built: ZENTARIC_BENCH_TARGETS (default: both benchmarks and zentaric-cli).
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(
    build-essential cmake ninja-build pkg-config python3
    qt6-base-dev libqt6svg6 libqscintilla2-qt6-dev fonts-dejavu-core
    libpugixml-dev libbenchmark-dev
    hyperfine dia2code time xvfb xauth
)
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
    echo "Installing: ${missing[*]}" >&2
    SUDO=""
    [ "$(id -u)" -eq 0 ] || SUDO="sudo"
    $SUDO apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
fi

# Optimised with symbols, so that a profiler can name what it measures.
cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DZENTARIC_BUILD_BENCH=ON -DZENTARIC_BUILD_TESTS=OFF -DZENTARIC_BUILD_UI=ON ${ZENTARIC_CMAKE_ARGS:-} >&2
# shellcheck disable=SC2086 # a list of targets
cmake --build build-bench --parallel "${ZENTARIC_BUILD_JOBS:-2}" \
    --target ${ZENTARIC_BENCH_TARGETS:-zentaric_bench zentaric_window_bench zentaric-cli zentaric_floor} >&2

# The window's figures on the offscreen platform; under Xvfb the cold start is measured on a real X
# server too.
window_bench() {
    if command -v xvfb-run > /dev/null; then
        xvfb-run -a build-bench/bin/zentaric_window_bench "$@"
    else
        build-bench/bin/zentaric_window_bench "$@"
    fi
}

case "${1:-}" in
--build-only)
    exit 0
    ;;
--window)
    shift
    echo "Machine: $(nproc) cores, $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2- | sed 's/^ *//')"
    echo "Load average at start: $(cut -d' ' -f1-3 /proc/loadavg)"
    window_bench "$@"
    echo "Load average at end: $(cut -d' ' -f1-3 /proc/loadavg)"
    exit
    ;;
esac

echo "Machine: $(nproc) cores, $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2- | sed 's/^ *//')"
echo "Load average at start: $(cut -d' ' -f1-3 /proc/loadavg)"
build-bench/bin/zentaric_bench --benchmark_counters_tabular=true "$@"
echo
echo "Designer window (offscreen):"
window_bench
echo "Load average at end: $(cut -d' ' -f1-3 /proc/loadavg)"

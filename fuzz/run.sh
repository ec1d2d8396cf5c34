#!/usr/bin/env bash
# Fuzzes the class document reader for SECONDS (default 60) with one job.
#   fuzz/run.sh [SECONDS] [extra libFuzzer options...]
# Builds into $ZENTARIC_FUZZ_BUILD (default build-fuzz) with clang-14. New inputs go to
# fuzz/work/corpus, findings to fuzz/work/findings; the committed seeds in fuzz/corpus stay as
# they are. Each run appends its figures to fuzz/work/runs.log.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
shift || true
build=${ZENTARIC_FUZZ_BUILD:-build-fuzz}

missing=()
for p in clang-14 libclang-rt-14-dev cmake ninja-build pkg-config libpugixml-dev qt6-base-dev; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
    SUDO=""
    [ "$(id -u)" -eq 0 ] || SUDO="sudo"
    $SUDO apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

if [ ! -f "$build/CMakeCache.txt" ]; then
    CC=clang-14 CXX=clang++-14 cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DZENTARIC_FUZZ=ON -DZENTARIC_BUILD_UI=OFF -DZENTARIC_BUILD_TESTS=OFF
fi
cmake --build "$build" --target document_fuzz

mkdir -p fuzz/work/corpus fuzz/work/findings
log=fuzz/work/last-run.log
started=$(date +%s)
set +e
"$build/bin/document_fuzz" fuzz/work/corpus fuzz/corpus \
    -dict=fuzz/document.dict -max_len=65536 -timeout=10 -rss_limit_mb=2048 \
    -max_total_time="$seconds" -print_final_stats=1 -artifact_prefix=fuzz/work/findings/ "$@" 2>&1 | tee "$log"
status=${PIPESTATUS[0]}
set -e
elapsed=$(($(date +%s) - started))

executions=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
corpus=$(find fuzz/work/corpus fuzz/corpus -type f | wc -l)
echo "$(date -u +%FT%TZ) seconds=$elapsed executions=${executions:-?} corpus=$corpus exit=$status" | tee -a fuzz/work/runs.log
exit "$status"

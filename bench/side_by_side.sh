# Shared by the scripts that time commands side by side; sourced, with ZENTARIC_BENCH_TARGETS set.
# Builds the targets, makes a scratch folder ($work, removed on exit) and prints the machine and
# the load; load() gives the 1-minute load average for the figures.
root="$(git -C "$(dirname "${BASH_SOURCE[0]}")" rev-parse --show-toplevel)"
"$root/bench/run.sh" --build-only
cli="$root/build-bench/bin/zentaric-cli"

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

load() { cut -d' ' -f1 /proc/loadavg; }

echo "Machine: $(nproc) cores, $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2- | sed 's/^ *//')"
echo "Load average at start: $(cut -d' ' -f1-3 /proc/loadavg)"

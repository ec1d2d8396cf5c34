#!/usr/bin/env bash
# Times `zentaric-cli generate` (C#) against dia2code on the same class: N public String attributes
# and N public void operations, N = 1,000, 10,000 and 50,000 (override with SIZES="..."). Both tools
# run in the same hyperfine run; a third command writes the same number of bytes as zentaric-cli
# prints, the lower bound of any generator that writes its output to a file.
#   bench/compare_dia2code.sh            RUNS=... sets the runs per command (default: at least 3 s each)
set -euo pipefail
root="$(git -C "$(dirname "$0")" rev-parse --show-toplevel)"
# The Dia diagram writer lives in the shared folder beside the checkout; GEN_DIA names another copy.
gen_dia="${GEN_DIA:-$root/../shared/bench/gen_dia.py}"
[ -f "$gen_dia" ] || { echo "Missing the Dia diagram writer: $gen_dia" >&2; exit 1; }

ZENTARIC_BENCH_TARGETS=zentaric-cli "$root/bench/run.sh" --build-only
cli="$root/build-bench/bin/zentaric-cli"

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

echo "Machine: $(nproc) cores, $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2- | sed 's/^ *//')"
echo "Load average at start: $(cut -d' ' -f1-3 /proc/loadavg)"
summary="$work/summary.tsv"
for n in ${SIZES:-1000 10000 50000}; do
    dia="$work/k$n.dia"
    ztc="$work/k$n.ztc"
    python3 "$gen_dia" "$n" "$dia"
    python3 "$root/bench/gen_ztc.py" "$n" "$ztc"

    # One checked run of each, for the output sizes and so that a failing tool stops the comparison.
    mkdir -p "$work/dia$n"
    dia2code -t csharp -d "$work/dia$n" "$dia"
    dia_bytes=$(stat -c %s "$work/dia$n/Klasse.cs")
    "$cli" generate "$ztc" > "$work/z$n.cs"
    z_bytes=$(stat -c %s "$work/z$n.cs")
    [ "$z_bytes" -gt 0 ] || { echo "zentaric-cli printed nothing for N = $n" >&2; exit 1; }
    peak_kb=$(/usr/bin/time -f %M "$cli" generate "$ztc" 2>&1 > /dev/null | tail -1)

    # Every command runs for at least three seconds and at least this often: a minute-long dia2code
    # run three times, zentaric-cli and the bound some dozens of times. The checked runs above warm
    # the caches.
    if [ -n "${RUNS:-}" ]; then runs=(--runs "$RUNS")
    elif [ "$n" -ge 50000 ]; then runs=(--min-runs 3 --max-runs 40)
    else runs=(--min-runs 10 --max-runs 100); fi
    echo
    echo "== N = $n: $n attributes + $n operations; output: zentaric-cli $z_bytes bytes, dia2code $dia_bytes bytes"
    hyperfine "${runs[@]}" --style basic --export-json "$work/h$n.json" \
        -n dia2code "dia2code -t csharp -d '$work/dia$n' '$dia'" \
        -n zentaric-cli "'$cli' generate '$ztc' > '$work/z$n.cs'" \
        -n lower-bound "head -c $z_bytes /dev/zero > '$work/bound$n.out'"
    python3 - "$work/h$n.json" "$n" "$z_bytes" "$peak_kb" >> "$summary" <<'PY'
import json, sys
results = {r["command"]: r for r in json.load(open(sys.argv[1]))["results"]}
med = {k: r["median"] for k, r in results.items()}
cpu = {k: r["user"] + r["system"] for k, r in results.items()}
print("\t".join(map(str, [sys.argv[2], med["dia2code"], med["zentaric-cli"], med["lower-bound"],
                          sys.argv[3], int(sys.argv[4]) * 1024,
                          cpu["dia2code"], cpu["zentaric-cli"], cpu["lower-bound"]])))
PY
done

echo
echo "Medians (wall time), ratios and peak memory of zentaric-cli:"
python3 - "$summary" <<'PY'
import sys
rows = [line.split("\t") for line in open(sys.argv[1]) if line.strip()]
print("| N (attributes + operations) | dia2code | zentaric-cli | lower bound | dia2code / zentaric-cli "
      "| zentaric-cli / lower bound | zentaric-cli output | peak memory / output |")
print("|---|---|---|---|---|---|---|---|")
for n, dia, zen, low, out, peak, *_ in rows:
    n, dia, zen, low, out, peak = int(n), float(dia), float(zen), float(low), int(out), int(peak)
    print(f"| {n:,} | {dia * 1000:.1f} ms | {zen * 1000:.1f} ms | {low * 1000:.1f} ms | {dia / zen:.1f}x "
          f"| {zen / low:.2f}x | {out / 1e6:.2f} MB | {peak / out:.2f}x ({peak / 1e6:.1f} MB) |")
print()
print("Mean CPU time (user + system), less disturbed than wall time on a busy machine:")
print("| N | dia2code | zentaric-cli | lower bound | dia2code / zentaric-cli | zentaric-cli / lower bound |")
print("|---|---|---|---|---|---|")
for n, *_, cdia, czen, clow in rows:
    cdia, czen, clow = float(cdia), float(czen), float(clow)
    print(f"| {int(n):,} | {cdia * 1000:.1f} ms | {czen * 1000:.1f} ms | {clow * 1000:.1f} ms | {cdia / czen:.1f}x "
          f"| {czen / clow:.2f}x |")
for (n1, _, z1, *_), (n2, _, z2, *_) in zip(rows, rows[1:]):
    g = int(n2) / int(n1)
    print(f"zentaric-cli from N = {int(n1):,} to {int(n2):,} ({g:g}x the members): {float(z2) / float(z1):.2f}x the time")
PY
echo "Load average at end: $(cut -d' ' -f1-3 /proc/loadavg)"

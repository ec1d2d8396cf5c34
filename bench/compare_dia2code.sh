#!/usr/bin/env bash
# Times `zentaric-cli generate` (C#) against dia2code on the same class: N public String attributes
# and N public void operations (2N members), N = 500, 5,000, 10,000 and 50,000 (override with
# SIZES="..."). All three commands run alternating in one hyperfine run: dia2code, zentaric-cli and
# the floor, a small C program (bench/floor.c) that reads the document's bytes and writes as many
# bytes as zentaric-cli prints, to a file as zentaric-cli does. Prints the medians, the ratios
# against the targets, the growth from N to 10N, the peak memory of zentaric-cli, and the load
# average around every run: figures taken above load 1 are marked.
#   bench/compare_dia2code.sh            RUNS=... sets the runs per command (default: at least 3 s each)
set -euo pipefail
# The Dia diagram writer lives in the shared folder beside the checkout; GEN_DIA names another copy.
gen_dia="${GEN_DIA:-$(git -C "$(dirname "$0")" rev-parse --show-toplevel)/../shared/bench/gen_dia.py}"
[ -f "$gen_dia" ] || { echo "Missing the Dia diagram writer: $gen_dia" >&2; exit 1; }

export ZENTARIC_BENCH_TARGETS="zentaric-cli zentaric_floor"
# shellcheck source=bench/side_by_side.sh
. "$(dirname "$0")/side_by_side.sh"
floor="$root/build-bench/bin/zentaric_floor"
summary="$work/summary.tsv"
for n in ${SIZES:-500 5000 10000 50000}; do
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
    doc_bytes=$(stat -c %s "$ztc")
    [ "$z_bytes" -gt 0 ] || { echo "zentaric-cli printed nothing for N = $n" >&2; exit 1; }
    "$floor" "$ztc" "$z_bytes" > "$work/floor$n.out"
    [ "$(stat -c %s "$work/floor$n.out")" -eq "$z_bytes" ] || { echo "the floor wrote the wrong size" >&2; exit 1; }
    peak_kb=$(/usr/bin/time -f %M "$cli" generate "$ztc" 2>&1 > /dev/null | tail -1)

    # Every command runs for at least three seconds and at least this often: a minute-long dia2code
    # run three times, zentaric-cli and the floor some dozens of times. The checked runs above warm
    # the caches.
    if [ -n "${RUNS:-}" ]; then runs=(--runs "$RUNS")
    elif [ "$n" -ge 50000 ]; then runs=(--min-runs 3 --max-runs 40)
    else runs=(--min-runs 10 --max-runs 100); fi
    echo
    echo "== N = $n: $n attributes + $n operations; document $doc_bytes bytes; output: zentaric-cli $z_bytes bytes, dia2code $dia_bytes bytes"
    load_before=$(load)
    hyperfine "${runs[@]}" --style basic --export-json "$work/h$n.json" \
        -n dia2code "dia2code -t csharp -d '$work/dia$n' '$dia'" \
        -n zentaric-cli "'$cli' generate '$ztc' > '$work/z$n.cs'" \
        -n floor "'$floor' '$ztc' $z_bytes > '$work/floor$n.out'"
    load_after=$(load)
    python3 - "$work/h$n.json" "$n" "$z_bytes" "$peak_kb" "$doc_bytes" "$load_before" "$load_after" >> "$summary" <<'PY'
import json, sys
results = {r["command"]: r for r in json.load(open(sys.argv[1]))["results"]}
med = {k: r["median"] for k, r in results.items()}
cpu = {k: r["user"] + r["system"] for k, r in results.items()}
print("\t".join(map(str, [sys.argv[2], med["dia2code"], med["zentaric-cli"], med["floor"],
                          sys.argv[3], int(sys.argv[4]) * 1024, sys.argv[5], sys.argv[6], sys.argv[7],
                          cpu["dia2code"], cpu["zentaric-cli"], cpu["floor"]])))
PY
done

echo
python3 - "$summary" <<'PY'
import sys
rows = []
for line in open(sys.argv[1]):
    if line.strip():
        f = line.split("\t")
        rows.append(dict(n=int(f[0]), dia=float(f[1]), zen=float(f[2]), floor=float(f[3]), out=int(f[4]),
                         peak=int(f[5]), doc=int(f[6]), load0=float(f[7]), load1=float(f[8]),
                         cdia=float(f[9]), czen=float(f[10]), cfloor=float(f[11])))
# The targets: zentaric-cli at least 20x faster than dia2code at N = 10,000 and 50x at N = 50,000,
# within 3x of the floor there, 10x the members at most 12x the time, peak memory at most
# 2x (document + output).
ratio_target = {10000: 20, 50000: 50}

def verdict(ok):
    return "met" if ok else "missed"

def loads(r):
    mark = " (above 1)" if max(r["load0"], r["load1"]) > 1 else ""
    return f'{r["load0"]:.2f} / {r["load1"]:.2f}{mark}'

print("Medians of wall time; load average (1 minute) before / after each N's run:")
print("| N | zentaric-cli generate | dia2code -t csharp | ratio | target | floor | zentaric-cli / floor "
      "| target | load average |")
print("|---|---|---|---|---|---|---|---|---|")
for r in rows:
    ratio = r["dia"] / r["zen"]
    over_floor = r["zen"] / r["floor"]
    t = ratio_target.get(r["n"])
    target = f'>= {t}x, {verdict(ratio >= t)}' if t else "-"
    floor_target = f'<= 3x, {verdict(over_floor <= 3)}' if t else "-"
    print(f'| {r["n"]:,} | {r["zen"] * 1000:.1f} ms | {r["dia"] * 1000:.1f} ms | {ratio:.1f}x | {target} '
          f'| {r["floor"] * 1000:.1f} ms | {over_floor:.2f}x | {floor_target} | {loads(r)} |')
print()
print("Mean CPU time (user + system), less disturbed than wall time on a busy machine:")
print("| N | zentaric-cli | dia2code | ratio | floor | zentaric-cli / floor |")
print("|---|---|---|---|---|---|")
for r in rows:
    print(f'| {r["n"]:,} | {r["czen"] * 1000:.1f} ms | {r["cdia"] * 1000:.1f} ms | {r["cdia"] / r["czen"]:.1f}x '
          f'| {r["cfloor"] * 1000:.1f} ms | {r["czen"] / r["cfloor"]:.2f}x |')
print()
print("Peak memory of zentaric-cli generate (/usr/bin/time), target <= 2x (document + output):")
print("| N | document | output | peak | peak / (document + output) |")
print("|---|---|---|---|---|")
for r in rows:
    share = r["peak"] / (r["doc"] + r["out"])
    print(f'| {r["n"]:,} | {r["doc"] / 1e6:.2f} MB | {r["out"] / 1e6:.2f} MB | {r["peak"] / 1e6:.1f} MB '
          f'| {share:.2f}x, {verdict(share <= 2)} |')
print()
by_n = {r["n"]: r for r in rows}
for r in rows:
    big = by_n.get(r["n"] * 10)
    if big:
        g = big["zen"] / r["zen"]
        print(f'zentaric-cli from {2 * r["n"]:,} to {2 * big["n"]:,} members (10x): {g:.1f}x the time, '
              f'target <= 12x, {verdict(g <= 12)}')
for a, b in zip(rows, rows[1:]):
    print(f'dia2code from N = {a["n"]:,} to {b["n"]:,} ({b["n"] / a["n"]:g}x): {b["dia"] / a["dia"]:.1f}x the time')
PY
echo "Load average at end: $(cut -d' ' -f1-3 /proc/loadavg)"

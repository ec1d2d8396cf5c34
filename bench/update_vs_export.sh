#!/usr/bin/env bash
# Times `zentaric-cli update` against `zentaric-cli export` of the same document, as a person or a
# build script runs them: N properties and N methods (2N members), N = 500, 5,000 and 50,000
# (override with SIZES="..."). The updated file's every region holds three lines of one's own
# code, and the document differs from the one it was last updated from (another namespace), so
# that every run reads, composes and writes the whole file. Prints the medians, the ratio against
# the target (update at most 2x export), the growth from N to 10N and the load average around
# every run.
set -euo pipefail
export ZENTARIC_BENCH_TARGETS="zentaric-cli"
# shellcheck source=bench/side_by_side.sh
. "$(dirname "$0")/side_by_side.sh"
rows=()
for n in ${SIZES:-500 5000 50000}; do
    doc="$work/k$n.ztc"
    earlier="$work/k$n-frueher.ztc"
    python3 "$root/bench/gen_ztc.py" "$n" "$doc" Klasse
    sed 's|<Namespace>Benchmark</Namespace>|<Namespace>Frueher</Namespace>|' "$doc" > "$earlier"
    # The file as the earlier design left it, with one's own code in every region.
    "$cli" update "$earlier" "$work/base$n.cs" > /dev/null
    awk '{ print } /Eigener Code Anfang: / { printf "            int eigen = 1;\r\n            eigen += 2; \r\n            // noch mehr\r\n" }' \
        "$work/base$n.cs" > "$work/owned$n.cs"
    before="$(load)"
    hyperfine --style basic --warmup 1 --min-runs 10 --export-json "$work/t$n.json" \
        -n export "$cli export $doc $work/export$n.cs" \
        -n update --prepare "cp $work/owned$n.cs $work/updated$n.cs" "$cli update $doc $work/updated$n.cs" >&2
    grep -q "Eigener Code Anfang" "$work/updated$n.cs" && grep -q "eigen += 2; " "$work/updated$n.cs" ||
        { echo "the update lost the regions' code" >&2; exit 1; }
    after="$(load)"
    rows+=("$(python3 - "$work/t$n.json" "$n" "$before" "$after" <<'PY'
import json, sys
results = {r['command']: r for r in json.load(open(sys.argv[1]))['results']}
e, u = results['export']['median'] * 1000, results['update']['median'] * 1000
mark = ' (above 1)' if max(float(sys.argv[3]), float(sys.argv[4])) > 1 else ''
print(f"{sys.argv[2]}\t{e:.1f}\t{u:.1f}\t{u / e:.2f}\t{sys.argv[3]} / {sys.argv[4]}{mark}")
PY
)")
done

echo "Medians of wall time; load average (1 minute) before / after each N's run:"
echo "| 2N members | export | update | update / export | target | load average |"
echo "|---|---|---|---|---|---|"
previous=""
for row in "${rows[@]}"; do
    IFS=$'\t' read -r n e u ratio loads <<< "$row"
    verdict=$(python3 -c "print('met' if $ratio <= 2 else 'missed')")
    echo "| $((2 * n)) | $e ms | $u ms | ${ratio}x | <= 2x, $verdict | $loads |"
done
for ((i = 1; i < ${#rows[@]}; ++i)); do
    IFS=$'\t' read -r n0 _ u0 _ _ <<< "${rows[i - 1]}"
    IFS=$'\t' read -r n1 _ u1 _ _ <<< "${rows[i]}"
    python3 -c "g = $u1 / $u0; print(f'update from N = $n0 to $n1 ({$n1 // $n0}x): {g:.1f}x the time, target <= 12x per 10x, ' + ('met' if g <= 1.2 * $n1 / $n0 else 'missed'))"
done
echo "Load average at end: $(cut -d' ' -f1-3 /proc/loadavg)"

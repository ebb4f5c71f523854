#!/usr/bin/env bash
# Rows per second of borewise-batch with and without --method-sheet, and with --flow-table 10
# (rows of input; each makes 11 output rows), with 1 and 8 threads, on a generated file of
# 100,000 valid rows (bench/batch_rows.py), and the ratio of each rate to the plain one (goals: at
# least 0.65 with --method-sheet, 0.2 with --flow-table 10), and the same --method-sheet ratio on
# the file's steam rows alone, whose standard side works out each row's IF97 state (goal: 0.65).
# Each figure is the best of three runs (wall clock); the machine's load shows in the figures.
#
#   bench/batch_method_sheet.sh [path/to/borewise-batch] [rows]
set -euo pipefail

here=$(cd "$(dirname "$0")/.." && pwd)
batch=${1:-$here/build/batch/borewise-batch}
rows=${2:-100000}
if [[ ! -x $batch ]]; then
    echo "batch_method_sheet.sh: $batch not found; build it first (ninja -C build borewise-batch)" >&2
    exit 2
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
python3 "$here/bench/batch_rows.py" "$rows" "$work/rows.csv"
{ head -n 1 "$work/rows.csv"; grep ',steam,' "$work/rows.csv"; } >"$work/steam.csv"

# Best rows/s of three runs of FILE (RATE_FILE, rows.csv unless set) with the options given.
rate() {
    local best=0 file=${RATE_FILE:-$work/rows.csv}
    local n=$(($(wc -l <"$file") - 1))
    for _ in 1 2 3; do
        local start end
        start=$(date +%s.%N)
        "$batch" "$@" "$file" >"$work/out.csv"
        end=$(date +%s.%N)
        best=$(awk -v r="$n" -v s="$start" -v e="$end" -v b="$best" 'BEGIN { x = r / (e - s); print (x > b ? x : b) }')
    done
    echo "$best"
}

for threads in 1 8; do
    plain=$(rate --threads "$threads")
    sheet=$(rate --threads "$threads" --method-sheet)
    table=$(rate --threads "$threads" --flow-table 10)
    awk -v t="$threads" -v p="$plain" -v m="$sheet" -v f="$table" 'BEGIN {
        printf "%d thread(s): %9.0f rows/s without, %9.0f rows/s with --method-sheet: %.2f x\n", t, p, m, m / p
        printf "%d thread(s): %9.0f rows/s without, %9.0f rows/s with --flow-table 10: %.2f x\n", t, p, f, f / p
    }'
done

plain=$(RATE_FILE=$work/steam.csv rate --threads 1)
sheet=$(RATE_FILE=$work/steam.csv rate --threads 1 --method-sheet)
awk -v p="$plain" -v m="$sheet" 'BEGIN {
    printf "steam rows, 1 thread: %9.0f rows/s without, %9.0f rows/s with --method-sheet: %.2f x\n", p, m, m / p
}'

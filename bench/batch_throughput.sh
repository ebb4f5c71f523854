#!/usr/bin/env bash
# Throughput and peak memory of borewise-batch. Generates a 100,000-row and a 1,000,000-row CSV
# file of valid cases (liquid, steam and gas; each in flow, dp and beta mode; numbers written
# with a point) in a temporary directory, sizes each with the default thread count, with
# --threads 2 and with --threads 1, and prints rows per second (wall clock) and peak resident
# memory. Targets: at least 100,000 rows/s on the 100,000-row file; below 50 MB for 1,000,000 rows.
#
#   bench/batch_throughput.sh [path/to/borewise-batch]     (default: build/batch/borewise-batch)
set -euo pipefail

here=$(cd "$(dirname "$0")/.." && pwd)
batch=${1:-$here/build/batch/borewise-batch}
if [[ ! -x $batch ]]; then
    echo "batch_throughput.sh: $batch not found; build it first (ninja -C build borewise-batch)" >&2
    exit 2
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

generate() {
    python3 "$here/bench/batch_rows.py" "$1" "$2"
}

# Runs the tool on $1 with the options that follow; prints one line of figures.
measure() {
    local input=$1 rows=$2 label=$3
    shift 3
    local start end status=0
    start=$(date +%s.%N)
    /usr/bin/time -f %M -o "$work/rss" "$batch" "$@" "$input" >"$work/out.csv" || status=$?
    end=$(date +%s.%N)
    local lines
    lines=$(($(wc -l <"$work/out.csv") - 1))
    if [[ $status -ne 0 || $lines -ne $rows ]]; then
        echo "batch_throughput.sh: $label: exit status $status, $lines of $rows rows written" >&2
        exit 1
    fi
    awk -v rows="$rows" -v start="$start" -v end="$end" -v rss="$(cat "$work/rss")" -v label="$label" 'BEGIN {
        s = end - start
        printf "%-30s %8d rows %8.3f s %10.0f rows/s   peak RSS %6.1f MiB\n", label, rows, s, rows / s, rss / 1024
    }'
}

echo "processors: $(nproc)"
for rows in 100000 1000000; do
    generate "$rows" "$work/rows-$rows.csv"
    measure "$work/rows-$rows.csv" "$rows" "$rows rows, default threads"
    measure "$work/rows-$rows.csv" "$rows" "$rows rows, --threads 2" --threads 2
    measure "$work/rows-$rows.csv" "$rows" "$rows rows, --threads 1" --threads 1
done

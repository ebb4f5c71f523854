#!/usr/bin/env bash
# How borewise-batch uses the machine, and its peak memory by input shape.
#
# Scaling: on one generated file of valid rows, rows/s with --threads 1, 2, 4, 8 and one per
# processor, and beside each the rows/s of as many independent --threads 1 processes run at
# once on the same file (what the machine allows), with the ratio of the two and the peak
# memory of the threaded run. Each figure is the best of three runs. Targets: ratio at least
# 0.85 for 4 and 8 threads and for one thread per processor, 0.9 for 4 threads pinned to four
# processors (taskset, below). A threaded run pays about 5 ms that the processes spread over
# their much longer runs (starting the process, half of it loading Qt, starting the workers, and
# ending): on 400,000 rows at 15 threads, about 5 % of its ~100 ms. ROWS=2000000 shows the rate
# with that weighing a fifth as much.
#
# With a second binary (an older build), its one-thread rate is measured too, alternating with
# the new one's, and the ratio new / old printed. Target: at least 1.3.
#
# Memory: peak resident memory for files of the shapes that once made it grow: 2,000,000 rows
# with CR line ends, 8,192 rows of 20,000 empty cells, a 50 MB cell as a tag and as a unit
# (which an error cell quotes), and 1,000,000 valid rows. Target: below 50 MB for each.
#
#   bench/batch_scaling.sh [path/to/borewise-batch [path/to/old/borewise-batch]]
#   ROWS=200000 RUNS=3 SHAPES=0 bench/batch_scaling.sh ...    (SHAPES=0 leaves out the memory part)
#   THREADS="1 4" taskset -c 0-3 bench/batch_scaling.sh ...    (the thread counts measured; the
#                                                               default is 1 2 4 8 and nproc)
set -euo pipefail

here=$(cd "$(dirname "$0")/.." && pwd)
batch=${1:-$here/build/batch/borewise-batch}
old=${2:-}
rows=${ROWS:-200000}
runs=${RUNS:-3}
for tool in "$batch" ${old:+"$old"}; do
    if [[ ! -x $tool ]]; then
        echo "batch_scaling.sh: $tool not found; build it first (ninja -C build borewise-batch)" >&2
        exit 2
    fi
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cpus=$(nproc)

rate() { awk -v n="$1" -v a="$2" -v b="$3" 'BEGIN { printf "%.0f", n / (b - a) }'; }
best() { printf '%s\n' "$@" | sort -n | tail -1; }

# Rows/s of one run of `$tool --threads N` on $input. The shell reads the clock itself and
# nothing else runs inside the timed interval (the peak memory is taken on a run of its own):
# forking `date` or /usr/bin/time around the run added 2-3 ms to it, 2-3 % of a threaded run
# on a few hundred thousand rows.
threaded() {
    local tool=$1 n=$2 start end
    start=$EPOCHREALTIME
    "$tool" --threads "$n" "$input" >/dev/null || [[ $? -eq 1 ]]
    end=$EPOCHREALTIME
    rate "$rows" "$start" "$end"
}

# The peak resident memory in KiB of one run of `$batch --threads N` on $input.
peak_rss() {
    /usr/bin/time -f %M -o "$work/rss" "$batch" --threads "$1" "$input" >/dev/null || [[ $? -eq 1 ]]
    tail -1 "$work/rss"
}

# Rows/s of N one-thread processes run at once, each on the whole file.
processes() {
    local n=$1 start end pids=()
    start=$EPOCHREALTIME
    for ((p = 0; p < n; p++)); do
        "$batch" --threads 1 "$input" >/dev/null &
        pids+=($!)
    done
    for pid in "${pids[@]}"; do wait "$pid" || [[ $? -eq 1 ]]; done
    end=$EPOCHREALTIME
    rate $((rows * n)) "$start" "$end"
}

input=$work/rows.csv
python3 "$here/bench/batch_rows.py" "$rows" "$input"
echo "processors: $cpus   rows: $rows   best of $runs runs"
printf '%-8s %14s %18s %7s %12s\n' threads "rows/s" "N processes rows/s" ratio "peak RSS"
for n in ${THREADS:-1 2 4 8 $cpus}; do
    t=() p=() rss=0
    for ((r = 0; r < runs; r++)); do
        t+=("$(threaded "$batch" "$n")")
        p+=("$(processes "$n")")
    done
    rss=$(peak_rss "$n")
    bt=$(best "${t[@]}") bp=$(best "${p[@]}")
    awk -v n="$n" -v t="$bt" -v p="$bp" -v rss="$rss" \
        'BEGIN { printf "%-8s %14d %18d %7.2f %9.1f MiB\n", n, t, p, t / p, rss / 1024 }'
done

if [[ -n $old ]]; then
    new1=() old1=()
    for ((r = 0; r < runs; r++)); do
        old1+=("$(threaded "$old" 1)")
        new1+=("$(threaded "$batch" 1)")
    done
    bn=$(best "${new1[@]}") bo=$(best "${old1[@]}")
    awk -v n="$bn" -v o="$bo" 'BEGIN { printf "one thread: new %d rows/s, old %d rows/s, new / old %.2f\n", n, o, n / o }'
fi

[[ ${SHAPES:-1} == 0 ]] && exit 0
echo
echo "peak memory by input shape"
shape() {
    local label=$1 file=$2
    /usr/bin/time -f %M -o "$work/rss" "$batch" "$file" >/dev/null 2>&1 || true
    awk -v label="$label" -v rss="$(tail -1 "$work/rss")" 'BEGIN { printf "%-40s %9.1f MiB\n", label, rss / 1024 }'
    rm -f "$file"
}
python3 "$here/bench/batch_rows.py" 2000000 "$work/shape.csv" cr
shape "2,000,000 rows, CR line ends" "$work/shape.csv"
python3 - "$work/shape.csv" <<'EOF'
import sys
with open(sys.argv[1], "wb") as out:
    out.write(b"tag,flow_type\n")
    row = b"W" + b"," * 19999 + b"\n"
    for _ in range(8192):
        out.write(row)
EOF
shape "8,192 rows of 20,000 empty cells" "$work/shape.csv"
python3 - "$work/shape.csv" <<'EOF'
import sys
with open(sys.argv[1], "wb") as out:
    out.write(b"tag,flow_type\n" + b"t" * 50_000_000 + b",gas\n")
EOF
shape "a 50 MB tag" "$work/shape.csv"
python3 - "$work/shape.csv" <<'EOF'
import sys
with open(sys.argv[1], "wb") as out:
    out.write(b"tag,flow_type,flow_unit\nU,gas," + b"u" * 50_000_000 + b"\n")
EOF
shape "a 50 MB unit (quoted by the error)" "$work/shape.csv"
python3 "$here/bench/batch_rows.py" 1000000 "$work/shape.csv"
shape "1,000,000 valid rows" "$work/shape.csv"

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

# One template per flow type and mode; {f} and {dp} are replaced by a flow rate and a
# differential pressure within ±5 % of the template's, so that rows differ but stay valid.
generate() {
    python3 - "$1" "$2" <<'EOF'
import sys
rows, path = int(sys.argv[1]), sys.argv[2]
header = ("tag,flow_type,calculate,flow,flow_unit,time_unit,dp,dp_unit,beta,bore,nominal_size,schedule,"
          "pipe_id,pipe_id_unit,sg_flowing,sg_base,density,density_unit,steam_state,density_source,"
          "temperature,temperature_scale,pressure,pressure_unit,pressure_ref,gas_sg,compressibility,zf")
templates = [
    (250, 100, 'liquid,beta,{f},Gallons,Minute,{dp},Inches Water,,,3,"Sch 40, STD, Sch 40S",,,0.998,1,,,,,,,,,,,,'),
    (0, 50, 'liquid,flow,,Barrels,Hour,{dp},Inches Water,0.5,,4,"Sch 40, STD, Sch 40S",,,0.85,0.85,,,,,,,,,,,,'),
    (120, 0, 'liquid,dp,{f},Cubic Meters,Hour,,,,45,4,"XS, Sch 80, Sch 80S",,Millimeters,1.02,1,,,,,,,,,,,,'),
    (12000, 150, 'steam,beta,{f},Pounds,Hour,{dp},Inches Water,,,4,"Sch 40, STD, Sch 40S",,,,,,,saturated,table,,,150,PSI,gauge,,,'),
    (0, 100, 'steam,flow,,Kilograms,Hour,{dp},Inches Water,0.5,,3,,,,,,,,,table,,,10,bar,absolute,,,'),
    (5000, 0, 'steam,dp,{f},Kilograms,Hour,,,0.6,,3,"XS, Sch 80, Sch 80S",,,,,4.5,kg/cubic meter,superheated,user,,,20,bar,absolute,,,'),
    (1500000, 100, 'gas,beta,{f},Standard Cubic Feet,Day,{dp},Inches Water,,,2,"Sch 40, STD, Sch 40S",,,,,,,,,60,F,100,PSI,gauge,0.6,none,'),
    (0, 80, 'gas,flow,,Pounds,Hour,{dp},Inches Water,0.55,,6,"Sch 40, STD, Sch 40S",,,,,,,,,20,C,450,PSI,gauge,0.65,none,'),
    (2000, 0, 'gas,dp,{f},Standard Cubic Meters,Hour,,,,50,,,105,Millimeters,,,,,,,15,C,8,bar,gauge,0.6,zf,0.98'),
]
with open(path, "w") as out:
    out.write(header + "\n")
    for i in range(rows):
        flow, dp, text = templates[i % len(templates)]
        k = 0.95 + 0.1 * ((i * 7919) % 1000) / 1000.0
        out.write("R%d,%s\n" % (i + 1, text.format(f="%.2f" % (flow * k), dp="%.2f" % (dp * k))))
EOF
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

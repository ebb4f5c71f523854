#!/usr/bin/env bash
# The batch tool and a spreadsheet of a decimal-comma locale: LibreOffice Calc in German.
#  1. Calc's German export of examples/plates.csv (';' between cells, decimal commas, every
#     text quoted) is examples/plates.de.csv, and the tool sizes it to the output of the English
#     file, byte for byte.
#  2. With --delimiter ';' --decimal-comma the tool writes examples/plates.de.expected.csv, and
#     Calc in German opens it to the numbers (as numbers) that Calc in English opens the English
#     output to, cell for cell.
# The byte checks run always; the Calc checks need soffice (libreoffice-calc-nogui), and without
# it the test ends as skipped (77).
# Usage: check_calc.sh <borewise-batch> <source folder>
set -euo pipefail
batch=$1 source=$2
examples=$source/examples
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

"$batch" "$examples/plates.de.csv" >"$work/from-german.csv" || fail "the German export was not sized"
cmp "$work/from-german.csv" "$examples/plates.expected.csv" || fail "the German export sizes to other results"
"$batch" --delimiter ';' --decimal-comma "$examples/plates.de.csv" >"$work/german.csv" || fail "German output"
cmp "$work/german.csv" "$examples/plates.de.expected.csv" || fail "the German output is not plates.de.expected.csv"
echo "German export: the English results; German output: as expected"

if ! command -v soffice >/dev/null; then
  echo "SKIP: no soffice, the files were not opened in Calc"
  exit 77
fi
calc() {  # locale, import filter options, output filter, folder, file
  LANG=$1 LC_ALL=$1 soffice -env:UserInstallation="file://$work/profile" --headless --infilter="CSV:$2" \
    --convert-to "$3" --outdir "$4" "$5" >"$work/soffice.log" 2>&1 || { cat "$work/soffice.log" >&2; return 1; }
}
# 1. Calc in German saves the English file as the German export.
calc de_DE.UTF-8 44,34,76,1,,1033 'csv:Text - txt - csv (StarCalc):59,34,76,1,,1031,true,true' "$work/export" \
  "$examples/plates.csv" || fail "Calc did not export the English file"
cmp "$work/export/plates.csv" "$examples/plates.de.csv" || fail "Calc's German export is not plates.de.csv"

# 2. Both outputs opened, the German one by Calc's German import and the English one by its
# English import, each saved as a flat spreadsheet: every cell's type and value.
cp "$examples/plates.expected.csv" "$work/english.csv"
calc en_US.UTF-8 59,34,76,1,,1031 fods "$work/opened" "$work/german.csv" || fail "Calc did not open the German output"
calc en_US.UTF-8 44,34,76,1,,1033 fods "$work/opened" "$work/english.csv" || fail "Calc did not open the English output"
python3 - "$work/opened/german.fods" "$work/opened/english.fods" <<'PY'
import sys, xml.etree.ElementTree as ET
T = "urn:oasis:names:tc:opendocument:xmlns:table:1.0"
O = "urn:oasis:names:tc:opendocument:xmlns:office:1.0"
X = "urn:oasis:names:tc:opendocument:xmlns:text:1.0"
def cells(path):
    rows = []
    for row in ET.parse(path).iter("{%s}table-row" % T):
        cells = []
        for cell in row.iter("{%s}table-cell" % T):
            kind = cell.get("{%s}value-type" % O)
            value = cell.get("{%s}value" % O) if kind == "float" else "".join(cell.itertext())
            cells += [(kind, value)] * int(cell.get("{%s}number-columns-repeated" % T, "1"))
        rows.append(cells)
    return rows
german, english = cells(sys.argv[1]), cells(sys.argv[2])
numbers = sum(kind == "float" for row in english for kind, _ in row)
if german != english:
    for g, e in zip(german, english):
        if g != e:
            print("German:  %s\nEnglish: %s" % (g, e))
    sys.exit("FAIL: Calc opens the German output to other cells than the English one")
# The result, beta and bore of every row with a result are numbers.
for row in english[1:]:
    if row and row[1][1] and any(kind != "float" for kind, _ in row[1:4]):
        sys.exit("FAIL: a result, beta or bore that Calc does not read as a number: %s" % row[:4])
print("Calc opens both outputs to the same %d numbers" % numbers)
PY

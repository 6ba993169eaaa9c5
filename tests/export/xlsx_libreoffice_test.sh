#!/usr/bin/env bash
# The spreadsheet read by a spreadsheet program: LibreOffice (headless) converts
# what `orvanta-cli export --format xlsx` writes for a year to CSV without an
# error, and the year's title, every month's title and the days of December come
# out as cells.
#   xlsx_libreoffice_test.sh ORVANTA-CLI SET OUT-FOLDER
# Exits 77 (skipped) where LibreOffice Calc is not installed.
set -euo pipefail
cli=$1 set_file=$2 out=$3

if ! command -v soffice >/dev/null 2>&1 || [ ! -e /usr/lib/libreoffice/program/libsclo.so ]; then
  echo "LibreOffice Calc is not installed: skipped"
  exit 77
fi
rm -rf "$out"
mkdir -p "$out/profile"
"$cli" export --format xlsx --sets "$set_file" --from 2025-01-01 --today 2000-01-01 --out "$out/year.xlsx"

# A private profile: a first start in a fresh one does not touch the user's.
HOME="$out/profile" soffice --headless -env:UserInstallation="file://$out/profile" \
  --convert-to csv --outdir "$out/csv" "$out/year.xlsx" >"$out/soffice.log" 2>&1 || {
  cat "$out/soffice.log"
  exit 1
}
csv="$out/csv/year.csv"
[ -s "$csv" ] || { echo "no CSV written:"; cat "$out/soffice.log"; exit 1; }

fail=0
cells=$(tr ',' '\n' <"$csv" | sed -e 's/^"//' -e 's/"$//' -e 's/\r$//')
for want in 2025 January February March April May June July August September October November December; do
  if ! grep -qxF -- "$want" <<<"$cells"; then
    echo "no cell \"$want\" in the converted sheet"
    fail=1
  fi
done
# Every day number of the longest months is a cell of its own.
for day in $(seq 1 31); do
  grep -qxF -- "$day" <<<"$cells" || { echo "no cell \"$day\""; fail=1; }
done
[ $fail -eq 0 ] || head -c 2000 "$csv"
exit $fail

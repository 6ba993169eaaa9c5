#!/usr/bin/env bash
# The dates list's RTF read by a word processor: LibreOffice (headless) converts
# what `orvanta-cli export --format rtf` writes, and the golden documents of the
# writer's tests, to plain text without an error, and the rows come out as the
# list shows them: date, tab, text.
#   rtf_libreoffice_test.sh ORVANTA-CLI GOLDEN-FOLDER OUT-FOLDER
# Exits 77 (skipped) where LibreOffice Writer is not installed.
set -euo pipefail
cli=$1 goldens=$2 out=$3

if ! command -v soffice >/dev/null 2>&1 || [ ! -e /usr/lib/libreoffice/program/libswlo.so ]; then
  echo "LibreOffice Writer is not installed: skipped"
  exit 77
fi
rm -rf "$out"
mkdir -p "$out/profile"
cat >"$out/t.cdt" <<'SET'
[DatesInfo]
Encoding=UTF-8
Name=T
[National]
01.01=New {Year} \ Day
[Religious]
07.01=Різдво Христове
SET
ORVANTA_ANSI_CODEPAGE=1251 "$cli" export --format rtf --sets "$out/t.cdt" --from 2025-01-01 --to 2025-01-31 \
  --today 2000-01-01 --out "$out/list.rtf"
cp "$goldens/kinds.rtf" "$goldens/birthday.rtf" "$out/"

# A private profile: a first start in a fresh one does not touch the user's.
HOME="$out/profile" soffice --headless -env:UserInstallation="file://$out/profile" \
  --convert-to txt:Text --outdir "$out/txt" "$out/list.rtf" "$out/kinds.rtf" "$out/birthday.rtf" \
  >"$out/soffice.log" 2>&1 || {
  cat "$out/soffice.log"
  exit 1
}

fail=0
expect() { # FILE LINE: the converted text (its byte-order mark and CRs dropped) holds LINE
  if ! sed -e '1s/^\xEF\xBB\xBF//' -e 's/\r$//' "$out/txt/$1" | grep -qxF -- "$2"; then
    echo "$1: no line \"$2\" in:"
    cat "$out/txt/$1"
    fail=1
  fi
}
tab=$'\t'
expect list.txt "1 Jan 2025${tab}New {Year} \\ Day"
expect list.txt "7 Jan 2025${tab}Різдво Христове"
expect birthday.txt "12.03.2024${tab}Birthday"
expect kinds.txt "07.01.2024${tab}Різдво Христове"
expect kinds.txt "14.02.2024${tab}a{b}\\c"
expect kinds.txt "20.03.2024${tab}Equinox${tab}spring"
expect kinds.txt "31.12.2024${tab}Café – “quotes”"
[ "$(sed -e 's/\r$//' "$out/txt/kinds.txt" | grep -c .)" -eq 8 ] || { echo "kinds.txt: not 8 rows"; fail=1; }
exit $fail

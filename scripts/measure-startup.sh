#!/usr/bin/env bash
# Measures how long `orvanta` takes from the start of the process to its first
# painted main window, and its resident memory just after, with ten date sets
# selected. Runs under Xvfb; prints every run and the median.
#
#   scripts/measure-startup.sh [build-folder] [runs]
set -euo pipefail

build=${1:-build}
runs=${2:-11}
bin="$build/bin"
[ -x "$bin/orvanta" ] || { echo "no $bin/orvanta: build first (make build)" >&2; exit 2; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# A program folder of its own, so the measurement never touches the build's settings.
mkdir -p "$work/prog"
cp "$bin/orvanta" "$work/prog/"
cp -r "$bin/Dates" "$bin/Scheme" "$bin/Language" "$work/prog/"
[ -d "$bin/Help" ] && cp -r "$bin/Help" "$work/prog/"
sets=("United Kingdom.cdt" "Ireland.cdt" "United States.cdt" "Canada.cdt" "Germany (English).cdt"
      "France (English).cdt" "Spain (English).cdt" "Italy (English).cdt" "Japan (English).cdt"
      "Seasons.edt")
{
  printf '\xEF\xBB\xBF[FileInfo]\r\nEncoding=UTF-8\r\n[State]\r\nFirstRun=0\r\n[CommonDatesSelected]\r\n'
  for s in "${sets[@]:0:9}"; do printf '%s=1\r\n' "$s"; done
  printf '[ExtendedDatesSelected]\r\n%s=1\r\n' "${sets[9]}"
} > "$work/prog/orvanta.ini"

cat > "$work/run.sh" <<'INNER'
#!/usr/bin/env bash
# One start: the time just before exec, and what the program reports.
prog=$1
start=$(date +%s%3N)
out=$(ORVANTA_STARTUP_REPORT=1 XDG_RUNTIME_DIR=$2 "$prog/orvanta" 2>/dev/null)
paint=$(sed -n 's/^first-paint-epoch-ms //p' <<<"$out")
rss=$(sed -n 's/^rss-kib //p' <<<"$out")
echo "$((paint - start)) $rss"
INNER
chmod +x "$work/run.sh"
mkdir -m 700 "$work/runtime"

results=$(xvfb-run -a -s "-screen 0 1600x900x24" bash -c "
  for i in \$(seq $runs); do '$work/run.sh' '$work/prog' '$work/runtime'; done")
echo "start-up ms, resident KiB (one line per run):"
echo "$results"
median() { sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }
echo "median start-up to first paint: $(cut -d' ' -f1 <<<"$results" | median) ms"
echo "median resident memory after start: $(( $(cut -d' ' -f2 <<<"$results" | median) / 1024 )) MiB"

#!/usr/bin/env bash
# Writes the golden year of every shipped date set (data/Dates/*.cdt, *.edt) into
# tests/data/engine/shipped/<set file>.tsv from a build's orvanta-cli, and drops
# the goldens of sets that are gone. Run it after changing a shipped set on
# purpose, then review `git diff tests/data/engine/shipped` before committing: the
# CTest engine.shipped.<set file> compares each set with its golden.
#
#   scripts/update-shipped-goldens.sh [build-folder]      (default: build)
#
# The period, today and format must stay those of tests/engine/shipped_golden.cmake.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-build}
[ -d "$build" ] || build="$root/$build"
cli="$build/bin/orvanta-cli"
[ -x "$cli" ] || { echo "no $cli: build first (make build)" >&2; exit 2; }
sets="$root/data/Dates"
goldens="$root/tests/data/engine/shipped"
mkdir -p "$goldens"

shopt -s nullglob
written=0
for set in "$sets"/*.cdt "$sets"/*.edt; do
  name=$(basename "$set")
  tmp=$(mktemp "$goldens/.$name.XXXXXX")
  if ! LC_ALL=C.UTF-8 "$cli" events --sets "$set" --from 2026-01-01 --to 2026-12-31 --today 2026-06-15 \
       --format tsv >"$tmp" 2>"$tmp.err" || [ -s "$tmp.err" ]; then
    echo "orvanta-cli failed on $name:" >&2
    cat "$tmp.err" >&2
    rm -f "$tmp" "$tmp.err"
    exit 1
  fi
  rm -f "$tmp.err"
  [ -s "$tmp" ] || echo "warning: $name has no dates in 2026" >&2
  mv "$tmp" "$goldens/$name.tsv"
  written=$((written + 1))
done

dropped=0
for golden in "$goldens"/*.tsv; do
  name=$(basename "$golden" .tsv)
  if [ ! -f "$sets/$name" ]; then
    rm -f "$golden"
    echo "dropped $name.tsv: the set is gone"
    dropped=$((dropped + 1))
  fi
done

echo "$written goldens written, $dropped dropped, in $goldens"
git -C "$root" status --short -- "$goldens" || true

#!/usr/bin/env bash
# Checks that the C++ files follow .clang-format, without changing them.
#
#   scripts/check-format.sh [DIR_OR_FILE...]     (default: src tests)
#
# Prints every file clang-format would change and exits 1 if there is one; exits
# 2 when clang-format itself fails. The version is pinned (install-deps.sh
# installs it) because each clang-format release formats some constructs
# differently, and a check that flips with the installed version helps nobody.
set -euo pipefail
cd "$(dirname "$0")/.."

clang_format=${CLANG_FORMAT:-clang-format-14}
if ! command -v "$clang_format" >/dev/null 2>&1; then
  echo "check-format: $clang_format not found; scripts/install-deps.sh installs it" >&2
  exit 2
fi

targets=("$@")
[ ${#targets[@]} -eq 0 ] && targets=(src tests)

mapfile -d '' files < <(find "${targets[@]}" -type f \( -name '*.cpp' -o -name '*.h' \) -print0 | sort -z)
if [ ${#files[@]} -eq 0 ]; then
  echo "check-format: no C++ files under ${targets[*]}" >&2
  exit 2
fi

changed=()
for f in "${files[@]}"; do
  if out=$("$clang_format" --dry-run --Werror "$f" 2>&1); then
    continue
  fi
  # A file that needs formatting gives clang-format-violations; anything else
  # (an unreadable file, a broken .clang-format) is an error of the check itself.
  if grep -q 'clang-format-violations' <<<"$out"; then
    changed+=("$f")
  else
    echo "check-format: $clang_format failed on $f:" >&2
    echo "$out" >&2
    exit 2
  fi
done

if [ ${#changed[@]} -gt 0 ]; then
  echo "check-format: ${#changed[@]} of ${#files[@]} files are not formatted as .clang-format says:"
  printf '  %s\n' "${changed[@]}"
  echo "Format them with: $clang_format -i FILE..."
  exit 1
fi
echo "check-format: ${#files[@]} files formatted as .clang-format says"

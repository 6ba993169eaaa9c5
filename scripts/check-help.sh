#!/usr/bin/env bash
# Checks the help pages in data/Help:
#   1. without a browser (check-help-links.py): every link, image and stylesheet
#      points at a file that exists, inside the help folder;
#   2. in headless Chromium (Debian's `chromium`, installed here when missing):
#      every page loads with its stylesheet and images, has its heading and fits
#      a 500-pixel-wide window (the narrowest a headless window gets) without
#      sideways scrolling;
#   3. screenshots of the start page, wide and narrow, into OUT_DIR.
#
#   scripts/check-help.sh [OUT_DIR]     (default: build/help-check)
#
# Exits 1 on a problem, 2 when the check itself cannot run, and 77 (a skip for
# CTest) only when Chromium is missing and cannot be installed; the link check
# has run and passed by then.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
help_dir=${HELP_DIR:-$root/data/Help} # another folder: to try the check itself
out_dir=${1:-$root/build/help-check}
mkdir -p "$out_dir"

install_packages()
{
  local sudo=
  if [ "$(id -u)" -ne 0 ]; then
    command -v sudo >/dev/null 2>&1 && sudo -n true 2>/dev/null || return 1
    sudo="sudo -n"
  fi
  export DEBIAN_FRONTEND=noninteractive
  # The package lists may be old or missing on a fresh machine: update once.
  $sudo apt-get install -y -qq --no-install-recommends "$@" >/dev/null 2>&1 ||
    { $sudo apt-get update -qq >/dev/null 2>&1 &&
      $sudo apt-get install -y -qq --no-install-recommends "$@" >/dev/null 2>&1; }
}

if ! command -v python3 >/dev/null 2>&1; then
  install_packages python3 || { echo "check-help: python3 is missing and cannot be installed" >&2; exit 2; }
fi
python3 scripts/check-help-links.py "$help_dir"

if ! command -v chromium >/dev/null 2>&1; then
  echo "check-help: installing chromium"
  if ! install_packages chromium || ! command -v chromium >/dev/null 2>&1; then
    echo "check-help: SKIPPED the rendering check: chromium is not installed and cannot be installed here"
    exit 77
  fi
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# A copy of the help whose pages report, once loaded, every stylesheet, image or
# script that failed to load and whether the page is wider than the window. The
# probe goes first in <head> so that it sees the errors of everything after it.
cp -r "$help_dir" "$work/Help"
python3 - "$work/Help" <<'PY'
import pathlib, sys
probe = """<script>
var helpCheck = [];
document.addEventListener('error', function (e) {
  var t = e.target;
  if (t && t.tagName) helpCheck.push(t.tagName.toLowerCase() + ' ' + (t.getAttribute('href') || t.getAttribute('src')));
}, true);
addEventListener('load', function () {
  Array.prototype.forEach.call(document.images, function (i) {
    if (!i.naturalWidth && helpCheck.indexOf('img ' + i.getAttribute('src')) < 0) helpCheck.push('img ' + i.getAttribute('src'));
  });
  if (!document.querySelector('h1')) helpCheck.push('no heading');
  if (document.documentElement.scrollWidth > window.innerWidth + 1)
    helpCheck.push('wider than the window: ' + document.documentElement.scrollWidth + ' of ' + window.innerWidth + ' pixels');
  document.documentElement.setAttribute('data-help-check', helpCheck.length ? helpCheck.join('; ') : 'ok');
});
</script>"""
for page in pathlib.Path(sys.argv[1]).rglob('*.htm'):
    text = page.read_text(encoding='utf-8')
    head = text.find('<head>')
    if head < 0:
        sys.exit(f'{page}: no <head>')
    page.write_text(text[:head + 6] + probe + text[head + 6:], encoding='utf-8')
PY

chrome=(chromium --headless --no-sandbox --disable-gpu --hide-scrollbars --virtual-time-budget=5000)
pages=0
failed=0
while IFS= read -r -d '' page; do
  rel=${page#"$work/Help/"}
  pages=$((pages + 1))
  dom=$("${chrome[@]}" --window-size=500,740 --dump-dom "file://$page" 2>/dev/null) || {
    echo "$rel: chromium failed to load it"
    failed=$((failed + 1))
    continue
  }
  result=$(sed -n 's/.*data-help-check="\([^"]*\)".*/\1/p' <<<"$dom" | head -n 1)
  if [ "$result" != ok ]; then
    echo "$rel: ${result:-the page did not finish loading}"
    failed=$((failed + 1))
  fi
done < <(find "$work/Help" -name '*.htm' -print0 | sort -z)

for size in 1000,800 360,740; do
  "${chrome[@]}" --window-size=$size --screenshot="$out_dir/OVAbout-${size/,/x}.png" \
    "file://$help_dir/English/OVAbout.htm" >/dev/null 2>&1 || {
    echo "OVAbout.htm: no screenshot at $size"
    failed=$((failed + 1))
  }
done

echo "check-help: $pages pages rendered in $(chromium --version 2>/dev/null | head -n 1), $failed problems;" \
  "screenshots of the start page in $out_dir"
[ "$failed" -eq 0 ]

#!/usr/bin/env bash
# The desktop entry and the AppStream data pass the validators the desktops use.
#   validate-desktop.sh SOURCE_DIR
set -euo pipefail
src=$1
for tool in desktop-file-validate appstreamcli; do
  command -v "$tool" >/dev/null || { echo "$tool is missing (scripts/install-deps.sh installs it)"; exit 1; }
done
desktop-file-validate "$src/data/desktop/orvanta.desktop"
appstreamcli validate --no-net "$src/data/desktop/io.github.orvanta.Orvanta.metainfo.xml"
# Every screenshot the AppStream data shows is one kept in docs/screenshots, where
# the published repository serves it from: a renamed or removed picture would
# leave software centres with a broken image.
metainfo="$src/data/desktop/io.github.orvanta.Orvanta.metainfo.xml"
base="https://raw.githubusercontent.com/orvanta/orvanta/main/"
images=$(sed -n 's:.*<image>\(.*\)</image>.*:\1:p' "$metainfo")
[ -n "$images" ] || { echo "the AppStream data shows no screenshot"; exit 1; }
for url in $images; do
  case "$url" in
    "$base"*) ;;
    *) echo "screenshot $url is not served from $base"; exit 1 ;;
  esac
  file="$src/${url#"$base"}"
  [ -f "$file" ] || { echo "screenshot $url: no $file"; exit 1; }
  [ "$(head -c 8 "$file" | od -An -tx1 | tr -d ' \n')" = "89504e470d0a1a0a" ] || { echo "$file is no PNG"; exit 1; }
done
grep -q '<screenshot type="default">' "$metainfo" || { echo "no default screenshot"; exit 1; }
echo "desktop entry and AppStream data are valid"

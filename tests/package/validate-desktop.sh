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
echo "desktop entry and AppStream data are valid"

#!/usr/bin/env bash
# Builds the Debian package of the build tree, unpacks it into a scratch root and
# runs the installed command line from there: it must find its shipped sets under
# the prefix and keep nothing beside its executable.
#   deb-install.sh BUILD_DIR
set -euo pipefail
build=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

(cd "$build" && cpack -G DEB -B "$scratch/out" >"$scratch/cpack.log" 2>&1) || {
  cat "$scratch/cpack.log"
  exit 1
}
deb=$(ls "$scratch"/out/orvanta_*.deb)
echo "package: $(basename "$deb")"
# Read once: grep -q stops reading early, and under pipefail the writer's SIGPIPE
# would fail the pipeline even on a match.
info=$(dpkg-deb --info "$deb")
grep -E '^ (Package|Version|Depends):' <<<"$info"
grep -q '^ Depends:.*libqt6widgets6' <<<"$info" || { echo "no Qt dependency recorded"; exit 1; }

root=$scratch/root
dpkg -x "$deb" "$root"
for f in usr/bin/orvanta usr/bin/orvanta-cli usr/bin/orvanta-export usr/share/applications/orvanta.desktop \
  usr/share/metainfo/io.github.orvanta.Orvanta.metainfo.xml usr/share/icons/hicolor/scalable/apps/orvanta.svg \
  usr/share/icons/hicolor/48x48/apps/orvanta.png usr/share/man/man1/orvanta-cli.1.gz \
  usr/share/orvanta/Dates/Germany.cdt usr/share/orvanta/Plugins/moon/moon.ovd usr/share/orvanta/Language/German.lng usr/share/orvanta/Help/English/OVAbout.htm; do
  [ -e "$root/$f" ] || { echo "missing in the package: $f"; exit 1; }
done

version=$("$root/usr/bin/orvanta-cli" --version)
echo "$version"
[[ $version == "Orvanta "* ]] || { echo "unexpected version line"; exit 1; }
christmas=$("$root/usr/bin/orvanta-cli" events --sets "$root/usr/share/orvanta/Dates/Germany.cdt" \
  --from 2025-12-25 --to 2025-12-25 --format tsv)
echo "$christmas"
grep -q 'Weihnacht' <<<"$christmas" || { echo "the installed sets give no Christmas"; exit 1; }
# A shipped plug-in loads from its installed place: the full moon of 13 January 2025.
moon=$(TZ=UTC "$root/usr/bin/orvanta-cli" events --plugin "$root/usr/share/orvanta/Plugins/moon/moon.ovd" \
  --from 2025-01-13 --to 2025-01-13 --format tsv)
echo "$moon"
grep -q 'Full moon' <<<"$moon" || { echo "the installed moon plug-in gives no full moon"; exit 1; }
# The formats that paint go from the installed command line to the installed
# orvanta-export beside it: a PDF wall calendar comes out.
wall=$scratch/wall.pdf
"$root/usr/bin/orvanta-cli" export --format pdf --sets "$root/usr/share/orvanta/Dates/Germany.cdt" \
  --from 2025-01-01 --out "$wall"
[[ $(head -c 5 "$wall") == "%PDF-" ]] || { echo "the installed export wrote no PDF"; exit 1; }
echo "the package installs and runs"

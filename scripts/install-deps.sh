#!/usr/bin/env bash
# Installs the Debian 12 packages the build and the tests need, but only those
# that are missing, so a second run costs a few milliseconds.
set -euo pipefail

packages=(
  cmake ninja-build g++ make pkg-config
  qt6-base-dev libxlsxwriter-dev
  # The program icon is drawn as SVG and rendered at build time; the X server is
  # asked whether a compositor draws translucent windows.
  qt6-svg-dev libxcb1-dev
  googletest libgtest-dev libbenchmark-dev
  fonts-dejavu-core xvfb xauth
  # The help pages' link check (scripts/check-help-links.py) and its test.
  python3
  # An exported iCalendar file is parsed by another program's reader in a test.
  python3-icalendar
  # ICU's Umm al-Qura calendar is the reference of the Islamic calendar test.
  libicu-dev
  # Exported spreadsheets are read back by another program's reader in the tests.
  python3-openpyxl
  # The wall calendar PDF is read back as text and rendered to an image in tests.
  poppler-utils
  # The dates list's RTF is converted to text by a word processor in a test.
  libreoffice-writer-nogui
  # The spreadsheet is converted by a spreadsheet program in a test.
  libreoffice-calc-nogui
  # A tray host for the tray tests under Xvfb.
  trayer
  # A screen reader's view in a test: the accessibility bus (AT-SPI) on a private
  # session bus, read with D-Bus from Python.
  at-spi2-core dbus-daemon python3-dbus
  # The desktop entry, the AppStream data and the Debian package are checked:
  # desktop-file-validate, appstreamcli, dpkg-shlibdeps for CPack.
  desktop-file-utils appstream dpkg-dev
  # The format check calls this version by name: another release formats some
  # constructs differently.
  clang-format-14
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
if [ "$(id -u)" -ne 0 ]; then
  SUDO=sudo
else
  SUDO=
fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"

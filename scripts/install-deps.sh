#!/usr/bin/env bash
# Installs the Debian 12 packages that building, playing and testing Zonero need,
# only those that are missing. Uses sudo when not run as root.
set -euo pipefail

packages=(
  build-essential cmake pkg-config libwxgtk3.2-dev libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth xdotool x11-utils imagemagick fonts-dejavu-core fonts-liberation2
  desktop-file-utils appstream shared-mime-info xdg-utils libfile-mimeinfo-perl gettext man-db po4a
)
if [ "${1:-}" = "--with-test-tools" ]; then
  packages+=(clang libclang-rt-14-dev valgrind strace python3 dpkg-dev file lintian openbox
             at-spi2-core python3-pyatspi dbus)
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
if [ "$(id -u)" -ne 0 ]; then
  sudo="sudo"
fi
echo "Installing: ${missing[*]}"
$sudo apt-get update -q
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q --no-install-recommends "${missing[@]}"

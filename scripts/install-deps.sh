#!/usr/bin/env bash
# Installs the Debian 12 packages that building, running and testing need.
# Runs apt-get only when something is missing; needs root (or sudo) for that.
#   --fuzz   also clang and its libFuzzer runtime, for scripts/fuzz.sh
set -euo pipefail
packages=(
  build-essential cmake pkg-config
  qt6-base-dev libgl-dev
  libqt6sql6-sqlite libqt6sql6-psql postgresql
  qt6-l10n-tools qt6-tools-dev
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  libjpeg-dev
  fonts-wine fonts-dejavu-core
  desktop-file-utils appstream
  xvfb dbus at-spi2-core python3-gi gir1.2-atspi-2.0
)
if [[ ${1:-} == --fuzz ]]; then
  packages+=(clang libclang-rt-14-dev)
fi
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
((${#missing[@]})) || exit 0
sudo=""
[[ $(id -u) -eq 0 ]] || sudo=sudo
echo "install-deps: installing ${missing[*]}" >&2
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null

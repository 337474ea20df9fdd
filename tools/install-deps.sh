#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, only those that are missing.
set -euo pipefail
packages=(
  cmake ninja-build g++ pkg-config ccache
  libsdl2-dev libvorbis-dev libsdl2-image-dev libepoxy-dev libpng-dev
  libfreetype-dev libharfbuzz-dev libfribidi-dev libfontconfig-dev libicu-dev
  fonts-noto-core fonts-noto-cjk
  nlohmann-json3-dev libfmt-dev libcli11-dev libcurl4-openssl-dev libssl-dev libcpp-httplib-dev
  libgtest-dev libgmock-dev libbenchmark-dev xvfb xauth libgl1-mesa-dri xdotool imagemagick
  clang-format clang libclang-rt-dev lld
  python3 python3-cairo
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi
echo "Installing: ${missing[*]}"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
$SUDO apt-get update -qq
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"

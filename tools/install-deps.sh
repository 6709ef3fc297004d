#!/usr/bin/env bash
# Installs the Debian packages the build, the game and the tests need, when
# any is missing. Works as root, or through sudo where it exists.
set -euo pipefail

packages=(
  build-essential cmake pkg-config clang libclang-rt-14-dev
  libsdl2-dev libopenal-dev libstb-dev libucl-dev libbz2-dev zlib1g-dev
  libpng-dev libjpeg62-turbo-dev
  libepoxy-dev libgl1-mesa-dri libegl1 libegl-dev libx11-dev
  libfreetype-dev libvorbis-dev fonts-dejavu-core
  libgtest-dev libbenchmark-dev
  xvfb xauth xdotool imagemagick
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
if [ "$(id -u)" -ne 0 ]; then
  command -v sudo >/dev/null || { echo "need root or sudo to install: ${missing[*]}" >&2; exit 1; }
  sudo=sudo
fi
echo "installing: ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"

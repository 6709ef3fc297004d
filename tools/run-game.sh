#!/usr/bin/env bash
# Builds the game (Release), generates the sample game folder when it is
# missing or the generator changed, and starts the game in it.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/tools/install-deps.sh"
build="$root/build/release"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DTAVRIL_TESTS=OFF >/dev/null
cmake --build "$build" -j"$(nproc)"
game="$root/build/game"
if [ -x "$build/tools/contentgen/tavril-contentgen" ]; then
  stamp="$game/.generator"
  if [ ! -f "$stamp" ] || [ "$build/tools/contentgen/tavril-contentgen" -nt "$stamp" ]; then
    rm -rf "$game"
    "$build/tools/contentgen/tavril-contentgen" "$game"
    touch "$stamp"
  fi
fi
mkdir -p "$game"
cd "$game"
exec "$build/tavril"

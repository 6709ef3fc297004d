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
generator="$build/tools/contentgen/tavril-contentgen"
# Without its content the game would start in an empty folder.
if [ ! -x "$generator" ]; then
  echo "run-game.sh: the build made no content generator ($generator); not starting the game" >&2
  exit 1
fi
stamp="$game/.generator"
if [ ! -f "$stamp" ] || [ "$generator" -nt "$stamp" ]; then
  rm -rf "$game"
  "$generator" "$game"
  touch "$stamp"
fi
cd "$game"
exec "$build/tavril"

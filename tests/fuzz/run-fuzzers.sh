#!/usr/bin/env bash
# Runs every fuzz target of a fuzz build for a while, all at once, each from
# its seed corpus. Fails when a target finds a crash (its input is kept in
# <fuzz-build>/fuzz-artifacts) or when there is no target.
#
# usage: run-fuzzers.sh <fuzz-build-dir> [seconds per target, default 20]
set -euo pipefail
[ $# -ge 1 ] || { echo "usage: $0 <fuzz-build-dir> [seconds]" >&2; exit 2; }
build=$(cd "$1" && pwd)
seconds=${2:-20}
here=$(cd "$(dirname "$0")" && pwd)
bin="$build/tests/fuzz"
artifacts="$build/fuzz-artifacts"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$artifacts"

names=()
pids=()
for exe in "$bin"/fuzz_*; do
  [ -f "$exe" ] && [ -x "$exe" ] || continue
  name=${exe##*/fuzz_}
  [ "$name" = make_archive_seeds ] && continue
  corpus="$work/corpus-$name"
  mkdir -p "$corpus"
  seeds=()
  for dir in "$here/seeds/$name" "$bin/seeds/$name"; do
    [ -d "$dir" ] && seeds+=("$dir")
  done
  # New inputs go to the scratch corpus; the seed folders stay as they are.
  "$exe" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="$artifacts/$name-" "$corpus" "${seeds[@]}" >"$work/$name.log" 2>&1 &
  names+=("$name")
  pids+=($!)
done
if [ ${#names[@]} -eq 0 ]; then
  echo "no fuzz targets in $bin" >&2
  exit 1
fi

failed=0
for i in "${!names[@]}"; do
  if wait "${pids[$i]}"; then
    runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$work/${names[$i]}.log" | grep -o '[0-9]*$' || true)
    echo "fuzz ${names[$i]}: ok (${runs:-?} runs in ${seconds}s)"
  else
    echo "fuzz ${names[$i]}: FAILED" >&2
    tail -n 60 "$work/${names[$i]}.log" >&2
    failed=1
  fi
done
exit $failed

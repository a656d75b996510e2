#!/usr/bin/env bash
# Builds the fuzz targets with clang and runs each for a time budget.
#   scripts/fuzz.sh [SECONDS] [TARGET...]
# SECONDS per target (default 60); TARGET one of directory_reader, decoder,
# extraction_run (default all three). FUZZ_JOBS targets run at once (default 1).
# Corpora, crash files and logs go to $FUZZ_WORK_DIR (default /tmp/vorpa-fuzz),
# outside the source tree; the build to $FUZZ_BUILD_DIR (default build-fuzz).
# Seeds: `vorpa-build create` on small trees and streams from `vorpa-build
# encode`, plus archives written value by value by the test fixtures.
set -euo pipefail
cd "$(dirname "$0")/.."
SECONDS_PER_TARGET=${1:-60}
shift || true
TARGETS=("$@")
[ ${#TARGETS[@]} -gt 0 ] || TARGETS=(directory_reader decoder extraction_run)
BUILD_DIR=${FUZZ_BUILD_DIR:-build-fuzz}
WORK=${FUZZ_WORK_DIR:-/tmp/vorpa-fuzz}
JOBS=${FUZZ_JOBS:-1}

bash scripts/setup.sh
CC=clang-14 CXX=clang++-14 cmake -S . -B "$BUILD_DIR" -G Ninja -DVORPA_FUZZ=ON -DVORPA_BUILD_TESTS=OFF \
  -DVORPA_BUILD_BENCH=OFF >/dev/null
cmake --build "$BUILD_DIR" -j 2

make_seeds() {
  local seeds="$WORK/seeds" tree="$WORK/seeds/tree"
  rm -rf "$seeds"
  "$BUILD_DIR/fuzz/vorpa-fuzz-seeds" "$seeds"
  # A minimal stub: the string-1 slot and nothing else.
  printf '<<VORPA-SFX:STRING-1>>000049664\0' >"$seeds/stub"
  mkdir -p "$tree/docs/deep" "$tree/bin"
  printf 'hello\r\n' >"$tree/readme.txt"
  head -c 3000 /dev/zero | tr '\0' 'z' >"$tree/docs/zeds.txt"
  : >"$tree/docs/deep/empty.dat"
  seq 1 2000 >"$tree/bin/numbers"
  local vb="$BUILD_DIR/tools/vorpa-build"
  "$vb" create --stub "$seeds/stub" "$seeds/reader/built-tree" "$tree"
  "$vb" create --stub "$seeds/stub" "$seeds/reader/built-flat" "$tree/."
  for f in built-tree built-flat; do
    for options in '\x0F' '\x1C' '\x2D'; do
      { printf "$options"; cat "$seeds/reader/$f"; } >"$seeds/extraction/$f-${options:2}"
    done
  done
  "$vb" encode "$tree/bin/numbers" "$seeds/decoder/numbers"
  "$vb" encode "$tree/docs/zeds.txt" "$seeds/decoder/zeds"
}

run_target() {
  local name=$1 corpus_seeds max_len=65536
  case $name in
    directory_reader) corpus_seeds=reader ;;
    decoder) corpus_seeds=decoder max_len=4096 ;;
    extraction_run) corpus_seeds=extraction ;;
    *) echo "fuzz: unknown target $name" >&2; return 2 ;;
  esac
  local corpus="$WORK/corpus/$name" artifacts="$WORK/artifacts/$name/" log="$WORK/logs/$name-$(date +%Y%m%d-%H%M%S).log"
  mkdir -p "$corpus" "$artifacts" "$(dirname "$log")" "$WORK/tmp/$name"
  # Temporary drive tables live in memory; they come and go with every input.
  TMPDIR="$WORK/tmp/$name" nice -n 10 "$BUILD_DIR/fuzz/${name}_fuzzer" "$corpus" "$WORK/seeds/$corpus_seeds" \
    -max_total_time="$SECONDS_PER_TARGET" -timeout=10 -rss_limit_mb=2048 -max_len="$max_len" \
    -artifact_prefix="$artifacts" -print_final_stats=1 >"$log" 2>&1 || true
  local runs crashes
  runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$' || echo "?")
  crashes=$(find "$artifacts" -type f | wc -l)
  echo "fuzz: $name: $runs executions in ${SECONDS_PER_TARGET}s, $crashes artifact(s) in $artifacts, log $log"
}

make_seeds
pids=()
for target in "${TARGETS[@]}"; do
  run_target "$target" &
  pids+=($!)
  if [ ${#pids[@]} -ge "$JOBS" ]; then wait "${pids[0]}"; pids=("${pids[@]:1}"); fi
done
for pid in "${pids[@]}"; do wait "$pid"; done
if find "$WORK/artifacts" -type f | grep -q .; then
  echo "fuzz: artifacts found" >&2
  exit 1
fi

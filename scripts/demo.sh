#!/usr/bin/env bash
# Builds everything and runs what exists of the program so far.
# (The stub and its dialog are not there yet: this builds the tools and shows
# the stream commands working on a sample file.)
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/build.sh
BUILD_DIR=${VORPA_BUILD_DIR:-build}
if [ -x "$BUILD_DIR/tools/vorpa-build" ]; then
  sample=README.md
  "$BUILD_DIR/tools/vorpa-build" encode "$sample" "$BUILD_DIR/sample.lzh"
  "$BUILD_DIR/tools/vorpa-build" decode "$BUILD_DIR/sample.lzh" "$BUILD_DIR/sample.out"
  cmp "$sample" "$BUILD_DIR/sample.out"
  echo "demo: $sample -> $(stat -c %s "$BUILD_DIR/sample.lzh") bytes compressed, decoded back identically"
else
  echo "demo: built; no runnable program yet"
fi

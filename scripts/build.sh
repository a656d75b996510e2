#!/usr/bin/env bash
# Configures and builds the project into build/ (or $VORPA_BUILD_DIR).
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=${VORPA_BUILD_DIR:-build}
extra=()
if [ "${CI:-}" = "true" ]; then extra+=(-DVORPA_WERROR=ON); fi
cmake -S . -B "$BUILD_DIR" -G Ninja "${extra[@]}" "$@" >/dev/null
cmake --build "$BUILD_DIR" -j "$(nproc)"

#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test; then builds
# the same tests with AddressSanitizer and UndefinedBehaviorSanitizer into a
# second build dir ($VORPA_ASAN_BUILD_DIR, default build-asan) and runs them
# there too, all but the end-to-end tests (label e2e), which drive the real
# binaries under X in the first run. VORPA_SKIP_ASAN=1 skips the second run.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/build.sh
BUILD_DIR=${VORPA_BUILD_DIR:-build}
ctest --test-dir "$BUILD_DIR" --output-on-failure -j "$(nproc)" --timeout 600

if [ "${VORPA_SKIP_ASAN:-}" = "1" ]; then exit 0; fi
ASAN_DIR=${VORPA_ASAN_BUILD_DIR:-build-asan}
# Warnings are the first build's business: with the sanitizers' instrumentation
# g++ 12 reports false -Wmaybe-uninitialized inside libstdc++'s <regex>.
VORPA_BUILD_DIR="$ASAN_DIR" bash scripts/build.sh -DVORPA_SANITIZE=ON -DVORPA_BUILD_BENCH=OFF -DVORPA_WERROR=OFF
# Windows stay in memory (headless back end).
VORPA_DISPLAY=headless \
  ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:strict_string_checks=1 \
  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir "$ASAN_DIR" --output-on-failure -j "$(nproc)" --timeout 900 -LE e2e

#!/usr/bin/env bash
# Installs what is missing, then builds and tests the project in four legs,
# each in a build dir of its own, and prints the time each one took:
#   release  the normal build (build/, or $VORPA_BUILD_DIR): every test
#   debug    unoptimised (build-debug): every test again, where the linker
#            keeps what the optimiser would have dropped; the Debug stub must
#            pack and extract like the other
#   lto      link-time optimised (build-lto): two different definitions of one
#            name anywhere in a program fail the link (-Werror=odr); every
#            test runs on what it links
#   asan     AddressSanitizer and UndefinedBehaviorSanitizer (build-asan): all
#            but the end-to-end tests (label e2e), which drive the real
#            binaries under X in the other legs
# VORPA_LEGS chooses legs ("release debug" runs those two); VORPA_SKIP_ASAN=1,
# the quick run, is the release leg alone. $VORPA_<LEG>_BUILD_DIR moves a
# leg's build dir.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh

if [ "${VORPA_SKIP_ASAN:-}" = "1" ]; then
  LEGS=${VORPA_LEGS:-release}
else
  LEGS=${VORPA_LEGS:-release debug lto asan}
fi
JOBS=$(nproc)

leg_release() {
  bash scripts/build.sh
  ctest --test-dir "${VORPA_BUILD_DIR:-build}" --output-on-failure -j "$JOBS" --timeout 600
}

leg_debug() {
  local dir=${VORPA_DEBUG_BUILD_DIR:-build-debug}
  VORPA_BUILD_DIR="$dir" bash scripts/build.sh -DCMAKE_BUILD_TYPE=Debug -DVORPA_BUILD_BENCH=OFF
  ctest --test-dir "$dir" --output-on-failure -j "$JOBS" --timeout 900
}

leg_lto() {
  local dir=${VORPA_LTO_BUILD_DIR:-build-lto}
  # Only the one-definition checks are errors here: the whole-program view
  # brings up other warnings that the release leg does not see.
  VORPA_BUILD_DIR="$dir" bash scripts/build.sh -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INTERPROCEDURAL_OPTIMIZATION=ON -DVORPA_BUILD_BENCH=OFF -DVORPA_WERROR=OFF \
    "-DCMAKE_CXX_FLAGS=-Wodr -Werror=odr -Werror=lto-type-mismatch"
  ctest --test-dir "$dir" --output-on-failure -j "$JOBS" --timeout 600
}

leg_asan() {
  local dir=${VORPA_ASAN_BUILD_DIR:-build-asan}
  # Warnings are the first build's business: with the sanitizers' instrumentation
  # g++ 12 reports false -Wmaybe-uninitialized inside libstdc++'s <regex>.
  VORPA_BUILD_DIR="$dir" bash scripts/build.sh -DVORPA_SANITIZE=ON -DVORPA_BUILD_BENCH=OFF -DVORPA_WERROR=OFF
  # Windows stay in memory (headless back end).
  VORPA_DISPLAY=headless \
    ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:strict_string_checks=1 \
    UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    ctest --test-dir "$dir" --output-on-failure -j "$JOBS" --timeout 900 -LE e2e
}

for leg in $LEGS; do
  echo "test.sh: leg $leg"
  time "leg_$leg"
done

#!/usr/bin/env bash
# The whole suite again under AddressSanitizer and UndefinedBehaviorSanitizer (build-asan/, or
# $POMBLE_ASAN_BUILD_DIR), then every fuzz target for $POMBLE_FUZZ_SECONDS (20) over its corpus.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${POMBLE_ASAN_BUILD_DIR:-$root/build-asan}
"$root/scripts/build-sanitized.sh" "$build"
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS=suppressions=$root/tests/sanitizers/lsan.supp:print_suppressions=0
cd "$build"
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -LE xserver -j "$(nproc)"
if ctest -N -L xserver | grep -q 'Total Tests: [1-9]'; then
  xvfb-run -a -s '-screen 0 1280x1024x24' ctest --output-on-failure -L xserver
fi
POMBLE_FUZZ_BUILD_DIR=$build POMBLE_FUZZ_REBUILD=0 "$root/scripts/fuzz.sh" "${POMBLE_FUZZ_SECONDS:-20}"

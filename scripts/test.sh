#!/usr/bin/env bash
# Installs what is needed, checks the layout of the C++ files, builds and runs every test:
# widget tests offscreen, tests that need a real X server under xvfb-run.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${POMBLE_BUILD_DIR:-$root/build}
"$root/scripts/install-deps.sh"
"$root/scripts/check-format.sh"
"$root/scripts/build.sh"
cd "$build"
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -LE xserver -j "$(nproc)"
if ctest -N -L xserver | grep -q 'Total Tests: [1-9]'; then
  xvfb-run -a -s '-screen 0 1280x1024x24' ctest --output-on-failure -L xserver
fi
# The same suite under the sanitizers, then the fuzz targets over their corpora.
"$root/scripts/test-sanitized.sh"

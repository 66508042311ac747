#!/usr/bin/env bash
# Configures and builds everything with clang under AddressSanitizer and
# UndefinedBehaviorSanitizer, fuzz targets included, into the folder given (default build-asan/).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build-asan}
# The asset generator runs during the build; Qt's own caches are not leaks of ours.
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0}
CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPOMBLE_FUZZ=ON
cmake --build "$build" --parallel "$(nproc)"

#!/usr/bin/env bash
# Installs what the score server needs, builds only the server into build-server/ (or
# $POMBLE_SERVER_BUILD_DIR) and starts it on 127.0.0.1:8642 with its SQLite file in
# $XDG_DATA_HOME/PombleScoreServer/. Options are passed on, for example
#   ./scripts/serve.sh --listen 0.0.0.0:8080 --db postgresql:///pomble
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${POMBLE_SERVER_BUILD_DIR:-$root/build-server}
"$root/scripts/install-deps.sh" --server
cmake -S "$root" -B "$build" -G Ninja -DPOMBLE_SERVER_ONLY=ON -DCMAKE_BUILD_TYPE=${CMAKE_BUILD_TYPE:-RelWithDebInfo} >/dev/null
cmake --build "$build" --parallel "$(nproc)"
exec "$build/bin/PombleScoreServer" "$@"

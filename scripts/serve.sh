#!/usr/bin/env bash
# Installs what is needed, builds and starts the score server on 127.0.0.1:8642 with its
# SQLite file in $XDG_DATA_HOME/PombleScoreServer/. Options are passed on, for example
#   ./scripts/serve.sh --listen 0.0.0.0:8080 --db postgresql://pomble@dbhost/pomble
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh"
exec "${POMBLE_BUILD_DIR:-$root/build}/bin/PombleScoreServer" "$@"

#!/usr/bin/env bash
# Installs what is needed, builds and starts the game.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh"
exec "${POMBLE_BUILD_DIR:-$root/build}/bin/Pomble"

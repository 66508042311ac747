#!/bin/sh
# The long run of the settling-order test: GAMES random games (5,000 unless given) played
# twice, once asking each request at a random moment of a move's settling and once on a
# rested board; any difference fails, naming the game and its moves.
set -eu
cd "$(dirname "$0")/../.."
games=${1:-5000}
test=build/tests/core/tst_settlingorder
[ -x "$test" ] || { echo "build first: ./scripts/build.sh" >&2; exit 1; }
start=$(date +%s%N)
POMBLE_SETTLING_GAMES=$games "$test" randomGamesEndAlike
echo "$games games in $(( ($(date +%s%N) - start) / 1000000 )) ms"

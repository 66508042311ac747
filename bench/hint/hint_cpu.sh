#!/usr/bin/env bash
# CPU of the game while the pointer rests on a ball (the preview repeats and its group
# shakes), beside the same game at rest with the pointer off the board, in one Xvfb session
# under openbox. Measured from outside: utime + stime of the process from /proc/PID/stat
# over SECONDS each, pointer off the board first, then on a ball.
#
#   bench/hint/hint_cpu.sh [SECONDS] [PROGRAM]
#
# The deal is new each start, so the group under the pointer is chosen by its size
# (POMBLE_HINT_GROUP, 3 unless told): figures of groups of one size compare.
# Screenshots of the board are left in /tmp/pomble-hint-*.png.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${POMBLE_BUILD_DIR:-$root/build}
seconds=${1:-30}
program=${2:-$build/bin/Pomble}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export HOME=$work/home XDG_CONFIG_HOME=$work/home/.config XDG_DATA_HOME=$work/home/.local/share
export XDG_RUNTIME_DIR=$work/run
mkdir -p "$HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
unset QT_QPA_PLATFORM

cat >"$work/session.sh" <<'EOS'
set -euo pipefail
program=$1 seconds=$2 work=$3
openbox >/dev/null 2>&1 &
sleep 0.5
"$program" >/dev/null 2>&1 &
pid=$!
until xdotool search --onlyvisible --name "Super POMBLER" >/dev/null 2>&1; do sleep 0.05; done
sleep 2
# The player window opens on top; Enter in it plays.
xdotool key Return
sleep 1
main=$(xdotool search --onlyvisible --name "Super POMBLER" | head -1)
xdotool windowactivate --sync "$main" 2>/dev/null || true
eval "$(xdotool getwindowgeometry --shell "$main")"
ticks() { awk '{ print $14 + $15 }' /proc/$pid/stat; }
hz=$(getconf CLK_TCK)
measure() { # label
  local t0 c0 c1 t1
  sleep 2
  c0=$(ticks); t0=$(date +%s%N)
  sleep "$seconds"
  c1=$(ticks); t1=$(date +%s%N)
  awk -v l="$1" -v c="$((c1 - c0))" -v hz="$hz" -v ns="$((t1 - t0))" \
    'BEGIN { printf "%-28s cpu %6.2f s over %5.1f s = %5.2f %% of one core\n", l, c / hz, ns / 1e9, 100 * c / hz / (ns / 1e9) }'
}
# Off the board: the top-left corner of the main window, on its frame.
xdotool mousemove $((X + 5)) $((Y + 5))
measure "pointer off the board"
import -window root /tmp/pomble-hint-rest.png
# On a ball of a group of POMBLE_HINT_GROUP balls (3 unless told; the figure grows with the
# group's area): the board is designed at (225, 105) in the window, 18 x 12 cells of 43
# pixels. One pixel below and right of each ball's middle (off its highlight) tells its
# colour; the first cell from the bottom whose group of that colour has that size is taken.
import -window root "$work/dealt.png"
cell=$(convert "$work/dealt.png" -crop 774x516+$((X + 237))+$((Y + 117)) +repage -sample 18x12\! txt:- |
  awk -F'[,: ]+' -v want="${POMBLE_HINT_GROUP:-3}" '
    NR > 1 { k[$1, $2] = $0; sub(/.*#/, "", k[$1, $2]); sub(/ .*/, "", k[$1, $2]) }
    function size(sc, sr,   n, i, d, x, y, nx, ny, p, q, seen) {
      n = 0; q[n++] = sc SUBSEP sr; seen[sc, sr] = 1
      for (i = 0; i < n; ++i) {
        split(q[i], p, SUBSEP); x = p[1] + 0; y = p[2] + 0
        for (d = 0; d < 4; ++d) {
          nx = x + (d == 0) - (d == 1); ny = y + (d == 2) - (d == 3)
          if (((nx, ny) in k) && !((nx, ny) in seen) && k[nx, ny] == k[sc, sr]) { seen[nx, ny] = 1; q[n++] = nx SUBSEP ny }
        }
      }
      return n
    }
    END { for (r = 11; r >= 0; --r) for (c = 0; c < 18; ++c) if (size(c, r) == want) { print c, r; exit } }')
[ -n "$cell" ] || { echo "no group of ${POMBLE_HINT_GROUP:-3} on the dealt board; start again" >&2; kill $pid; exit 1; }
read -r column row <<<"$cell"
xdotool mousemove $((X + 225 + column * 43 + 22)) $((Y + 105 + row * 43 + 22))
echo "pointer on the ball of column $((column + 1)), row $((row + 1)), a group of ${POMBLE_HINT_GROUP:-3}"
sleep 2
import -window root /tmp/pomble-hint-on-ball.png
import -window root "$work/later.png"
changed=$(compare -metric AE "$work/later.png" /tmp/pomble-hint-on-ball.png null: 2>&1 || true)
echo "pixels changed between two screenshots: $changed"
[ "$changed" != 0 ] || echo "no shaking group seen: the figure below is not the preview's" >&2
measure "pointer resting on a ball"
kill $pid
wait $pid 2>/dev/null || true
EOS
xvfb-run -a -s '-screen 0 1280x1024x24' bash "$work/session.sh" "$program" "$seconds" "$work"

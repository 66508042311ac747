#!/usr/bin/env bash
# Makes the screenshots the AppStream metadata names, from the real windows of the built
# programs under Xvfb with a window manager and a fresh home, into packaging/screenshots/.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${POMBLE_BUILD_DIR:-$root/build}
out=${1:-$root/packaging/screenshots}
mkdir -p "$out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export HOME=$work XDG_CONFIG_HOME=$work/.config XDG_DATA_HOME=$work/.local/share
unset QT_QPA_PLATFORM
# The windows in Polish, the game's own language, whatever this shell speaks.
export LC_ALL=pl_PL.UTF-8

cat >"$work/session.sh" <<'EOS'
set -euo pipefail
bin=$1 out=$2
openbox >/dev/null 2>&1 &
sleep 0.5
window() { timeout 20 xdotool search --sync --onlyvisible --name "$1" | head -1; }
click() {
  local x y
  read -r x y < <(xwininfo -id "$1" | awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF} END {print x, y}')
  xdotool mousemove $((x + $2)) $((y + $3)) click 1
  xdotool mousemove 0 0
}
shot() { import -window "$1" "$out/$2"; }

"$bin/Pomble" &
game=$!
players=$(window "Wybierz Gracza")
main=$(window "Super POMBLER")
sleep 1.5
shot "$players" game-players.png
click "$players" 864 584 # "Graj!"
sleep 1
# A few moves, so the board shows a game under way.
for col in 3 9 14; do click "$main" $((232 + (col - 1) * 43 + 20)) $((112 + 11 * 43 + 20)); sleep 0.8; done
sleep 1
shot "$main" game-board.png
click "$main" 104 596 # "Ustawienia"
settings=$(window "Ustawienia")
sleep 1
shot "$settings" game-settings.png
kill $game; wait $game 2>/dev/null || true

"$bin/PombleSkinCreator" &
creator_pid=$!
creator=$(window "Skin Creator")
sleep 0.5
read -r w < <(xwininfo -id "$creator" | awk '/^ *Width/ {print $NF}')
click "$creator" $((w - 170)) 30 # "Dzienna"
sleep 1
shot "$creator" creator.png
kill $creator_pid
EOS
timeout 120 xvfb-run -a -s "-screen 0 1400x1000x24" bash ${POMBLE_TRACE:+-x} "$work/session.sh" "$build/bin" "$out"
ls -l "$out"

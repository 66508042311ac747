#!/usr/bin/env bash
# The player's session of installed_programs.sh, run on its X server.
set -euo pipefail
prefix=$1
work=$2
data=$XDG_DATA_HOME/Pomble

openbox >/dev/null 2>&1 &
wm=$!
pids=()
stop() { kill "${pids[@]}" "$wm" 2>/dev/null || true; }
trap stop EXIT
sleep 0.5

fail() { echo "FAIL: $*" >&2; import -window root "$work/failure.png" 2>/dev/null || true; exit 1; }
window() { timeout 20 xdotool search --sync --onlyvisible --name "$1" | head -1; }
# The window's place and size on the screen as "x y width height" (xwininfo, because
# xdotool's position of a decorated window includes its frame).
place() {
  xwininfo -id "$1" | awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF}
                           /^ *Width/ {w=$NF} /^ *Height/ {h=$NF} END {print x, y, w, h}'
}
# Clicks at x, y inside window $1; a negative x or y counts from the right or bottom edge.
click() {
  local x y w h
  read -r x y w h < <(place "$1")
  local cx=$2 cy=$3
  ((cx < 0)) && cx=$((w + cx))
  ((cy < 0)) && cy=$((h + cy))
  xdotool mousemove $((x + cx)) $((y + cy)) click 1
}
# The colour of the screen at x, y inside window $1, as "#RRGGBB".
colour_at() {
  local x y w h
  read -r x y w h < <(place "$1")
  import -window root -crop 1x1+$((x + $2))+$((y + $3)) -depth 8 txt:- | grep -o '#[0-9A-F]\{6\}' | head -1
}
running() { kill -0 "$1" 2>/dev/null; }
wait_gone() { for _ in $(seq 50); do running "$1" || return 0; sleep 0.2; done; fail "$2 did not close"; }

# The skin creator saves the shipped "Dzienna" twice into the player's folder: as "Moja" and
# under its own name, which then hides the shipped one.
"$prefix/bin/PombleSkinCreator" &
pids+=($!)
creator=$(window "Skin Creator") || fail "no skin creator window"
sleep 0.5
click "$creator" -170 30 # "Dzienna", the first of the list
sleep 0.5
for name in Moja Dzienna; do
  click "$creator" -100 -41 # "Skin Save as:"
  xdotool key ctrl+a type "$name"
  click "$creator" -100 -13 # "Save"
  for _ in $(seq 50); do [ -f "$data/Skins/$name/skin.all" ] && break; sleep 0.1; done
  [ -f "$data/Skins/$name/skin.all" ] || fail "the creator did not save $name into $data/Skins"
  sleep 0.5
  xdotool key Return # the "Saved." message
  sleep 0.3
done
xdotool windowactivate --sync "$creator" key alt+F4
wait_gone "${pids[-1]}" "the skin creator"

# Marks each saved skin, so the screen shows whose copy the game applied.
magenta='#FF00FF'
convert -size 1024x768 xc:magenta "$data/Skins/Dzienna/ImageUBgn.png"
convert -size 1024x768 xc:magenta "$data/Skins/Moja/ImageSBgn.png"

"$prefix/bin/Pomble" &
pids+=($!)
game=${pids[-1]}
players=$(window "Wybierz Gracza") || fail "no player window"
main=$(window "Super POMBLER") || fail "no main window"
sleep 1
# A new player gets the first skin: the player's own "Dzienna", not the shipped one.
[ "$(colour_at "$players" 40 400)" = "$magenta" ] || fail "the player's own Dzienna is not applied"
click "$players" 864 584 # "Graj!"
sleep 0.5
# Plays: clicks along the lowest rows; some clicks hit groups.
for row in 12 11 10; do
  for col in $(seq 1 18); do
    click "$main" $((232 + (col - 1) * 43 + 20)) $((112 + (row - 1) * 43 + 20))
    sleep 0.1
  done
done
sleep 0.5
# The settings list the shipped skins (Dzienna, Nocna, Warsztat), then the player's, each name
# once: the fourth entry is "Moja" only when "Dzienna" shows once.
click "$main" 104 596 # "Ustawienia"
settings=$(window "Ustawienia") || fail "no settings window"
sleep 0.5
click "$settings" 250 223 # the skin list
sleep 0.3
xdotool key Home Down Down Down Return
sleep 1
[ "$(colour_at "$settings" 40 400)" = "$magenta" ] || fail "the skin Moja is not applied"
click "$settings" 985 33 # close the settings
sleep 0.3
click "$main" 984 31 # close the game
wait_gone "$game" "the game"

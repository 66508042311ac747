#!/usr/bin/env bash
# Start-up of the installed game measured from outside, as a player starts it: from exec to
# the main window mapped on an Xvfb screen with a window manager, and the peak resident
# memory 3 s later. Installs the build into a temporary prefix first, unless PROGRAM is given.
#
#   bench/installed/startup.sh [RUNS] [PROGRAM]
#
# The window is polled with `xdotool search --onlyvisible --name` in a loop: the --sync
# option of xdotool sleeps 0.5 s between looks, too coarse for this. Each run starts from the
# same home, made by one run before the measured ones (a player's second start and later).
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${POMBLE_BUILD_DIR:-$root/build}
runs=${1:-10}
program=${2:-}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
if [ -z "$program" ]; then
  cmake --install "$build" --prefix "$work/prefix" >/dev/null
  program=$work/prefix/bin/Pomble
fi
export HOME=$work/home XDG_CONFIG_HOME=$work/home/.config XDG_DATA_HOME=$work/home/.local/share
mkdir -p "$HOME"
unset QT_QPA_PLATFORM

cat >"$work/session.sh" <<'EOS'
set -euo pipefail
program=$1 runs=$2
openbox >/dev/null 2>&1 &
sleep 0.5
one() {
  local t0 t1 pid rss
  t0=$(date +%s%N)
  "$program" >/dev/null 2>&1 &
  pid=$!
  until xdotool search --onlyvisible --name "Super POMBLER" >/dev/null 2>&1; do :; done
  t1=$(date +%s%N)
  sleep 3
  rss=$(awk '/VmHWM/ {print $2}' /proc/$pid/status)
  kill $pid
  wait $pid 2>/dev/null || true
  echo "$(( (t1 - t0) / 1000 )) $rss"
}
one >/dev/null # makes the home
for _ in $(seq "$runs"); do one; done
EOS
xvfb-run -a -s '-screen 0 1280x1024x24' bash "$work/session.sh" "$program" "$runs" >"$work/runs"
summary() { # column, unit divisor, label
  sort -n -k"$1" "$work/runs" | awk -v c="$1" -v d="$2" -v label="$3" '
    { v[NR] = $c / d }
    END { printf "%-18s median %7.1f   min %7.1f   max %7.1f   (%d runs)\n", label, v[int((NR + 1) / 2)], v[1], v[NR], NR }'
}
summary 1 1000 window_mapped_ms
summary 2 1024 peak_rss_mb

#!/usr/bin/env bash
# Installs the build into a temporary prefix made read-only and runs the installed game and
# skin creator from it as a player would, on an X server of its own with a window manager
# and a fresh home: what they write lands in the home, nothing in the prefix.
set -euo pipefail
build=$1
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
cleanup() {
  [ -f "$work/failure.png" ] && cp "$work/failure.png" "$build/installed_programs_failure.png"
  chmod -R u+w "$work" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" >/dev/null
chmod -R a-w "$prefix"
listing() { find "$prefix" -printf '%P %s %m %T@\n' | sort; }
listing >"$work/before"

export HOME=$work/home XDG_CONFIG_HOME=$work/home/.config XDG_DATA_HOME=$work/home/.local/share
mkdir -p "$HOME"
unset QT_QPA_PLATFORM
timeout 120 xvfb-run -a -s '-screen 0 1280x1024x24' bash "$here/installed_session.sh" "$prefix" "$work"

listing >"$work/after"
if ! diff -u "$work/before" "$work/after"; then
  echo "FAIL: the programs changed the installed prefix" >&2
  exit 1
fi
data=$XDG_DATA_HOME/Pomble
for f in "$XDG_CONFIG_HOME/Pomble/registry.reg" "$data/Users/Save1.cls" "$data/Skins/Moja/skin.all" \
         "$data/Skins/Dzienna/skin.all"; do
  [ -f "$f" ] || { echo "FAIL: $f was not written" >&2; exit 1; }
done
grep -q '"Punkty"=dword:' "$XDG_CONFIG_HOME/Pomble/registry.reg" || { echo "FAIL: no score in the registry" >&2; exit 1; }
echo "installed programs: OK"

#!/usr/bin/env bash
# Makes the Debian package, checks it with lintian, unpacks it and starts both programs from
# the unpacked tree with a fresh home.
set -euo pipefail
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

timeout 300 cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1 \
  || { cat "$work/cpack.log"; exit 1; }
deb=$(ls "$work"/out/*.deb)
dpkg-deb -f "$deb" Depends | grep -q 'libqt6widgets6' || { echo "FAIL: no dependencies from the binaries" >&2; exit 1; }
if command -v lintian >/dev/null; then
  timeout 300 lintian --fail-on error "$deb"
fi

dpkg-deb -x "$deb" "$work/root"
for f in usr/share/applications/pl.pomble.Pomble.desktop usr/share/applications/pl.pomble.PombleSkinCreator.desktop \
         usr/share/metainfo/pl.pomble.Pomble.metainfo.xml usr/share/icons/hicolor/16x16/apps/pl.pomble.Pomble.png \
         usr/share/pomble/Skins/Nocna/skin.all usr/share/pomble/Skins/Nocna/ImageBgn@2x.png \
         usr/share/pomble/Skins/Nocna/BtnRestart_GlyphUp@2x.png usr/share/pomble/Skins/Warsztat/skin.all \
         usr/share/pomble/Skins/Warsztat/B8_GlyphDown@2x.png usr/share/pomble/Balls/Marmur.png; do
  [ -f "$work/root/$f" ] || { echo "FAIL: $f is not in the package" >&2; exit 1; }
done

export HOME=$work/home XDG_CONFIG_HOME=$work/home/.config XDG_DATA_HOME=$work/home/.local/share
mkdir -p "$HOME"
unset QT_QPA_PLATFORM
# The menu entries' command lines, run from the unpacked tree.
cat >"$work/start.sh" <<'EOS'
set -euo pipefail
root=$1
for entry in pl.pomble.Pomble:Wybierz\ Gracza pl.pomble.PombleSkinCreator:Skin\ Creator; do
  desktop=$root/usr/share/applications/${entry%%:*}.desktop
  command=$(sed -n 's/^Exec=//p' "$desktop")
  "$root/usr/bin/$command" &
  pid=$!
  if ! timeout 20 xdotool search --sync --onlyvisible --name "${entry#*:}" >/dev/null; then
    echo "FAIL: $command from the package shows no window" >&2
    kill $pid 2>/dev/null || true
    exit 1
  fi
  kill $pid
  wait $pid 2>/dev/null || true
done
EOS
timeout 120 xvfb-run -a -s '-screen 0 1280x1024x24' bash "$work/start.sh" "$work/root"
echo "package: OK"

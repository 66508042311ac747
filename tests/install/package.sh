#!/usr/bin/env bash
# Makes both Debian packages in one CPack run and checks them: lintian finds nothing, every
# library the programs link or open at run time is a dependency, the game's programs start from
# the unpacked tree with a fresh home and their windows match their menu entries, and the
# server's systemd unit verifies and keeps its scores in its state folder.
set -euo pipefail
build=$1
source=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

timeout 300 cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1 \
  || { cat "$work/cpack.log"; exit 1; }
game=$work/out/pomble_3.0_amd64.deb
server=$work/out/pomble-server_3.0_amd64.deb
[ -f "$game" ] && [ -f "$server" ] || fail "expected pomble_3.0_amd64.deb and pomble-server_3.0_amd64.deb, got $(ls "$work/out")"
for deb in "$game" "$server"; do
  [ "$(dpkg-deb -f "$deb" Homepage)" = "https://www.pomble.pl/" ] || fail "$(basename "$deb"): Homepage is not https"
done
if command -v lintian >/dev/null; then
  # Lintian warns that it runs as root; nothing else may be said.
  LC_ALL=C.UTF-8 timeout 300 lintian --fail-on error,warning "$game" "$server" >"$work/lintian.log" 2>&1 \
    || { cat "$work/lintian.log"; fail "lintian failed"; }
  ! grep -v -e 'root privileges' -e setlocale "$work/lintian.log" || fail "lintian has remarks"
fi

# The package a library file comes from, by its soname ("" when none holds it).
owner() {
  local path
  path=$(ldconfig -p | awk -v so="$1" '$1 == so && /x86-64/ { print $NF; exit }')
  [ -n "$path" ] || return 0
  { dpkg-query -S "$path" 2>/dev/null || dpkg-query -S "/usr$path" 2>/dev/null; } | head -n1 | sed 's/[:,].*//'
}
# Fails unless the package of each soname given is among the deb's dependencies.
needs() {
  local deb=$1 depends so pkg
  shift
  depends=$(dpkg-deb -f "$deb" Depends | tr ',|' '\n\n' | sed 's/(.*)//; s/ //g')
  for so in "$@"; do
    pkg=$(owner "$so")
    [ -n "$pkg" ] || fail "no installed package holds $so"
    grep -qx "$pkg" <<<"$depends" || fail "$(basename "$deb") does not depend on $pkg, which holds $so"
  done
}

# What the programs open themselves, read from the code: QLibrary("name", version) and dlopen
# of a literal name give a soname; the sound module is the package's own (its libraries are
# checked with the rest below). A load of any other shape is one this test cannot follow.
opened=()
while IFS= read -r hit; do
  code=${hit#*:*:}
  if [[ $code =~ QLibrary(\ +[A-Za-z_]+)?\ *\(QStringLiteral\(\"([A-Za-z0-9_+-]+)\"\),\ *([0-9]+)\) ]]; then
    opened+=("lib${BASH_REMATCH[2]}.so.${BASH_REMATCH[3]}")
  elif [[ $code =~ dlopen\(\"([^\"]+)\" ]]; then
    opened+=("${BASH_REMATCH[1]}")
  elif [[ $hit == game/presentation/ClipBank.cpp:* && $code == *"QLibrary module(path)"* ]]; then
    :
  else
    fail "cannot tell which library this opens: $hit"
  fi
done < <(cd "$source" && grep -rnE 'QLibrary( +[A-Za-z_]+)? *[({]|dlopen *\(' common game skincreator assets server \
           --include='*.cpp' --include='*.h' | grep -v '#include')
[ ${#opened[@]} -gt 0 ] || fail "found no library opened at run time (the curl client is one)"
needs "$game" "${opened[@]}"

dpkg-deb -x "$game" "$work/root"
dpkg-deb -x "$server" "$work/server"
[ -f "$work/root/usr/lib/pomble/modules/pomble-sound.so" ] || fail "the sound module is not in the package"
# Every library an ELF file of either package links, the sound module's included.
for pair in "$game:$work/root" "$server:$work/server"; do
  deb=${pair%%:*}
  tree=${pair#*:}
  while IFS= read -r elf; do
    mapfile -t linked < <(readelf -d "$elf" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p')
    needs "$deb" "${linked[@]}"
  done < <(find "$tree" -type f -exec sh -c 'file -b "$1" | grep -q "^ELF"' _ {} \; -print)
done

for f in usr/share/applications/pl.pomble.Pomble.desktop usr/share/applications/pl.pomble.PombleSkinCreator.desktop \
         usr/share/metainfo/pl.pomble.Pomble.metainfo.xml usr/share/icons/hicolor/16x16/apps/pl.pomble.Pomble.png \
         usr/share/pomble/Skins/Nocna/skin.all usr/share/pomble/Skins/Nocna/ImageBgn@2x.png \
         usr/share/pomble/Skins/Nocna/BtnRestart_GlyphUp@2x.png usr/share/pomble/Skins/Nocna/ImageBgn.en@2x.png \
         usr/share/pomble/Skins/Dzienna/SkinScreenShot.en.png usr/share/pomble/Skins/Warsztat/skin.all \
         usr/share/pomble/Skins/Warsztat/B8_GlyphDown@2x.png usr/share/pomble/Balls/Marmur.png; do
  [ -f "$work/root/$f" ] || fail "$f is not in the package"
done

# The server's package: program, manual page, unit and its options file (a conffile).
for f in usr/bin/PombleScoreServer usr/share/man/man1/PombleScoreServer.1.gz lib/systemd/system/pomble-server.service \
         etc/default/pomble-server usr/share/doc/pomble-server/copyright; do
  [ -f "$work/server/$f" ] || fail "$f is not in pomble-server"
done
dpkg-deb --ctrl-tarfile "$server" | tar -xO ./conffiles | grep -qx /etc/default/pomble-server \
  || fail "/etc/default/pomble-server is no conffile"
unit=$work/server/lib/systemd/system/pomble-server.service
for line in DynamicUser=yes StateDirectory=pomble-server ProtectSystem=strict NoNewPrivileges=yes Restart=on-failure \
            EnvironmentFile=/etc/default/pomble-server; do
  grep -qx "$line" "$unit" || fail "the unit lacks $line"
done
# systemd-analyze verifies the unit inside the unpacked tree, beside the host's own units.
if command -v systemd-analyze >/dev/null; then
  mkdir -p "$work/sysroot/usr/lib/systemd/system"
  cp -a "$work/server/." "$work/sysroot/"
  cp -an /usr/lib/systemd/system/. "$work/sysroot/usr/lib/systemd/system/"
  cp -a "$unit" "$work/sysroot/usr/lib/systemd/system/"
  systemd-analyze verify --man=no --root="$work/sysroot" pomble-server.service >"$work/verify.log" 2>&1 \
    || { cat "$work/verify.log"; fail "systemd-analyze verify failed"; }
  [ ! -s "$work/verify.log" ] || { cat "$work/verify.log"; fail "systemd-analyze has remarks on the unit"; }
fi
# The options file names the state folder's SQLite file; started with them (the file moved to
# a temporary folder, the port to a free one) the unpacked server serves and says where.
# shellcheck disable=SC1091
opts=$(. "$work/server/etc/default/pomble-server"; echo "$POMBLE_SERVER_OPTS")
[[ " $opts " == *" --db /var/lib/pomble-server/scores.sqlite "* ]] || fail "the options keep no --db in the state folder: $opts"
read -ra args <<<"${opts//\/var\/lib\/pomble-server/$work}"
args=("${args[@]//127.0.0.1:8642/127.0.0.1:0}")
"$work/server/usr/bin/PombleScoreServer" "${args[@]}" >"$work/server.log" 2>&1 &
pid=$!
for _ in $(seq 100); do grep -q 'listening on' "$work/server.log" && break; sleep 0.1; done
# The README's backup of the file while the server runs.
sqlite3 "$work/scores.sqlite" ".backup $work/backup.sqlite" || fail "sqlite3 .backup while the server runs"
kill $pid 2>/dev/null || true
wait $pid 2>/dev/null || true
grep -q "with SQLite file $work/scores.sqlite" "$work/server.log" || { cat "$work/server.log"; fail "the packaged server did not start with its options"; }
[ "$(sqlite3 "$work/backup.sqlite" "PRAGMA integrity_check; SELECT count(*) FROM scores")" = $'ok\n0' ] \
  || fail "the backup is no whole store"

export HOME=$work/home XDG_CONFIG_HOME=$work/home/.config XDG_DATA_HOME=$work/home/.local/share
mkdir -p "$HOME"
unset QT_QPA_PLATFORM
# The menu entries' command lines, run from the unpacked tree; each window's WM_CLASS is the
# entry's StartupWMClass, so a dock puts the window under its entry.
cat >"$work/start.sh" <<'EOS'
set -euo pipefail
root=$1
for entry in pl.pomble.Pomble:Wybierz\ Gracza pl.pomble.PombleSkinCreator:Skin\ Creator; do
  desktop=$root/usr/share/applications/${entry%%:*}.desktop
  command=$(sed -n 's/^Exec=//p' "$desktop")
  wmclass=$(sed -n 's/^StartupWMClass=//p' "$desktop")
  "$root/usr/bin/$command" &
  pid=$!
  if ! window=$(timeout 20 xdotool search --sync --onlyvisible --name "${entry#*:}" | head -n1); then
    echo "FAIL: $command from the package shows no window" >&2
    kill $pid 2>/dev/null || true
    exit 1
  fi
  # WM_CLASS(STRING) = "instance", "class"
  class=$(xprop -id "$window" WM_CLASS | sed -n 's/.*", "\(.*\)"$/\1/p')
  kill $pid
  wait $pid 2>/dev/null || true
  if [ -z "$wmclass" ] || [ "$class" != "$wmclass" ]; then
    echo "FAIL: $command's window has the WM_CLASS \"$class\", its menu entry StartupWMClass=$wmclass" >&2
    exit 1
  fi
done
EOS
timeout 120 xvfb-run -a -s '-screen 0 1280x1024x24' bash "$work/start.sh" "$work/root"
echo "packages: OK"

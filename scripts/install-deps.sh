#!/usr/bin/env bash
# Installs the Debian packages the build, the game and the tests need; with --server only what
# building and running the score server needs (scripts/serve.sh).
set -euo pipefail
# The score server: its libraries, the fonts and flags its page embeds, and Qt Gui for the
# build-time flag generator.
server_pkgs=(cmake ninja-build g++ pkg-config qt6-base-dev libicu-dev
             fonts-liberation fonts-comic-neue famfamfam-flag-png
             libboost-dev libsqlite3-dev libpq-dev libjpeg62-turbo-dev libssl-dev)
pkgs=("${server_pkgs[@]}" qt6-multimedia-dev libcurl4-openssl-dev
      qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools
      xvfb xauth openbox
      postgresql chromium clang libclang-rt-14-dev clang-format
      # making and checking the installed copy and the Debian packages, the server's unit
      dpkg-dev file lintian desktop-file-utils appstream xdotool x11-utils imagemagick systemd
      # the server's operating recipes: nginx in front, the SQLite backup
      nginx openssl curl iproute2 sqlite3)
[ "${1:-}" = "--server" ] && pkgs=("${server_pkgs[@]}")
missing=()
for p in "${pkgs[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
fi

#!/usr/bin/env bash
# Installs the Debian packages the build, the game and the tests need.
set -euo pipefail
pkgs=(cmake ninja-build g++ pkg-config qt6-base-dev qt6-multimedia-dev libcurl4-openssl-dev libicu-dev
      qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools
      fonts-liberation fonts-comic-neue famfamfam-flag-png xvfb xauth openbox
      libboost-dev libsqlite3-dev libpq-dev libjpeg62-turbo-dev
      postgresql chromium clang libclang-rt-14-dev clang-format
      # making and checking the installed copy and the Debian package
      dpkg-dev file lintian desktop-file-utils appstream xdotool x11-utils imagemagick)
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

#!/usr/bin/env bash
# -DPOMBLE_SERVER_ONLY=ON configures the score server and its flag generator alone: no Qt
# module beyond Core and Gui is looked for, no program of the game is a target, and the
# server's Debian packages (install-deps.sh --server) bring no Qt Multimedia, Widgets' tools
# or browser.
set -euo pipefail
source=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

cmake -S "$source" -B "$work" -G Ninja -DPOMBLE_SERVER_ONLY=ON >"$work/configure.log" 2>&1 \
  || { cat "$work/configure.log"; fail "configure"; }
! grep -E '^Qt6(Widgets|Multimedia|Network|Test)_DIR:' "$work/CMakeCache.txt" \
  || fail "the server-only build looks for Qt modules it does not use"
targets=$(ninja -C "$work" -t targets all | sed 's/:.*//')
grep -qx 'bin/PombleScoreServer' <<<"$targets" || fail "PombleScoreServer is no target"
! grep -E '^bin/(Pomble|PombleSkinCreator)$|pomble_asset_generator|^tests/' <<<"$targets" \
  || fail "the server-only build holds targets of the game"
# The server's package list, read from install-deps.sh without running it.
pkgs=$(bash -c "apt-get() { :; }; dpkg-query() { echo 'install ok installed'; }; set -- --server; source '$source/scripts/install-deps.sh'; echo \"\${pkgs[@]}\"")
[ -n "$pkgs" ] || fail "no server package list"
! grep -wE 'qt6-multimedia-dev|chromium|qt6-tools-dev|libcurl4-openssl-dev|postgresql|xvfb' <<<"${pkgs// /$'\n'}" \
  || fail "install-deps.sh --server installs more than the server needs"
echo "server only: OK"

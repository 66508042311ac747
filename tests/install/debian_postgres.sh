#!/usr/bin/env bash
# The README's PostgreSQL recipe on a cluster of the test's own, set up as Debian sets one up:
# local socket only, peer authentication. The server's user and its database are made with
# createuser and createdb, and the server runs as that user with no password anywhere:
#   --db postgresql:///pomble                         peer, the socket from PGHOST
#   --db postgresql://pomble_pw@/scores, --db service=pomble
#                                                    a password from PGPASSFILE
# As root the cluster belongs to "postgres" and the server runs as "nobody".
set -euo pipefail
program=$1
bin=$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -n1)
[ -x "$bin/initdb" ] || { echo "SKIP: PostgreSQL is not installed"; exit 0; }
work=$(mktemp -d)
chmod 755 "$work"
owner=$(id -un)
user=$owner
if [ "$(id -u)" -eq 0 ]; then
  owner=postgres
  user=nobody
  id postgres >/dev/null && id nobody >/dev/null
fi
as() {
  local who=$1
  shift
  if [ "$who" = "$(id -un)" ]; then "$@"; else runuser -u "$who" -- "$@"; fi
}
data=$work/data
sock=$work/sock
stop() {
  [ -f "$data/postmaster.pid" ] && as "$owner" "$bin/pg_ctl" -D "$data" -m immediate -w stop >/dev/null 2>&1
  rm -rf "$work"
}
trap stop EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

mkdir -p "$data" "$sock" "$work/home"
chown "$owner" "$data" "$sock"
chown "$user" "$work/home"
cp "$program" "$work/PombleScoreServer"
chmod 755 "$work/PombleScoreServer"
as "$owner" "$bin/initdb" -D "$data" -E UTF8 --no-locale --no-sync --auth-local=peer --auth-host=reject >"$work/initdb.log" 2>&1 \
  || { cat "$work/initdb.log"; fail "initdb"; }
# Debian's pg_hba.conf: peer on the socket; here also a role that must give a password.
printf 'local all pomble_pw scram-sha-256\nlocal all all peer\n' >"$data/pg_hba.conf"
as "$owner" timeout 60 "$bin/pg_ctl" -D "$data" -l "$sock/log" -w -t 30 \
  -o "-k $sock -c listen_addresses='' -F" start >/dev/null || { cat "$sock/log"; fail "pg_ctl start"; }

# The recipe: a role named after the server's user, owning the database "pomble".
export PGHOST=$sock
as "$owner" env PGHOST="$sock" "$bin/createuser" "$user"
as "$owner" env PGHOST="$sock" "$bin/createdb" -O "$user" pomble
as "$owner" env PGHOST="$sock" "$bin/psql" -q -d pomble -c "CREATE ROLE pomble_pw LOGIN PASSWORD 'Tajne-9'"
as "$owner" env PGHOST="$sock" "$bin/createdb" -O pomble_pw scores

# Runs the server as its user with a clean environment plus the given variables.
serve() {
  local vars=()
  while [ "$1" != -- ]; do vars+=("$1"); shift; done
  shift
  as "$user" env -i PATH=/usr/bin:/bin HOME="$work/home" PGHOST="$sock" "${vars[@]}" \
    timeout 20 "$work/PombleScoreServer" "$@"
}
# Started, it names the store it opened; --list answers from it.
starts() {
  local log=$work/start.log
  serve "$@" --listen 127.0.0.1:0 >"$log" 2>&1 &
  local pid=$!
  for _ in $(seq 100); do grep -q 'listening on' "$log" && break; sleep 0.1; done
  kill $pid 2>/dev/null || true
  wait $pid 2>/dev/null || true
  grep -q 'listening on http://127.0.0.1:[0-9]*/ with PostgreSQL' "$log" || { cat "$log"; return 1; }
}

starts -- --db postgresql:///pomble || fail "peer authentication as $user"
serve -- --db postgres:///pomble --list 0 >/dev/null || fail "--list over postgres:///pomble"

# A password only in a pgpass file or a service file beside it, never on the command line.
pgpass=$work/home/pgpass
echo "*:*:*:pomble_pw:Tajne-9" >"$pgpass"
printf '[pomble]\ndbname=scores\nuser=pomble_pw\n' >"$work/home/services"
chown "$user" "$pgpass" "$work/home/services"
chmod 600 "$pgpass"
starts PGPASSFILE="$pgpass" -- --db postgresql://pomble_pw@/scores || fail "password from PGPASSFILE"
starts PGPASSFILE="$pgpass" PGSERVICEFILE="$work/home/services" -- --db service=pomble || fail "service file"
cp "$pgpass" "$work/home/.pgpass"
chown "$user" "$work/home/.pgpass"
starts -- --db "dbname=scores user=pomble_pw" || fail "password from ~/.pgpass"
rm "$work/home/.pgpass"
if serve -- --db postgresql://pomble_pw@/scores --list 0 >"$work/nopass.log" 2>&1; then
  fail "connected without the password"
fi
grep -q 'postgresql://pomble_pw@/scores' "$work/nopass.log" || { cat "$work/nopass.log"; fail "the error does not name the connection"; }
echo "PostgreSQL as Debian sets it up: OK"

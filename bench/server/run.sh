#!/usr/bin/env bash
# The score server's benchmark, run by hand (needs wrk and nginx: apt-get install wrk nginx).
# With 1,000,000 stored scores per level: fetch rate and p99 beside nginx serving a static
# file of the same size, the fetch p99 while about 400 sends a second arrive, sends per
# second over HTTP and on the store path alone (bench_server_store, no HTTP), and the
# server's memory; on SQLite, then on a PostgreSQL cluster made for the run. Ports
# 18900-18903 of 127.0.0.1.
#
#   bench/server/run.sh [seconds per fetch run, default 10] [seconds per send run, default the same]
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${POMBLE_BUILD_DIR:-$root/build}
server=$build/bin/PombleScoreServer
seed=$build/bench/server/bench_server_seed
here=$root/bench/server
secs=${1:-10}
send_secs=${2:-$secs}
store_bench=$build/bench/server/bench_server_store
work=$(mktemp -d /tmp/pomble-bench.XXXXXX)
chmod 755 "$work"
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  [ -f "$work/nginx/nginx.pid" ] && kill "$(cat "$work/nginx/nginx.pid")" 2>/dev/null || true
  [ -d "$work/pg" ] && as_pg "$pgbin/pg_ctl" -D "$work/pg/data" -m immediate -w stop >/dev/null 2>&1 || true
  rm -rf "$work"
}
trap cleanup EXIT

as_pg() { if [ "$(id -u)" -eq 0 ]; then runuser -u nobody -- "$@"; else "$@"; fi; }

wait_up() { for _ in $(seq 100); do curl -sf "http://127.0.0.1:$1/healthz" >/dev/null && return 0; sleep 0.1; done; return 1; }

# wrk line "Requests/sec" and the 99% latency, as "rate p99".
measure() {
  wrk -t4 -c64 -d"${secs}s" --latency -s "$here/close.lua" "$1" | awk '/Requests\/sec/ {r=$2} / 99% / {p=$2} END {print r, p}'
}

rss() { awk '/VmRSS/ {printf "%.1f MB", $2/1024}' "/proc/$1/status"; }

"$seed" --photo-hex > "$work/photo.hex"

bench_store() { # name, --db value, port
  local name=$1 db=$2 port=$3
  echo "== $name: seeding 1,000,000 scores per level"
  "$seed" "$db" 1000000
  # The default flood limit stays on: each send comes from an address of its own.
  "$server" --listen "127.0.0.1:$port" --db "$db" --threads 16 --trusted-proxy 127.0.0.1 > "$work/$name.out" 2>/dev/null &
  local pid=$!
  pids+=("$pid")
  wait_up "$port"
  local url="http://127.0.0.1:$port/Score/getScorePomble.php?level=0&m=1A2B3C4D"
  curl -s "$url" > "$work/nginx/root/reply.txt"
  echo "reply: $(wc -c < "$work/nginx/root/reply.txt") bytes; server memory after start: $(rss "$pid")"
  echo "fetch, PombleScoreServer (req/s, p99): $(measure "$url")"
  echo "fetch, nginx static file (req/s, p99): $(measure "http://127.0.0.1:18903/reply.txt")"
  echo "server memory after the fetches: $(rss "$pid")"
  echo "fetch while about 400 sends a second arrive:"
  POMBLE_PHOTO_HEX="$work/photo.hex" POMBLE_SENDS_PER_SECOND=400 POMBLE_CONNECTIONS=16 wrk -t2 -c16 -d"$((secs + 2))s" -s "$here/send.lua" \
    "http://127.0.0.1:$port/" > "$work/paced.out" &
  local paced=$!
  sleep 1
  echo "  fetch (req/s, p99): $(measure "$url")"
  wait "$paced"
  echo "  $(grep accepted "$work/paced.out")"
  echo "sends for ${send_secs} s, in five parts so a fall as the tables grow shows:"
  for part in 1 2 3 4 5; do
    echo "  part $part: $(POMBLE_PHOTO_HEX="$work/photo.hex" wrk -t4 -c32 -d"$((send_secs / 5))s" --latency \
      -s "$here/send.lua" "http://127.0.0.1:$port/" | awk '/accepted/ {a=$0} / 99% / {p=$2} END {print a ", p99 " p}')"
  done
  echo "server memory at the end: $(rss "$pid"); peak: $(awk '/VmHWM/ {printf "%.1f MB", $2/1024}' "/proc/$pid/status")"
  kill "$pid"
  wait "$pid" 2>/dev/null || true
  if [ -x "$store_bench" ]; then
    echo "store path alone, 16 threads sending and 2 fetching, for ${send_secs} s:"
    "$store_bench" "$db" "$send_secs" 16 2
  fi
}

mkdir -p "$work/nginx/root"
cat > "$work/nginx/nginx.conf" <<CONF
worker_processes auto;
pid $work/nginx/nginx.pid;
error_log $work/nginx/error.log;
events { worker_connections 4096; }
http { access_log off; server { listen 127.0.0.1:18903; root $work/nginx/root; } }
CONF
nginx -c "$work/nginx/nginx.conf" -p "$work/nginx"

bench_store SQLite "$work/scores.sqlite" 18900

pgbin=$(ls -d /usr/lib/postgresql/*/bin | sort -V | tail -1)
mkdir -p "$work/pg/data" "$work/pg/socket"
[ "$(id -u)" -eq 0 ] && chown -R nobody "$work/pg"
as_pg "$pgbin/initdb" -D "$work/pg/data" -A trust -U pomble -E UTF8 --no-locale >/dev/null
as_pg "$pgbin/pg_ctl" -D "$work/pg/data" -l "$work/pg/socket/log" -w \
  -o "-k $work/pg/socket -c listen_addresses='' -c shared_buffers=256MB -c max_connections=200" start >/dev/null
bench_store PostgreSQL "postgresql:///postgres?host=$work/pg/socket&user=pomble" 18901

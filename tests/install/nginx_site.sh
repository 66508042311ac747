#!/usr/bin/env bash
# The sample nginx site of pomble-server, as shipped but for its names: nginx accepts it, a
# request over TLS reaches the score server, plain HTTP is sent to https, and the connection to
# the server stays open for the next request (keepalive upstream).
set -euo pipefail
program=$1
site=$2
command -v nginx >/dev/null && command -v openssl >/dev/null || { echo "SKIP: nginx or openssl is missing"; exit 0; }
work=$(mktemp -d)
chmod 755 "$work"
pids=()
cleanup() {
  [ -f "$work/nginx.pid" ] && kill "$(cat "$work/nginx.pid")" 2>/dev/null
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; [ -f "$work/error.log" ] && cat "$work/error.log" >&2; exit 1; }

"$program" --listen 127.0.0.1:0 --db "$work/scores.sqlite" --trusted-proxy 127.0.0.1 >"$work/server.out" 2>"$work/server.err" &
pids+=($!)
for _ in $(seq 100); do grep -q 'listening on' "$work/server.out" && break; sleep 0.1; done
port=$(sed -n 's|.*listening on http://127.0.0.1:\([0-9]*\)/.*|\1|p' "$work/server.out")
[ -n "$port" ] || fail "the server did not start"

# Two free ports for nginx, which cannot be given port 0.
read -r http https < <(python3 -c 'import socket
s=[socket.socket() for _ in range(2)]
[x.bind(("127.0.0.1",0)) for x in s]
print(*[x.getsockname()[1] for x in s])')
openssl req -x509 -newkey rsa:2048 -nodes -days 1 -subj /CN=scores.example.org \
  -keyout "$work/key.pem" -out "$work/cert.pem" >/dev/null 2>&1
sed -e "s|server 127.0.0.1:8642;|server 127.0.0.1:$port;|" \
    -e "s|listen 80;|listen 127.0.0.1:$http;|" -e "s|listen 443 ssl http2;|listen 127.0.0.1:$https ssl http2;|" \
    -e '/listen \[::\]/d' \
    -e "s|/etc/letsencrypt/live/scores.example.org/fullchain.pem|$work/cert.pem|" \
    -e "s|/etc/letsencrypt/live/scores.example.org/privkey.pem|$work/key.pem|" "$site" >"$work/site.conf"
grep -q "127.0.0.1:$port" "$work/site.conf" && grep -q "$work/key.pem" "$work/site.conf" || fail "the site's shape changed"
user=""
[ "$(id -u)" -eq 0 ] && user="user nobody nogroup;"
cat >"$work/nginx.conf" <<EOC
$user
daemon on;
pid $work/nginx.pid;
error_log $work/error.log;
events {}
http {
  access_log off;
  client_body_temp_path $work/body;
  proxy_temp_path $work/proxy;
  fastcgi_temp_path $work/fastcgi;
  uwsgi_temp_path $work/uwsgi;
  scgi_temp_path $work/scgi;
  include $work/site.conf;
}
EOC
nginx -t -q -p "$work" -c "$work/nginx.conf" 2>"$work/t.log" || { cat "$work/t.log"; fail "nginx -t refuses the site"; }
nginx -p "$work" -c "$work/nginx.conf" 2>"$work/start.log" || { cat "$work/start.log"; fail "nginx did not start"; }

base="https://scores.example.org:$https"
resolve=(--resolve "scores.example.org:$https:127.0.0.1" --resolve "scores.example.org:$http:127.0.0.1")
for _ in 1 2 3; do
  [ "$(curl -sS -k --max-time 10 "${resolve[@]}" "$base/healthz")" = ok ] || fail "/healthz over TLS"
done
curl -sS -k --max-time 10 "${resolve[@]}" "$base/Score/toplistPomble.php?country=pl&level=1" | grep -qi '<html' \
  || fail "the top-list page over TLS"
location=$(curl -sS -o /dev/null -w '%{redirect_url}' --max-time 10 "${resolve[@]}" "http://scores.example.org:$http/healthz")
[ "$location" = "https://scores.example.org/healthz" ] || fail "plain HTTP goes to $location"
# nginx keeps its connection to the server for the next request.
open=$(ss -Htn state established "( dport = :$port )" | wc -l)
[ "$open" -ge 1 ] || fail "no connection to the server kept open after the requests"
echo "nginx site: OK"

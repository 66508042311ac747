#!/usr/bin/env python3
# Holds N idle connections to 127.0.0.1:PORT, 50 from each of 127.0.0.2, 127.0.0.3, ... (a
# server allows a client address only so many), optionally after one request on each; prints
# "ready N" and waits for a line on standard input before it lets them go.
import socket
import sys

port, count, ask = int(sys.argv[1]), int(sys.argv[2]), len(sys.argv) > 3 and sys.argv[3] == "ask"
held = []
for i in range(count):
    n = 2 + i // 50
    s = socket.socket()
    s.bind(("127.0.%d.%d" % (n // 254, 1 + n % 254), 0))
    s.connect(("127.0.0.1", port))
    held.append(s)
answered = 0
if ask:
    for s in held:
        s.sendall(b"GET /healthz HTTP/1.1\r\nHost: x\r\n\r\n")
    for s in held:
        s.settimeout(10)
        if s.recv(4096).startswith(b"HTTP/1.1 200"):
            answered += 1
print("ready %d answered %d" % (len(held), answered), flush=True)
sys.stdin.readline()

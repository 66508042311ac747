-- wrk script: a new connection for every request, as the game's HTTP/1.0 client makes them.
wrk.headers["Connection"] = "close"

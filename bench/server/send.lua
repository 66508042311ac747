-- wrk script: every request sends one new, valid 7-colour record from its own computer and
-- its own address (the server trusts 127.0.0.1 as a proxy and reads X-Forwarded-For), over a
-- new connection, as the game does. POMBLE_PHOTO_HEX names a file with the photo;
-- POMBLE_SENDS_PER_SECOND, when set, paces the sends of all POMBLE_CONNECTIONS (wrk's -c)
-- connections to about that rate.
local photo = io.open(os.getenv("POMBLE_PHOTO_HEX")):read("*l")
local rate = tonumber(os.getenv("POMBLE_SENDS_PER_SECOND") or "")
local connections = tonumber(os.getenv("POMBLE_CONNECTIONS") or "1")
local threads = {}
local next_id = 0
local run = os.time() % 16777216 -- every run sends records of its own, never a repeat

function setup(thread)
  thread:set("run", run)
  thread:set("tid", next_id)
  next_id = next_id + 1
  table.insert(threads, thread)
end

function init(args)
  if rate then
    pause = connections / rate * 1000
  end
  counter = 0
  accepted = 0
  refused = 0
end

function request()
  counter = counter + 1
  local score = (counter * 7919 + tid * 104729) % 10000000
  local a = bit.bnot(bit.lshift(score, 4))
  local b = bit.bnot(score * 8)
  local record = score .. "|0|3.0|Poland|pl|Bench " .. run .. "-" .. tid .. "-" .. counter .. "|1990|" .. a .. "|" .. b .. "||" .. photo
  local body = "WWWScore7=" .. record .. "&mac=" .. string.format("%06X%02X%08X", run, tid, counter)
  -- A block of addresses per thread, each run starting elsewhere in it, so no address sends
  -- twice within the flood limit's minute, however many runs follow each other.
  local n = tid * 4194304 + (run * 40009 + counter) % 4194304
  local address = string.format("10.%d.%d.%d", n / 65536 % 256, n / 256 % 256, n % 256)
  return wrk.format("POST", "/Score/setScorePomble.php",
    {["Content-Type"] = "application/x-www-form-urlencoded", ["Connection"] = "close",
     ["X-Forwarded-For"] = address}, body)
end

function delay()
  return pause or 0
end

function response(status, headers, body)
  if status == 200 and body:find("Wyniki zapisane", 1, true) then
    accepted = accepted + 1
  else
    refused = refused + 1
  end
end

function done(summary, latency, requests)
  local ok, bad = 0, 0
  for _, t in ipairs(threads) do
    ok = ok + t:get("accepted")
    bad = bad + t:get("refused")
  end
  local seconds = summary.duration / 1e6
  io.write(string.format("accepted %d records (%.0f/s), refused %d\n", ok, ok / seconds, bad))
end

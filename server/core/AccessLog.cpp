#include "AccessLog.h"

#include "Text.h"

#include <unistd.h>

namespace pomble::server {

namespace {

// A request line is the client's text: quotes, backslashes and controls are written as \xHH
// so no request can forge a second log line.
void appendQuoted(std::string &out, const std::string &text)
{
    static const char hex[] = "0123456789abcdef";
    for (const char c : text) {
        const auto b = static_cast<unsigned char>(c);
        if (b < 0x20 || b == 0x7F || c == '"' || c == '\\') {
            out += "\\x";
            out += hex[b >> 4];
            out += hex[b & 15];
        } else {
            out += c;
        }
    }
}

} // namespace

std::string accessLogLine(const std::string &client, long long when, const std::string &method,
                          const std::string &target, const std::string &version, int status,
                          std::size_t bytes)
{
    const std::string date = utcText(when, "[%d/%b/%Y:%H:%M:%S +0000]");
    std::string line;
    line.reserve(96 + target.size());
    appendQuoted(line, client);
    line += " - - ";
    line += date;
    line += " \"";
    appendQuoted(line, method);
    line += ' ';
    appendQuoted(line, target);
    line += ' ';
    appendQuoted(line, version);
    line += "\" ";
    line += std::to_string(status);
    line += ' ';
    line += bytes ? std::to_string(bytes) : std::string("-");
    line += '\n';
    return line;
}

void writeLogLine(const std::string &line)
{
    // One write per line: lines from several threads never interleave.
    std::size_t done = 0;
    while (done < line.size()) {
        const ssize_t n = ::write(2, line.data() + done, line.size() - done);
        if (n <= 0)
            return;
        done += std::size_t(n);
    }
}

void logStoreError(const std::string &what)
{
    writeLogLine("PombleScoreServer: store error: " + what + "\n");
}

} // namespace pomble::server

#include "ReplayReply.h"

#include "GameProof.h"
#include "ProofBoard.h"

#include <cstdio>

namespace pomble::server {

namespace {

void appendJsonString(std::string &out, const std::string &utf8)
{
    out += '"';
    for (const char c : utf8) {
        const auto b = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (b < 0x20 || c == '<' || c == '>' || c == '&') {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\u%04x", b);
            out += escape;
        } else {
            out += c;
        }
    }
    out += '"';
}

std::string boardText(const ProofBoard &board, int columns, int rows)
{
    std::string out;
    out.reserve(std::size_t(columns * rows));
    for (int r = 1; r <= rows; ++r)
        for (int c = 1; c <= columns; ++c)
            out += char('0' + board.kindAt(c, r));
    return out;
}

} // namespace

std::optional<std::string> replayJson(const StoredProof &stored)
{
    static constexpr int colours[3] = {7, 5, 3};
    const auto proof = ParseProofText(stored.proof);
    if (!proof || proof->levelIndex != stored.level)
        return std::nullopt;
    ProofBoard board(proof->seed, colours[proof->levelIndex], proof->columns, proof->rows);
    std::string presses, scores, boards;
    boards += '"' + boardText(board, proof->columns, proof->rows) + '"';
    for (const ProofPress &p : proof->presses) {
        if (board.press(p.column, p.row) == 0)
            return std::nullopt;
        if (!presses.empty()) {
            presses += ',';
            scores += ',';
        }
        presses += '[' + std::to_string(p.column) + ',' + std::to_string(p.row) + ']';
        scores += std::to_string(board.score());
        boards += ",\"" + boardText(board, proof->columns, proof->rows) + '"';
    }
    std::string out = "{\"level\":" + std::to_string(proof->levelIndex) +
                      ",\"colours\":" + std::to_string(colours[proof->levelIndex]) +
                      ",\"columns\":" + std::to_string(proof->columns) +
                      ",\"rows\":" + std::to_string(proof->rows) + ",\"name\":";
    appendJsonString(out, stored.name);
    out += ",\"score\":" + std::to_string(stored.score) + ",\"presses\":[" + presses + "],\"scores\":[" +
           scores + "],\"boards\":[" + boards + "]}\n";
    return out;
}

} // namespace pomble::server

#include "SavedGame.h"

#include <cstring>
#include <stdexcept>
#include <utility>

namespace pomble {

namespace {

constexpr int MoveBytes = 4;
constexpr std::size_t TagSize = sizeof(SavedGameScoreTag);

const char *const Damaged = "Plik zapisu gry jest uszkodzony: ";

std::size_t baseSize(int undoMark)
{
    return SavedGameHeaderSize + std::size_t(SavedGameEntrySize) * std::size_t(undoMark + 1);
}

// "1 bajt", "2 bajty", "5 bajtów", "22 bajty".
std::string byteCount(std::size_t n)
{
    const std::size_t tens = n % 100, ones = n % 10;
    const char *word = n == 1                                                 ? " bajt"
                       : (ones >= 2 && ones <= 4 && (tens < 12 || tens > 14)) ? " bajty"
                                                                              : " bajtów";
    return std::to_string(n) + word;
}

// The reason a header is refused, or empty.
std::string headerProblem(int level, int top, int mark, int columns, int rows)
{
    auto n = [](int v) { return std::to_string(v); };
    if (level < 0 || level > 2)
        return "nieznany poziom gry " + n(level) + " (dozwolone 0–2).";
    if (mark > SavedGameMaxUndoMark)
        return "za długa historia ruchów (ostatnia pozycja " + n(mark) + ", dozwolone najwyżej " +
               n(SavedGameMaxUndoMark) + ").";
    if (top < 0 || top > mark)
        return "bieżąca pozycja " + n(top) + " leży poza historią ruchów (0–" + n(mark) + ").";
    if (columns < 3 || columns > GridColumns)
        return "liczba kolumn " + n(columns) + " poza zakresem 3–" + n(GridColumns) + ".";
    if (rows < 3 || rows > GridRows)
        return "liczba wierszy " + n(rows) + " poza zakresem 3–" + n(GridRows) + ".";
    return {};
}

// The codes the game itself puts on a board: empty, the seven balls, the bomb, a line
// cell, and a ball or the bomb with the X mark.
bool knownCode(std::uint8_t code)
{
    return code <= KindBomb || code == KindLine || (code > KindXMark && code <= KindXMark + KindBomb);
}

// The reason a history entry's board is refused, or empty.
std::string boardProblem(const TUndoEntry &e, int t)
{
    for (std::size_t i = 0; i < e.BoardCodes.size(); ++i)
        if (!knownCode(e.BoardCodes[i]))
            return "nieznany kod pola " + std::to_string(e.BoardCodes[i]) + " (pole " +
                   std::to_string(i + 1) + " pozycji " + std::to_string(t) + ").";
    return {};
}

void putScore(std::vector<std::uint8_t> &out, std::int32_t score)
{
    const auto u = static_cast<std::uint32_t>(score);
    for (int shift = 0; shift < 32; shift += 8)
        out.push_back(static_cast<std::uint8_t>(u >> shift));
}

std::int32_t getScore(const std::uint8_t *p)
{
    const std::uint32_t u = std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 |
                            std::uint32_t(p[3]) << 24;
    return static_cast<std::int32_t>(u);
}

SavedGameResult refuse(const std::string &reason)
{
    SavedGameResult r;
    r.error = Damaged + reason;
    return r;
}

} // namespace

std::size_t savedGameSize(int undoMark)
{
    return baseSize(undoMark) + TagSize + 4 * std::size_t(undoMark + 1);
}

std::vector<std::uint8_t> encodeSavedGame(const SavedGameData &game)
{
    std::string problem =
        headerProblem(game.LevelIndex, game.UndoTop, game.UndoMark, game.ColumnCount, game.RowCount);
    if (problem.empty() && game.entries.size() < std::size_t(game.UndoMark) + 1)
        problem = "brakuje pozycji historii ruchów.";
    for (int t = 0; problem.empty() && t <= game.UndoMark; ++t)
        problem = boardProblem(game.entries[std::size_t(t)], t);
    if (!problem.empty())
        throw std::invalid_argument("Nie można zapisać gry: " + problem);

    const int count = game.UndoMark + 1;
    std::vector<std::uint8_t> out;
    out.reserve(savedGameSize(game.UndoMark));
    for (int v : {game.LevelIndex, game.UndoTop, game.UndoMark, game.ColumnCount, game.RowCount})
        out.push_back(static_cast<std::uint8_t>(v));
    for (int t = 0; t < count; ++t) {
        const TUndoEntry &e = game.entries[std::size_t(t)];
        out.push_back(static_cast<std::uint8_t>(e.Score));
        for (int i = 0; i < MoveBytes; ++i)
            out.push_back(std::size_t(i) < e.Move.size() ? static_cast<std::uint8_t>(e.Move[std::size_t(i)])
                                                         : 0);
        out.insert(out.end(), e.BoardCodes.begin(), e.BoardCodes.end());
    }
    out.insert(out.end(), std::begin(SavedGameScoreTag), std::end(SavedGameScoreTag));
    for (int t = 0; t < count; ++t)
        putScore(out, game.entries[std::size_t(t)].Score);
    return out;
}

SavedGameResult decodeSavedGame(const std::vector<std::uint8_t> &bytes)
{
    if (bytes.size() < std::size_t(SavedGameHeaderSize))
        return refuse("plik ma " + byteCount(bytes.size()) + ", mniej niż nagłówek.");

    SavedGameData game;
    game.LevelIndex = bytes[0];
    game.UndoTop = bytes[1];
    game.UndoMark = bytes[2];
    game.ColumnCount = bytes[3];
    game.RowCount = bytes[4];
    const std::string problem =
        headerProblem(game.LevelIndex, game.UndoTop, game.UndoMark, game.ColumnCount, game.RowCount);
    if (!problem.empty())
        return refuse(problem);

    const std::size_t plain = baseSize(game.UndoMark);
    const std::size_t full = savedGameSize(game.UndoMark);
    if (bytes.size() != plain && bytes.size() != full)
        return refuse("plik ma " + byteCount(bytes.size()) + ", a powinien mieć " + byteCount(plain) +
                      " albo " + byteCount(full) + ".");
    const bool trailer = bytes.size() == full;
    if (trailer && std::memcmp(bytes.data() + plain, SavedGameScoreTag, TagSize) != 0)
        return refuse("nieznane zakończenie pliku.");

    const int count = game.UndoMark + 1;
    game.entries.resize(std::size_t(count));
    const std::uint8_t *p = bytes.data() + SavedGameHeaderSize;
    const std::uint8_t *scores = bytes.data() + plain + TagSize;
    for (int t = 0; t < count; ++t, p += SavedGameEntrySize) {
        TUndoEntry &e = game.entries[std::size_t(t)];
        e.Score = p[0];
        if (trailer) {
            const std::int32_t score = getScore(scores + 4 * t);
            // The byte in the entry is the same score cut to 8 bits; disagreement means the
            // file was changed by something that knew only one of the two.
            if (static_cast<std::uint8_t>(score) != p[0])
                return refuse("wynik pozycji " + std::to_string(t) + " nie zgadza się z zakończeniem pliku.");
            e.Score = score;
        }
        int length = MoveBytes;
        while (length > 0 && p[length] == 0)
            --length;
        e.Move.assign(reinterpret_cast<const char *>(p + 1), std::size_t(length));
        std::memcpy(e.BoardCodes.data(), p + 1 + MoveBytes, e.BoardCodes.size());
        const std::string bad = boardProblem(e, t);
        if (!bad.empty())
            return refuse(bad);
    }

    SavedGameResult r;
    r.ok = true;
    r.data = std::move(game);
    return r;
}

} // namespace pomble

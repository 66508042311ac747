#include "SavedGame.h"

#include <cstring>
#include <string>
#include <utility>

namespace pomble {

namespace {

constexpr int MoveBytes = 4;
constexpr std::size_t TagSize = sizeof(SavedGameScoreTag);

using Code = SavedGameProblemCode;

SavedGameProblem problem(Code code, long long a = 0, long long b = 0, long long c = 0)
{
    return SavedGameProblem{code, {a, b, c}};
}

std::size_t baseSize(int undoMark)
{
    return SavedGameHeaderSize + std::size_t(SavedGameEntrySize) * std::size_t(undoMark + 1);
}

// Why a header is refused, or none.
SavedGameProblem headerProblem(int level, int top, int mark, int columns, int rows)
{
    if (level < 0 || level > 2)
        return problem(Code::UnknownLevel, level);
    if (mark > SavedGameMaxUndoMark)
        return problem(Code::HistoryTooLong, mark, SavedGameMaxUndoMark);
    if (top < 0 || top > mark)
        return problem(Code::PositionOutsideHistory, top, mark);
    if (columns < 3 || columns > GridColumns)
        return problem(Code::ColumnsOutOfRange, columns, GridColumns);
    if (rows < 3 || rows > GridRows)
        return problem(Code::RowsOutOfRange, rows, GridRows);
    return {};
}

// The codes the game itself puts on a board: empty, the seven balls, the bomb, a line
// cell, and a ball or the bomb with the X mark.
bool knownCode(std::uint8_t code)
{
    return code <= KindBomb || code == KindLine || (code > KindXMark && code <= KindXMark + KindBomb);
}

// Why a history entry's board is refused, or none.
SavedGameProblem boardProblem(const TUndoEntry &e, int t)
{
    for (std::size_t i = 0; i < e.BoardCodes.size(); ++i)
        if (!knownCode(e.BoardCodes[i]))
            return problem(Code::UnknownCellCode, e.BoardCodes[i], (long long)(i + 1), t);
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

SavedGameResult refuse(const SavedGameProblem &why)
{
    SavedGameResult r;
    r.problem = why;
    return r;
}

} // namespace

SavedGameError::SavedGameError(const SavedGameProblem &why)
    : std::invalid_argument("saved game refused (problem " + std::to_string(int(why.code)) + ")"),
      problem(why)
{
}

std::size_t savedGameSize(int undoMark)
{
    return baseSize(undoMark) + TagSize + 4 * std::size_t(undoMark + 1);
}

std::vector<std::uint8_t> encodeSavedGame(const SavedGameData &game)
{
    SavedGameProblem why =
        headerProblem(game.LevelIndex, game.UndoTop, game.UndoMark, game.ColumnCount, game.RowCount);
    if (!why && game.entries.size() < std::size_t(game.UndoMark) + 1)
        why = problem(Code::MissingPositions, (long long)game.entries.size(), game.UndoMark + 1);
    for (int t = 0; !why && t <= game.UndoMark; ++t)
        why = boardProblem(game.entries[std::size_t(t)], t);
    if (why)
        throw SavedGameError(why);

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
        return refuse(problem(Code::ShorterThanHeader, (long long)bytes.size()));

    SavedGameData game;
    game.LevelIndex = bytes[0];
    game.UndoTop = bytes[1];
    game.UndoMark = bytes[2];
    game.ColumnCount = bytes[3];
    game.RowCount = bytes[4];
    if (const SavedGameProblem why =
            headerProblem(game.LevelIndex, game.UndoTop, game.UndoMark, game.ColumnCount, game.RowCount))
        return refuse(why);

    const std::size_t plain = baseSize(game.UndoMark);
    const std::size_t full = savedGameSize(game.UndoMark);
    if (bytes.size() != plain && bytes.size() != full)
        return refuse(problem(Code::WrongSize, (long long)bytes.size(), (long long)plain, (long long)full));
    const bool trailer = bytes.size() == full;
    if (trailer && std::memcmp(bytes.data() + plain, SavedGameScoreTag, TagSize) != 0)
        return refuse(problem(Code::UnknownEnding));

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
                return refuse(problem(Code::ScoreDisagrees, t));
            e.Score = score;
        }
        int length = MoveBytes;
        while (length > 0 && p[length] == 0)
            --length;
        e.Move.assign(reinterpret_cast<const char *>(p + 1), std::size_t(length));
        std::memcpy(e.BoardCodes.data(), p + 1 + MoveBytes, e.BoardCodes.size());
        if (const SavedGameProblem bad = boardProblem(e, t))
            return refuse(bad);
    }

    SavedGameResult r;
    r.ok = true;
    r.data = std::move(game);
    return r;
}

} // namespace pomble

// A saved game's bytes: what loads must save again, and what is saved must load to the same
// game and the same bytes.

#include "FuzzSupport.h"
#include "SavedGame.h"

#include <stdexcept>

namespace pomble {

namespace {

bool sameGame(const pomble::SavedGameData &a, const pomble::SavedGameData &b)
{
    if (a.LevelIndex != b.LevelIndex || a.UndoTop != b.UndoTop || a.UndoMark != b.UndoMark ||
        a.ColumnCount != b.ColumnCount || a.RowCount != b.RowCount)
        return false;
    for (int i = 0; i <= a.UndoMark; ++i) {
        const auto &x = a.entries.at(i);
        const auto &y = b.entries.at(i);
        if (x.Score != y.Score || x.Move != y.Move || x.BoardCodes != y.BoardCodes)
            return false;
    }
    return true;
}

} // namespace

} // namespace pomble

using namespace pomble;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::vector<std::uint8_t> input(data, data + size);
    const auto loaded = pomble::decodeSavedGame(input);
    if (!loaded.ok) {
        fuzz::require(bool(loaded.problem), "a refused file names its reason");
        return 0;
    }
    fuzz::require(loaded.data.UndoTop <= loaded.data.UndoMark, "UndoTop within the history");
    fuzz::require(loaded.data.UndoMark <= pomble::SavedGameMaxUndoMark, "UndoMark within its bound");
    fuzz::require(static_cast<int>(loaded.data.entries.size()) > loaded.data.UndoMark, "every entry present");

    std::vector<std::uint8_t> saved;
    try {
        saved = pomble::encodeSavedGame(loaded.data);
    } catch (const std::invalid_argument &) {
        fuzz::fail("a file that loads can be saved");
    }
    fuzz::require(saved.size() == pomble::savedGameSize(loaded.data.UndoMark), "saved size");
    const auto again = pomble::decodeSavedGame(saved);
    fuzz::require(again.ok, "a saved game loads");
    fuzz::require(sameGame(loaded.data, again.data), "a saved game loads as the same game");
    fuzz::require(pomble::encodeSavedGame(again.data) == saved, "saving is stable");
    if (size == saved.size())
        fuzz::require(saved == input, "a file in the current form saves back byte for byte");
    return 0;
}

#pragma once
// Each player's saved game in the data folder, "Users/Save<slot>.cls": written whole, read
// back with a damaged file kept aside and the player told, a missing one a fresh start.

#include <QString>

namespace pomble {

class Game;

class SavedGameFiles {
public:
    explicit SavedGameFiles(QString dataFolder = {}) : dataFolder_(std::move(dataFolder)) {}

    QString fileName(int slot) const;
    // Throws with the message for the player when the file cannot be written.
    void save(pomble::Game &game, int slot) const;
    // Throws when the file is there but cannot be read.
    void load(pomble::Game &game, int slot) const;

private:
    QString dataFolder_;
};

} // namespace pomble

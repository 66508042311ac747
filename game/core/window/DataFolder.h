#pragma once

#include <QString>

namespace pomble {

// The folder that holds "Users/" (saved games and player photos): the player's own folder of
// FoldersOf, "$XDG_DATA_HOME/Pomble/" or the program's own folder. Ends in "/".
// The "Users" sub-folder is created when missing, so that saving never fails for want of it.
QString DataFolder();

} // namespace pomble

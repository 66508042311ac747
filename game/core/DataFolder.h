#pragma once

#include <QString>

// The folder that holds "Users/" (saved games and player photos): the user's data folder
// followed by "Pomble/" when that folder exists, else the program's own folder. Ends in "/".
// The "Users" sub-folder is created when missing, so that saving never fails for want of it.
QString DataFolder();

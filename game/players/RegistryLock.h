#pragma once

#include <QString>
#include <memory>

class QLockFile;

namespace pomble {

// Takes the lock file that every writer of the registry file holds while it reads, changes
// and replaces the file (the same lock file and contents as QLockFile, so older copies of
// the game take part). A lock whose owner is gone is taken over at once: a lock file that is
// empty or unreadable (its owner died between creating and filling it) or one naming a
// process of this machine that no longer runs. A lock held by a live copy is waited for;
// throws RegistryError when it is not released within a minute.
std::unique_ptr<QLockFile> LockRegistryFile(const QString &lockPath);

// True when the lock file exists and its owner is gone, as above.
bool RegistryLockAbandoned(const QString &lockPath);

} // namespace pomble

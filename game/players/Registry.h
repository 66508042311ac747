#pragma once

#include "RegistryError.h"

#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <memory>

class QLockFile;

namespace pomble {

// The current user's registry: the main key "\Software\Pomble\" and the player keys
// "\Software\Pomble\1" .. "\Software\Pomble\5", with text, 32-bit integer and boolean values.
//
// On Linux all keys live in one file, $XDG_CONFIG_HOME/Pomble/registry.reg (see
// RegistryFormat.h for its text). Every write takes the file's lock, reads the file afresh,
// lays this run's changes over it and replaces it in one rename, so two copies of the game
// never leave a half-written file and never undo each other's changes to other values.
// Update() widens that to a read-modify-write. A lock left by a killed copy is taken over at
// once, and the temporary file of a killed write is removed by the next write.
//
// A file that cannot be parsed is renamed aside ("registry.reg.damaged-<time>", never
// deleted) and the registry starts empty; TakeDamagedNotice() tells the caller once.
//
// A value of another kind than its reader expects (a text where a number belongs) reads as
// absent and is overwritten by the next write of it; TakeWrongKindNotice() names each such
// value once.
//
// Like the Windows registry object it has one current key: OpenKey() selects it, the value
// operations work on it. Writes are collected and reach the file at CloseKey() (or at
// destruction).
class Registry {
public:
    static const QString MainKey;            // "\Software\Pomble\"
    static QString PlayerKey(int slot);      // "\Software\Pomble\" + slot
    static const QString DefaultScoreServer; // "http://127.0.0.1:8642"
    static QString DefaultFilePath();        // <GenericConfigLocation>/Pomble/registry.reg

    explicit Registry(const QString &filePath = DefaultFilePath());
    ~Registry();
    Registry(const Registry &) = delete;
    Registry &operator=(const Registry &) = delete;

    // Key paths starting with '\' are absolute, others relative to the current key.
    // Without canCreate a missing key is not opened and false is returned.
    bool OpenKey(const QString &key, bool canCreate);
    // Writes what was changed to the file; throws RegistryError when it cannot be written.
    // No key is open afterwards.
    void CloseKey();
    bool KeyExists(const QString &key) const;
    QString CurrentPath() const; // "\Software\Pomble\1"; empty while no key is open

    // Of any kind.
    bool ValueExists(const QString &name) const;
    // Exists and is a text / an integer or boolean; a value of another kind is noted.
    bool HasString(const QString &name) const;
    bool HasInteger(const QString &name) const;
    // A missing text, or a value of another kind, reads as "".
    QString ReadString(const QString &name) const;
    // Missing values and texts throw; a boolean reads as 0 or 1.
    qint32 ReadInteger(const QString &name) const;
    // Integer or boolean; true when not 0. Missing values throw.
    bool ReadBool(const QString &name) const;
    void WriteString(const QString &name, const QString &value);
    void WriteInteger(const QString &name, qint32 value);
    void WriteBool(const QString &name, bool value);
    bool DeleteValue(const QString &name);

    // "ScoreServer" of the main key, DefaultScoreServer when absent or empty.
    // Leaves the current key as it was.
    QString ScoreServer() const;

    // Runs `change` on the stored file as it is now, read afresh under the file's lock, and
    // writes what it changed before the lock is released: no other copy of the game can
    // write between its reads and its writes. Nested calls join the outer one.
    void Update(const std::function<void()> &change);

    // The values found of the wrong kind since the last call ("\Software\Pomble\1\P3"),
    // each at most once per run.
    QStringList TakeWrongKindNotice();

    // True exactly once after a damaged file was moved aside.
    bool TakeDamagedNotice();
    QString DamagedFilePath() const { return m_damagedPath; }
    QString FilePath() const { return m_filePath; }

private:
    static QString groupOf(const QString &absoluteKey);
    QString resolve(const QString &key) const;
    QString valueKey(const QString &name) const;
    void requireOpenKey() const;
    void noteWrongKind(const QString &name) const;
    QVariant value(const QString &name) const;
    // With the lock held: the file's values; a damaged file is moved aside and reads as empty.
    QMap<QString, QVariant> readFileLocked();
    // The changes not yet written, laid over values read from the file.
    void applyChanges(QMap<QString, QVariant> &values) const;
    void writeFileLocked(const QMap<QString, QVariant> &values);
    QString writtenFile() const;
    void removeKilledWritesLocked() const;
    void lock();
    void unlock();
    void sync();

    QString m_filePath;
    QMap<QString, QVariant> m_values;  // "Software/Pomble/1/N0" -> QString, int or bool
    QMap<QString, QVariant> m_changes; // not yet written; an invalid QVariant deletes
    std::unique_ptr<QLockFile> m_lock;
    int m_lockDepth = 0;
    int m_updateDepth = 0; // inside Update(): CloseKey() leaves the write to its end
    QString m_current;     // absolute, "\Software\Pomble\1" form, no trailing '\'
    bool m_open = false;
    mutable QStringList m_wrongKind;
    mutable QSet<QString> m_wrongKindSeen;
    QSet<QString> m_createdKeys; // keys created empty in this run (the file keeps no empty keys)
    bool m_damagedNotice = false;
    QString m_damagedPath;
};

} // namespace pomble

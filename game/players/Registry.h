#pragma once

#include "RegistryError.h"

#include <QSet>
#include <QString>
#include <memory>

class QSettings;

// The current user's registry: the main key "\Software\Pomble\" and the player keys
// "\Software\Pomble\1" .. "\Software\Pomble\5", with text, 32-bit integer and boolean values.
//
// On Linux all keys live in one file, $XDG_CONFIG_HOME/Pomble/registry.reg (see
// RegistryFormat.h for its text). QSettings writes it through a lock file and a save file
// that replaces the old file in one rename, and merges changes of other processes, so two
// copies of the game never leave a half-written or mixed-up file.
//
// A file that cannot be parsed is renamed aside ("registry.reg.damaged-<time>", never
// deleted) and the registry starts empty; TakeDamagedNotice() tells the caller once.
//
// Like the Windows registry object it has one current key: OpenKey() selects it, the value
// operations work on it. Writes are collected and reach the file at CloseKey() (or when the
// event loop gets to QSettings' own update, or at destruction).
class Registry
{
public:
    static const QString MainKey;               // "\Software\Pomble\"
    static QString PlayerKey(int slot);         // "\Software\Pomble\" + slot
    static const QString DefaultScoreServer;    // "http://127.0.0.1:8642"
    static QString DefaultFilePath();           // <GenericConfigLocation>/Pomble/registry.reg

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
    QString CurrentPath() const;   // "\Software\Pomble\1"; empty while no key is open

    bool ValueExists(const QString &name) const;
    // A missing text reads as "". Reading a value of another kind throws.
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

    // True exactly once after a damaged file was moved aside.
    bool TakeDamagedNotice();
    QString DamagedFilePath() const { return m_damagedPath; }
    QString FilePath() const { return m_filePath; }

private:
    static QString groupOf(const QString &absoluteKey);
    QString resolve(const QString &key) const;
    QString valueKey(const QString &name) const;
    void requireOpenKey() const;
    void moveAsideIfDamaged();
    void sync();

    QString m_filePath;
    std::unique_ptr<QSettings> m_settings;
    QString m_current;          // absolute, "\Software\Pomble\1" form, no trailing '\'
    bool m_open = false;
    bool m_dirty = false;       // written since the last sync
    QSet<QString> m_createdKeys; // keys created empty in this run (QSettings keeps no empty groups)
    bool m_damagedNotice = false;
    QString m_damagedPath;
};

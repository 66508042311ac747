#include "Registry.h"

#include "DamagedFile.h"
#include "RegistryFormat.h"
#include "RegistryLock.h"
#include "WholeFileWrite.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QStandardPaths>

namespace pomble {

const QString Registry::MainKey = QStringLiteral("\\Software\\Pomble\\");
const QString Registry::DefaultScoreServer = QStringLiteral("http://127.0.0.1:8642");

namespace {

// Throws when the file exists but cannot be read: writing over it would lose its values.
QByteArray readWhole(const QString &path, bool *exists)
{
    QFile file(path);
    *exists = file.exists();
    if (!*exists)
        return {};
    if (!file.open(QIODevice::ReadOnly))
        throw RegistryError(QCoreApplication::translate("Registry", "Nie można odczytać rejestru %1: %2")
                                .arg(path, file.errorString()));
    return file.readAll();
}

} // namespace

QString Registry::PlayerKey(int slot) { return MainKey + QString::number(slot); }

QString Registry::DefaultFilePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/Pomble/registry.reg");
}

Registry::Registry(const QString &filePath) : m_filePath(filePath)
{
    QDir().mkpath(QFileInfo(m_filePath).absolutePath());
    // Files are replaced whole, so reading needs no lock; a damaged one is judged again
    // under the lock before it is moved aside.
    bool exists = false;
    QByteArray text;
    try {
        text = readWhole(m_filePath, &exists);
    } catch (const RegistryError &) {
        // The game runs without its settings; every write reports the file instead of
        // replacing it.
        return;
    }
    if (!exists || RegistryFormat::parse(text, &m_values))
        return;
    lock();
    try {
        m_values = readFileLocked();
    } catch (...) {
        unlock();
        throw;
    }
    unlock();
}

Registry::~Registry()
{
    try {
        if (!m_changes.isEmpty())
            sync();
    } catch (const RegistryError &) {
        // Nothing to report to at destruction; the file keeps its last good state.
    }
}

void Registry::lock()
{
    if (m_lockDepth++ == 0) {
        try {
            m_lock = LockRegistryFile(m_filePath + QStringLiteral(".lock"));
        } catch (...) {
            m_lockDepth = 0;
            throw;
        }
    }
}

void Registry::unlock()
{
    if (--m_lockDepth == 0)
        m_lock.reset();
}

QMap<QString, QVariant> Registry::readFileLocked()
{
    bool exists = false;
    const QByteArray text = readWhole(m_filePath, &exists);
    QMap<QString, QVariant> values;
    if (!exists || RegistryFormat::parse(text, &values))
        return values;
    const QString target = MoveDamagedFileAside(m_filePath);
    if (target.isEmpty())
        throw RegistryError(
            QCoreApplication::translate("Registry", "Nie można odłożyć uszkodzonego pliku rejestru %1")
                .arg(m_filePath));
    m_damagedPath = target;
    m_damagedNotice = true;
    return {};
}

QString Registry::writtenFile() const
{
    // A link in place of the file (settings kept elsewhere) is written through, as it always was.
    const QFileInfo info(m_filePath);
    return info.isSymLink() ? info.symLinkTarget() : m_filePath;
}

void Registry::removeKilledWritesLocked() const
{
    // Under the lock nobody else is writing: a temporary file found now was left by a
    // killed write.
    const QFileInfo targetInfo(writtenFile());
    QDir dir = targetInfo.absoluteDir();
    const QString stray = targetInfo.fileName() + WholeFileWrite::TemporaryMark + QLatin1Char('*');
    for (const QString &name : dir.entryList({stray}, QDir::Files | QDir::Hidden | QDir::System))
        dir.remove(name);
}

void Registry::writeFileLocked(const QMap<QString, QVariant> &values)
{
    const QString target = writtenFile();
    removeKilledWritesLocked();
    bool ok = false;
    const QByteArray text = RegistryFormat::serialise(values, &ok);
    QString why = QCoreApplication::translate("Registry", "niepoprawna wartość");
    if (!ok || !WholeFileWrite::write(target, text, &why))
        throw RegistryError(QCoreApplication::translate("Registry", "Nie można zapisać rejestru %1: %2")
                                .arg(m_filePath, why));
}

void Registry::applyChanges(QMap<QString, QVariant> &values) const
{
    for (auto it = m_changes.constBegin(); it != m_changes.constEnd(); ++it) {
        if (it.value().isValid())
            values.insert(it.key(), it.value());
        else
            values.remove(it.key());
    }
}

namespace {

// Of the same kind, too: an integer 1 is not the boolean true.
bool sameValues(const QMap<QString, QVariant> &a, const QMap<QString, QVariant> &b)
{
    if (a.size() != b.size())
        return false;
    for (auto i = a.constBegin(), j = b.constBegin(); i != a.constEnd(); ++i, ++j) {
        if (i.key() != j.key() || i.value().typeId() != j.value().typeId() || i.value() != j.value())
            return false;
    }
    return true;
}

} // namespace

void Registry::sync()
{
    if (m_changes.isEmpty())
        return;
    lock();
    try {
        QMap<QString, QVariant> stored = readFileLocked();
        const QMap<QString, QVariant> before = stored;
        applyChanges(stored);
        // Values written as they already are (the player names at every start) leave the file
        // as it is: no write, no wait for the disk.
        if (!sameValues(stored, before))
            writeFileLocked(stored);
        else
            removeKilledWritesLocked();
        m_values = stored;
        m_changes.clear();
    } catch (...) {
        unlock();
        throw;
    }
    unlock();
}

void Registry::Update(const std::function<void()> &change)
{
    lock();
    try {
        if (m_lockDepth == 1) {
            m_values = readFileLocked();
            applyChanges(m_values);
        }
        ++m_updateDepth;
        change();
        --m_updateDepth;
        if (m_updateDepth == 0)
            sync();
    } catch (...) {
        m_updateDepth = 0;
        unlock();
        throw;
    }
    unlock();
}

bool Registry::TakeDamagedNotice()
{
    const bool notice = m_damagedNotice;
    m_damagedNotice = false;
    return notice;
}

QStringList Registry::TakeWrongKindNotice()
{
    QStringList names;
    names.swap(m_wrongKind);
    return names;
}

QString Registry::groupOf(const QString &absoluteKey)
{
    QString g = absoluteKey;
    g.replace(QLatin1Char('\\'), QLatin1Char('/'));
    while (g.startsWith(QLatin1Char('/')))
        g.remove(0, 1);
    while (g.endsWith(QLatin1Char('/')))
        g.chop(1);
    return g;
}

QString Registry::resolve(const QString &key) const
{
    QString path = key.startsWith(QLatin1Char('\\')) ? key : m_current + QLatin1Char('\\') + key;
    QStringList parts;
    for (const QString &p : path.split(QLatin1Char('\\'), Qt::SkipEmptyParts)) {
        if (p.contains(QLatin1Char('/')))
            throw RegistryError(QStringLiteral("Niepoprawny klucz rejestru: %1").arg(key));
        parts << p;
    }
    return parts.isEmpty() ? QString() : QLatin1Char('\\') + parts.join(QLatin1Char('\\'));
}

bool Registry::KeyExists(const QString &key) const
{
    const QString path = resolve(key);
    if (path.isEmpty())
        return true;
    if (m_createdKeys.contains(path))
        return true;
    const QString prefix = groupOf(path) + QLatin1Char('/');
    const auto it = m_values.lowerBound(prefix);
    return it != m_values.constEnd() && it.key().startsWith(prefix);
}

bool Registry::OpenKey(const QString &key, bool canCreate)
{
    const QString path = resolve(key);
    if (path.isEmpty())
        return false;
    if (!KeyExists(path)) {
        if (!canCreate)
            return false;
        m_createdKeys.insert(path);
    }
    m_current = path;
    m_open = true;
    return true;
}

void Registry::CloseKey()
{
    m_open = false;
    m_current.clear();
    if (m_updateDepth == 0)
        sync();
}

QString Registry::CurrentPath() const { return m_open ? m_current : QString(); }

void Registry::requireOpenKey() const
{
    if (!m_open)
        throw RegistryError(QCoreApplication::translate("Registry", "Żaden klucz rejestru nie jest otwarty"));
}

QString Registry::valueKey(const QString &name) const
{
    requireOpenKey();
    if (name.isEmpty() || name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')))
        throw RegistryError(
            QCoreApplication::translate("Registry", "Niepoprawna nazwa wartości rejestru: %1").arg(name));
    return groupOf(m_current) + QLatin1Char('/') + name;
}

QVariant Registry::value(const QString &name) const { return m_values.value(valueKey(name)); }

void Registry::noteWrongKind(const QString &name) const
{
    const QString path = m_current + QLatin1Char('\\') + name;
    if (!m_wrongKindSeen.contains(path)) {
        m_wrongKindSeen.insert(path);
        m_wrongKind << path;
    }
}

bool Registry::ValueExists(const QString &name) const { return m_values.contains(valueKey(name)); }

bool Registry::HasString(const QString &name) const
{
    const QVariant v = value(name);
    if (v.isValid() && v.typeId() != QMetaType::QString)
        noteWrongKind(name);
    return v.typeId() == QMetaType::QString;
}

bool Registry::HasInteger(const QString &name) const
{
    const QVariant v = value(name);
    const bool number = v.typeId() == QMetaType::Int || v.typeId() == QMetaType::Bool;
    if (v.isValid() && !number)
        noteWrongKind(name);
    return number;
}

QString Registry::ReadString(const QString &name) const
{
    return HasString(name) ? value(name).toString() : QString();
}

qint32 Registry::ReadInteger(const QString &name) const
{
    if (!HasInteger(name))
        throw RegistryError(QCoreApplication::translate("Registry", "Brak wartości rejestru %1").arg(name));
    const QVariant v = value(name);
    return v.typeId() == QMetaType::Bool ? (v.toBool() ? 1 : 0) : v.toInt();
}

bool Registry::ReadBool(const QString &name) const { return ReadInteger(name) != 0; }

void Registry::WriteString(const QString &name, const QString &value)
{
    const QString key = valueKey(name);
    m_values.insert(key, value);
    m_changes.insert(key, value);
}

void Registry::WriteInteger(const QString &name, qint32 value)
{
    const QString key = valueKey(name);
    m_values.insert(key, int(value));
    m_changes.insert(key, int(value));
}

void Registry::WriteBool(const QString &name, bool value)
{
    const QString key = valueKey(name);
    m_values.insert(key, value);
    m_changes.insert(key, value);
}

bool Registry::DeleteValue(const QString &name)
{
    const QString key = valueKey(name);
    if (!m_values.contains(key))
        return false;
    m_values.remove(key);
    m_changes.insert(key, QVariant());
    return true;
}

QString Registry::ScoreServer() const
{
    const QVariant v = m_values.value(groupOf(MainKey) + QStringLiteral("/ScoreServer"));
    if (v.typeId() != QMetaType::QString || v.toString().isEmpty())
        return DefaultScoreServer;
    return v.toString();
}

} // namespace pomble

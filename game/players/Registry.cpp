#include "Registry.h"

#include "RegistryFormat.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSettings>
#include <QStandardPaths>

const QString Registry::MainKey = QStringLiteral("\\Software\\Pomble\\");
const QString Registry::DefaultScoreServer = QStringLiteral("http://127.0.0.1:8642");

QString Registry::PlayerKey(int slot)
{
    return MainKey + QString::number(slot);
}

QString Registry::DefaultFilePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
        + QStringLiteral("/Pomble/registry.reg");
}

Registry::Registry(const QString &filePath)
    : m_filePath(filePath)
{
    QDir().mkpath(QFileInfo(m_filePath).absolutePath());
    moveAsideIfDamaged();
    m_settings = std::make_unique<QSettings>(m_filePath, RegistryFormat::format());
    // Damaged between our check and QSettings' read: move it aside and read again.
    if (m_settings->status() == QSettings::FormatError) {
        m_settings.reset();
        moveAsideIfDamaged();
        m_settings = std::make_unique<QSettings>(m_filePath, RegistryFormat::format());
    }
}

Registry::~Registry()
{
    try {
        if (m_dirty)
            sync();
    } catch (const RegistryError &) {
        // Nothing to report to at destruction; the file keeps its last good state.
    }
}

void Registry::moveAsideIfDamaged()
{
    // Same lock file as QSettings, so no writer replaces the file while we judge it.
    QLockFile lock(m_filePath + QStringLiteral(".lock"));
    if (!lock.lock())
        return;
    QFile file(m_filePath);
    if (!file.exists() || !file.open(QIODevice::ReadOnly))
        return;
    const QByteArray text = file.readAll();
    file.close();
    if (RegistryFormat::parse(text, nullptr))
        return;
    const QString base = m_filePath + QStringLiteral(".damaged-")
        + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString target = base;
    for (int n = 2; QFileInfo::exists(target); ++n)
        target = base + QLatin1Char('-') + QString::number(n);
    if (!QFile::rename(m_filePath, target))
        throw RegistryError(QCoreApplication::translate("Registry", "Nie można odłożyć uszkodzonego pliku rejestru %1").arg(m_filePath));
    m_damagedPath = target;
    m_damagedNotice = true;
}

void Registry::sync()
{
    if (!m_settings)
        return;
    moveAsideIfDamaged();
    m_settings->sync();
    m_dirty = false;
    if (m_settings->status() == QSettings::AccessError)
        throw RegistryError(QCoreApplication::translate("Registry", "Nie można zapisać rejestru %1").arg(m_filePath));
}

bool Registry::TakeDamagedNotice()
{
    const bool notice = m_damagedNotice;
    m_damagedNotice = false;
    return notice;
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
    m_settings->beginGroup(groupOf(path));
    const bool exists = !m_settings->allKeys().isEmpty();
    m_settings->endGroup();
    return exists;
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
    if (m_dirty)
        if (m_dirty)
            sync();
}

QString Registry::CurrentPath() const
{
    return m_open ? m_current : QString();
}

void Registry::requireOpenKey() const
{
    if (!m_open)
        throw RegistryError(QCoreApplication::translate("Registry", "Żaden klucz rejestru nie jest otwarty"));
}

QString Registry::valueKey(const QString &name) const
{
    requireOpenKey();
    if (name.isEmpty() || name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')))
        throw RegistryError(QCoreApplication::translate("Registry", "Niepoprawna nazwa wartości rejestru: %1").arg(name));
    return groupOf(m_current) + QLatin1Char('/') + name;
}

bool Registry::ValueExists(const QString &name) const
{
    return m_settings->contains(valueKey(name));
}

QString Registry::ReadString(const QString &name) const
{
    const QVariant v = m_settings->value(valueKey(name));
    if (!v.isValid())
        return QString();
    if (v.typeId() != QMetaType::QString)
        throw RegistryError(QCoreApplication::translate("Registry", "Wartość rejestru %1 nie jest tekstem").arg(name));
    return v.toString();
}

qint32 Registry::ReadInteger(const QString &name) const
{
    const QVariant v = m_settings->value(valueKey(name));
    if (v.typeId() == QMetaType::Int)
        return v.toInt();
    if (v.typeId() == QMetaType::Bool)
        return v.toBool() ? 1 : 0;
    if (!v.isValid())
        throw RegistryError(QCoreApplication::translate("Registry", "Brak wartości rejestru %1").arg(name));
    throw RegistryError(QCoreApplication::translate("Registry", "Wartość rejestru %1 nie jest liczbą").arg(name));
}

bool Registry::ReadBool(const QString &name) const
{
    return ReadInteger(name) != 0;
}

void Registry::WriteString(const QString &name, const QString &value)
{
    m_settings->setValue(valueKey(name), value);
    m_dirty = true;
}

void Registry::WriteInteger(const QString &name, qint32 value)
{
    m_settings->setValue(valueKey(name), int(value));
    m_dirty = true;
}

void Registry::WriteBool(const QString &name, bool value)
{
    m_settings->setValue(valueKey(name), value);
    m_dirty = true;
}

bool Registry::DeleteValue(const QString &name)
{
    const QString key = valueKey(name);
    if (!m_settings->contains(key))
        return false;
    m_settings->remove(key);
    m_dirty = true;
    return true;
}

QString Registry::ScoreServer() const
{
    const QVariant v = m_settings->value(groupOf(MainKey) + QStringLiteral("/ScoreServer"));
    if (v.typeId() != QMetaType::QString || v.toString().isEmpty())
        return DefaultScoreServer;
    return v.toString();
}

#include "RegistryLock.h"

#include "RegistryError.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSysInfo>
#include <cerrno>
#include <signal.h>

namespace pomble {

namespace {

// A live owner fills the lock file right after creating it; one that stays empty longer
// than this was left by a process killed in between.
constexpr qint64 FillTimeMs = 500;
constexpr int GiveUpMs = 60000;

bool processGone(qint64 pid) { return ::kill(pid_t(pid), 0) == -1 && errno == ESRCH; }

} // namespace

bool RegistryLockAbandoned(const QString &lockPath)
{
    const QFileInfo info(lockPath);
    if (!info.exists() && !info.isSymLink())
        return false;
    QFile file(lockPath);
    if (!file.open(QIODevice::ReadOnly))
        return true;
    const QList<QByteArray> lines = file.read(4096).split('\n');
    bool ok = false;
    const qint64 pid = lines.value(0).trimmed().toLongLong(&ok);
    if (!ok || pid <= 0) {
        const qint64 age = info.lastModified().msecsTo(QDateTime::currentDateTime());
        return age > FillTimeMs || age < -FillTimeMs;
    }
    // A process id means something only on the machine that wrote it.
    const QByteArray host = lines.value(2).trimmed();
    if (!host.isEmpty() && host != QSysInfo::machineHostName().toUtf8())
        return false;
    return processGone(pid);
}

std::unique_ptr<QLockFile> LockRegistryFile(const QString &lockPath)
{
    auto lock = std::make_unique<QLockFile>(lockPath);
    QElapsedTimer waited;
    waited.start();
    for (;;) {
        if (lock->tryLock(20))
            return lock;
        if (lock->error() != QLockFile::LockFailedError || waited.elapsed() > GiveUpMs)
            break;
        if (RegistryLockAbandoned(lockPath)) {
            // The same guard QLockFile uses, so two copies never remove a lock taken anew.
            QLockFile removing(lockPath + QStringLiteral(".rmlock"));
            if (removing.tryLock(0) && RegistryLockAbandoned(lockPath))
                QFile::remove(lockPath);
        }
    }
    throw RegistryError(
        QStringLiteral("Plik rejestru jest zablokowany przez inny program: %1").arg(lockPath));
}

} // namespace pomble

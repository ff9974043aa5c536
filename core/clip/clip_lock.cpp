#include "core/clip/clip_lock.h"

#include <algorithm>

#include <QDateTime>
#include <QFileInfo>
#include <QSysInfo>
#include <QThread>

namespace {

// A holder killed between making its lock file and writing into it leaves the
// file empty. A live one writes at once, so a lock that is still empty a
// moment after it was made names nobody and was abandoned.
bool IsAbandonedEmptyLock(const QString& path)
{
    constexpr qint64 kWriteMs = 200;
    QFileInfo info(path);
    if (!info.exists() || info.size() != 0)
        return false;
    const qint64 age = info.lastModified().msecsTo(QDateTime::currentDateTime());
    if (age < kWriteMs)
        QThread::msleep(ulong(kWriteMs - std::max<qint64>(age, 0)));
    info.refresh();
    return info.exists() && info.size() == 0;
}

// Who holds the lock file, as far as it tells.
QString DescribeHolder(const QLockFile& lockFile)
{
    qint64 pid = 0;
    QString hostName;
    QString appName;
    if (!lockFile.getLockInfo(&pid, &hostName, &appName))
        return QStringLiteral("another process");
    QString holder = QStringLiteral("process %1").arg(pid);
    if (!appName.isEmpty())
        holder += QStringLiteral(", ") + appName;
    if (!hostName.isEmpty() && hostName != QSysInfo::machineHostName())
        holder += QStringLiteral(", on %1").arg(hostName);
    return holder;
}

}  // namespace

QString ClipLockPath(const QString& clipPath)
{
    return QFileInfo(clipPath).absoluteFilePath() + QStringLiteral(".lock");
}

ClipLock::ClipLock(const QString& clipPath) : m_strClipPath(clipPath), m_lockFile(ClipLockPath(clipPath))
{
    // Saving a clip of many pictures takes long: only a holder that has ended
    // makes a lock stale, never its age.
    m_lockFile.setStaleLockTime(0);
}

bool ClipLock::Lock(std::chrono::milliseconds wait)
{
    if (m_lockFile.tryLock(wait))
        return true;
    if (m_lockFile.error() != QLockFile::LockFailedError || !IsAbandonedEmptyLock(ClipLockPath(m_strClipPath)))
        return false;
    m_lockFile.removeStaleLockFile();
    return m_lockFile.tryLock(std::chrono::milliseconds::zero());
}

QString ClipLock::ErrorMessage() const
{
    switch (m_lockFile.error()) {
        case QLockFile::NoError:
            return QString();
        case QLockFile::LockFailedError:
            return QStringLiteral(
                       "The clip %1 is being edited by another process (%2); try again when it has finished.")
                .arg(m_strClipPath, DescribeHolder(m_lockFile));
        case QLockFile::PermissionError:
            return QStringLiteral("Cannot lock the clip %1 for editing: no permission to create %2.")
                .arg(m_strClipPath, ClipLockPath(m_strClipPath));
        case QLockFile::UnknownError:
            break;
    }
    return QStringLiteral("Cannot lock the clip %1 for editing: %2 cannot be created.")
        .arg(m_strClipPath, ClipLockPath(m_strClipPath));
}

std::optional<QString> ClipLockHolder(const QString& clipPath)
{
    QLockFile probe(ClipLockPath(clipPath));
    probe.setStaleLockTime(0);
    if (probe.tryLock(std::chrono::milliseconds::zero())) {
        probe.unlock();
        return std::nullopt;
    }
    if (probe.error() != QLockFile::LockFailedError)
        return std::nullopt;  // no lock file can be made here, so none is held
    return DescribeHolder(probe);
}

#include "core/clip/clip_lock.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>
#include <QThread>

namespace {

// A holder killed between making its lock file and writing into it leaves the
// file empty. A live one holds the file locked (flock) from the moment it
// made it and writes at once, so an empty lock that nobody holds locked names
// nobody and was abandoned.
bool IsAbandonedEmptyLock(const QString& path)
{
    constexpr qint64 kWriteMs = 200;
    const QFileInfo info(path);
    if (!info.exists() || info.size() != 0)
        return false;
    const qint64 age = info.lastModified().msecsTo(QDateTime::currentDateTime());
    if (age < kWriteMs)
        QThread::msleep(ulong(kWriteMs - std::max<qint64>(age, 0)));
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool bFree = ::flock(fd, LOCK_EX | LOCK_NB) == 0;
    struct stat status {};
    const bool bEmpty = ::fstat(fd, &status) == 0 && status.st_size == 0;
    ::close(fd);
    return bFree && bEmpty;
}

// Who holds the lock file, as far as it tells.
QString DescribeHolder(const QLockFile& lockFile)
{
    qint64 pid = 0;
    QString hostName;
    QString appName;
    if (!lockFile.getLockInfo(&pid, &hostName, &appName))
        return QCoreApplication::translate("ClipLock", "another process");
    QString holder = QCoreApplication::translate("ClipLock", "process %1").arg(pid);
    if (!appName.isEmpty())
        holder += QStringLiteral(", ") + appName;
    if (!hostName.isEmpty() && hostName != QSysInfo::machineHostName())
        holder += QCoreApplication::translate("ClipLock", ", on %1").arg(hostName);
    return holder;
}

// A lock file with content that names no process: no editor ever leaves it.
bool HoldsGarbage(const QLockFile& lockFile, const QString& path)
{
    const QFileInfo info(path);
    qint64 pid = 0;
    QString hostName;
    QString appName;
    return info.exists() && info.size() > 0 && !lockFile.getLockInfo(&pid, &hostName, &appName);
}

// Why the lock file could not be made, as the system says: QLockFile keeps
// it to itself, so the same making is tried once more here.
QString SystemReasonFor(const QString& path)
{
    const QByteArray encoded = QFile::encodeName(path);
    const int fd = ::open(encoded.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0)
        return QString::fromLocal8Bit(std::strerror(errno));
    const QByteArray probe = QByteArray::number(qint64(::getpid())) + "\nprobe\n";
    const ssize_t written = ::write(fd, probe.constData(), size_t(probe.size()));
    const int error = written < 0 ? errno : 0;
    ::close(fd);
    ::unlink(encoded.constData());
    return error != 0 ? QString::fromLocal8Bit(std::strerror(error)) : QString();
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

bool ClipLock::TryNow()
{
    m_bGarbage = false;
    m_strSystemReason.clear();
    if (m_lockFile.tryLock(std::chrono::milliseconds::zero()))
        return true;
    const QString path = ClipLockPath(m_strClipPath);
    if (m_lockFile.error() == QLockFile::LockFailedError && IsAbandonedEmptyLock(path)) {
        m_lockFile.removeStaleLockFile();
        if (m_lockFile.tryLock(std::chrono::milliseconds::zero()))
            return true;
    }
    if (m_lockFile.error() == QLockFile::LockFailedError)
        m_bGarbage = HoldsGarbage(m_lockFile, path);
    else
        m_strSystemReason = SystemReasonFor(path);
    return false;
}

bool ClipLock::Lock(std::chrono::milliseconds wait)
{
    const auto deadline = std::chrono::steady_clock::now() + wait;
    for (;;) {
        if (TryNow())
            return true;
        if (m_lockFile.error() != QLockFile::LockFailedError || m_bGarbage
            || std::chrono::steady_clock::now() >= deadline)
            return false;
        QThread::msleep(50);
    }
}

bool ClipLock::LockWaitingInTurn(const std::function<void(const QString&)>& waiting,
                                 std::chrono::milliseconds waitPerHolder, std::chrono::milliseconds longestWait)
{
    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    auto deadline = start + waitPerHolder;
    QString lastHolder;
    bool bNoticed = false;
    for (;;) {
        if (TryNow())
            return true;
        if (m_lockFile.error() != QLockFile::LockFailedError || m_bGarbage)
            return false;
        // Each holder that takes its turn moves the queue: the wait grows.
        const QString holder = DescribeHolder(m_lockFile);
        if (holder != lastHolder) {
            lastHolder = holder;
            deadline = std::min(Clock::now() + waitPerHolder, start + longestWait);
        }
        if (Clock::now() >= deadline)
            return false;
        if (!bNoticed && Clock::now() - start >= kWaitNotice) {
            bNoticed = true;
            if (waiting)
                waiting(QCoreApplication::translate("ClipLock", "Waiting for %1 to finish with the clip %2…")
                            .arg(holder, m_strClipPath));
        }
        QThread::msleep(50);
    }
}

QString ClipLock::ErrorMessage() const
{
    const QString lockPath = ClipLockPath(m_strClipPath);
    switch (m_lockFile.error()) {
        case QLockFile::NoError:
            return QString();
        case QLockFile::LockFailedError:
            if (m_bGarbage)
                return QCoreApplication::translate(
                           "ClipLock",
                           "The clip %1 cannot be locked for editing: its lock file %2 names no process "
                           "(it is damaged). When no VELLIX and no vellix-cli is working on the clip, "
                           "remove the lock file (rm \"%2\") and try again.")
                    .arg(m_strClipPath, lockPath);
            return QCoreApplication::translate(
                       "ClipLock",
                       "The clip %1 is being edited by another process (%2); try again when it has finished.")
                .arg(m_strClipPath, DescribeHolder(m_lockFile));
        case QLockFile::PermissionError:
        case QLockFile::UnknownError:
            break;
    }
    const QString reason = m_strSystemReason.isEmpty()
                               ? QCoreApplication::translate("ClipLock", "the reason is not known")
                               : m_strSystemReason;
    return QCoreApplication::translate("ClipLock", "Cannot lock the clip %1 for editing: %2 cannot be created: %3.")
        .arg(m_strClipPath, lockPath, reason);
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

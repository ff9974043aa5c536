#pragma once

#include <chrono>
#include <optional>

#include <QLockFile>
#include <QString>

// The lock of one clip file: a lock file "<clip file>.lock" beside it. An
// editor holds it from before it reads the clip until after it has saved it,
// so two editors never both change the same old content and one's pictures
// lost. A lock left by a process that has ended is taken over.
class ClipLock
{
public:
    explicit ClipLock(const QString& clipPath);

    // Waits up to the given time for the lock; false when it stayed held or
    // the lock file cannot be made (ErrorMessage then tells why).
    bool Lock(std::chrono::milliseconds wait);
    // One sentence for the user on why Lock failed.
    QString ErrorMessage() const;

private:
    QString m_strClipPath;
    QLockFile m_lockFile;
};

// The lock file of a clip file.
QString ClipLockPath(const QString& clipPath);

// When another running process holds the clip's lock, who it is ("process
// 1234, vellix-cli"); nothing when the clip is free.
std::optional<QString> ClipLockHolder(const QString& clipPath);

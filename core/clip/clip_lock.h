#pragma once

#include <chrono>
#include <functional>
#include <optional>

#include <QLockFile>
#include <QString>

// The lock of one clip file: a lock file "<clip file>.lock" beside it. An
// editor holds it from before it reads the clip until after it has saved it,
// and the program holds it while it saves, so two editors never both change
// the same old content and one's pictures lost. A lock left by a process that
// has ended is taken over, an empty one whose maker has gone at once.
class ClipLock
{
public:
    explicit ClipLock(const QString& clipPath);

    // Waits up to the given time for the lock; false when it stayed held or
    // the lock file cannot be made (ErrorMessage then tells why).
    bool Lock(std::chrono::milliseconds wait);
    // Waits as long as the queue before it moves: waitPerHolder for each
    // holder it sees, up to longestWait in all. After kWaitNotice of waiting
    // it calls waiting once with a sentence for the user.
    bool LockWaitingInTurn(const std::function<void(const QString&)>& waiting = {},
                           std::chrono::milliseconds waitPerHolder = kWaitPerHolder,
                           std::chrono::milliseconds longestWait = kLongestWait);
    // One sentence for the user on why Lock failed.
    QString ErrorMessage() const;

    static constexpr std::chrono::seconds kWaitPerHolder{15};
    static constexpr std::chrono::seconds kLongestWait{60};
    static constexpr std::chrono::seconds kWaitNotice{1};

private:
    // Takes the lock now when it is free or abandoned; false otherwise.
    bool TryNow();

    QString m_strClipPath;
    QLockFile m_lockFile;
    bool m_bGarbage = false;  // the lock file names no process
    QString m_strSystemReason;
};

// The lock file of a clip file.
QString ClipLockPath(const QString& clipPath);

// When another running process holds the clip's lock, who it is ("process
// 1234, vellix-cli"); nothing when the clip is free.
std::optional<QString> ClipLockHolder(const QString& clipPath);

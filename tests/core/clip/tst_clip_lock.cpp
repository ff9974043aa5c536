#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <thread>
#include <vector>

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSysInfo>
#include <QThread>
#include <QTemporaryDir>
#include <QTest>

#include "core/clip/clip_lock.h"
#include "tests/common/clip_files.h"

using namespace std::chrono_literals;

namespace {

// Processes that live while the test needs them, to be named as lock holders.
class Sleepers
{
public:
    explicit Sleepers(int count)
    {
        for (int i = 0; i < count; ++i) {
            m_processes.push_back(std::make_unique<QProcess>());
            m_processes.back()->start(QStringLiteral("sleep"), {QStringLiteral("60")});
            m_processes.back()->waitForStarted();
        }
    }
    ~Sleepers()
    {
        for (const auto& pProcess : m_processes) {
            pProcess->kill();
            pProcess->waitForFinished();
        }
    }
    qint64 Pid(int i) const { return m_processes[size_t(i)]->processId(); }
    // Makes sleeper i the lock's holder at once, the file never missing.
    bool NameInLock(const QString& clip, int i) const
    {
        const QString next = ClipLockPath(clip) + QStringLiteral(".next");
        return WriteBytes(next, QStringLiteral("%1\nsleep\n%2\n").arg(Pid(i)).arg(QSysInfo::machineHostName()).toUtf8())
               && std::rename(QFile::encodeName(next).constData(), QFile::encodeName(ClipLockPath(clip)).constData())
                      == 0;
    }

private:
    std::vector<std::unique_ptr<QProcess>> m_processes;
};

QString ThisProcess()
{
    return QStringLiteral("process %1, %2")
        .arg(QCoreApplication::applicationPid())
        .arg(QFileInfo(QCoreApplication::applicationFilePath()).fileName());
}

// A lock file as a process of that id and name leaves it.
bool WriteLockFile(const QString& clipPath, qint64 pid, const QString& appName)
{
    return WriteBytes(ClipLockPath(clipPath),
                      QStringLiteral("%1\n%2\n%3\n").arg(pid).arg(appName, QSysInfo::machineHostName()).toUtf8());
}

}  // namespace

class TestClipLock : public QObject
{
    Q_OBJECT

private slots:
    void lockFileBesideTheClip()
    {
        QCOMPARE(ClipLockPath(QStringLiteral("/shows/summer.xml")), QStringLiteral("/shows/summer.xml.lock"));
    }

    void secondEditorIsTurnedAwayUntilTheFirstIsDone()
    {
        QTemporaryDir dir;
        const QString clip = dir.filePath(QStringLiteral("clip.xml"));
        {
            ClipLock first(clip);
            QVERIFY(first.Lock(0ms));
            QVERIFY(QFile::exists(ClipLockPath(clip)));
            QCOMPARE(ClipLockHolder(clip), std::optional<QString>(ThisProcess()));

            ClipLock second(clip);
            QVERIFY(!second.Lock(50ms));
            QCOMPARE(
                second.ErrorMessage(),
                QStringLiteral("The clip %1 is being edited by another process (%2); try again when it has finished.")
                    .arg(clip, ThisProcess()));
        }
        QVERIFY(!QFile::exists(ClipLockPath(clip)));
        QCOMPARE(ClipLockHolder(clip), std::nullopt);
        ClipLock third(clip);
        QVERIFY(third.Lock(0ms));
        QCOMPARE(third.ErrorMessage(), QString());
    }

    void lockOfAnEndedProcessIsTakenOver()
    {
        QTemporaryDir dir;
        const QString clip = dir.filePath(QStringLiteral("clip.xml"));
        QProcess ended;
        ended.start(QStringLiteral("true"), {});
        QVERIFY(ended.waitForStarted());
        const qint64 pid = ended.processId();
        QVERIFY(ended.waitForFinished());
        QVERIFY(WriteLockFile(clip, pid, QStringLiteral("vellix-cli")));

        QCOMPARE(ClipLockHolder(clip), std::nullopt);
        QVERIFY(!QFile::exists(ClipLockPath(clip)));  // the check cleared it
        QVERIFY(WriteLockFile(clip, pid, QStringLiteral("vellix-cli")));
        ClipLock lock(clip);
        QVERIFY(lock.Lock(0ms));
    }

    // Killed between making the lock file and writing its holder into it, an
    // edit leaves an empty lock that must not bar the clip for ever.
    void emptyLockOfAKilledEditIsTakenOver()
    {
        QTemporaryDir dir;
        const QString clip = dir.filePath(QStringLiteral("clip.xml"));
        QVERIFY(WriteBytes(ClipLockPath(clip), QByteArray()));
        ClipLock lock(clip);
        QVERIFY(lock.Lock(0ms));
        QVERIFY(QFileInfo(ClipLockPath(clip)).size() > 0);  // now it names this process
        QCOMPARE(ClipLockHolder(clip), std::optional<QString>(ThisProcess()));
    }

    // An empty lock nobody holds is taken at once, not after a wait: the
    // notice that a wait has gone on for a second never comes.
    void emptyLockIsTakenWithoutWaiting()
    {
        QTemporaryDir dir;
        const QString clip = dir.filePath(QStringLiteral("clip.xml"));
        QVERIFY(WriteBytes(ClipLockPath(clip), QByteArray()));
        QFile lockFile(ClipLockPath(clip));
        QVERIFY(lockFile.open(QIODevice::ReadWrite));
        QVERIFY(lockFile.setFileTime(QDateTime::currentDateTime().addSecs(-10), QFileDevice::FileModificationTime));
        lockFile.close();
        QStringList notices;
        ClipLock lock(clip);
        QVERIFY(lock.LockWaitingInTurn([&notices](const QString& text) { notices << text; }));
        QCOMPARE(notices, QStringList());
    }

    // A lock file that names no process is no editor's: the message says
    // where it is and how to remove it, at once.
    void garbageLockIsReportedWithItsPath()
    {
        QTemporaryDir dir;
        const QString clip = dir.filePath(QStringLiteral("clip.xml"));
        QVERIFY(WriteBytes(ClipLockPath(clip), "\x01\x02 not a lock at all"));
        QStringList notices;
        ClipLock lock(clip);
        QVERIFY(!lock.LockWaitingInTurn([&notices](const QString& text) { notices << text; }));
        QCOMPARE(notices, QStringList());
        const QString message = lock.ErrorMessage();
        QVERIFY2(message.contains(ClipLockPath(clip))
                     && message.contains(QStringLiteral("rm \"%1\"").arg(ClipLockPath(clip))),
                 qPrintable(message));
    }

    // Waiting for another editor says so after a second and ends when the
    // other lets go.
    void waitInTurnTellsWhoItWaitsFor()
    {
        QTemporaryDir dir;
        const QString clip = dir.filePath(QStringLiteral("clip.xml"));
        auto pFirst = std::make_unique<ClipLock>(clip);
        QVERIFY(pFirst->Lock(0ms));
        QStringList notices;
        std::thread releaser([&pFirst] {
            std::this_thread::sleep_for(ClipLock::kWaitNotice + 500ms);
            pFirst.reset();
        });
        ClipLock second(clip);
        const bool bLocked = second.LockWaitingInTurn([&notices](const QString& text) { notices << text; });
        releaser.join();
        QVERIFY(bLocked);
        QCOMPARE(notices.size(), 1);
        QVERIFY2(notices.front().contains(ThisProcess()) && notices.front().contains(clip),
                 qPrintable(notices.front()));
    }

    // Editors that take the lock in turn move the queue: each new holder
    // gives the waiter more time, so it waits longer than for any single
    // one. The holders are live processes named in the lock file in turn.
    void waitGrowsWithTheQueue()
    {
        using namespace std::chrono;
        QTemporaryDir dir;
        const QString clip = dir.filePath(QStringLiteral("clip.xml"));
        Sleepers sleepers(5);
        QVERIFY(sleepers.NameInLock(clip, 0));
        std::thread queue([&] {
            for (int i = 1; i < 5; ++i) {
                std::this_thread::sleep_for(500ms);
                sleepers.NameInLock(clip, i);
            }
            std::this_thread::sleep_for(500ms);
            QFile::remove(ClipLockPath(clip));
        });
        const auto start = steady_clock::now();
        ClipLock lock(clip);
        const bool bLocked = lock.LockWaitingInTurn({}, 1500ms, 60s);
        const auto waited = steady_clock::now() - start;
        queue.join();
        QVERIFY2(bLocked, qPrintable(lock.ErrorMessage()));
        QVERIFY(waited > 1500ms);  // longer than one holder's share
    }

    // One holder that keeps the lock is waited for only its share.
    void stuckHolderIsWaitedForOnlySoLong()
    {
        using namespace std::chrono;
        QTemporaryDir dir;
        const QString clip = dir.filePath(QStringLiteral("clip.xml"));
        Sleepers sleepers(1);
        QVERIFY(sleepers.NameInLock(clip, 0));
        const auto start = steady_clock::now();
        ClipLock lock(clip);
        QVERIFY(!lock.LockWaitingInTurn({}, 1000ms, 60s));
        QVERIFY(steady_clock::now() - start < 20s);
        QVERIFY2(lock.ErrorMessage().contains(QStringLiteral("process %1, sleep").arg(sleepers.Pid(0))),
                 qPrintable(lock.ErrorMessage()));
    }

    // A long save keeps its lock: only an ended holder makes it stale.
    void oldLockOfARunningProcessHolds()
    {
        QTemporaryDir dir;
        const QString clip = dir.filePath(QStringLiteral("clip.xml"));
        QVERIFY(WriteLockFile(clip, QCoreApplication::applicationPid(),
                              QFileInfo(QCoreApplication::applicationFilePath()).fileName()));
        QFile lockFile(ClipLockPath(clip));
        QVERIFY(lockFile.open(QIODevice::ReadWrite));
        QVERIFY(lockFile.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime));
        lockFile.close();

        ClipLock lock(clip);
        QVERIFY(!lock.Lock(50ms));
        QCOMPARE(ClipLockHolder(clip), std::optional<QString>(ThisProcess()));
    }

    void folderWithoutRoomForTheLock()
    {
        QTemporaryDir dir;
        const QString clip = dir.filePath(QStringLiteral("missing/clip.xml"));
        ClipLock lock(clip);
        QVERIFY(!lock.Lock(0ms));
        QVERIFY2(lock.ErrorMessage().startsWith(QStringLiteral("Cannot lock the clip %1 for editing").arg(clip)),
                 qPrintable(lock.ErrorMessage()));
        // The system's own reason.
        QVERIFY2(lock.ErrorMessage().contains(QString::fromLocal8Bit(std::strerror(ENOENT))),
                 qPrintable(lock.ErrorMessage()));
        QCOMPARE(ClipLockHolder(clip), std::nullopt);
    }
};

QTEST_GUILESS_MAIN(TestClipLock)
#include "tst_clip_lock.moc"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>

#include "core/clip/clip_lock.h"
#include "tests/common/clip_files.h"

using namespace std::chrono_literals;

namespace {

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
        QCOMPARE(ClipLockHolder(clip), std::nullopt);
    }
};

QTEST_GUILESS_MAIN(TestClipLock)
#include "tst_clip_lock.moc"

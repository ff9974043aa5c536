// Play clip's previews: for the user alone, and gone after a week.

#include <sys/stat.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include "core/clip/tamsel_doc.h"
#include "tests/common/clip_files.h"
#include "tests/common/recording_clip_ui.h"

namespace {

// Yields the nine permission bits, or -1 when stat fails, so a file that is missing can match
// neither 0700 nor 0600 below.
int Mode(const QString& path)
{
    struct stat info {};
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? int(info.st_mode & 0777) : -1;
}

// Moves the file's modification time back by that many days. Qt sets file times only on an open
// file, and opening with ReadWrite leaves the content as it was.
void SetAge(const QString& path, int days)
{
    QFile file(path);
    QTEST_ASSERT(file.open(QIODevice::ReadWrite));
    QTEST_ASSERT(file.setFileTime(QDateTime::currentDateTime().addDays(-days), QFileDevice::FileModificationTime));
}

}  // namespace

class TestPreviewFiles : public QObject
{
    Q_OBJECT

private slots:
    void previewsAreTheUsersAloneAndPruned()
    {
        QTemporaryDir work;
        RecordingClipUi ui;
        CTamselDoc doc(&ui);
        doc.SetWorkDir(work.path());
        const QString folder = QFileInfo(doc.GetPreviewPath()).absolutePath();
        QVERIFY(QDir().mkpath(folder));
        // The folder starts out as 0705, open to other users, so the 0700 expected below can only
        // come from PlayClip() tightening a folder that already exists.
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                                          | QFileDevice::ReadOther | QFileDevice::ExeOther);
        const QString old = QDir(folder).filePath(QStringLiteral("old.xml-0123456789ab.web.html"));
        const QString recent = QDir(folder).filePath(QStringLiteral("recent.xml-0123456789ab.web.html"));
        const QString other = QDir(folder).filePath(QStringLiteral("notes.txt"));
        for (const QString& path : {old, recent, other})
            QVERIFY(WriteBytes(path, "x"));
        // With a limit of seven days, 8 is just past it and 6 just within. The text file is far
        // older than both, so its age cannot be what keeps it.
        SetAge(old, 8);
        SetAge(recent, 6);
        SetAge(other, 30);

        doc.PlayClip();
        QVERIFY(ui.errors.empty());
        QCOMPARE(ui.openedWithShell, QStringList{doc.GetPreviewPath()});
        QCOMPARE(Mode(folder), 0700);
        QCOMPARE(Mode(doc.GetPreviewPath()), 0600);
        QVERIFY(!QFile::exists(old));
        QVERIFY(QFile::exists(recent));
        QVERIFY(QFile::exists(other));  // not a preview
        // Played again, the preview stays the user's alone.
        doc.PlayClip();
        QCOMPARE(Mode(doc.GetPreviewPath()), 0600);
    }
};

QTEST_GUILESS_MAIN(TestPreviewFiles)
#include "tst_preview_files.moc"

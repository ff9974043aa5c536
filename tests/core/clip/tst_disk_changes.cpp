// Two editors of one clip file: the second save never drops the first one's
// pictures without asking.

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "core/clip/tamsel_doc.h"
#include "core/xml/slide_xml_reader.h"
#include "tests/common/clip_files.h"
#include "tests/common/recording_clip_ui.h"

using Answer = IClipUi::DiskChangeAnswer;

namespace {

// The pictures a clip file names; none when there is no such file.
QStringList PicturesIn(const QString& clipPath)
{
    return QFile::exists(clipPath) ? ParseSlideXml(ReadBytes(clipPath)).ImageSources() : QStringList();
}

// A clip file "show.xml" of one picture, and the copies "a.jpg" and "b.jpg"
// that two editors add.
class SharedClip
{
public:
    SharedClip()
    {
        for (const QString& name : {QStringLiteral("base.jpg"), QStringLiteral("a.jpg"), QStringLiteral("b.jpg")})
            QTEST_ASSERT(WriteJpeg(m_dir.filePath(name), 8, 6, Qt::blue));
        CTamselDoc doc;
        doc.AddImage(ClipImage{QImage(), QStringLiteral("base.jpg"), QSize(8, 6)});
        QTEST_ASSERT(doc.DoSave(Path()));
    }
    QString Path() const { return m_dir.filePath(QStringLiteral("show.xml")); }
    QString Folder() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
};

bool Open(CTamselDoc& doc, const QString& path)
{
    if (!doc.OnOpenDocument(path))
        return false;
    doc.SetPathName(path, false);
    return true;
}

void Add(CTamselDoc& doc, const QString& name)
{
    doc.AddImage(ClipImage{QImage(), name, QSize(8, 6)});
}

}  // namespace

class TestDiskChanges : public QObject
{
    Q_OBJECT

private slots:
    // Two documents on one file, as two windows of two instances: each adds a
    // picture and saves.
    void secondSaveAsks_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<QStringList>("original");   // the clip file afterwards
        QTest::addColumn<QStringList>("copy");       // "show (copy).xml"; empty when none
        QTest::addColumn<QStringList>("secondDoc");  // what the second editor shows
        QTest::addColumn<bool>("secondModified");
        const QStringList first{"base.jpg", "a.jpg"};
        const QStringList second{"base.jpg", "b.jpg"};
        QTest::newRow("save as a copy") << int(Answer::SaveCopy) << first << second << second << false;
        QTest::newRow("reload") << int(Answer::Reload) << first << QStringList() << first << false;
        QTest::newRow("overwrite") << int(Answer::Overwrite) << second << QStringList() << second << false;
        QTest::newRow("cancel") << int(Answer::Cancel) << first << QStringList() << second << true;
    }
    void secondSaveAsks()
    {
        QFETCH(int, answer);
        QFETCH(QStringList, original);
        QFETCH(QStringList, copy);
        QFETCH(QStringList, secondDoc);
        QFETCH(bool, secondModified);
        SharedClip clip;
        RecordingClipUi uiA;
        RecordingClipUi uiB;
        CTamselDoc first(&uiA);
        CTamselDoc second(&uiB);
        QVERIFY(Open(first, clip.Path()));
        QVERIFY(Open(second, clip.Path()));
        Add(first, QStringLiteral("a.jpg"));
        Add(second, QStringLiteral("b.jpg"));
        QVERIFY(first.DoFileSave());
        QVERIFY(uiA.askedDiskChanged.isEmpty());

        uiB.diskChangeAnswer = static_cast<Answer>(answer);
        const bool bSaved = second.DoFileSave();
        QCOMPARE(uiB.askedDiskChanged, QStringList{clip.Path()});
        QVERIFY(uiB.errors.empty());
        QCOMPARE(PicturesIn(clip.Path()), original);
        const QString copyPath = QDir(clip.Folder()).filePath(QStringLiteral("show (copy).xml"));
        QCOMPARE(PicturesIn(copyPath), copy);
        QCOMPARE(second.GetImageFileNames(), secondDoc);
        QCOMPARE(second.IsModified(), secondModified);
        QCOMPARE(bSaved, answer == int(Answer::SaveCopy) || answer == int(Answer::Overwrite));
        if (answer == int(Answer::SaveCopy)) {
            QCOMPARE(uiB.proposedCopyPaths, QStringList{copyPath});
            QCOMPARE(second.GetPathName(), copyPath);
        } else {
            QCOMPARE(second.GetPathName(), clip.Path());
        }
        // Answered, the next save of either asks nothing more.
        Add(second, QStringLiteral("base.jpg"));
        if (answer != int(Answer::Cancel)) {
            QVERIFY(second.DoFileSave());
            QCOMPARE(uiB.askedDiskChanged.size(), 1);
        }
    }

    // The window's activation asks once per change; a file only touched, or
    // saved by this clip itself, is no change.
    void activationAsksOncePerChange()
    {
        SharedClip clip;
        RecordingClipUi ui;
        CTamselDoc doc(&ui);
        QVERIFY(Open(doc, clip.Path()));
        doc.CheckDiskChange();
        QVERIFY(ui.askedDiskChanged.isEmpty());

        QFile touched(clip.Path());
        QVERIFY(touched.open(QIODevice::ReadWrite));
        QVERIFY(touched.setFileTime(QDateTime::currentDateTime().addSecs(-60), QFileDevice::FileModificationTime));
        touched.close();
        doc.CheckDiskChange();
        QVERIFY(ui.askedDiskChanged.isEmpty());

        CTamselDoc other;
        QVERIFY(Open(other, clip.Path()));
        Add(other, QStringLiteral("a.jpg"));
        QVERIFY(other.DoFileSave());
        doc.CheckDiskChange();
        doc.CheckDiskChange();
        QCOMPARE(ui.askedDiskChanged.size(), 1);  // Cancel: not again for the same change
        // ... but the save asks again, and the answer Reload shows the other's picture.
        ui.diskChangeAnswer = Answer::Reload;
        Add(doc, QStringLiteral("b.jpg"));
        QVERIFY(!doc.DoFileSave());
        QCOMPARE(ui.askedDiskChanged.size(), 2);
        QCOMPARE(doc.GetImageFileNames(), (QStringList{"base.jpg", "a.jpg"}));
        QVERIFY(!doc.IsModified());
        QCOMPARE(doc.GetHistory().count(), 0);
    }

    // Reload on activation takes the other editor's state at once.
    void activationReloads()
    {
        SharedClip clip;
        RecordingClipUi ui;
        ui.diskChangeAnswer = Answer::Reload;
        CTamselDoc doc(&ui);
        QVERIFY(Open(doc, clip.Path()));
        CTamselDoc other;
        QVERIFY(Open(other, clip.Path()));
        Add(other, QStringLiteral("a.jpg"));
        ClipParameters parameters = other.GetParameters();
        parameters.width = 321;
        other.SetParameters(parameters);
        QVERIFY(other.DoFileSave());

        doc.CheckDiskChange();
        QCOMPARE(ui.askedDiskChanged.size(), 1);
        QCOMPARE(doc.GetImageFileNames(), (QStringList{"base.jpg", "a.jpg"}));
        QCOMPARE(doc.GetParameters().width, 321);
        QVERIFY(!doc.IsModified());
    }

    // The copy's name is the user's choice; the clip's own name is no copy.
    void copyUnderTheClipsOwnNameIsRefused()
    {
        SharedClip clip;
        RecordingClipUi ui;
        ui.diskChangeAnswer = Answer::SaveCopy;
        ui.copyPath = [&clip](const QString&) { return clip.Path(); };
        CTamselDoc doc(&ui);
        QVERIFY(Open(doc, clip.Path()));
        CTamselDoc other;
        QVERIFY(Open(other, clip.Path()));
        Add(other, QStringLiteral("a.jpg"));
        QVERIFY(other.DoFileSave());
        Add(doc, QStringLiteral("b.jpg"));
        QVERIFY(!doc.DoFileSave());
        QCOMPARE(ui.errors.size(), size_t(1));
        QCOMPARE(PicturesIn(clip.Path()), (QStringList{"base.jpg", "a.jpg"}));
        QVERIFY(doc.IsModified());
    }
};

QTEST_GUILESS_MAIN(TestDiskChanges)
#include "tst_disk_changes.moc"

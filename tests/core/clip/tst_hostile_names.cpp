#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include "core/clip/tamsel_doc.h"
#include "core/xml/slide_xml_reader.h"
#include "core/xml/xml_characters.h"
#include "tests/common/clip_files.h"
#include "tests/common/recording_clip_ui.h"

// Whatever a picture's name or the link holds, a save either gives a clip
// file that reopens with exactly that name and link, or fails and writes
// nothing at all.

namespace {

const QString kPlainName = QStringLiteral("plain.jpg");
const QString kPlainLink = QStringLiteral("http://example.org/");

void AddHostileRows(const QString& start, const QString& end)
{
    for (char16_t c = 0; c < 0x20; ++c)
        QTest::addRow("U+%04X", unsigned(c)) << start + QChar(c) + end;
    QTest::newRow("U+FFFE") << start + QChar(0xFFFE) + end;
    QTest::newRow("U+FFFF") << start + QChar(0xFFFF) + end;
    QTest::newRow("lone high surrogate") << start + QChar(0xD800) + end;
    QTest::newRow("lone low surrogate") << start + QChar(0xDC00) + end;
    QTest::newRow("surrogate pair") << start + QStringLiteral("😀") + end;
    QTest::newRow("CDATA end") << start + QStringLiteral("]]>") + end;
    QTest::newRow("quotes") << start + QStringLiteral("\"'") + end;
    QTest::newRow("ampersand") << start + QStringLiteral("&amp;&") + end;
    QTest::newRow("less-than") << start + QStringLiteral("<img src=\"x\">") + end;
    QTest::newRow("U+FEFF at the start") << QChar(0xFEFF) + start + end;
    QTest::newRow("U+FEFF twice at the start") << QString(2, QChar(0xFEFF)) + start + end;
}

}  // namespace

class TestHostileNames : public QObject
{
    Q_OBJECT

private:
    // Saves a clip with the picture and link into an empty folder (with the
    // picture's copy there when the name can be a file name) and checks the
    // outcome: reopened exactly, or nothing written and one message.
    void SaveAndReopen(const QString& pictureName, const QString& link, bool mustSave)
    {
        QTemporaryDir dir;
        const QString workDir = dir.path() + u'/';
        const bool nameIsAFileName = !pictureName.contains(QChar(0)) && !pictureName.contains(u'/')
                                     && pictureName.toUtf8().size() <= 255
                                     && QString::fromUtf8(pictureName.toUtf8()) == pictureName;
        if (nameIsAFileName)
            QVERIFY2(WriteJpeg(workDir + pictureName, 5, 3, Qt::magenta), qPrintable(pictureName));
        const QStringList before = QDir(workDir).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System);

        RecordingClipUi ui;
        CTamselDoc doc(&ui);
        ClipParameters parameters = doc.GetParameters();
        parameters.linkUrl = link;
        parameters.width = 321;
        doc.SetParameters(parameters);
        doc.AddImage(ClipImage{QImage(5, 3, QImage::Format_RGB32), pictureName});
        const QString path = workDir + QStringLiteral("show.xml");
        const bool saved = doc.DoSave(path);
        const bool storable =
            ForbiddenXmlCharacterReason(pictureName).isEmpty() && ForbiddenXmlCharacterReason(link).isEmpty();

        if (!storable || mustSave)
            QCOMPARE(saved, storable);
        if (!saved) {
            QCOMPARE(QDir(workDir).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System), before);
            QCOMPARE(ui.errors.size(), size_t(1));
            QCOMPARE(ui.errors.front().strCaption, QStringLiteral("Saving Error"));
            QVERIFY(doc.IsModified());
            return;
        }
        if (nameIsAFileName) {
            QVERIFY2(ui.errors.empty(), ui.errors.empty() ? "" : qPrintable(ui.errors.front().strText));
        } else {
            // No copy to make web copies of: said once, and the save stands.
            QCOMPARE(ui.errors.size(), size_t(1));
            QVERIFY2(ui.errors.front().strText.contains(QStringLiteral("web copies")),
                     qPrintable(ui.errors.front().strText));
        }
        // The clip file holds exactly what was saved ...
        const SlideXmlContent content = ParseSlideXml(ReadBytes(path));
        QCOMPARE(content.pictures, std::vector<SlidePicture>{{pictureName}});
        QCOMPARE(content.parameters.linkUrl, link);

        // ... and the clip reopens with it.
        RecordingClipUi reopenedUi;
        CTamselDoc reopened(&reopenedUi);
        QVERIFY(reopened.OnOpenDocument(path));
        QEXPECT_FAIL("U+FEFF at the start",
                     "the picture loader asks QFileInfo, which does not find a file whose "
                     "name begins with U+FEFF",
                     Abort);
        QEXPECT_FAIL("U+FEFF twice at the start", "as above", Abort);
        QCOMPARE(reopenedUi.errors.size(), size_t(0));
        QCOMPARE(reopened.GetParameters().linkUrl, link);
        QCOMPARE(reopened.GetParameters().width, 321);
        QCOMPARE(reopened.GetImageFileNames(), QStringList{pictureName});
        QCOMPARE(reopened.GetImageBitmap(0).size(), QSize(5, 3));
    }

private slots:
    void pictureNames_data()
    {
        QTest::addColumn<QString>("name");
        AddHostileRows(QStringLiteral("pic"), QStringLiteral(".jpg"));
        QTest::newRow("very long") << QString(250, u'n') + QStringLiteral(".jpg");
    }
    void pictureNames()
    {
        QFETCH(QString, name);
        // Every name the file system can hold and XML can store must be saved.
        SaveAndReopen(name, kPlainLink, true);
    }

    void links_data()
    {
        QTest::addColumn<QString>("link");
        AddHostileRows(QStringLiteral("http://example.org/a"), QStringLiteral("b"));
        QTest::newRow("very long") << QStringLiteral("http://example.org/") + QString(100000, u'x');
    }
    void links()
    {
        QFETCH(QString, link);
        // The schema takes only what it reads as a URI: a link it refuses is a
        // failed save too, with nothing written.
        SaveAndReopen(kPlainName, link, false);
    }
};

QTEST_MAIN(TestHostileNames)
#include "tst_hostile_names.moc"

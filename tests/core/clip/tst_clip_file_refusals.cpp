/*
 * Checks that opening a bad file leaves the user with one clear error and the document unharmed.
 * The document tests put a bad file into a temporary folder, open it through CTamselDoc and read
 * the error that RecordingClipUi caught: a fixed first line, the path and the reason. The last two
 * tests call ReadWholeFile directly, where a CFileException tells a refusal apart from an error of
 * the system.
 */
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "core/clip/tamsel_doc.h"
#include "core/util/file_io.h"
#include "core/xml/slide_xml_reader.h"
#include "tests/common/clip_files.h"
#include "tests/common/recording_clip_ui.h"

// A file that is no clip file is refused with the loading error and why; a
// file that is not even a regular file, or far too large, is refused before a
// byte of it is read.

namespace {

const QString kFirstLine = QStringLiteral("Error while loading XML data.");

// A clip file the program could have written, in UTF-8 for the test's ease.
QByteArray ClipText(const QString& images = QString())
{
    // The only placeholder is %1, the content of the images element; left empty, it gives a clip
    // without pictures. The width of 320 is what a test reads back to see that the file was really
    // loaded.
    return QStringLiteral(
               "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<slide><parameters>\n"
               "<movie_width>320</movie_width><movie_height>240</movie_height><fx_type>5</fx_type>"
               "<pause_time>3</pause_time><speed>4</speed><bgcolor>EEEEEE</bgcolor>"
               "<global_link url=\"http://example.org/\" alt=\"Click to see...\"/>\n"
               "</parameters><images>%1</images></slide>\n")
        .arg(images)
        .toUtf8();
}

}  // namespace

// Qt Test runs the private slots as tests; a slot whose name ends in _data fills the table for its
// namesake, which then runs once for each row.
class TestClipFileRefusals : public QObject
{
    Q_OBJECT

private slots:
    // The reason may stand anywhere in the error's third line and in any case, while the kind must
    // be its exact beginning. Two kinds are told apart: text that cannot be parsed, and
    // well-formed XML that lacks what a clip needs.
    void refusedTextSaysWhy_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<QString>("kind");  // how the reason begins
        const QString damaged = QStringLiteral("The file is damaged or is no XML text. ");
        const QString noClip = QStringLiteral("The file is no slide XML. ");
        QTest::newRow("document type") << QByteArrayLiteral("<?xml version=\"1.0\"?>\n<!DOCTYPE slide>\n<slide/>")
                                       << "Line 2: A clip file has no document type declaration" << damaged;
        QTest::newRow("parse error") << QByteArrayLiteral("<slide>\n<parameters>\n</slide>") << "Line 3: " << damaged;
        QTest::newRow("encoding") << QByteArrayLiteral("<?xml version=\"1.0\" encoding=\"X-NO-SUCH\"?>\n<slide/>")
                                  << "encoding" << damaged;
        // The two bytes are 0xDC00 in little-endian order, a low surrogate with no high one before
        // it. The length is given because the literal holds a null byte, at which it would
        // otherwise end.
        QTest::newRow("broken UTF-16") << Utf16LeWithBom(QStringLiteral("<slide>")) + QByteArray("\x00\xDC", 2)
                                       << "Line 1: " << damaged;
        QTest::newRow("content missing") << QByteArrayLiteral("<slide><parameters/><images/></slide>")
                                         << "/slide/parameters/movie_width is missing" << noClip;
        QTest::newRow("other XML") << QByteArrayLiteral("<?xml version=\"1.0\"?>\n<svg><rect/></svg>\n")
                                   << "/slide/parameters/movie_width is missing" << noClip;
    }
    void refusedTextSaysWhy()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("bad.xml"));
        QVERIFY(WriteBytes(path, bytes));
        RecordingClipUi ui;
        CTamselDoc doc(&ui);
        QVERIFY(!doc.OnOpenDocument(path));  // not opened: a save would replace it
        QCOMPARE(ui.errors.size(), size_t(1));
        QCOMPARE(ui.errors.front().strCaption, QStringLiteral("Loading Error"));
        const QStringList lines = ui.errors.front().strText.split(u'\n');
        // Exactly three lines also means that the reason itself brings no line break.
        QCOMPARE(lines.size(), 3);
        QCOMPARE(lines.at(0), kFirstLine);
        QCOMPARE(lines.at(1), path);
        QVERIFY2(lines.at(2).contains(reason, Qt::CaseInsensitive), qPrintable(lines.at(2)));
        QFETCH(QString, kind);
        QVERIFY2(lines.at(2).startsWith(kind), qPrintable(lines.at(2)));
        QCOMPARE(doc.GetImageCount(), 0);
        // The refusal must leave the file on disk byte for byte as it was.
        QCOMPARE(ReadBytes(path), bytes);

        // The same document opens a good clip file afterwards.
        const QString good = dir.filePath(QStringLiteral("good.xml"));
        QVERIFY(WriteBytes(good, ClipText()));
        QVERIFY(doc.OnOpenDocument(good));
        QCOMPARE(doc.GetParameters().width, 320);
    }

    // The kind decides how the file is made: "fifo" and "folder" by name, any other as a link to
    // the device of that name under /dev.
    void whatIsNoRegularFileIsRefusedUnread_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("reason");
        QTest::newRow("FIFO") << "fifo"
                              << "It is a pipe (FIFO), not a regular file.";
        QTest::newRow("link to /dev/zero") << "zero"
                                           << "It is a device, not a regular file.";
        QTest::newRow("link to /dev/null") << "null"
                                           << "It is a device, not a regular file.";
        QTest::newRow("folder") << "folder"
                                << "It is a folder, not a regular file.";
    }
    void whatIsNoRegularFileIsRefusedUnread()
    {
        QFETCH(QString, kind);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("show.xml"));
        if (kind == QLatin1String("fifo"))
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        else if (kind == QLatin1String("folder"))
            QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("show.xml")));
        else
            QVERIFY(QFile::link(QStringLiteral("/dev/") + kind, path));

        RecordingClipUi ui;
        CTamselDoc doc(&ui);
        // A marker width: had the failed open reset or half replaced the clip, the check at the
        // end would no longer find 777.
        doc.SetParameters([] {
            ClipParameters parameters;
            parameters.width = 777;
            return parameters;
        }());
        QVERIFY(!doc.OnOpenDocument(path));  // a FIFO would hang here, /dev/zero would exhaust memory
        QCOMPARE(ui.errors.size(), size_t(1));
        QCOMPARE(ui.errors.front().strCaption, QStringLiteral("Loading Error"));
        QCOMPARE(ui.errors.front().strText, kFirstLine + u'\n' + path + u'\n' + reason);
        QCOMPARE(doc.GetParameters().width, 777);  // the clip that was there is untouched
    }

    void tooLargeFileIsRefusedBeforeReading()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("huge.xml"));
        {
            // Sparse: three gigabytes on paper, nothing on disk. Reading it
            // whole would take seconds and the memory of the machine.
            QFile file(path);
            // The inner scope closes the file before the document opens it, so nothing is left in
            // its buffer.
            QVERIFY(file.open(QIODevice::WriteOnly));
            // It begins as a good clip, so only the size can be the ground for refusal.
            QVERIFY(file.write(ClipText()) > 0);
            // That is 3,221,225,472 bytes, too many for a 32-bit int, hence the qint64 before the
            // shift.
            QVERIFY(file.resize(qint64(3) << 30));
        }
        RecordingClipUi ui;
        CTamselDoc doc(&ui);
        QVERIFY(!doc.OnOpenDocument(path));
        QCOMPARE(ui.errors.size(), size_t(1));
        QCOMPARE(ui.errors.front().strCaption, QStringLiteral("Loading Error"));
        // The limit is taken from the constant, so the test follows a change of it as long as it
        // stays below the three gigabytes.
        QCOMPARE(ui.errors.front().strText,
                 kFirstLine + u'\n' + path + QStringLiteral("\nIt is larger than %1 bytes.").arg(kMaxClipFileBytes));
    }

    // The test passes a limit of 100 itself: 100 bytes are still read and 101 are refused, so the
    // limit is inclusive. An empty file is no error at this level.
    void sizeLimitIsExact_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<bool>("read");
        QTest::newRow("empty") << 0 << true;
        QTest::newRow("at the limit") << 100 << true;
        QTest::newRow("one byte over") << 101 << false;
        QTest::newRow("far over") << 100000 << false;
    }
    void sizeLimitIsExact()
    {
        QFETCH(int, size);
        QFETCH(bool, read);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("file"));
        const QByteArray bytes(size, 'a');
        QVERIFY(WriteBytes(path, bytes));
        try {
            QCOMPARE(ReadWholeFile(path, 100), bytes);
            // Reached only if nothing was thrown, so a size that should have been refused fails
            // here, as one that should have been read fails in the handler.
            QVERIFY(read);
        } catch (const CFileException& e) {
            QVERIFY(!read);
            QVERIFY(e.IsRefusal());
            QCOMPARE(e.GetReason(), QStringLiteral("It is larger than 100 bytes."));
        }
    }

    // A missing file is no refusal: the reason is the system's own text, and the full message must
    // name the file, since the reason alone does not.
    void missingFileIsAFileErrorWithItsName()
    {
        QTemporaryDir dir;
        try {
            ReadWholeFile(dir.filePath(QStringLiteral("missing.xml")), 100);
            QFAIL("a missing file was read");
        } catch (const CFileException& e) {
            QVERIFY(!e.IsRefusal());
            QCOMPARE(e.GetReason(), QStringLiteral("No such file or directory"));
            QVERIFY(e.GetErrorMessage().contains(QStringLiteral("missing.xml")));
        }
    }
};

// The test class with its Q_OBJECT stands in a .cpp file, so moc's output has to be included below
// for the program to link.
QTEST_MAIN(TestClipFileRefusals)
#include "tst_clip_file_refusals.moc"

/*
 * Tests how a clip's XML text becomes a document: which texts and encodings load, what is refused
 * and why, and what happens to the pictures a clip names. Small helpers build a valid clip text,
 * and tests alter one part of it so that this part decides the result. Loading through CTamselDoc
 * shows what is applied and reported, while direct calls to ParseSlideXml give the parsed content
 * or an XmlError with reason and line. Pictures are looked up in the document's work folder, so
 * tests that name existing ones write them and set that folder before loading.
 */
#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include "core/clip/picture_load_failure.h"
#include "core/clip/tamsel_doc.h"
#include "core/imaging/picture.h"
#include "core/xml/slide_xml_reader.h"
#include "core/xml/xml_engine.h"
#include "tests/common/clip_files.h"
#include "tests/common/recording_clip_ui.h"

namespace {

// A clip file in UTF-8 with the given parameters and images content.
QByteArray ClipText(const QString& parameters, const QString& images = QString())
{
    // The two-argument form of arg fills both places in one pass, so a percent sign followed by a
    // digit inside the parameters is not taken for a place to fill. The declaration is 38
    // characters long and followed by a line break: rows that cut it off with mid(38), or that
    // expect a certain line, depend on this.
    return QStringLiteral(
               "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<slide><parameters>%1</parameters>"
               "<images>%2</images></slide>")
        .arg(parameters, images)
        .toUtf8();
}

// A complete, valid set. Tests remove or replace pieces of it by their exact text, so a change
// here must be followed there: a replacement that finds nothing leaves the text valid.
const QString kParameters = QStringLiteral(
    "<movie_width>320</movie_width><movie_height>240</movie_height><fx_type>5</fx_type>"
    "<pause_time>3</pause_time><speed>4</speed><bgcolor>EEEEEE</bgcolor>"
    "<global_link url=\"http://example.org/\" alt=\"Click to see...\"/>");

// Bytes go in with their size, so texts that contain zero bytes reach the reader whole.
bool Load(CTamselDoc& doc, const QByteArray& bytes)
{
    return doc.LoadSlideXml(bytes.constData(), bytes.size());
}

// The expected values come from a new document rather than from constants, so the tests follow a
// change of the defaults. A failed QCOMPARE leaves this helper only; the calling test is marked as
// failed but runs on.
void CompareDefaults(const CTamselDoc& doc)
{
    const ClipParameters& actual = doc.GetParameters();
    const ClipParameters fresh = CTamselDoc().GetParameters();
    QCOMPARE(actual.width, fresh.width);
    QCOMPARE(actual.height, fresh.height);
    QCOMPARE(actual.effect, fresh.effect);
    QCOMPARE(actual.pauseTime, fresh.pauseTime);
    QCOMPARE(actual.speed, fresh.speed);
    QCOMPARE(actual.linkUrl, fresh.linkUrl);
    QCOMPARE(doc.GetImageCount(), 0);
}

}  // namespace

class TestSlideXmlReader : public QObject
{
    Q_OBJECT

private slots:
    void roundTripThroughTheWriter()
    {
        QTemporaryDir dir;
        CTamselDoc written;
        ClipParameters parameters;
        // The parameters take extremes of the 32-bit range, zero and a negative number, to show
        // that what the writer puts down the reader takes back without limiting it.
        parameters.width = 2147483647;
        parameters.height = 0;
        parameters.effect = 40;
        // The lowest int is written as a difference because 2147483648 by itself does not fit an
        // int.
        parameters.pauseTime = -2147483647 - 1;
        parameters.speed = -1;
        // The ampersand and the quotes must be escaped inside an attribute, and the umlaut must
        // survive the encoding.
        parameters.linkUrl = QStringLiteral("http://example.org/a?b=1&c=\"Köln\"");
        written.SetParameters(parameters);
        const QStringList names{QStringLiteral("R&D <1>.jpg"), QStringLiteral("Grüße – 東京.jpg"),
                                QStringLiteral("plain.jpg")};
        for (const QString& name : names) {
            QVERIFY(WriteJpeg(dir.filePath(name), 8, 6, Qt::blue));
            // The image is null here: the written document has just names. Sizes found after
            // reading must therefore come from the files in the folder.
            written.AddImage(ClipImage{QImage(), name});
        }

        RecordingClipUi ui;
        CTamselDoc read(&ui);
        // The work folder ends with a slash, since a picture's path is formed by putting its name
        // right after it.
        read.SetWorkDir(dir.path() + u'/');
        QVERIFY(Load(read, Utf16LeWithBom(written.BuildSlideXml())));
        QCOMPARE(read.GetParameters().width, written.GetParameters().width);
        QCOMPARE(read.GetParameters().height, written.GetParameters().height);
        QCOMPARE(read.GetParameters().effect, written.GetParameters().effect);
        QCOMPARE(read.GetParameters().pauseTime, written.GetParameters().pauseTime);
        QCOMPARE(read.GetParameters().speed, written.GetParameters().speed);
        QCOMPARE(read.GetParameters().linkUrl, written.GetParameters().linkUrl);
        // This loop would pass with no images at all; the comparison of names after it makes sure
        // that there are three.
        for (int i = 0; i < read.GetImageCount(); ++i)
            QCOMPARE(read.GetImageBitmap(i).size(), QSize(8, 6));
        QCOMPARE(read.GetImageFileNames(), names);
        QCOMPARE(read.GetCurrentImage(), 2);  // appended one by one: the last is current
        QVERIFY(ui.errors.empty());
    }

    void orderAndExtraContentDoNotMatter()
    {
        // The images come before the parameters, the parameters stand in reverse order, and
        // unknown elements, attributes and a comment lie between them. Only the names of the
        // needed elements may count.
        const QByteArray text = QByteArrayLiteral(
            "<slide xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" version=\"9\">"
            "<images/><!-- a comment --><extra>x</extra>"
            "<parameters><speed>4</speed><global_link alt=\"other\" url=\"http://example.org/\" target=\"t\"/>"
            "<bgcolor>123456</bgcolor><pause_time>3</pause_time><fx_type>5</fx_type><unknown/>"
            "<movie_height>240</movie_height><movie_width>320</movie_width><movie_width>999</movie_width>"
            "</parameters></slide>");
        CTamselDoc doc;
        QVERIFY(Load(doc, text));
        QCOMPARE(doc.GetParameters().width, 320);  // the first of two
        QCOMPARE(doc.GetParameters().height, 240);
        QCOMPARE(doc.GetParameters().effect, 5);
        QCOMPARE(doc.GetParameters().pauseTime, 3);
        QCOMPARE(doc.GetParameters().speed, 4);
        QCOMPARE(doc.GetParameters().linkUrl, QStringLiteral("http://example.org/"));
        // Without images there is no current one, which is shown by -1, not by index 0.
        QCOMPARE(doc.GetCurrentImage(), -1);
        QVERIFY(!doc.BuildSlideXml().contains(QStringLiteral("123456")));  // bgcolor is always written anew
    }

    void encodings_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        // The declaration has to name the encoding that the bytes really use, so it is changed
        // before the text is converted.
        const QString text =
            QString::fromUtf8(ClipText(kParameters)).replace(QStringLiteral("UTF-8"), QStringLiteral("UTF-16"));
        QByteArray utf16be("\xFE\xFF", 2);
        for (const QChar c : text) {
            // Big-endian order puts the high byte first: "<" is U+003C and becomes 00 3C, after
            // the mark FE FF.
            utf16be.append(char(c.unicode() >> 8));
            utf16be.append(char(c.unicode() & 0xFF));
        }
        QTest::newRow("UTF-8") << ClipText(kParameters);
        QTest::newRow("UTF-8 with byte-order mark") << QByteArray("\xEF\xBB\xBF") + ClipText(kParameters);
        QTest::newRow("UTF-16LE with byte-order mark") << Utf16LeWithBom(text);
        QTest::newRow("UTF-16BE with byte-order mark") << utf16be;
    }
    void encodings()
    {
        QFETCH(QByteArray, bytes);
        CTamselDoc doc;
        QVERIFY(Load(doc, bytes));
        QCOMPARE(doc.GetParameters().width, 320);
        QCOMPARE(doc.GetParameters().linkUrl, QStringLiteral("http://example.org/"));
    }

    void numbers_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<int>("value");
        // The value column counts only in accepted rows; refused ones carry 0 as a filler that is
        // not compared.
        QTest::newRow("plain") << "42" << true << 42;
        QTest::newRow("blanks around") << " \t42\n" << true << 42;
        QTest::newRow("plus sign") << "+7" << true << 7;
        // This row and the next are the two ends of the range. 2147483648, one above the highest,
        // is refused further down instead of wrapping round to a negative number.
        QTest::newRow("lowest") << "-2147483648" << true << int(-2147483647 - 1);
        QTest::newRow("highest") << "2147483647" << true << 2147483647;
        QTest::newRow("leading zeros") << "007" << true << 7;
        QTest::newRow("empty") << "" << false << 0;
        QTest::newRow("word") << "abc" << false << 0;
        QTest::newRow("fraction") << "1.5" << false << 0;
        // Numbers are read the same in every locale: a comma is not skipped as a separator of
        // thousands.
        QTest::newRow("group separator") << "1,000" << false << 0;
        QTest::newRow("above the range") << "2147483648" << false << 0;
        QTest::newRow("far above the range") << "99999999999999999999999" << false << 0;
        QTest::newRow("hexadecimal") << "0x10" << false << 0;
        QTest::newRow("sign alone") << "-" << false << 0;
        QTest::newRow("blank inside") << "4 2" << false << 0;
    }
    void numbers()
    {
        QFETCH(QString, text);
        QFETCH(bool, accepted);
        QString parameters = kParameters;
        // Only the pause time is replaced; the rest stays valid, so the row's text alone decides
        // whether the load succeeds.
        parameters.replace(QStringLiteral("<pause_time>3</pause_time>"),
                           QStringLiteral("<pause_time>%1</pause_time>").arg(text));
        CTamselDoc doc;
        QCOMPARE(Load(doc, ClipText(parameters)), accepted);
        if (accepted) {
            QFETCH(int, value);
            QCOMPARE(doc.GetParameters().pauseTime, value);
        } else {
            CompareDefaults(doc);  // nothing is applied from a file that fails
        }
    }

    void unloadableTextChangesNothing_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        // The picture named here need not exist, since a missing picture does not make a load
        // fail. What refuses the rows built from this text is the damage done to them.
        const QByteArray complete = ClipText(kParameters, QStringLiteral("<img src=\"a.jpg\"/>"));
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("not XML") << QByteArrayLiteral("just some words");
        QTest::newRow("truncated") << complete.left(complete.size() / 2);
        // Five bytes are two and a half UTF-16 units, so the text ends inside a character as well
        // as inside the closing tag.
        QTest::newRow("truncated UTF-16") << Utf16LeWithBom(QString::fromUtf8(complete)).chopped(5);
        // The length is given explicitly because the first byte is zero and would otherwise end
        // the array at once.
        QTest::newRow("binary") << QByteArray("\x00\x01\x02\xFF\xFE\x00\x80", 7);
        QTest::newRow("no slide") << QByteArrayLiteral("<clip><parameters/></clip>");
        QTest::newRow("movie_width missing")
            << ClipText(QString(kParameters).remove(QStringLiteral("<movie_width>320</movie_width>")));
        QTest::newRow("speed missing") << ClipText(QString(kParameters).remove(QStringLiteral("<speed>4</speed>")));
        // The link is the last of the parameters, so taking the text to its left removes the whole
        // element.
        QTest::newRow("global_link missing")
            << ClipText(kParameters.left(kParameters.indexOf(QStringLiteral("<global_link"))));
        // The element stays and just its attribute goes: a link without a url is refused like a
        // missing link.
        QTest::newRow("url missing") << ClipText(
            QString(kParameters).remove(QStringLiteral("url=\"http://example.org/\"")));
        QTest::newRow("img without src") << ClipText(kParameters, QStringLiteral("<img/>"));
        // The first 38 characters, the XML declaration, are cut off so that the document type
        // comes first and the rest is still a complete clip.
        QTest::newRow("document type") << QByteArrayLiteral("<!DOCTYPE slide [<!ENTITY a \"b\">]>") + complete.mid(38);
        QTest::newRow("external entity") << QByteArrayLiteral(
            "<!DOCTYPE slide [<!ENTITY x SYSTEM \"file:///etc/passwd\">]><slide>&x;</slide>");
        // Every level names the one below ten times. With l0 as "ha", l11 would stand for 10^11
        // copies, or 200 billion characters, so the text must be refused without being expanded.
        QByteArray laughs = "<!DOCTYPE l [<!ENTITY l0 \"ha\">";
        for (int i = 1; i < 12; ++i)
            laughs += QStringLiteral("<!ENTITY l%1 \"&l%2;&l%2;&l%2;&l%2;&l%2;&l%2;&l%2;&l%2;&l%2;&l%2;\">")
                          .arg(i)
                          .arg(i - 1)
                          .toLatin1();
        QTest::newRow("entity expansion bomb") << laughs + "]><slide>&l11;</slide>";
        // Well-formed, but 100000 levels deep: code that called itself once per level could run
        // out of stack. The test needs a plain refusal.
        QTest::newRow("deeply nested") << QByteArray("<slide>") + QByteArray("<a>").repeated(100000)
                                              + QByteArray("</a>").repeated(100000) + QByteArray("</slide>");
    }
    void unloadableTextChangesNothing()
    {
        QFETCH(QByteArray, bytes);
        RecordingClipUi ui;
        CTamselDoc doc(&ui);
        // The document is new, so equal defaults, no modification and no images together show that
        // a refused text leaves no trace.
        QVERIFY(!Load(doc, bytes));
        CompareDefaults(doc);
        QVERIFY(!doc.IsModified());
        QVERIFY(ui.errors.empty());  // the caller reports the one loading error
    }

    // Every refusal says why, and a fault in the text where it lies.
    void refusalsSayWhy_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("reason");  // a part of the reason
        QTest::addColumn<int>("line");        // 0: no line is named
        const QByteArray complete = ClipText(kParameters);
        QTest::newRow("document type") << QByteArrayLiteral(
                                              "<?xml version=\"1.0\"?>\n\n<!DOCTYPE slide [<!ENTITY a \"b\">]>")
                                              + complete.mid(38)
                                       << "no document type declaration" << 3;
        QTest::newRow("mismatched tag") << QByteArrayLiteral("<slide>\n<parameters>\n</images>\n</slide>") << "mismatch"
                                        << 3;
        QTest::newRow("not XML") << QByteArrayLiteral("just some words") << "Start tag expected" << 1;
        // C3 opens a two-byte sequence in UTF-8, but 28 is no continuation byte. The fault is in
        // the second line, after the declaration.
        QTest::newRow("broken UTF-8") << QByteArrayLiteral(
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<slide a=\"\xC3\x28\"/>")
                                      << "UTF-8" << 2;
        QTest::newRow("unknown encoding")
            << QByteArrayLiteral("<?xml version=\"1.0\" encoding=\"X-NO-SUCH\"?>\n<slide/>") << "encoding" << 1;
        QTest::newRow("forbidden character reference")
            << ClipText(kParameters, QStringLiteral("\n\n<img src=\"a&#1;.jpg\"/>")) << "xmlChar" << 4;
        // The text is well-formed and only lacks an element, so there is no place to point at: the
        // reason gives the element's path and the line is 0.
        QTest::newRow("required element missing")
            << ClipText(QString(kParameters).remove(QStringLiteral("<speed>4</speed>")))
            << "/slide/parameters/speed is missing" << 0;
        QTest::newRow("number out of range")
            << ClipText(QString(kParameters).replace(QStringLiteral(">4<"), QStringLiteral(">99999999999<")))
            << "not a 32-bit integer" << 0;
    }
    void refusalsSayWhy()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, reason);
        QFETCH(int, line);
        try {
            // Called directly because the exception carries the line as a number; the document
            // passes on nothing but a text.
            ParseSlideXml(bytes);
            QFAIL("the text was accepted");
        } catch (const XmlError& e) {
            // Case is ignored, and the expected part is short, because some of the wording is the
            // XML library's own.
            QVERIFY2(e.GetReason().contains(reason, Qt::CaseInsensitive), qPrintable(e.GetReason()));
            QCOMPARE(e.GetLine(), line);
            // With a line known, the reason itself begins with it, so a message that shows only
            // the reason still says where to look.
            if (line > 0)
                QVERIFY2(e.GetReason().startsWith(QStringLiteral("Line %1: ").arg(line)), qPrintable(e.GetReason()));
        }
        // The same bytes once more through the document, which must return false and hand the
        // reason on to its caller instead of letting the exception out.
        QString reported;
        CTamselDoc doc;
        QVERIFY(!doc.LoadSlideXml(bytes.constData(), bytes.size(), &reported));
        QVERIFY2(reported.contains(reason, Qt::CaseInsensitive), qPrintable(reported));
    }

    // A name that begins with what could be a byte-order mark keeps it.
    void leadingByteOrderMarkCharacterInANameIsKept()
    {
        // The mark stands inside an attribute here, not at the start of the bytes, so it is part
        // of the name. Dropping it would make the clip look for another file.
        const QString name = QStringLiteral("\uFEFFpicture.jpg");
        const SlideXmlContent content =
            ParseSlideXml(ClipText(kParameters, QStringLiteral("<img src=\"%1\"/>").arg(name)));
        QCOMPARE(content.pictures, std::vector<SlidePicture>{{name}});
    }

    void hugeDocumentFailsCleanly()
    {
        QByteArray huge = ClipText(kParameters);
        // Filled up with blanks to exactly one byte above the limit. Blanks after the root element
        // are allowed in XML, so the size is the only reason to refuse this text.
        huge.append(QByteArray(kMaxClipFileBytes - huge.size() + 1, ' '));
        CTamselDoc doc;
        QVERIFY(!Load(doc, huge));
        CompareDefaults(doc);
    }

    void unreadablePicturesAreReportedAndSkipped()
    {
        QTemporaryDir dir;
        const QString workDir = dir.path() + u'/';
        QVERIFY(WriteJpeg(workDir + QStringLiteral("one.jpg"), 4, 4, Qt::red));
        QVERIFY(WriteJpeg(workDir + QStringLiteral("three.jpg"), 4, 4, Qt::green));
        QVERIFY(WriteBytes(workDir + QStringLiteral("text.jpg"), "not a picture at all"));
        QVERIFY(QDir(workDir).mkdir(QStringLiteral("sub")));
        // This picture exists and can be read, so its refusal further down is due to the folder in
        // its name and not to a missing file.
        QVERIFY(WriteJpeg(workDir + QStringLiteral("sub/inside.jpg"), 4, 4, Qt::green));
        // Written beside the temporary folder. The folder's unique name is part of the file name,
        // so runs at the same time do not meet.
        QVERIFY(WriteJpeg(dir.filePath(QStringLiteral("../outside-%1.jpg").arg(QFileInfo(dir.path()).fileName())), 4, 4,
                          Qt::green));
        const QString outside = QStringLiteral("../outside-%1.jpg").arg(QFileInfo(dir.path()).fileName());

        // The first and last names load and the six between them fail, so the last one also shows
        // that loading goes on after failures. The empty name and ".." would lead to folders, not
        // to files.
        const QStringList sources{QStringLiteral("one.jpg"),
                                  QStringLiteral("missing.jpg"),
                                  QStringLiteral("text.jpg"),
                                  QStringLiteral("sub/inside.jpg"),
                                  outside,
                                  QStringLiteral(""),
                                  QStringLiteral(".."),
                                  QStringLiteral("three.jpg")};
        QString images;
        for (const QString& src : sources)
            images += QStringLiteral("<img src=\"%1\"/>").arg(src);

        RecordingClipUi ui;
        CTamselDoc doc(&ui);
        doc.SetWorkDir(workDir);
        QVERIFY(Load(doc, ClipText(kParameters, images)));
        // The temporary folder does not contain this file and will not delete it, so it is removed
        // here, before the first check that could end the test.
        QFile::remove(QDir::cleanPath(workDir + outside));

        QCOMPARE(doc.GetImageCount(), 2);
        QCOMPARE(doc.GetImageFileName(0), QStringLiteral("one.jpg"));
        QCOMPARE(doc.GetImageFileName(doc.GetImageCount() - 1), QStringLiteral("three.jpg"));
        // One message after the load, one line per picture left out, with why.
        QCOMPARE(ui.errors.size(), size_t(1));
        QCOMPARE(ui.errors.front().strCaption, QStringLiteral("Adding image"));
        const QString outsideFolder = QStringLiteral(": refused — The name leads outside the clip's folder.");
        // One reason for each of the six middle names, in their order. A name in a subfolder gets
        // the same refusal as one that leads upwards.
        const QStringList reasons{QStringLiteral(": missing"),
                                  QStringLiteral(": not a picture — The file is not a picture of a known format."),
                                  outsideFolder,
                                  outsideFolder,
                                  outsideFolder,
                                  outsideFolder};
        QStringList expected{QStringLiteral("6 pictures of the clip could not be loaded; it opened without them:")};
        // Reasons start at the second source, hence i + 1: reason 0 belongs to missing.jpg.
        for (int i = 0; i < reasons.size(); ++i)
            expected << workDir + sources.at(i + 1) + reasons.at(i);
        QCOMPARE(ui.errors.front().strText.split(u'\n'), expected);
        QCOMPARE(doc.GetPictureLoadFailures().size(), size_t(6));
    }

    // Reading the copies reduced and on every core changes nothing the user
    // sees: the same pictures in the same order, and for each copy that
    // cannot be read the message a full-size read gives.
    void reopenedClipShowsWhatAFullReadShows()
    {
        QTemporaryDir dir;
        const QString workDir = dir.path() + u'/';
        // A busy pattern gives a JPEG with much picture data, so half of its bytes hold the header
        // but end long before the last rows.
        QImage detailed(300, 200, QImage::Format_RGB32);
        for (int y = 0; y < detailed.height(); ++y)
            for (int x = 0; x < detailed.width(); ++x)
                detailed.setPixel(x, y, qRgb(x * 7 % 256, y * 13 % 256, (x ^ y) % 256));
        QVERIFY(detailed.save(workDir + QStringLiteral("whole.jpg"), "JPG", 90));
        QByteArray cut = ReadBytes(workDir + QStringLiteral("whole.jpg"));
        cut.truncate(cut.size() / 2);
        QVERIFY(WriteBytes(workDir + QStringLiteral("cut.jpg"), cut));
        // PNG data under a .jpg name: content and suffix disagree, and the reader must judge it as
        // the full-size read does.
        QVERIFY(detailed.save(workDir + QStringLiteral("png-inside.jpg"), "PNG"));
        QVERIFY(WriteBytes(workDir + QStringLiteral("text.jpg"), "not a picture"));
        QStringList sources;
        for (int i = 0; i < 24; ++i) {
            const QString name = QStringLiteral("p%1.jpg").arg(i);
            // Widths run from 40 to 63, one for each picture, so a mix-up in the order shows in
            // the sizes too.
            QVERIFY(WriteJpeg(workDir + name, 40 + i, 30, Qt::blue));
            sources << name;
        }
        // The places are filled in rising order, so a later insertion does not shift an earlier
        // one and each index is the final one. With the repeated p0.jpg there are 30 names.
        sources.insert(3, QStringLiteral("cut.jpg"));
        sources.insert(7, QStringLiteral("missing.jpg"));
        sources.insert(11, QStringLiteral("png-inside.jpg"));
        sources.insert(12, QStringLiteral("text.jpg"));
        sources.insert(20, QStringLiteral("whole.jpg"));
        sources << QStringLiteral("p0.jpg");  // named twice
        QString images;
        for (const QString& src : sources)
            images += QStringLiteral("<img src=\"%1\"/>").arg(src);

        // What a full-size read of each copy says.
        QStringList expectedNames;
        std::vector<PictureLoadFailure> expectedFailures;
        QList<QSize> expectedSizes;
        // The expectations are worked out with a plain CPicture, one name after another, so the
        // test holds the faster way of loading against the simple one rather than against fixed
        // texts.
        for (const QString& src : sources) {
            CPicture picture;
            const QString path = workDir + src;
            if (picture.Load(path, PictureFormat::Jpeg)) {
                expectedNames << src;
                expectedSizes << QSize(picture.GetWidth(), picture.GetHeight());
            } else {
                const auto kind = ClassifyPictureFailure(path, picture.GetLastError());
                // A missing file needs no further reason, so its text is left empty; the other
                // kinds keep the picture's own error.
                expectedFailures.push_back(
                    {src, path, kind, kind == PictureLoadFailure::Kind::Missing ? QString() : picture.GetLastError()});
            }
        }
        // Makes sure that failures really occur: without them the comparison of messages would
        // prove little. Three of the 30 names fail, which leaves 27 images.
        QCOMPARE(expectedFailures.size(), size_t(3));
        // All failures together make one message, so the list has a single entry.
        const QStringList expectedMessages{PictureLoadFailuresMessage(expectedFailures)};

        RecordingClipUi ui;
        CTamselDoc doc(&ui);
        doc.SetWorkDir(workDir);
        QVERIFY(Load(doc, ClipText(kParameters, images)));
        QCOMPARE(doc.GetImageFileNames(), expectedNames);
        QStringList messages;
        for (const RecordingClipUi::Message& message : ui.errors)
            messages << message.strText;
        QCOMPARE(messages, expectedMessages);
        // The sizes must be those of the full pictures, even where a copy was read reduced.
        for (int i = 0; i < doc.GetImageCount(); ++i)
            QCOMPARE(doc.GetImageSize(i), expectedSizes.at(i));
        QCOMPARE(doc.GetCurrentImage(), doc.GetImageCount() - 1);
        // No bitmap stays in memory after loading, so the sizes compared above were known without
        // one. This comes last, after the calls that must not bring a bitmap back.
        QCOMPARE(doc.GetHeldBitmapCount(), 0);
    }
};

QTEST_MAIN(TestSlideXmlReader)
#include "tst_slide_xml_reader.moc"

/*
 * Checks the slide XML that CTamselDoc::BuildSlideXml returns, first against expected lines put
 * together here and then with xmllint and the schema from the resources. SplitLines parts the
 * words of each line from its indentation, so that content and nesting are compared separately.
 * The writer tests make their own document, change it through SetParameters or AddImage, and only
 * then ask for the text. Further tests cover escaping, links that lead to an empty result, and the
 * document's state after writing.
 */
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include "core/clip/tamsel_doc.h"
#include "core/res/resource_ids.h"
#include "core/util/resource_loader.h"
#include "core/xml/slide_schema.h"

namespace {

const QString kDeclaration = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-16\" standalone=\"yes\"?>");
const QString kSlideStart = QStringLiteral("<slide xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\">");

// The text's lines without their indentation, and the indentation depth of each.
struct Lines {
    QStringList text;
    QList<int> depth;
};

// Trimming also drops a carriage return at the end, so both kinds of line ending give the same
// result. Blank lines are skipped and add no entry, which keeps the two lists the same length.
Lines SplitLines(const QString& xml)
{
    Lines lines;
    for (const QString& line : xml.split(u'\n', Qt::SkipEmptyParts)) {
        const QString trimmed = line.trimmed();
        if (trimmed.isEmpty())
            continue;
        lines.text << trimmed;
        // The trimmed text begins with the first non-blank character, so its index is the number
        // of blanks before it: "    <images/>" gives 4. A tab counts as one.
        lines.depth << int(line.indexOf(trimmed));
    }
    return lines;
}

// Names go into the expected text as they are, so a caller must pass them already escaped.
QStringList ExpectedLines(const QStringList& parameterLines, const QStringList& images)
{
    QStringList lines{kDeclaration, kSlideStart, QStringLiteral("<parameters>")};
    lines << parameterLines << QStringLiteral("</parameters>");
    if (images.isEmpty()) {
        // Without pictures a single self-closed element is expected, which makes 13 lines for a
        // fresh clip: 3 to open, 7 parameters and 3 to end.
        lines << QStringLiteral("<images/>");
    } else {
        lines << QStringLiteral("<images>");
        for (const QString& src : images)
            lines << QStringLiteral("<img src=\"%1\"/>").arg(src);
        lines << QStringLiteral("</images>");
    }
    lines << QStringLiteral("</slide>");
    return lines;
}

// The order matters, because the lines are compared by position. Colour and alt text are fixed, so
// this fits only documents that keep those two defaults.
QStringList Parameters(int width, int height, int fx, int pause, int speed, const QString& escapedUrl)
{
    return {QStringLiteral("<movie_width>%1</movie_width>").arg(width),
            QStringLiteral("<movie_height>%1</movie_height>").arg(height),
            QStringLiteral("<fx_type>%1</fx_type>").arg(fx),
            QStringLiteral("<pause_time>%1</pause_time>").arg(pause),
            QStringLiteral("<speed>%1</speed>").arg(speed),
            QStringLiteral("<bgcolor>EEEEEE</bgcolor>"),
            QStringLiteral("<global_link url=\"%1\" alt=\"Click to see...\"/>").arg(escapedUrl)};
}

void AddPicture(CTamselDoc& doc, const QString& name)
{
    doc.AddImage(ClipImage{QImage(), name});
}

void SetLinkUrl(CTamselDoc& doc, const QString& url)
{
    // Changes a copy and sets it back, so the other parameters keep their values.
    ClipParameters parameters = doc.GetParameters();
    parameters.linkUrl = url;
    doc.SetParameters(parameters);
}

QByteArray Utf16WithBom(const QString& text)
{
    QByteArray bytes("\xFF\xFE", 2);
    // size() counts 16-bit units, hence twice as many bytes. They are copied in memory order,
    // which matches the FF FE mark on a little-endian machine.
    bytes.append(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
    return bytes;
}

bool WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    // A short write counts as failure. The file closes on return, so its bytes are flushed before
    // xmllint opens it.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

}  // namespace

class TestSlideXmlWriter : public QObject
{
    Q_OBJECT

private slots:
    void freshClipLineByLine()
    {
        const CTamselDoc doc;
        const QString xml = doc.BuildSlideXml();
        const Lines lines = SplitLines(xml);
        // The default link is expected unescaped, which holds as long as it has no character that
        // XML must escape.
        QCOMPARE(lines.text, ExpectedLines(Parameters(130, 100, 11, 2, 2, doc.GetParameters().linkUrl), {}));
        const int unit = lines.depth.at(2);
        // With a width of 0 every product below would be 0, and output without indentation would
        // pass.
        QVERIFY(unit > 0);
        const QList<int> levels{0, 0, 1, 2, 2, 2, 2, 2, 2, 2, 1, 1, 0};
        QCOMPARE(lines.depth.size(), levels.size());
        for (qsizetype i = 0; i < levels.size(); ++i)
            QCOMPARE(lines.depth.at(i), levels.at(i) * unit);
        // The string carries no byte-order mark; Utf16WithBom adds it for the file, and a second
        // one would end up in the text.
        QVERIFY(!xml.startsWith(QChar(0xFEFF)));
        QVERIFY(xml.startsWith(kDeclaration));
        QCOMPARE(xml.count(QStringLiteral("<?xml")), 1);
    }

    void clipWithPicturesLineByLine()
    {
        CTamselDoc doc;
        ClipParameters parameters = doc.GetParameters();
        parameters.width = 640;
        // Zero, a negative number and the largest 32-bit int must come out as they were set, not
        // clamped.
        parameters.height = 0;
        parameters.effect = 27;
        parameters.pauseTime = -5;
        parameters.speed = 2147483647;
        parameters.linkUrl = QStringLiteral("http://example.org/");
        doc.SetParameters(parameters);
        for (const char* name : {"Beach.jpg", "Beach_0001.jpg", "sunset.jpg"})
            AddPicture(doc, QString::fromLatin1(name));

        const Lines lines = SplitLines(doc.BuildSlideXml());
        QCOMPARE(lines.text,
                 ExpectedLines(
                     Parameters(640, 0, 27, -5, 2147483647, QStringLiteral("http://example.org/")),
                     {QStringLiteral("Beach.jpg"), QStringLiteral("Beach_0001.jpg"), QStringLiteral("sunset.jpg")}));
        // One level deeper than the parent, each level the same width.
        const int unit = lines.depth.at(2);
        QVERIFY(unit > 0);
        // Three pictures make 17 lines: the self-closed element becomes an opening and a closing
        // tag with three lines at level 2 between them.
        const QList<int> levels{0, 0, 1, 2, 2, 2, 2, 2, 2, 2, 1, 1, 2, 2, 2, 1, 0};
        QCOMPARE(lines.depth.size(), levels.size());
        for (qsizetype i = 0; i < levels.size(); ++i)
            QCOMPARE(lines.depth.at(i), levels.at(i) * unit);
    }

    void specialCharactersAreEscapedAndKept()
    {
        CTamselDoc doc;
        SetLinkUrl(doc, QStringLiteral("http://example.org/?a=1&b=\"2\""));
        AddPicture(doc, QStringLiteral("R&D <draft> \"final\".jpg"));
        AddPicture(doc, QStringLiteral("Grüße aus Köln – 東京.jpg"));

        const QString xml = doc.BuildSlideXml();
        QVERIFY(xml.contains(QStringLiteral("url=\"http://example.org/?a=1&amp;b=&quot;2&quot;\"")));
        QVERIFY(xml.contains(QStringLiteral("<img src=\"R&amp;D &lt;draft&gt; &quot;final&quot;.jpg\"/>")));
        // Characters outside ASCII must stay themselves and not turn into numeric references.
        QVERIFY(xml.contains(QStringLiteral("<img src=\"Grüße aus Köln – 東京.jpg\"/>")));
    }

    void outputValidatesWithAnIndependentReader_data()
    {
        // The two rows cover both forms of the images element, empty and filled.
        QTest::addColumn<int>("pictures");
        QTest::newRow("no pictures") << 0;
        QTest::newRow("three pictures") << 3;
    }
    void outputValidatesWithAnIndependentReader()
    {
        const QString xmllint = QStandardPaths::findExecutable(QStringLiteral("xmllint"));
        // Fails instead of skipping, so a machine without the tool can't seem to have validated
        // anything.
        if (xmllint.isEmpty())
            QFAIL("xmllint is missing: the test set-up installs libxml2-utils");
        CTamselDoc doc;
        ClipParameters parameters = doc.GetParameters();
        parameters.pauseTime = -3;
        parameters.linkUrl = QStringLiteral("http://example.org/a?b=1&c=2");
        doc.SetParameters(parameters);
        QFETCH(int, pictures);
        for (int i = 0; i < pictures; ++i)
            AddPicture(doc, QStringLiteral("p&%1.jpg").arg(i));

        QTemporaryDir dir;
        const QString schemaPath = dir.filePath(QStringLiteral("slide.xsd"));
        const QString xmlPath = dir.filePath(QStringLiteral("clip.xml"));
        const QByteArray schema = LoadResourceBytes(QStringLiteral("XSD"), IDR_XSD_SLIDE);
        // The schema's bytes go to disk unchanged, so they must bring their own byte-order mark.
        QVERIFY(schema.startsWith("\xFF\xFE"));
        QVERIFY(WriteFile(schemaPath, schema));
        QVERIFY(WriteFile(xmlPath, Utf16WithBom(doc.BuildSlideXml())));

        QProcess lint;
        lint.start(xmllint, {QStringLiteral("--noout"), QStringLiteral("--schema"), schemaPath, xmlPath});
        // False if the program did not start or ran past the default time limit.
        QVERIFY(lint.waitForFinished());
        QVERIFY2(lint.exitCode() == 0, lint.readAllStandardError().constData());
    }

    void linkTheSchemaRefusesGivesNoText_data()
    {
        QTest::addColumn<QString>("url");
        QTest::newRow("unclosed IPv6 host") << "http://[x";
        QTest::newRow("bad percent escape") << "http://x/%zz";
        QTest::newRow("two fragments") << "a#b#c";
    }
    void linkTheSchemaRefusesGivesNoText()
    {
        CTamselDoc doc;
        QFETCH(QString, url);
        SetLinkUrl(doc, url);
        // QString compares null and empty as equal, so either passes.
        QCOMPARE(doc.BuildSlideXml(), QString());
        SetLinkUrl(doc, QStringLiteral("http://example.org/"));
        QVERIFY(!doc.BuildSlideXml().isEmpty());  // a refusal leaves the writer usable
    }

    void writingChangesNothingInTheClip()
    {
        CTamselDoc doc;
        AddPicture(doc, QStringLiteral("a.jpg"));
        // Clears whatever adding the picture did to the flag, so the last check sees only the
        // effect of writing.
        doc.SetModifiedFlag(false);
        doc.BuildSlideXml();
        QCOMPARE(doc.GetImageCount(), 1);
        QCOMPARE(doc.GetCurrentImage(), 0);
        QVERIFY(!doc.IsModified());
    }

    void schemaIsPreparedOnceAndShared()
    {
        const auto first = GetSlideSchema();
        QVERIFY(first);
        // Compares addresses, so an equal but separately built schema would fail.
        QCOMPARE(GetSlideSchema().get(), first.get());
    }
};

QTEST_GUILESS_MAIN(TestSlideXmlWriter)
#include "tst_slide_xml_writer.moc"

/*
 * Feeds BuildClipPackage a set of clip parameters, a clip name and a list of pictures, then reads
 * the resulting files back from memory. The file names are checked as an ordered list, after which
 * each file is fetched by name, decoded in its own encoding and searched for the parts that depend
 * on the input. A second path gives values that are refused and expects an error in place of
 * files. The wording of such errors is tested separately through DescribeSaveError.
 */
#include <QTest>

#include "core/publish/clip_package.h"
#include "core/res/resource_ids.h"
#include "core/util/resource_loader.h"

// What a save publishes, built without a document or a user interface: the
// names of the package's files, in the order they are put in place, and the
// bytes that matter in each.

Q_DECLARE_METATYPE(ClipParameters)
Q_DECLARE_METATYPE(SaveError)

namespace {

// Keeps the package's order, since the test compares the list as a whole and the order is part of
// what is promised.
QStringList NamesOf(const ClipPackage& package)
{
    QStringList names;
    for (const PackageFile& file : package.files)
        names << file.name;
    return names;
}

// A missing file gives empty bytes and not a failure of its own; the content checks that follow
// then fail on them.
QByteArray BytesOf(const ClipPackage& package, const QString& name)
{
    for (const PackageFile& file : package.files) {
        if (file.name == name)
            return file.bytes;
    }
    return {};
}

// The clip file's text: UTF-16 little-endian behind its byte-order mark.
QString ClipFileText(const QByteArray& bytes)
{
    // Without the byte-order mark, or with half a character at the end, the result is empty, so
    // the caller's check of the XML declaration fails.
    if (!bytes.startsWith("\xFF\xFE") || bytes.size() % 2 != 0)
        return {};
    QString text;
    // Starts behind the two bytes of the mark and joins each pair low byte first: FC 00 becomes
    // 0x00FC, ü. The uchar casts keep bytes of 0x80 and above from turning negative.
    for (qsizetype i = 2; i < bytes.size(); i += 2)
        text += QChar(char16_t(uchar(bytes.at(i)) | (uchar(bytes.at(i + 1)) << 8)));
    return text;
}

// Sets only the four values the tests vary; the other fields keep the defaults of ClipParameters.
ClipParameters Parameters(qint32 width, qint32 height, qint32 effect, const QString& link)
{
    ClipParameters parameters;
    parameters.width = width;
    parameters.height = height;
    parameters.effect = effect;
    parameters.linkUrl = link;
    return parameters;
}

}  // namespace

// One data-driven test covers packages that succeed, one the refused clip, and one the messages
// shown for errors.
class TestClipPackage : public QObject
{
    Q_OBJECT

private slots:
    void package_data()
    {
        QTest::addColumn<ClipParameters>("parameters");
        QTest::addColumn<QString>("clipName");
        QTest::addColumn<QStringList>("copyNames");
        // What the files must hold: the slide XML's picture elements, the
        // player page's FLASHVARS, the web page's title and its picture URLs.
        QTest::addColumn<QString>("slideImages");
        // The value of one whole line of the player page, compared exactly; the columns for the
        // slide XML and the web page are only searched for.
        QTest::addColumn<QString>("flashVars");
        QTest::addColumn<QString>("webTitle");
        QTest::addColumn<QString>("webPictures");

        QTest::newRow("default clip, no pictures") << ClipParameters() << "show.xml" << QStringList() << "<images/>"
                                                   << "xml_name=show.xml"
                                                   << "<title>show.xml</title>"
                                                   << "\"pictures\":[]";
        // The pictures are deliberately not in alphabetical order, so sorting them anywhere on the
        // way would fail. The 320 by 240 show must name web copies of 320x240 and 640x480.
        QTest::newRow("pictures in playing order")
            << Parameters(320, 240, 5, QStringLiteral("https://example.com/?a=1&b=2")) << "holiday.xml"
            << QStringList{"b.jpg", "a.jpg", "c.jpg"}
            << "<images>\n    <img src=\"b.jpg\"/>\n    <img src=\"a.jpg\"/>\n    <img src=\"c.jpg\"/>\n  </images>"
            << "xml_name=holiday.xml"
            << "<title>holiday.xml</title>"
            // Each picture's web copies of the show's size and of twice that.
            << "\"pictures\":[{\"src\":\"holiday.xml.web/b.jpg.320x240.jpg\",\"src2x\":\"holiday.xml.web/"
               "b.jpg.640x480.jpg\"},"
               "{\"src\":\"holiday.xml.web/a.jpg.320x240.jpg\",\"src2x\":\"holiday.xml.web/a.jpg.640x480.jpg\"},"
               "{\"src\":\"holiday.xml.web/c.jpg.320x240.jpg\",\"src2x\":\"holiday.xml.web/c.jpg.640x480.jpg\"}]";
        // The same name needs a different escape in each place. In XML and HTML, & becomes &amp;
        // and a double quote &quot;, while % and # stay. In URLs and FLASHVARS they are
        // percent-encoded, so 50%#1 turns into 50%25%231. The default clip's size shows in the
        // copies' names, 130x100 and 260x200.
        QTest::newRow("names needing escaping")
            << ClipParameters() << "Tom's \"best\" & <show>.xml"
            << QStringList{"a b.jpg", "50%#1&\"x\".jpg", "Grüße.jpg"}
            << "<images>\n    <img src=\"a b.jpg\"/>\n    <img src=\"50%#1&amp;&quot;x&quot;.jpg\"/>\n"
               "    <img src=\"Grüße.jpg\"/>\n  </images>"
            << "xml_name=Tom%27s%20%22best%22%20%26%20%3Cshow%3E.xml"
            << "<title>Tom's &quot;best&quot; &amp; &lt;show&gt;.xml</title>"
            << "{\"src\":\"Tom%27s%20%22best%22%20%26%20%3Cshow%3E.xml.web/50%25%231%26%22x%22.jpg.130x100.jpg\","
               "\"src2x\":\"Tom%27s%20%22best%22%20%26%20%3Cshow%3E.xml.web/50%25%231%26%22x%22.jpg.260x200.jpg\"}";
    }
    void package()
    {
        QFETCH(ClipParameters, parameters);
        QFETCH(QString, clipName);
        QFETCH(QStringList, copyNames);
        // Each picture is given by the name of its copy alone, and no picture file is created for
        // the test.
        std::vector<SlidePicture> pictures;
        for (const QString& name : copyNames)
            pictures.push_back({name});
        const ClipPackage package = BuildClipPackage(parameters, clipName, pictures);
        QVERIFY(!package.error);
        // The clip file last: a save that fails before it leaves it as it was.
        QCOMPARE(NamesOf(package),
                 (QStringList{clipName + QStringLiteral(".html"), clipName + QStringLiteral(".web.html"),
                              QStringLiteral("xml.swf"), clipName}));

        // The file is decoded by hand from its bytes, so the UTF-16 named in the XML declaration
        // is checked against the real encoding.
        const QString xml = ClipFileText(BytesOf(package, clipName));
        QVERIFY2(xml.startsWith(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-16\"")), qPrintable(xml));
        QVERIFY2(xml.contains(QStringLiteral("<movie_width>%1</movie_width>").arg(parameters.width)), qPrintable(xml));
        QVERIFY2(xml.contains(QStringLiteral("<fx_type>%1</fx_type>").arg(parameters.effect)), qPrintable(xml));
        QFETCH(QString, slideImages);
        QVERIFY2(xml.contains(slideImages), qPrintable(xml));

        // Splitting at the line feed leaves the carriage return of each CRLF ending in place,
        // which is why the expected lines end in \r.
        const QStringList page = QString::fromUtf8(BytesOf(package, clipName + QStringLiteral(".html"))).split(u'\n');
        // Checked before the lines are picked by index: it pins the layout of the page and makes
        // at(4) and at(5) valid.
        QCOMPARE(page.size(), 21);
        QFETCH(QString, flashVars);
        // The value may hold sequences such as %27, which a further arg() call on the result would
        // take for place markers. Here it is the only argument.
        QCOMPARE(page.at(5), QStringLiteral("<PARAM NAME=FLASHVARS VALUE=\"%1\">\r").arg(flashVars));
        QCOMPARE(page.at(4), QStringLiteral("WIDTH=\"%1\" HEIGHT=\"%2\" id=\"xml\" ALIGN=\"\">\r")
                                 .arg(parameters.width)
                                 .arg(parameters.height));

        // Unlike the clip file, both pages are decoded as UTF-8.
        const QString web = QString::fromUtf8(BytesOf(package, clipName + QStringLiteral(".web.html")));
        QFETCH(QString, webTitle);
        QVERIFY2(web.contains(webTitle), qPrintable(webTitle));
        QFETCH(QString, webPictures);
        QVERIFY2(web.contains(webPictures), qPrintable(webPictures));
        QVERIFY(web.contains(QStringLiteral("\"width\":%1").arg(parameters.width)));

        const QByteArray movie = BytesOf(package, QStringLiteral("xml.swf"));
        QVERIFY(movie.startsWith("CWS") || movie.startsWith("FWS"));
        // The movie is passed on unchanged from the program's resource, whatever the clip's
        // parameters are.
        QCOMPARE(movie, LoadResourceBytes(QStringLiteral("SWF"), IDR_SWF_PLAYER));
    }

    // Values the slide schema refuses make no package at all, so a save
    // writes none of its files.
    void clipThatCannotBeSlideXmlHasNoPackage()
    {
        // Only this combination of effect and link is shown to be refused; the test does not tell
        // which of the two values caused it.
        const ClipPackage package = BuildClipPackage(Parameters(130, 100, 11, QStringLiteral("http://[broken")),
                                                     QStringLiteral("show.xml"), {});
        QVERIFY(package.files.empty());
        // Has to precede the lines below, which reach into the optional error.
        QVERIFY(package.error);
        QCOMPARE(package.error->kind, SaveError::Kind::SlideXml);
        // The error carries the clip name just as it was passed in, without a folder.
        QCOMPARE(package.error->file, QStringLiteral("show.xml"));
    }

    // The one place that words a failed save for the user.
    void saveErrorMessages_data()
    {
        QTest::addColumn<SaveError>("error");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("text");
        // The message for slide XML names neither file nor reason, although the error holds a
        // path. The one for a file contains both, with the system's reason on a line of its own.
        QTest::newRow("slide XML") << SaveError{SaveError::Kind::SlideXml, QStringLiteral("/clips/show.xml"), QString()}
                                   << "Saving Error"
                                   << "Error while constructing XML data.\nCheck for properties of saving document";
        QTest::newRow("file") << SaveError{SaveError::Kind::File, QStringLiteral("/clips/xml.swf"),
                                           QStringLiteral("No space left on device")}
                              << "VELLIX"
                              << "Cannot write the file /clips/xml.swf:\nNo space left on device";
    }
    void saveErrorMessages()
    {
        QFETCH(SaveError, error);
        const SaveErrorMessage message = DescribeSaveError(error);
        // QTEST fetches the expected value from the column of that name, so no QFETCH is needed
        // for the caption and text.
        QTEST(message.caption, "caption");
        QTEST(message.text, "text");
    }
};

QTEST_GUILESS_MAIN(TestClipPackage)
#include "tst_clip_package.moc"

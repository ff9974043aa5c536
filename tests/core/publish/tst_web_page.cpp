#include <QDir>
#include <QDirIterator>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include "core/clip/tamsel_doc.h"
#include "core/publish/web_page.h"
#include "tests/common/clip_files.h"
#include "tests/common/recording_clip_ui.h"

namespace {

// The clip data a web page carries, parsed; an empty object when there is none.
QJsonObject ClipData(const QString& page)
{
    // Compiled once for all calls. The lazy group stops at the first closing tag, as a browser
    // does, so data with an unescaped "</script>" would be cut there and no longer parse. The dot
    // has to match newlines too, or JSON spread over lines would not be found.
    static const QRegularExpression element(
        QStringLiteral("<script type=\"application/json\" id=\"vellix-clip\">(.*?)</script>"),
        QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch match = element.match(page);
    // Broken JSON gives a null document, whose object is empty as well, so a missing element and a
    // damaged one look the same to the caller.
    return match.hasMatch() ? QJsonDocument::fromJson(match.captured(1).toUtf8()).object() : QJsonObject();
}

// An entry is either a plain URL or an object with the URL under "src"; both come out as one
// string, in page order. Data without pictures gives an empty list.
QStringList Pictures(const QJsonObject& data)
{
    QStringList pictures;
    for (const QJsonValue& value : data.value(QStringLiteral("pictures")).toArray())
        pictures << (value.isObject() ? value.toObject().value(QStringLiteral("src")).toString() : value.toString());
    return pictures;
}

// Full paths of the files in a folder and below it, hidden ones included. The iterator promises no
// order, so sorting is what lets two listings be compared with ==. Names are compared this way,
// not contents.
QStringList Listing(const QString& dir)
{
    QStringList names;
    QDirIterator it(dir, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext())
        names << it.next();
    names.sort();
    return names;
}

}  // namespace

// Qt Test runs each private slot as a test; a slot ending in _data fills the table of rows for the
// slot of the same name, which then runs once per row.
class TestWebPage : public QObject
{
    Q_OBJECT

private slots:
    void pageCarriesTheClipInline()
    {
        // Negative and zero values are given on purpose: the page has to carry them as they are,
        // not clamp them or fall back to a default.
        ClipParameters parameters;
        parameters.width = 640;
        parameters.height = -1;
        parameters.effect = 40;
        parameters.pauseTime = 0;
        parameters.speed = -3;
        parameters.linkUrl = QStringLiteral("http://example.org/?a=1&b=</script><!--");
        // Pictures are passed as URLs, already encoded: "a%20b.jpg" is expected back unchanged
        // below, not as "a%2520b.jpg". The clip name is plain text, which the page escapes itself.
        const QString page = BuildWebPage(parameters, {{QStringLiteral("a%20b.jpg")}, {QStringLiteral("c.jpg")}},
                                          QStringLiteral("<Tom & Jerry>.xml"));
        QVERIFY(page.startsWith(QStringLiteral("<!DOCTYPE html>")));
        QVERIFY(!page.contains(QStringLiteral("@@")));
        QVERIFY(page.contains(QStringLiteral("&lt;Tom &amp; Jerry&gt;.xml")));
        // Without script no language can be told: the page says it in all of its own.
        for (const char* words : {"<p lang=\"en\">This slide show needs JavaScript.</p>",
                                  "<p lang=\"de\">Diese Diashow braucht JavaScript.</p>",
                                  "<p lang=\"fr\">Ce diaporama a besoin de JavaScript.</p>"})
            QVERIFY2(page.contains(QString::fromUtf8(words)), words);
        QCOMPARE(page.count(QStringLiteral("<noscript>")), 1);
        // Nothing in the data can end its element early: the clip data, the
        // scene script and the player script close once each.
        QCOMPARE(page.count(QStringLiteral("</script>")), 3);
        QVERIFY(!page.contains(QStringLiteral("</script><!--")));

        const QJsonObject data = ClipData(page);
        QCOMPARE(data.value(QStringLiteral("width")).toInt(), 640);
        QCOMPARE(data.value(QStringLiteral("height")).toInt(), -1);
        QCOMPARE(data.value(QStringLiteral("effect")).toInt(), 40);
        QCOMPARE(data.value(QStringLiteral("pause")).toInt(), 0);
        QCOMPARE(data.value(QStringLiteral("speed")).toInt(), -3);
        // Neither the background nor the link text was set above, so these two are defaults.
        QCOMPARE(data.value(QStringLiteral("background")).toString(), QStringLiteral("EEEEEE"));
        // Parsing gives back the full link, "</script><!--" included, though the raw page lacks
        // that sequence. The escaping must therefore be one that JSON undoes.
        QCOMPARE(data.value(QStringLiteral("linkUrl")).toString(), parameters.linkUrl);
        QCOMPARE(data.value(QStringLiteral("linkAlt")).toString(), QStringLiteral("Click to see..."));
        QCOMPARE(Pictures(data), (QStringList{QStringLiteral("a%20b.jpg"), QStringLiteral("c.jpg")}));
    }

    // A picture with a sharper copy, a caption or a link is an object; one without stays its
    // URL, as before. No caption or link can end the data's element.
    void picturesCarryTheirCaptionsAndLinks()
    {
        // Quotes and a line break need JSON escapes, the tag and comment opening could disturb the
        // HTML parser, and the emoji takes two UTF-16 units; the parsed caption must still equal
        // this string.
        const QString caption = QStringLiteral("Tom & Jerry </script><!-- \"x\"\nline 2 😀");
        const QString page = BuildWebPage(ClipParameters{},
                                          {{QStringLiteral("a.jpg"), caption, QStringLiteral("x.html?a=1&b=</script>")},
                                           {QStringLiteral("b.jpg")},
                                           {QStringLiteral("c.jpg"), QString(), QStringLiteral("c.html")},
                                           {{QStringLiteral("d.jpg")}, QStringLiteral("d@2x.jpg")}},
                                          QStringLiteral("show.xml"));
        QCOMPARE(page.count(QStringLiteral("</script>")), 3);
        const QJsonArray pictures = ClipData(page).value(QStringLiteral("pictures")).toArray();
        QCOMPARE(pictures.size(), 4);
        // Whole objects are compared, so a key written with an empty value, such as "src2x", would
        // fail here: unset fields are left out.
        QCOMPARE(pictures[0].toObject(),
                 (QJsonObject{{QStringLiteral("src"), QStringLiteral("a.jpg")},
                              {QStringLiteral("caption"), caption},
                              {QStringLiteral("linkUrl"), QStringLiteral("x.html?a=1&b=</script>")}}));
        // toString() gives an empty string for an object, so this passes just for the plain form.
        QCOMPARE(pictures[1].toString(), QStringLiteral("b.jpg"));
        QCOMPARE(pictures[2].toObject(), (QJsonObject{{QStringLiteral("src"), QStringLiteral("c.jpg")},
                                                      {QStringLiteral("linkUrl"), QStringLiteral("c.html")}}));
        QCOMPARE(pictures[3].toObject(), (QJsonObject{{QStringLiteral("src"), QStringLiteral("d.jpg")},
                                                      {QStringLiteral("src2x"), QStringLiteral("d@2x.jpg")}}));
    }

    // The first picture shown is the last one, asked for in the head; with a
    // copy of twice the size, the browser picks by the show's width.
    void firstPictureIsAskedForInTheHead_data()
    {
        QTest::addColumn<std::vector<WebPicture>>("pictures");
        QTest::addColumn<QString>("link");
        const auto picture = [](const char* src, const char* src2x) {
            WebPicture one;
            one.src = QString::fromUtf8(src);
            one.src2x = QString::fromUtf8(src2x);
            return one;
        };
        QTest::newRow("no pictures") << std::vector<WebPicture>{} << QString();
        QTest::newRow("one size") << std::vector{picture("a.jpg", ""), picture("b%20c.jpg", "")}
                                  << "<link rel=\"preload\" as=\"image\" fetchpriority=\"high\" href=\"b%20c.jpg\">";
        QTest::newRow("two sizes") << std::vector{picture("a.jpg", "a2.jpg"), picture("b.jpg", "b@2x.jpg")}
                                   << "<link rel=\"preload\" as=\"image\" fetchpriority=\"high\" href=\"b.jpg\" "
                                      "imagesrcset=\"b.jpg 320w, b@2x.jpg 640w\" "
                                      "imagesizes=\"(max-width: 320px) 100vw, 320px\">";
        QTest::newRow("markup in a URL is text") << std::vector{picture("a\"><script>.jpg", "")}
                                                 << "<link rel=\"preload\" as=\"image\" fetchpriority=\"high\" "
                                                    "href=\"a&quot;&gt;&lt;script&gt;.jpg\">";
        // A blank or a comma would split a candidate: rather no preload than a wrong one.
        QTest::newRow("a URL a candidate list misreads")
            << std::vector{picture("file:///a b.jpg", "file:///a b@2x.jpg")} << QString();
    }
    void firstPictureIsAskedForInTheHead()
    {
        QFETCH(std::vector<WebPicture>, pictures);
        QFETCH(QString, link);
        ClipParameters parameters;
        parameters.width = 320;
        parameters.height = 240;
        const QString page = BuildWebPage(parameters, pictures, QStringLiteral("show.xml"));
        // The preload has to stand before the styles to count. If "<style>" were missing, indexOf
        // would give -1 and left(-1) the whole page.
        const QString head = page.left(page.indexOf(QStringLiteral("<style>")));
        // Counting every link start catches a second preload, or one made for a row that expects
        // none.
        QCOMPARE(head.count(QStringLiteral("<link")), link.isEmpty() ? 0 : 1);
        if (!link.isEmpty())
            QVERIFY2(head.contains(link), qPrintable(head));
    }

    void namesBecomeOnePathSegment_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("url");
        QTest::newRow("plain") << "Beach_01-a.jpg"
                               << "Beach_01-a.jpg";
        QTest::newRow("blank") << "my photo.jpg"
                               << "my%20photo.jpg";
        // Left as it is, "#" would start a fragment and the browser would ask for "photo " alone;
        // "?" in the next row would start a query in the same way.
        QTest::newRow("hash") << "photo #1.jpg"
                              << "photo%20%231.jpg";
        QTest::newRow("query") << "what?.jpg"
                               << "what%3F.jpg";
        QTest::newRow("percent") << "50%.jpg"
                                 << "50%25.jpg";
        QTest::newRow("ampersand and plus") << "a&b+c.jpg"
                                            << "a%26b%2Bc.jpg";
        // Each character is encoded as its UTF-8 bytes: ü is C3 BC and ß is C3 9F.
        QTest::newRow("non-ASCII") << "Grüße.jpg"
                                   << "Gr%C3%BC%C3%9Fe.jpg";
    }
    void namesBecomeOnePathSegment()
    {
        QFETCH(QString, name);
        QFETCH(QString, url);
        QCOMPARE(RelativeFileUrl(name), url);
        // Resolved against a page's address, the URL names the file beside it.
        const QUrl page(QStringLiteral("http://127.0.0.1/shows/show.xml.web.html"));
        // Strict mode refuses a malformed URL where the tolerant one would repair it and hide the
        // mistake. path() decodes fully, so the result is compared with the raw name.
        QCOMPARE(page.resolved(QUrl(url, QUrl::StrictMode)).path(), QStringLiteral("/shows/") + name);
    }

    void embedCodeShowsThePublishedPage()
    {
        ClipParameters parameters;
        parameters.width = 320;
        parameters.height = 240;
        // The name is encoded twice over, differently: in src a quote becomes %22, in title it
        // becomes &quot;. The style lets the frame shrink with its column while keeping the
        // 320:240 shape.
        QCOMPARE(BuildWebEmbedCode(parameters, QStringLiteral("my \"show\" #1.xml")),
                 QStringLiteral("<iframe src=\"my%20%22show%22%20%231.xml.web.html\" width=\"320\" height=\"240\" "
                                "title=\"my &quot;show&quot; #1.xml\" loading=\"lazy\" allow=\"fullscreen\" "
                                "allowfullscreen style=\"display:block;width:100%;max-width:320px;height:auto;"
                                "aspect-ratio:320/240;border:0\"></iframe>"));
    }

    // Every printable ASCII character and some non-ASCII ones, in clip names:
    // the embed code's src, read back from the HTML, resolves to the page.
    void embedSourceResolvesToThePageForEveryName_data()
    {
        QTest::addColumn<QString>("clipFileName");
        for (char c = 0x20; c < 0x7F; ++c) {
            if (c == '/')
                continue;  // a separator, never part of a file name
            // A single arg() call does not look at the inserted text again, so "%" safely gives
            // "a%b.xml". The row is named by code point, for example U+0023 for "#".
            const QString name = QStringLiteral("a%1b.xml").arg(QChar::fromLatin1(c));
            QTest::newRow(qPrintable(QStringLiteral("U+%1").arg(int(c), 4, 16, QLatin1Char('0')))) << name;
        }
        // Text that a later arg() call would take for its own markers, and "%2C", which would turn
        // into a comma if the percent sign were not encoded.
        QTest::newRow("every marker-like text") << QStringLiteral("%1%2C%%3 %99.xml");
        QTest::newRow("non-ASCII") << QStringLiteral("Grüße 日本 ß.xml");
        QTest::newRow("emoji") << QStringLiteral("\U0001F600.xml");
    }
    void embedSourceResolvesToThePageForEveryName()
    {
        QFETCH(QString, clipFileName);
        ClipParameters parameters;
        parameters.width = 320;
        parameters.height = 240;
        const QString code = BuildWebEmbedCode(parameters, clipFileName);
        // The match ends at the first quote, so a raw one in the name would cut the URL short.
        // HTML entities are not undone here: an "&amp;" in src would fail the path comparison
        // below.
        const QRegularExpressionMatch src = QRegularExpression(QStringLiteral("src=\"([^\"]*)\"")).match(code);
        QVERIFY2(src.hasMatch(), qPrintable(code));
        const QUrl page(QStringLiteral("http://127.0.0.1/shows/index.html"));
        const QUrl resolved = page.resolved(QUrl(src.captured(1), QUrl::StrictMode));
        QCOMPARE(resolved.path(QUrl::FullyDecoded), QStringLiteral("/shows/") + clipFileName + ".web.html");
        // A "?" or "#" left unencoded would move the rest of the name out of the path and show up
        // here.
        QVERIFY(!resolved.hasQuery());
        QVERIFY(!resolved.hasFragment());
        QVERIFY2(code.contains(
                     QStringLiteral(" width=\"320\" height=\"240\" title=\"%1\"").arg(clipFileName.toHtmlEscaped())),
                 qPrintable(code));
    }

    void saveWritesTheWebPageBesideTheClip()
    {
        QTemporaryDir dir;
        RecordingClipUi ui;
        CTamselDoc doc(&ui);
        doc.SetWorkDir(dir.path());
        // The JPEG files must exist before the save, which makes the web copies from them; the
        // images passed to the document are null. Work folder and save folder are the same here.
        for (const QString& name : {QStringLiteral("photo #1.jpg"), QStringLiteral("Grüße.jpg")}) {
            QVERIFY(WriteJpeg(dir.filePath(name), 8, 6, Qt::cyan));
            doc.AddImage(ClipImage{QImage(), name});
        }
        const QString path = dir.filePath(QStringLiteral("my show.xml"));
        QVERIFY(doc.DoSave(path));
        QVERIFY(ui.errors.empty());

        // The pictures are their web copies of the show's size (130 x 100).
        const QString page = QString::fromUtf8(ReadBytes(path + QStringLiteral(".web.html")));
        // The document, asked again after the save, must build the very text that was written.
        QCOMPARE(page, doc.BuildWebPage());
        // Folder and file name are encoded separately and joined by a plain slash, which has to
        // stay a separator. The size is the default one, as no parameters were set.
        QCOMPARE(Pictures(ClipData(page)),
                 (QStringList{QStringLiteral("my%20show.xml.web/photo%20%231.jpg.130x100.jpg"),
                              QStringLiteral("my%20show.xml.web/Gr%C3%BC%C3%9Fe.jpg.130x100.jpg")}));
        QVERIFY(page.contains(QStringLiteral("<title>my show.xml</title>")));
    }

    void playClipShowsAnUntitledClipAsItIs()
    {
        QTemporaryDir work;
        RecordingClipUi ui;
        CTamselDoc doc(&ui);  // never saved
        doc.SetWorkDir(work.path());
        // These bytes are no real picture, yet no error is expected below: playing links to the
        // file without needing web copies of it.
        QVERIFY(WriteBytes(work.filePath(QStringLiteral("a b.jpg")), "jpeg"));
        doc.AddImage(ClipImage{QImage(), QStringLiteral("a b.jpg")});
        // Taken after the picture is written, so a difference later can come just from playing.
        const QStringList before = Listing(work.path());

        doc.PlayClip();
        QVERIFY2(ui.errors.empty(), ui.errors.empty() ? "" : qPrintable(ui.errors.front().strText));
        QCOMPARE(ui.openedWithShell, QStringList{doc.GetPreviewPath()});
        QVERIFY(doc.GetPreviewPath().startsWith(QStandardPaths::writableLocation(QStandardPaths::CacheLocation)));
        QCOMPARE(Listing(work.path()), before);  // nothing written where the clip lives

        const QStringList pictures = Pictures(ClipData(QString::fromUtf8(ReadBytes(doc.GetPreviewPath()))));
        QCOMPARE(pictures.size(), 1);
        // The preview lies in the cache folder, away from the pictures, so a relative name would
        // not find them; the page has to hold a file URL.
        QCOMPARE(QUrl(pictures.front()).toLocalFile(), work.filePath(QStringLiteral("a b.jpg")));
    }

    // Both clips are called show.xml and differ by folder alone, so the preview path must depend
    // on the folder too, or playing one would overwrite the other's preview.
    void previewsOfClipsOfOneNameStayApart()
    {
        QTemporaryDir first;
        QTemporaryDir second;
        CTamselDoc a;
        CTamselDoc b;
        QVERIFY(a.DoSave(first.filePath(QStringLiteral("show.xml"))));
        QVERIFY(b.DoSave(second.filePath(QStringLiteral("show.xml"))));
        QVERIFY(a.GetPreviewPath() != b.GetPreviewPath());
        QVERIFY(a.GetPreviewPath().endsWith(QStringLiteral(".web.html")));
    }

    void playClipSaysSoWhenNoBrowserStarts()
    {
        QTemporaryDir work;
        RecordingClipUi ui;
        // Makes the recorded user interface report that opening failed; the attempt is still
        // listed, which is why one opened path is expected along with one error.
        ui.shellOpens = false;
        CTamselDoc doc(&ui);
        doc.SetWorkDir(work.path());
        doc.PlayClip();
        QCOMPARE(ui.openedWithShell.size(), 1);
        QCOMPARE(ui.errors.size(), size_t(1));
        QCOMPARE(ui.errors.front().strCaption, QStringLiteral("Play clip"));
        QVERIFY(ui.errors.front().strText.startsWith(QStringLiteral("No web browser could be started")));
    }
};

// The moc file included after this is needed because a class with Q_OBJECT is defined in a source
// file and not in a header.
QTEST_MAIN(TestWebPage)
#include "tst_web_page.moc"

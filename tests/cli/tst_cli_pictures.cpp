// vellix-cli and a picture's caption and link: caption, link, show with them,
// add --no-captions and sort.

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "tests/cli/cli_runner.h"
#include "tests/common/photo_fixtures.h"

namespace {

// One entry for each picture, in clip order. A picture without the key yields an empty string, so
// the lists can be compared by position.
QStringList Captions(const QJsonObject& clip)
{
    QStringList captions;
    for (const QJsonValue& picture : clip.value(QStringLiteral("pictures")).toArray())
        captions << picture.toObject().value(QStringLiteral("caption")).toString();
    return captions;
}

QStringList Links(const QJsonObject& clip)
{
    QStringList links;
    for (const QJsonValue& picture : clip.value(QStringLiteral("pictures")).toArray())
        links << picture.toObject().value(QStringLiteral("url")).toString();
    return links;
}

// ReadWrite opens the file without emptying it, as WriteOnly would, and setFileTime needs an open
// file.
bool SetFileDate(const QString& path, const QDateTime& date)
{
    QFile file(path);
    return file.open(QIODevice::ReadWrite) && file.setFileTime(date, QFileDevice::FileModificationTime);
}

// A clip "clip.xml" of pictures named IMG_10, IMG_9 and IMG_2: the first
// with a description in its XMP, taken on the 3rd; the second taken on the
// 1st; the third with no date. File dates: 2nd, 3rd, 1st.
struct ClipOfPhotos {
    // Declared before clip, whose initialiser uses it. The folder goes when the struct does, so
    // each test works on files of its own.
    QTemporaryDir dir;
    QString clip = dir.filePath(QStringLiteral("clip.xml"));

    // Writes the three sources, dates them and runs new and add, stopping with false at the first
    // step that fails. addOptions go between the clip and the source paths.
    bool Make(const QStringList& addOptions = {})
    {
        // These three paths only lend their file names; the sources are written to the folder
        // "in", apart from the clip.
        const QString a = dir.filePath(QStringLiteral("IMG_10.jpg"));
        const QString b = dir.filePath(QStringLiteral("IMG_9.jpg"));
        const QString c = dir.filePath(QStringLiteral("IMG_2.jpg"));
        QDir().mkpath(dir.filePath(QStringLiteral("in")));
        QStringList sources;
        for (const QString& path : {a, b, c})
            sources << dir.filePath(QStringLiteral("in/") + QFileInfo(path).fileName());
        // The file dates are set after the photos are written, as writing would renew them.
        // Together with the dates taken and the names they give each sort key an order of its own,
        // and none is the order of adding: IMG_10, IMG_9, IMG_2.
        const QDateTime day(QDate(2023, 8, 1), QTime(8, 0), Qt::UTC);
        return WritePhoto(sources[0],
                          {.xmpDescription = QStringLiteral("Harbour at dawn"), .dateTaken = "2023:08:03 08:00:00"})
               && WritePhoto(sources[1], {.dateTaken = "2023:08:01 08:00:00"}) && WritePhoto(sources[2], {})
               && SetFileDate(sources[0], day.addDays(1)) && SetFileDate(sources[1], day.addDays(2))
               && SetFileDate(sources[2], day) && RunCli({QStringLiteral("new"), clip}).nExitCode == 0
               && RunCli(QStringList{QStringLiteral("add"), clip} + addOptions + sources).nExitCode == 0;
    }
};

}  // namespace

class TestCliPictures : public QObject
{
    Q_OBJECT

private slots:
    void addReadsCaptionsUnlessTold()
    {
        ClipOfPhotos photos;
        QVERIFY(photos.Make());
        // Only IMG_10 has a description to read; the other two must come out empty rather than get
        // some other text.
        QCOMPARE(Captions(ShowJson(photos.clip)), (QStringList{"Harbour at dawn", "", ""}));
        ClipOfPhotos unread;
        QVERIFY(unread.Make({QStringLiteral("--no-captions")}));
        QCOMPARE(Captions(ShowJson(unread.clip)), (QStringList{"", "", ""}));
    }

    void captionAndLinkSetAndClear()
    {
        ClipOfPhotos photos;
        // Without the caption from the XMP all three start empty, so whatever shows up later was
        // set by the commands below.
        QVERIFY(photos.Make({QStringLiteral("--no-captions")}));
        const QString clip = photos.clip;
        // Pictures count from 1, so 2 is IMG_9. The line break, the ampersand and the angle
        // brackets each need care in XML, JSON or the text listing.
        QCOMPARE(RunCli({QStringLiteral("caption"), clip, QStringLiteral("2"), QStringLiteral("Two lines\n& <more>")})
                     .nExitCode,
                 0);
        QCOMPARE(
            RunCli({QStringLiteral("link"), clip, QStringLiteral("3"), QStringLiteral("http://example.org/?a=1&b=2")})
                .nExitCode,
            0);
        QJsonObject shown = ShowJson(clip);
        QCOMPARE(Captions(shown), (QStringList{"", "Two lines\n& <more>", ""}));
        QCOMPARE(Links(shown), (QStringList{"", "", "http://example.org/?a=1&b=2"}));
        // The names stay where they were in the JSON.
        QCOMPARE(Images(shown), (QStringList{"IMG_10.jpg", "IMG_9.jpg", "IMG_2.jpg"}));

        const CliResult text = RunCli({QStringLiteral("show"), clip});
        QCOMPARE(text.nExitCode, 0);
        // The second caption line is indented by 15 columns, to stand under the first one's text.
        // IMG_10 has neither value and gets no line below its name. Matching one unbroken string
        // also proves the order.
        QVERIFY2(text.strOut.contains(QStringLiteral("   1  IMG_10.jpg\n   2  IMG_9.jpg\n"
                                                     "      caption: Two lines\n"
                                                     "               & <more>\n"
                                                     "   3  IMG_2.jpg\n"
                                                     "      url: http://example.org/?a=1&b=2\n")),
                 qPrintable(text.strOut));

        // The web page carries both, with the web copies the saves made.
        const CliResult web = RunCli({QStringLiteral("html"), clip, QStringLiteral("--web")});
        QVERIFY2(web.strOut.contains(
                     QStringLiteral("{\"caption\":\"Two lines\\n& \\u003cmore>\",\"src\":\"clip.xml.web/"
                                    "IMG_9.jpg.130x100.jpg\",\"src2x\":\"clip.xml.web/IMG_9.jpg.260x200.jpg\"}")),
                 qPrintable(web.strOut));
        // The entry opens with linkUrl, so IMG_2, which has no caption, carries no empty one. The
        // ampersand is not escaped here.
        QVERIFY(web.strOut.contains(QStringLiteral(
            "{\"linkUrl\":\"http://example.org/?a=1&b=2\",\"src\":\"clip.xml.web/IMG_2.jpg.130x100.jpg\",")));
        // What the command prints and the page kept beside the clip must agree byte for byte.
        QCOMPARE(ReadBytes(clip + QStringLiteral(".web.html")), web.strOut.toUtf8());
        // Six files: each picture in the page's size and in double size, also IMG_10, which has
        // neither caption nor link.
        for (const QString& name : {QStringLiteral("IMG_10"), QStringLiteral("IMG_9"), QStringLiteral("IMG_2")}) {
            for (const QString& size : {QStringLiteral(".130x100.jpg"), QStringLiteral(".260x200.jpg")})
                QVERIFY(QFile::exists(clip + QStringLiteral(".web/") + name + QStringLiteral(".jpg") + size));
        }

        // Left out, the value is cleared.
        QCOMPARE(RunCli({QStringLiteral("caption"), clip, QStringLiteral("2")}).nExitCode, 0);
        QCOMPARE(RunCli({QStringLiteral("link"), clip, QStringLiteral("3")}).nExitCode, 0);
        shown = ShowJson(clip);
        QCOMPARE(Captions(shown), (QStringList{"", "", ""}));
        QCOMPARE(Links(shown), (QStringList{"", "", ""}));
        QVERIFY(!ReadBytes(clip).contains("caption"));
    }

    // Exit code 2 goes with arguments wrong in themselves: no usable number, too many arguments,
    // an unknown or absent sort key. Exit code 1 goes with well-formed commands whose value is
    // refused: a position past the end, a text too long or with a control character, an invalid
    // link.
    void refusalsChangeNothing_data()
    {
        QTest::addColumn<QStringList>("arguments");  // after the clip
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("message");
        QTest::newRow("caption of picture 0") << QStringList{"caption", "0", "x"} << 2 << "counts the pictures from 1";
        QTest::newRow("caption of no number")
            << QStringList{"caption", "two", "x"} << 2 << "counts the pictures from 1";
        QTest::newRow("caption past the end")
            << QStringList{"caption", "4", "x"} << 1 << "outside the clip's 3 pictures";
        // One character more than the limit of 1000 named in the message.
        QTest::newRow("caption too long")
            << QStringList{"caption", "1", QString(1001, u'x')} << 1 << "at most 1000 characters";
        QTest::newRow("caption with a control character") << QStringList{"caption", "1", "a\x01"} << 1 << "U+0001";
        // Square brackets may not stand unescaped in the path of a URL.
        QTest::newRow("link the clip file cannot keep")
            << QStringList{"link", "1", "http://a/[x]"} << 1 << "is not a valid link";
        QTest::newRow("caption with too many arguments")
            << QStringList{"caption", "1", "a", "b"} << 2 << "caption needs";
        QTest::newRow("sort by nothing known") << QStringList{"sort", "size"} << 2 << "date, name, mtime";
        QTest::newRow("sort without a key") << QStringList{"sort"} << 2 << "date, name, mtime";
    }

    void refusalsChangeNothing()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QString, message);
        ClipOfPhotos photos;
        QVERIFY(photos.Make());
        const QByteArray before = ReadBytes(photos.clip);
        // The clip goes right after the command: caption 0 x becomes caption, clip, 0, x. For sort
        // without a key, index 1 is the end of the list and the clip is appended.
        arguments.insert(1, photos.clip);
        const CliResult result = RunCli(arguments);
        QCOMPARE(result.nExitCode, exitCode);
        QVERIFY2(result.strErr.contains(message), qPrintable(result.strErr));
        // Compared as bytes, so a refusal that rewrote the clip in another form would fail as
        // well.
        QCOMPARE(ReadBytes(photos.clip), before);
    }

    void sortByEachKey_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QStringList>("order");
        // By date taken: IMG_9 on the 1st, IMG_10 on the 3rd, and IMG_2, which has no date, last.
        QTest::newRow("date") << "date" << QStringList{"IMG_9.jpg", "IMG_10.jpg", "IMG_2.jpg"};
        // The numbers in the names count as numbers, 2 before 9 before 10; plain text order would
        // put IMG_10 first.
        QTest::newRow("name") << "name" << QStringList{"IMG_2.jpg", "IMG_9.jpg", "IMG_10.jpg"};
        // By file date: IMG_2 on the 1st, IMG_10 on the 2nd, IMG_9 on the 3rd.
        QTest::newRow("mtime") << "mtime" << QStringList{"IMG_2.jpg", "IMG_10.jpg", "IMG_9.jpg"};
    }

    void sortByEachKey()
    {
        QFETCH(QString, key);
        QFETCH(QStringList, order);
        ClipOfPhotos photos;
        QVERIFY(photos.Make());
        QCOMPARE(RunCli({QStringLiteral("sort"), photos.clip, key}).nExitCode, 0);
        const QJsonObject shown = ShowJson(photos.clip);
        QCOMPARE(Images(shown), order);
        // The caption went with its picture.
        QCOMPARE(Captions(shown).at(order.indexOf(QStringLiteral("IMG_10.jpg"))), QStringLiteral("Harbour at dawn"));
        // In order already: nothing is written.
        const QByteArray sorted = ReadBytes(photos.clip);
        QCOMPARE(RunCli({QStringLiteral("sort"), photos.clip, key}).nExitCode, 0);
        QCOMPARE(ReadBytes(photos.clip), sorted);
    }

    void helpDocumentsTheCommands()
    {
        // Each text is looked for whole, so a change to a command's argument pattern in the help
        // has to be made here too.
        const CliResult help = RunCli({QStringLiteral("--help")});
        for (const char* text :
             {"caption CLIP.xml N [TEXT]", "link CLIP.xml N [URL]", "sort CLIP.xml date|name|mtime", "--no-captions"})
            QVERIFY2(help.strOut.contains(QString::fromLatin1(text)), text);
    }
};

QTEST_GUILESS_MAIN(TestCliPictures)
#include "tst_cli_pictures.moc"

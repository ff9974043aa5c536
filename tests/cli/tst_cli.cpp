#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include "tests/common/clip_files.h"

namespace {

struct Result {
    int nExitCode = -1;
    QString strOut;
    QString strErr;
};

Result RunCli(const QStringList& arguments)
{
    QProcess process;
    process.start(QStringLiteral(VELLIX_CLI_PATH), arguments);
    Result result;
    if (!process.waitForFinished(60000))
        return result;
    result.nExitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    result.strOut = QString::fromUtf8(process.readAllStandardOutput());
    result.strErr = QString::fromUtf8(process.readAllStandardError());
    return result;
}

QJsonObject ShowJson(const QString& clip)
{
    const Result shown = RunCli({QStringLiteral("show"), clip, QStringLiteral("--json")});
    return QJsonDocument::fromJson(shown.strOut.toUtf8()).object();
}

QStringList Images(const QJsonObject& clip)
{
    QStringList names;
    for (const QJsonValue& name : clip.value(QStringLiteral("images")).toArray())
        names << name.toString();
    return names;
}

}  // namespace

class TestCli : public QObject
{
    Q_OBJECT

private slots:
    void newAddShowHtml()
    {
        QTemporaryDir dir;
        const QString clip = dir.filePath(QStringLiteral("shows/summer"));
        const Result created = RunCli({QStringLiteral("new"), clip, QStringLiteral("--width"), QStringLiteral("320"),
                                       QStringLiteral("--height"), QStringLiteral("240"), QStringLiteral("--effect"),
                                       QStringLiteral("13"), QStringLiteral("--link"),
                                       QStringLiteral("http://example.org/?a=1&b=2")});
        QCOMPARE(created.nExitCode, 0);
        const QString clipFile = clip + QStringLiteral(".xml");  // the ".xml" rule of New
        QCOMPARE(created.strOut.trimmed(), clipFile);
        for (const QString& file : {clipFile, clipFile + QStringLiteral(".html"), dir.filePath(QStringLiteral("shows/xml.swf"))})
            QVERIFY2(QFile::exists(file), qPrintable(file));

        const QString red = dir.filePath(QStringLiteral("red.png"));
        const QString text = dir.filePath(QStringLiteral("notes.png"));
        const QString blue = dir.filePath(QStringLiteral("blue.png"));
        QVERIFY(WriteJpeg(red, 5, 5, Qt::red));
        QVERIFY(WriteBytes(text, "no picture"));
        QVERIFY(WriteJpeg(blue, 5, 5, Qt::blue));
        const Result added = RunCli({QStringLiteral("add"), clipFile, red, text, blue});
        QCOMPARE(added.nExitCode, 1);  // one file failed, the others are added and saved
        QVERIFY(added.strErr.contains(QStringLiteral("Incorrect or unknown file format of file: \n") + text));

        const QJsonObject shown = ShowJson(clipFile);
        QCOMPARE(shown.value(QStringLiteral("movie_width")).toInt(), 320);
        QCOMPARE(shown.value(QStringLiteral("movie_height")).toInt(), 240);
        QCOMPARE(shown.value(QStringLiteral("fx_type")).toInt(), 13);
        QCOMPARE(shown.value(QStringLiteral("pause_time")).toInt(), 2);
        QCOMPARE(shown.value(QStringLiteral("speed")).toInt(), 2);
        QCOMPARE(shown.value(QStringLiteral("url")).toString(), QStringLiteral("http://example.org/?a=1&b=2"));
        QCOMPARE(Images(shown), (QStringList{"red.jpg", "blue.jpg"}));
        QCOMPARE(shown.value(QStringLiteral("messages")).toArray().size(), 0);

        const Result page = RunCli({QStringLiteral("html"), clipFile});
        QCOMPARE(page.nExitCode, 0);
        QCOMPARE(page.strOut.toUtf8(), ReadBytes(clipFile + QStringLiteral(".html")));
        QVERIFY(page.strOut.contains(QStringLiteral("WIDTH=\"320\" HEIGHT=\"240\"")));
    }

    void insertSetRemove()
    {
        QTemporaryDir dir;
        const QString clip = dir.filePath(QStringLiteral("clip.xml"));
        QCOMPARE(RunCli({QStringLiteral("new"), clip}).nExitCode, 0);
        QStringList files;
        for (const char* name : {"a", "b", "P", "Q"}) {
            files << dir.filePath(QString::fromLatin1(name) + QStringLiteral(".png"));
            QVERIFY(WriteJpeg(files.last(), 3, 3, Qt::green));
        }
        QCOMPARE(RunCli({QStringLiteral("add"), clip, files.at(0), files.at(1)}).nExitCode, 0);
        QCOMPARE(RunCli({QStringLiteral("insert"), clip, QStringLiteral("1"), files.at(2), files.at(3)}).nExitCode, 0);
        QCOMPARE(Images(ShowJson(clip)), (QStringList{"a.jpg", "Q.jpg", "P.jpg", "b.jpg"}));

        QCOMPARE(RunCli({QStringLiteral("remove"), clip, QStringLiteral("0")}).nExitCode, 0);
        QCOMPARE(Images(ShowJson(clip)), (QStringList{"Q.jpg", "P.jpg", "b.jpg"}));
        QVERIFY(QFile::exists(dir.filePath(QStringLiteral("a.jpg"))));  // the copy stays

        QCOMPARE(RunCli({QStringLiteral("set"), clip, QStringLiteral("--pause"), QStringLiteral("0"),
                         QStringLiteral("--speed"), QStringLiteral("7")}).nExitCode, 0);
        const QJsonObject shown = ShowJson(clip);
        QCOMPARE(shown.value(QStringLiteral("pause_time")).toInt(), 0);
        QCOMPARE(shown.value(QStringLiteral("speed")).toInt(), 7);
        QCOMPARE(shown.value(QStringLiteral("movie_width")).toInt(), 130);
        QCOMPARE(Images(shown).size(), 3);
    }

    void failures_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("message");
        QTest::newRow("nothing") << QStringList{} << 2 << "Usage";
        QTest::newRow("unknown command") << QStringList{"play", "x.xml"} << 2 << "unknown command";
        QTest::newRow("no clip") << QStringList{"new"} << 2 << "CLIP.xml is missing";
        QTest::newRow("width not a number") << QStringList{"new", "@/a.xml", "--width", "wide"} << 2 << "--width";
        QTest::newRow("negative height") << QStringList{"new", "@/a.xml", "--height", "-1"} << 2 << "--height";
        QTest::newRow("effect out of range") << QStringList{"new", "@/a.xml", "--effect", "28"} << 2 << "0 to 27";
        QTest::newRow("option without value") << QStringList{"new", "@/a.xml", "--pause"} << 2 << "needs a value";
        QTest::newRow("unknown option") << QStringList{"new", "@/a.xml", "--colour", "red"} << 2 << "--colour";
        QTest::newRow("add without files") << QStringList{"add", "@/a.xml"} << 2 << "at least one FILE";
        QTest::newRow("remove without index") << QStringList{"remove", "@/a.xml"} << 2 << "INDEX";
        QTest::newRow("missing clip file") << QStringList{"show", "@/missing.xml"} << 1 << "missing.xml";
        QTest::newRow("broken clip file") << QStringList{"add", "@/broken.xml", "@/x.png"} << 1
                                          << "Error while loading XML data.";
        QTest::newRow("remove outside the clip") << QStringList{"remove", "@/empty.xml", "0"} << 1 << "outside";
    }
    void failures()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QString, message);
        QTemporaryDir dir;
        QVERIFY(WriteBytes(dir.filePath(QStringLiteral("broken.xml")), "<slide>"));
        QCOMPARE(RunCli({QStringLiteral("new"), dir.filePath(QStringLiteral("empty.xml"))}).nExitCode, 0);
        arguments.replaceInStrings(QStringLiteral("@/"), dir.path() + u'/');

        const Result result = RunCli(arguments);
        QCOMPARE(result.nExitCode, exitCode);
        QVERIFY2(result.strErr.contains(message), qPrintable(result.strErr));
        QCOMPARE(ReadBytes(dir.filePath(QStringLiteral("broken.xml"))), QByteArray("<slide>"));  // never overwritten
    }

    void helpDocumentsEveryCommand()
    {
        const Result help = RunCli({QStringLiteral("--help")});
        QCOMPARE(help.nExitCode, 0);
        for (const char* command : {"new", "set", "add", "insert", "remove", "show", "html", "--json", "--effect"})
            QVERIFY2(help.strOut.contains(QString::fromLatin1(command)), command);
    }
};

QTEST_GUILESS_MAIN(TestCli)
#include "tst_cli.moc"

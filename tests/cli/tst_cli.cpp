/*
 * Drives the built command line program through its commands and checks exit codes, messages and
 * the files left in the folder. Each test that touches files works in its own temporary folder, so
 * no clip, copy or lock carries over to the next. Exit code 2 stands for a wrong command line, 1
 * for a command that could not do all its work. Many tests make an edit and read the clip back
 * through show --json, so they lean on show as well as on the command under test. Tests with
 * several processes start them all first and collect them through Finished afterwards.
 */
#include <csignal>
#include <unistd.h>
#include <cstdio>
#include <memory>
#include <utility>
#include <vector>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QLockFile>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>

#include "tests/cli/cli_runner.h"
#include "tests/common/clip_files.h"

namespace {

// Pictures named name.png in the folder; their paths.
QStringList WritePictures(const QDir& folder, const QStringList& names)
{
    QStringList paths;
    for (const QString& name : names) {
        paths << folder.filePath(name + QStringLiteral(".png"));
        // One failed write gives an empty list, not a partial one, so a caller can test isEmpty.
        if (!WriteJpeg(paths.last(), 8, 6, Qt::darkCyan))
            return {};
    }
    return paths;
}

// A new clip "clip.xml" in the folder with copies a.jpg, b.jpg and c.jpg.
QString WriteClipOfThree(const QDir& folder)
{
    const QString clip = folder.filePath(QStringLiteral("clip.xml"));
    const QStringList pictures = WritePictures(folder, {"a", "b", "c"});
    // The conditions run from left to right: new must have made the clip before add is tried. Any
    // failure gives an empty string, which the callers test for.
    if (pictures.isEmpty() || RunCli({QStringLiteral("new"), clip}).nExitCode != 0
        || RunCli(QStringList{QStringLiteral("add"), clip} + pictures).nExitCode != 0)
        return QString();
    return clip;
}

}  // namespace

// The private slots are the tests. A slot named X_data fills a table, and Qt Test runs X once for
// each row, which X reads with QFETCH. A failed QVERIFY or QCOMPARE returns from the slot at once;
// the destructor of the temporary folder still runs then.
class TestCli : public QObject
{
    Q_OBJECT

private slots:
    // Takes one clip through new, add, show and html. The name given has no extension and its
    // folder "shows" does not exist yet; new has to supply both.
    void newAddShowHtml()
    {
        QTemporaryDir dir;
        const QString clip = dir.filePath(QStringLiteral("shows/summer"));
        const CliResult created =
            RunCli({QStringLiteral("new"), clip, QStringLiteral("--width"), QStringLiteral("320"),
                    QStringLiteral("--height"), QStringLiteral("240"), QStringLiteral("--effect"), QStringLiteral("13"),
                    QStringLiteral("--link"), QStringLiteral("http://example.org/?a=1&b=2")});
        QCOMPARE(created.nExitCode, 0);
        const QString clipFile = clip + QStringLiteral(".xml");  // the ".xml" rule of New
        QCOMPARE(created.strOut.trimmed(), clipFile);
        // The clip and its page carry the clip's name; the player movie is called xml.swf whatever
        // the clip is called.
        for (const QString& file :
             {clipFile, clipFile + QStringLiteral(".html"), dir.filePath(QStringLiteral("shows/xml.swf"))})
            QVERIFY2(QFile::exists(file), qPrintable(file));

        const QString red = dir.filePath(QStringLiteral("red.png"));
        const QString text = dir.filePath(QStringLiteral("notes.png"));
        const QString blue = dir.filePath(QStringLiteral("blue.png"));
        QVERIFY(WriteJpeg(red, 5, 5, Qt::red));
        // Named like a picture but holding plain text, so add has to judge the file by its
        // content.
        QVERIFY(WriteBytes(text, "no picture"));
        QVERIFY(WriteJpeg(blue, 5, 5, Qt::blue));
        const CliResult added = RunCli({QStringLiteral("add"), clipFile, red, text, blue});
        QCOMPARE(added.nExitCode, 1);  // one file failed, the others are added and saved
        // The path follows the message after a line break; comparing both in one string proves
        // that the message belongs to this file.
        QVERIFY(added.strErr.contains(QStringLiteral("Incorrect or unknown file format of file: \n") + text));

        const QJsonObject shown = ShowJson(clipFile);
        QCOMPARE(shown.value(QStringLiteral("movie_width")).toInt(), 320);
        QCOMPARE(shown.value(QStringLiteral("movie_height")).toInt(), 240);
        QCOMPARE(shown.value(QStringLiteral("fx_type")).toInt(), 13);
        // Neither --pause nor --speed was given, so these are the values new falls back to.
        QCOMPARE(shown.value(QStringLiteral("pause_time")).toInt(), 2);
        QCOMPARE(shown.value(QStringLiteral("speed")).toInt(), 2);
        QCOMPARE(shown.value(QStringLiteral("url")).toString(), QStringLiteral("http://example.org/?a=1&b=2"));
        // A copy takes the base name of its source with .jpg, in the order of the arguments; the
        // refused notes.png leaves no gap.
        QCOMPARE(Images(shown), (QStringList{"red.jpg", "blue.jpg"}));
        // The failure belonged to the add. The clip was saved without that file, so loading it has
        // nothing to report.
        QCOMPARE(shown.value(QStringLiteral("messages")).toArray().size(), 0);

        const CliResult page = RunCli({QStringLiteral("html"), clipFile});
        QCOMPARE(page.nExitCode, 0);
        // What html prints must equal the page beside the clip byte for byte; toUtf8 undoes the
        // decoding done in Finished.
        QCOMPARE(page.strOut.toUtf8(), ReadBytes(clipFile + QStringLiteral(".html")));
        QVERIFY(page.strOut.contains(QStringLiteral("WIDTH=\"320\" HEIGHT=\"240\"")));

        const CliResult web = RunCli({QStringLiteral("html"), clipFile, QStringLiteral("--web")});
        QCOMPARE(web.nExitCode, 0);
        QCOMPARE(web.strOut.toUtf8(), ReadBytes(clipFile + QStringLiteral(".web.html")));
        // Each picture is offered for the clip's size, 320x240, and for twice that, 640x480, as
        // src2x. The paths are relative to the page, so page and picture folder have to stay
        // together.
        QVERIFY2(web.strOut.contains(QStringLiteral(
                     "\"pictures\":[{\"src\":\"summer.xml.web/red.jpg.320x240.jpg\",\"src2x\":\"summer.xml.web/"
                     "red.jpg.640x480.jpg\"},{\"src\":\"summer.xml.web/blue.jpg.320x240.jpg\",")),
                 qPrintable(web.strOut));
        QVERIFY(QFile::exists(clipFile + QStringLiteral(".web/blue.jpg.640x480.jpg")));
        // The frame takes width, height and aspect ratio from the clip and names the page without
        // a folder.
        const CliResult embed = RunCli({QStringLiteral("html"), clipFile, QStringLiteral("--embed")});
        QCOMPARE(embed.nExitCode, 0);
        QCOMPARE(
            embed.strOut,
            QStringLiteral("<iframe src=\"summer.xml.web.html\" width=\"320\" height=\"240\" title=\"summer.xml\" "
                           "loading=\"lazy\" allow=\"fullscreen\" allowfullscreen style=\"display:block;width:100%;"
                           "max-width:320px;height:auto;aspect-ratio:320/240;border:0\"></iframe>\n"));
        // An option html does not know is a wrong command line, hence 2 and not 1.
        QCOMPARE(RunCli({QStringLiteral("html"), clipFile, QStringLiteral("--pdf")}).nExitCode, 2);
    }

    // A new clip under the name of an existing one would drop its pictures.
    void newNeverReplacesAClip()
    {
        QTemporaryDir dir;
        const QString clip = dir.filePath(QStringLiteral("show.xml"));
        // The width differs from the default of 130, so a clip written anew with default settings
        // would not match the bytes kept below.
        QCOMPARE(RunCli({QStringLiteral("new"), clip, QStringLiteral("--width"), QStringLiteral("320")}).nExitCode, 0);
        const QByteArray before = ReadBytes(clip);
        // Both spellings mean the same file: "show" becomes show.xml by the extension rule, so the
        // test for an existing file has to look at the completed name.
        for (const QString& name : {clip, dir.filePath(QStringLiteral("show"))}) {
            const CliResult again = RunCli({QStringLiteral("new"), name});
            QCOMPARE(again.nExitCode, 1);
            QVERIFY2(again.strErr.contains(QStringLiteral("exists already")), qPrintable(again.strErr));
            QCOMPARE(ReadBytes(clip), before);
        }
    }

    // Follows the order of the pictures through each edit: a b, then a Q P b, then Q P b.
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
        // The inserted files come out reversed, as if each went in at index 1 in turn: P lands at
        // 1, then Q takes 1 and pushes P to 2.
        QCOMPARE(RunCli({QStringLiteral("insert"), clip, QStringLiteral("1"), files.at(2), files.at(3)}).nExitCode, 0);
        QCOMPARE(Images(ShowJson(clip)), (QStringList{"a.jpg", "Q.jpg", "P.jpg", "b.jpg"}));

        // Indexes count from 0, so this takes out a.jpg.
        QCOMPARE(RunCli({QStringLiteral("remove"), clip, QStringLiteral("0")}).nExitCode, 0);
        QCOMPARE(Images(ShowJson(clip)), (QStringList{"Q.jpg", "P.jpg", "b.jpg"}));
        // No clip file names the copy any more: it is published no longer.
        QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("a.jpg"))));
        QVERIFY(QFile::exists(dir.filePath(QStringLiteral("a.png"))));  // the source is never VELLIX's

        // A pause of 0 is a real value and must not be taken for an option left out, which would
        // keep the 2.
        QCOMPARE(RunCli({QStringLiteral("set"), clip, QStringLiteral("--pause"), QStringLiteral("0"),
                         QStringLiteral("--speed"), QStringLiteral("7")})
                     .nExitCode,
                 0);
        const QJsonObject shown = ShowJson(clip);
        QCOMPARE(shown.value(QStringLiteral("pause_time")).toInt(), 0);
        QCOMPARE(shown.value(QStringLiteral("speed")).toInt(), 7);
        // set changes only the settings it is given: the width is still the default and the three
        // pictures are still there.
        QCOMPARE(shown.value(QStringLiteral("movie_width")).toInt(), 130);
        QCOMPARE(Images(shown).size(), 3);
    }

    // Each row is a call that must fail: its arguments, the exit code and a piece of the error
    // text. "@/" stands for the folder of the test, which does not exist yet when the rows are
    // built; failures() fills it in.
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
        // The effects run from 0 to 27, so 28 is the nearest number above that must be refused.
        QTest::newRow("effect out of range") << QStringList{"new", "@/a.xml", "--effect", "28"} << 2 << "0 to 27";
        QTest::newRow("option without value") << QStringList{"new", "@/a.xml", "--pause"} << 2 << "needs a value";
        QTest::newRow("unknown option") << QStringList{"new", "@/a.xml", "--colour", "red"} << 2 << "--colour";
        // A hex escape goes on as long as hex digits follow, so \x01b is the single control
        // character U+001B. XML 1.0 has no way to hold it.
        QTest::newRow("link with a control character")
            << QStringList{"new", "@/a.xml", "--link", QStringLiteral("http://x/a\x01b")} << 2 << "cannot be saved";
        // XML 1.0 excludes U+FFFF as well. This row goes through set, on the clip failures()
        // makes, so that both commands taking --link are covered.
        QTest::newRow("set link with U+FFFF")
            << QStringList{"set", "@/empty.xml", "--link", QStringLiteral("http://x/a") + QChar(0xFFFF)} << 2
            << "cannot be saved";
        // After the % come "_o", which are not two hex digits, so this is no escape.
        QTest::newRow("set link with a bare percent sign")
            << QStringList{"set", "@/empty.xml", "--link", "https://example.com/50%_off"} << 2
            << "is not a valid link: a % must begin an escape";
        // A # begins the fragment and may not occur again inside it, so the second one makes the
        // link invalid.
        QTest::newRow("new with two fragments in the link")
            << QStringList{"new", "@/a.xml", "--link", "#a#b"} << 2 << "at most one #";
        // No a.xml exists in the folder, so the 2 also shows that missing arguments are found
        // before the clip is opened.
        QTest::newRow("add without files") << QStringList{"add", "@/a.xml"} << 2 << "at least one FILE";
        QTest::newRow("remove without index") << QStringList{"remove", "@/a.xml"} << 2 << "INDEX";
        // From here on the command line itself is sound and the clip is at fault, so the expected
        // code changes from 2 to 1.
        QTest::newRow("missing clip file") << QStringList{"show", "@/missing.xml"} << 1 << "missing.xml";
        // The test writes no x.png either; the error of the clip is the one that has to be
        // reported.
        QTest::newRow("broken clip file")
            << QStringList{"add", "@/broken.xml", "@/x.png"} << 1 << "Error while loading XML data.";
        // empty.xml holds no pictures, so even index 0 lies outside.
        QTest::newRow("remove outside the clip") << QStringList{"remove", "@/empty.xml", "0"} << 1 << "outside";
    }
    void failures()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QString, message);
        QTemporaryDir dir;
        // An opening tag without its end: the file is there but is not well-formed XML.
        QVERIFY(WriteBytes(dir.filePath(QStringLiteral("broken.xml")), "<slide>"));
        // Both clip files are made for every row, so a row need not say which of them it uses.
        QCOMPARE(RunCli({QStringLiteral("new"), dir.filePath(QStringLiteral("empty.xml"))}).nExitCode, 0);
        // Turns "@/a.xml" into the path of a.xml in this row's folder; arguments without "@/" stay
        // as they are.
        arguments.replaceInStrings(QStringLiteral("@/"), dir.path() + u'/');

        const CliResult result = RunCli(arguments);
        QCOMPARE(result.nExitCode, exitCode);
        QVERIFY2(result.strErr.contains(message), qPrintable(result.strErr));
        QCOMPARE(ReadBytes(dir.filePath(QStringLiteral("broken.xml"))), QByteArray("<slide>"));  // never overwritten
    }

    // Qt's own warnings (here: no runtime folder) never reach the console;
    // they come back when the user asks for them with logging rules.
    void onlyItsOwnMessagesOnTheConsole_data()
    {
        QTest::addColumn<QString>("loggingRules");
        QTest::addColumn<bool>("qtSpeaks");
        QTest::newRow("plain console") << QString() << false;
        // The text Qt prints here is a warning, not a debug message, so the rule itself neither
        // asks for it nor hides it. That rules are set at all is what brings it back.
        QTest::newRow("logging rules set") << QStringLiteral("*.debug=false") << true;
    }
    void onlyItsOwnMessagesOnTheConsole()
    {
        QFETCH(QString, loggingRules);
        QFETCH(bool, qtSpeaks);
        QTemporaryDir dir;
        const QString clip = dir.filePath(QStringLiteral("clip.xml"));
        QCOMPARE(RunCli({QStringLiteral("new"), clip}).nExitCode, 0);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // Without this variable Qt warns when it looks for the runtime folder. The logging rules
        // are removed too, so that settings of whoever runs the tests cannot decide the plain row.
        environment.remove(QStringLiteral("XDG_RUNTIME_DIR"));
        environment.remove(QStringLiteral("QT_LOGGING_RULES"));
        if (!loggingRules.isEmpty())
            environment.insert(QStringLiteral("QT_LOGGING_RULES"), loggingRules);

        const CliResult shown = RunCli({QStringLiteral("show"), clip}, environment);
        QCOMPARE(shown.nExitCode, 0);
        QCOMPARE(shown.strErr.contains(QStringLiteral("XDG_RUNTIME_DIR")), qtSpeaks);
        // The plain row asks for more than silence about the runtime folder: the error stream has
        // to be empty.
        if (!qtSpeaks)
            QCOMPARE(shown.strErr, QString());
        // Its own messages still come through.
        const CliResult missing =
            RunCli({QStringLiteral("show"), dir.filePath(QStringLiteral("none.xml"))}, environment);
        QCOMPARE(missing.nExitCode, 1);
        QVERIFY2(missing.strErr.contains(QStringLiteral("none.xml")), qPrintable(missing.strErr));
    }

    // Three levels of folders are missing. new has to make them all and print nothing but the path
    // of the clip.
    void newCreatesMissingFolders()
    {
        QTemporaryDir dir;
        const QString clip = dir.filePath(QStringLiteral("a/b/c/show.xml"));
        const CliResult created = RunCli({QStringLiteral("new"), clip});
        QCOMPARE(created.nExitCode, 0);
        // The name ends in .xml already, so it comes back unchanged.
        QCOMPARE(created.strOut.trimmed(), clip);
        QCOMPARE(created.strErr, QString());
        QVERIFY(QFile::exists(clip));
        QVERIFY(QFile::exists(dir.filePath(QStringLiteral("a/b/c/xml.swf"))));
        QVERIFY(!QFile::exists(clip + QStringLiteral(".lock")));  // released at the end
    }

    void newReportsAFolderItCannotCreate()
    {
        QTemporaryDir dir;
        // A plain file stands where the folder "a" would have to be, so "a/b" cannot be made.
        QVERIFY(WriteBytes(dir.filePath(QStringLiteral("a")), "a file, no folder"));
        const CliResult created = RunCli({QStringLiteral("new"), dir.filePath(QStringLiteral("a/b/show.xml"))});
        QCOMPARE(created.nExitCode, 1);
        QVERIFY2(
            created.strErr.contains(QStringLiteral("cannot create the folder ") + dir.filePath(QStringLiteral("a/b"))),
            qPrintable(created.strErr));
        // The file in the way keeps its bytes; new must not clear a path by replacing it.
        QCOMPARE(ReadBytes(dir.filePath(QStringLiteral("a"))), QByteArray("a file, no folder"));
    }

    // A clip that did not load shows why, never settings it does not have.
    void showPrintsNoSettingsOfAClipThatFailedToLoad_data()
    {
        // The same broken clip is shown both ways, since text and JSON have to leave out the
        // settings alike.
        QTest::addColumn<bool>("json");
        QTest::newRow("text") << false;
        QTest::newRow("json") << true;
    }
    void showPrintsNoSettingsOfAClipThatFailedToLoad()
    {
        QFETCH(bool, json);
        QTemporaryDir dir;
        const QString clip = dir.filePath(QStringLiteral("broken.xml"));
        QVERIFY(WriteBytes(clip, "<slide>"));
        QStringList arguments{QStringLiteral("show"), clip};
        if (json)
            arguments << QStringLiteral("--json");
        const CliResult shown = RunCli(arguments);
        QCOMPARE(shown.nExitCode, 1);
        QVERIFY2(shown.strErr.contains(QStringLiteral("Error while loading XML data.")), qPrintable(shown.strErr));
        // A default such as a width of 130 would look here like a setting of the clip.
        QVERIFY2(!shown.strOut.contains(QStringLiteral("movie_width")), qPrintable(shown.strOut));
        QVERIFY2(!shown.strOut.contains(QStringLiteral("images")), qPrintable(shown.strOut));
        if (json) {
            const QJsonObject object = QJsonDocument::fromJson(shown.strOut.toUtf8()).object();
            // Comparing the whole list of keys catches every other setting too, not just the two
            // names looked for above.
            QCOMPARE(object.keys(), QStringList{QStringLiteral("messages")});
            // The first line, then why: the parse error with its line.
            QCOMPARE(object.value(QStringLiteral("messages")).toArray().first().toString().split(u'\n').value(0),
                     QStringLiteral("Error while loading XML data."));
            QVERIFY(object.value(QStringLiteral("messages"))
                        .toArray()
                        .first()
                        .toString()
                        .contains(QStringLiteral("Line 1")));
        } else {
            // Without --json nothing goes to standard output; the reason stands in the error
            // stream alone.
            QCOMPARE(shown.strOut, QString());
        }
    }

    // The pictures a clip file names that cannot be loaded are listed in one
    // message, each with why, as the program shows them.
    void showListsThePicturesThatCannotBeLoaded()
    {
        QTemporaryDir dir;
        const QString clip = WriteClipOfThree(QDir(dir.path()));
        QVERIFY(!clip.isEmpty());
        // Only the copies are deleted. The .png sources stay in the folder, and show must not fall
        // back on them.
        for (const char* name : {"a.jpg", "b.jpg", "c.jpg"})
            QVERIFY(QFile::remove(dir.filePath(QLatin1String(name))));
        const CliResult shown = RunCli({QStringLiteral("show"), clip, QStringLiteral("--json")});
        QCOMPARE(shown.nExitCode, 1);
        const QString expected = QStringLiteral(
                                     "3 pictures of the clip could not be loaded; it opened without them:\n"
                                     "@/a.jpg: missing\n@/b.jpg: missing\n@/c.jpg: missing")
                                     .replace(QStringLiteral("@/"), dir.path() + u'/');
        // Counts the phrase, because contains would also pass if each picture brought a message of
        // its own.
        QCOMPARE(shown.strErr.count(QStringLiteral("could not be loaded")), 1);
        // The error stream puts "Adding image: " in front of the text; the JSON message below
        // carries the same text without it.
        QVERIFY2(shown.strErr.contains(QStringLiteral("Adding image: ") + expected), qPrintable(shown.strErr));
        const QJsonObject object = QJsonDocument::fromJson(shown.strOut.toUtf8()).object();
        QCOMPARE(object.value(QStringLiteral("messages")).toArray().size(), 1);
        QCOMPARE(object.value(QStringLiteral("messages")).toArray().first().toString(), expected);
    }

    // An edit of a clip whose copy of a picture is missing or unreadable would
    // drop that picture for good: the edit is refused and nothing written.
    void editsRefuseAClipWithSkippedPictures_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("deleteCopy");
        // Each list is a command without its clip. The test puts the clip in at index 1, so
        // "remove", "0" becomes remove CLIP 0.
        const QStringList commands[] = {
            {"set", "--width", "400"}, {"add", "@/new.png"}, {"insert", "0", "@/new.png"}, {"remove", "0"}};
        // Four commands with two kinds of damage give eight rows, named after the command and the
        // damage.
        for (const QStringList& command : commands) {
            QTest::addRow("%s, copy missing", qPrintable(command.first())) << command << true;
            QTest::addRow("%s, copy unreadable", qPrintable(command.first())) << command << false;
        }
    }
    void editsRefuseAClipWithSkippedPictures()
    {
        QFETCH(QStringList, arguments);
        QFETCH(bool, deleteCopy);
        QTemporaryDir dir;
        const QString clip = WriteClipOfThree(QDir(dir.path()));
        QVERIFY(!clip.isEmpty());
        // Written for all rows, also those that do not use it, and before the listing is taken, so
        // new.png counts as present from the start.
        QVERIFY(!WritePictures(QDir(dir.path()), {"new"}).isEmpty());
        // "remove 0" names a.jpg, not this one, so its refusal shows that damage to a picture the
        // command does not touch counts as well.
        const QString copy = dir.filePath(QStringLiteral("b.jpg"));
        // Either the copy is gone, or it is there with bytes that are no picture. The check covers
        // whichever of the two was done.
        QVERIFY(deleteCopy ? QFile::remove(copy) : WriteBytes(copy, "cut short"));
        const QStringList before = QDir(dir.path()).entryList(QDir::Files);
        const QByteArray clipBytes = ReadBytes(clip);
        const QByteArray pageBytes = ReadBytes(clip + QStringLiteral(".html"));

        // Index 1 is the place right after the command word, where each of these commands expects
        // its clip.
        arguments.insert(1, clip);
        arguments.replaceInStrings(QStringLiteral("@/"), dir.path() + u'/');
        const CliResult edited = RunCli(arguments);
        QCOMPARE(edited.nExitCode, 1);
        QVERIFY2(edited.strErr.contains(clip + QStringLiteral(" was not changed")), qPrintable(edited.strErr));
        // The message has to name the damaged copy, or the user could not tell which file to put
        // back.
        QVERIFY2(edited.strErr.contains(QStringLiteral("(b.jpg)")), qPrintable(edited.strErr));
        QCOMPARE(ReadBytes(clip), clipBytes);
        QCOMPARE(ReadBytes(clip + QStringLiteral(".html")), pageBytes);
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), before);  // no copy made, no lock left

        // The copy back in place, the same edit goes through.
        if (!deleteCopy)
            QVERIFY(QFile::remove(copy));
        QVERIFY(WriteJpeg(copy, 8, 6, Qt::darkCyan));
        // The arguments still hold the clip and the resolved paths, so this is exactly the call
        // that was refused before.
        QCOMPARE(RunCli(arguments).nExitCode, 0);
        // Guards against an edit that reports success and writes nothing.
        QVERIFY(ReadBytes(clip) != clipBytes);
    }

    // While another process holds the clip's lock, an edit waits, then fails
    // with a message that names the holder, and changes nothing.
    void editOfALockedClipFails()
    {
        QTemporaryDir dir;
        const QString clip = WriteClipOfThree(QDir(dir.path()));
        QVERIFY(!clip.isEmpty());
        const QStringList pictures = WritePictures(QDir(dir.path()), {"late"});
        const QByteArray clipBytes = ReadBytes(clip);
        // The test process itself is the other holder. The lock file has to carry the name the
        // program uses, the clip's path with ".lock" added, or the two would not meet.
        QLockFile lock(clip + QStringLiteral(".lock"));
        // A wait of 0 is enough, because the programs that made the clip have ended and released
        // their lock.
        QVERIFY(lock.tryLock(0));

        // Returns only when the program gives up waiting, which has to happen within the minute
        // Finished allows; otherwise the code would be -1.
        const CliResult added = RunCli(QStringList{QStringLiteral("add"), clip} + pictures);
        QCOMPARE(added.nExitCode, 1);
        // QLockFile writes the process number and the application name of its holder into the lock
        // file, which is where the other process can read them.
        const QString expected = QStringLiteral("The clip %1 is being edited by another process (process %2, %3)")
                                     .arg(clip)
                                     .arg(QCoreApplication::applicationPid())
                                     .arg(QFileInfo(QCoreApplication::applicationFilePath()).fileName());
        QVERIFY2(added.strErr.contains(expected), qPrintable(added.strErr));
        QCOMPARE(ReadBytes(clip), clipBytes);
        // A copy here would mean that the program touched the folder before it had the lock.
        QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("late.jpg"))));

        // Once the lock is free, the very same add works: the refused one left nothing in its way.
        lock.unlock();
        QCOMPARE(RunCli(QStringList{QStringLiteral("add"), clip} + pictures).nExitCode, 0);
        QCOMPARE(Images(ShowJson(clip)), (QStringList{"a.jpg", "b.jpg", "c.jpg", "late.jpg"}));
    }

    // A lock left by a process that has ended does not block the next edit.
    void staleLockIsTakenOver()
    {
        QTemporaryDir dir;
        const QString clip = WriteClipOfThree(QDir(dir.path()));
        QVERIFY(!clip.isEmpty());
        // A short run of the program supplies a process number that was real and belongs to a
        // process that has ended.
        QProcess ended;
        ended.start(QStringLiteral(VELLIX_CLI_PATH), {QStringLiteral("--help")});
        QVERIFY(ended.waitForStarted());
        // Has to be read before the wait, since QProcess gives 0 for a process that is no longer
        // running.
        const qint64 pid = ended.processId();
        QVERIFY(ended.waitForFinished());
        // Writes what QLockFile leaves behind when its owner dies: process number, application
        // name and host name, each on a line. The host has to be this machine, because a process
        // number can only be checked where it was given out.
        QVERIFY(WriteBytes(clip + QStringLiteral(".lock"),
                           QStringLiteral("%1\nvellix-cli\n%2\n").arg(pid).arg(QSysInfo::machineHostName()).toUtf8()));

        // Index 1 is b.jpg, so a.jpg and c.jpg remain.
        const CliResult removed = RunCli({QStringLiteral("remove"), clip, QStringLiteral("1")});
        QCOMPARE(removed.nExitCode, 0);
        // The takeover is silent: the user has nothing to do about an old lock.
        QCOMPARE(removed.strErr, QString());
        QCOMPARE(Images(ShowJson(clip)), (QStringList{"a.jpg", "c.jpg"}));
        QVERIFY(!QFile::exists(clip + QStringLiteral(".lock")));
    }

    // Two adds at once: both sets of pictures end up in the clip, or the one
    // that could not wait long enough says so; never a silent loss.
    // Ctrl-C during an add stops it after the pictures being read; the clip
    // is saved with exactly the pictures added, each with its copy.
    void ctrlCStopsAnAddCleanly()
    {
        QTemporaryDir dir;
        const QString clip = dir.filePath(QStringLiteral("clip.xml"));
        QCOMPARE(RunCli({QStringLiteral("new"), clip}).nExitCode, 0);
        // The sources lie in a folder of their own, apart from the copies that are listed at the
        // end.
        QDir sources(dir.filePath(QStringLiteral("sources")));
        QVERIFY(sources.mkpath(QStringLiteral(".")));
        QStringList paths;
        QImage photo(1600, 1200, QImage::Format_RGB32);
        // The products are taken modulo 256 to stay in the range of a colour channel: x = 100
        // gives 300 % 256 = 44.
        for (int y = 0; y < photo.height(); ++y)
            for (int x = 0; x < photo.width(); ++x)
                photo.setPixel(x, y, qRgb(x * 3 % 256, (x ^ y) % 256, y % 256));
        const QString first = sources.filePath(QStringLiteral("s00.png"));
        QVERIFY(photo.save(first, "PNG"));  // noisy, so slow enough to read that the stop comes first
        paths << first;
        for (int i = 1; i < 60; ++i) {
            // Pads the number to two digits, s01 to s59, so that sorting by name gives the order
            // of the import; the comparison with the folder's sorted listing rests on this.
            paths << sources.filePath(QStringLiteral("s%1.png").arg(i, 2, 10, QLatin1Char('0')));
            QVERIFY(QFile::copy(first, paths.last()));
        }
        QProcess add;
        add.start(QStringLiteral(VELLIX_CLI_PATH), QStringList{QStringLiteral("add"), clip} + paths);
        QVERIFY(add.waitForStarted());
        // Once the first copy is written, the import is under way.
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(dir.filePath(QStringLiteral("s00.jpg"))), 30000);
        // kill only sends the signal; Finished then waits for the program to end by itself. If the
        // signal ended the process outright, the exit would not be a normal one and the code would
        // be -1, not 1.
        QVERIFY(::kill(pid_t(add.processId()), SIGINT) == 0);
        const CliResult stopped = Finished(add);
        QCOMPARE(stopped.nExitCode, 1);
        QVERIFY2(stopped.strErr.contains(QStringLiteral("stopped by Ctrl-C")), qPrintable(stopped.strErr));

        const QStringList images = Images(ShowJson(clip));
        // The copy s00.jpg was seen before the signal went out, so an empty clip would mean that a
        // picture already taken in was dropped.
        QVERIFY(!images.isEmpty());
        // With all 60 pictures in the clip the signal would have come too late, and nothing would
        // be shown about stopping.
        QVERIFY2(images.size() < paths.size(), "the import ended before the stop");
        QStringList expected;
        // How many pictures got in depends on timing, so the names are built from the count: three
        // images have to be s00, s01 and s02, without a gap.
        for (int i = 0; i < images.size(); ++i)
            expected << QStringLiteral("s%1.jpg").arg(i, 2, 10, QLatin1Char('0'));
        QCOMPARE(images, expected);
        // Their copies and no other picture file, no half-written one; beside
        // them only the record of the copies VELLIX made.
        QCOMPARE(
            QDir(dir.path())
                .entryList({QStringLiteral("*.jpg*"), QStringLiteral(".*")}, QDir::Files | QDir::Hidden, QDir::Name),
            QStringList{QStringLiteral(".vellix-copies")} + expected);
        // A stop by signal has to release the lock just as a normal end does.
        QVERIFY(!QFile::exists(clip + QStringLiteral(".lock")));
    }

    // Starts two adds on one clip and accepts success or refusal for each, as long as the exit
    // code tells the truth: 0 with all four of its pictures in the clip, or 1 with none of them.
    void concurrentAddsLoseNoPicture()
    {
        // Which process comes first changes from run to run; five trials give a clash more chances
        // to show.
        for (int trial = 0; trial < 5; ++trial) {
            QTemporaryDir dir;
            const QString clip = dir.filePath(QStringLiteral("clip.xml"));
            QCOMPARE(RunCli({QStringLiteral("new"), clip}).nExitCode, 0);
            const QStringList mine = WritePictures(QDir(dir.path()), {"m1", "m2", "m3", "m4"});
            const QStringList theirs = WritePictures(QDir(dir.path()), {"t1", "t2", "t3", "t4"});
            QProcess first;
            QProcess second;
            // Both are started before either is waited for; a wait in between would run them one
            // after the other.
            first.start(QStringLiteral(VELLIX_CLI_PATH), QStringList{QStringLiteral("add"), clip} + mine);
            second.start(QStringLiteral(VELLIX_CLI_PATH), QStringList{QStringLiteral("add"), clip} + theirs);
            // The entries are evaluated from left to right. The second process goes on working
            // while the first is waited for.
            const CliResult results[] = {Finished(first), Finished(second)};
            const QStringList images = Images(ShowJson(clip));
            // Entry i holds the copies that belong to results[i], so the order has to match the
            // one above.
            const QStringList added[] = {{"m1.jpg", "m2.jpg", "m3.jpg", "m4.jpg"},
                                         {"t1.jpg", "t2.jpg", "t3.jpg", "t4.jpg"}};
            int nSucceeded = 0;
            for (int i = 0; i < 2; ++i) {
                const CliResult& result = results[i];
                // Success asks for all four names and failure for none, so an add that got only
                // some of its pictures in fails the test either way.
                for (const QString& name : added[i]) {
                    if (result.nExitCode == 0)
                        QVERIFY2(images.contains(name), qPrintable(images.join(u' ')));
                    else
                        QVERIFY2(!images.contains(name), qPrintable(images.join(u' ')));
                }
                if (result.nExitCode == 0) {
                    ++nSucceeded;
                    continue;
                }
                QCOMPARE(result.nExitCode, 1);
                QVERIFY2(result.strErr.contains(QStringLiteral("is being edited by another process")),
                         qPrintable(result.strErr));
            }
            // If both were turned away, neither would have got the lock that the other is said to
            // hold.
            QVERIFY(nSucceeded >= 1);
            // Either 4 or 8 pictures. The count finds doubled entries, which contains cannot see.
            QCOMPARE(images.size(), 4 * nSucceeded);
            QVERIFY(!QFile::exists(clip + QStringLiteral(".lock")));
        }
    }

    // Ten adds of photos of about a megabyte at once wait their turn behind
    // each other: the wait grows with the queue, so none is turned away.
    void queuedAddsAllGetTheirTurn()
    {
        QTemporaryDir dir;
        const QString clip = dir.filePath(QStringLiteral("clip.xml"));
        QCOMPARE(RunCli({QStringLiteral("new"), clip}).nExitCode, 0);
        QImage photo(1200, 900, QImage::Format_RGB32);
        // Pixels that change this quickly compress badly, which keeps the files large and each add
        // busy long enough for a queue to form.
        for (int y = 0; y < photo.height(); ++y)
            for (int x = 0; x < photo.width(); ++x)
                photo.setPixel(x, y, qRgb(x * 7 % 256, (x ^ y) % 256, y * 3 % 256));
        // With ten adds the names q0 to q9 have one digit each, so the sorted images match
        // expected as it was built. An eleventh would sort q10.jpg between q1.jpg and q2.jpg.
        constexpr int kAdds = 10;
        // A QProcess can be neither copied nor moved, so the vector holds pointers to them.
        std::vector<std::unique_ptr<QProcess>> adds;
        QStringList expected;
        for (int i = 0; i < kAdds; ++i) {
            const QString name = QStringLiteral("q%1").arg(i);
            const QString picture = dir.filePath(name + QStringLiteral(".png"));
            QVERIFY(photo.save(picture, "PNG"));
            expected << name + QStringLiteral(".jpg");
        }
        // The pictures are all written before this loop, so nothing slow stands between one start
        // and the next.
        for (int i = 0; i < kAdds; ++i) {
            adds.push_back(std::make_unique<QProcess>());
            adds.back()->start(QStringLiteral(VELLIX_CLI_PATH),
                               {QStringLiteral("add"), clip, dir.filePath(QStringLiteral("q%1.png").arg(i))});
        }
        for (const auto& pAdd : adds) {
            // The minute in Finished begins anew with each call, while the processes further down
            // the list have been running all along.
            const CliResult result = Finished(*pAdd);
            QVERIFY2(result.nExitCode == 0, qPrintable(result.strErr));
        }
        QStringList images = Images(ShowJson(clip));
        // The order in which the adds get the lock is not fixed, so the names are compared without
        // regard to it.
        images.sort();
        QCOMPARE(images, expected);
    }

    // remove takes the copy at once unless another clip of the folder names
    // it; clean lists (--dry-run) or removes the copies no clip file names,
    // and never a file VELLIX did not make.
    void removeAndClean()
    {
        QTemporaryDir dir;
        const QString clip = WriteClipOfThree(QDir(dir.path()));
        QVERIFY(!clip.isEmpty());
        const QString other = dir.filePath(QStringLiteral("other.xml"));
        QCOMPARE(RunCli({QStringLiteral("new"), other}).nExitCode, 0);
        QCOMPARE(RunCli({QStringLiteral("add"), other, dir.filePath(QStringLiteral("b.png"))}).nExitCode, 0);
        // The folder already has a b.jpg, the copy of the first clip, so the second clip's copy
        // gets a number instead of sharing or overwriting it.
        QCOMPARE(Images(ShowJson(other)), QStringList{QStringLiteral("b_0001.jpg")});
        QCOMPARE(RunCli({QStringLiteral("remove"), clip, QStringLiteral("0")}).nExitCode, 0);
        QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("a.jpg"))));

        // A copy no clip names any more, as a killed edit leaves it: the
        // clip file of "other" is put back as it was before its add.
        QCOMPARE(RunCli({QStringLiteral("new"), dir.filePath(QStringLiteral("empty.xml"))}).nExitCode, 0);
        // QFile::copy does not replace an existing file, so the old one has to go first.
        QVERIFY(QFile::remove(other));
        QVERIFY(QFile::copy(dir.filePath(QStringLiteral("empty.xml")), other));
        // No clip names mine.jpg either. Only the fact that VELLIX did not make it sets it apart
        // from the orphan.
        QVERIFY(WriteBytes(dir.filePath(QStringLiteral("mine.jpg")), "the user's own"));
        const QString orphan = dir.filePath(QStringLiteral("b_0001.jpg"));

        // The dry run comes first, since the real one removes the file it should list. The clip
        // given is not the one that lost the picture: clean looks at what the clips of the folder
        // name.
        const CliResult listed = RunCli({QStringLiteral("clean"), clip, QStringLiteral("--dry-run")});
        QCOMPARE(listed.nExitCode, 0);
        // The whole output is compared, so a second line, for mine.jpg say, would fail.
        QCOMPARE(listed.strOut, QStringLiteral("would remove %1\n").arg(orphan));
        QVERIFY(QFile::exists(orphan));
        const CliResult cleaned = RunCli({QStringLiteral("clean"), clip});
        QCOMPARE(cleaned.nExitCode, 0);
        QCOMPARE(cleaned.strOut, QStringLiteral("removed %1\n").arg(orphan));
        QVERIFY(!QFile::exists(orphan));
        // A second clean finds nothing left and prints nothing.
        QCOMPARE(RunCli({QStringLiteral("clean"), clip}).strOut, QString());
        // b.jpg has to stay although its name resembles the orphan's, because the clip still names
        // it; the sources and the user's own file stay as well.
        for (const char* kept : {"b.jpg", "c.jpg", "mine.jpg", "a.png", "b.png", "c.png"})
            QVERIFY2(QFile::exists(dir.filePath(QLatin1String(kept))), kept);
        QCOMPARE(Images(ShowJson(clip)), (QStringList{"b.jpg", "c.jpg"}));
    }

    // Two clips of one folder, each added to by its own process at the same
    // moment, pictures of the same names: each keeps its own pixels.
    void twoClipsAddTheSameNamesAtOnce()
    {
        // The copies of both clips compete for the same names in one folder. Each clip has a lock
        // of its own, named after it, so the clip locks alone do not keep the two processes apart.
        QTemporaryDir dir;
        QDir red(dir.filePath(QStringLiteral("red")));
        QDir blue(dir.filePath(QStringLiteral("blue")));
        QVERIFY(red.mkpath(QStringLiteral(".")) && blue.mkpath(QStringLiteral(".")));
        QStringList redFiles;
        QStringList blueFiles;
        // Same names with different colours, in separate source folders: a copy that went to the
        // wrong clip shows by its colour.
        for (const char* name : {"x.png", "y.png", "z.png"}) {
            redFiles << red.filePath(QLatin1String(name));
            blueFiles << blue.filePath(QLatin1String(name));
            QVERIFY(WriteJpeg(redFiles.last(), 6, 4, Qt::red) && WriteJpeg(blueFiles.last(), 6, 4, Qt::blue));
        }
        // The copies of earlier rounds stay in the folder, so free names get scarcer: before the
        // last round, 19 rounds with two clips have left 38 copies of each name.
        for (int round = 0; round < 20; ++round) {
            const QString first = dir.filePath(QStringLiteral("r%1.xml").arg(round));
            const QString second = dir.filePath(QStringLiteral("b%1.xml").arg(round));
            QCOMPARE(RunCli({QStringLiteral("new"), first}).nExitCode, 0);
            QCOMPARE(RunCli({QStringLiteral("new"), second}).nExitCode, 0);
            QProcess one;
            QProcess two;
            one.start(QStringLiteral(VELLIX_CLI_PATH), QStringList{QStringLiteral("add"), first} + redFiles);
            two.start(QStringLiteral(VELLIX_CLI_PATH), QStringList{QStringLiteral("add"), second} + blueFiles);
            // The two processes edit different clips, so here neither may be turned away, unlike
            // two adds to the same clip.
            for (QProcess* pAdd : {&one, &two}) {
                const CliResult result = Finished(*pAdd);
                QVERIFY2(result.nExitCode == 0, qPrintable(result.strErr));
            }
            for (const auto& [clip, colour] :
                 {std::pair{first, QColor(Qt::red)}, std::pair{second, QColor(Qt::blue)}}) {
                for (const QString& name : Images(ShowJson(clip))) {
                    // The pixel at 2, 2 lies inside the 6 by 4 picture.
                    const QColor seen = QImage(dir.filePath(name)).pixelColor(2, 2);
                    // JPEG does not keep colours exactly, so each channel may be off by up to 15.
                    // Red and blue differ by 255 in both channels compared, so the margin cannot
                    // mix them up.
                    QVERIFY2(qAbs(seen.red() - colour.red()) < 16 && qAbs(seen.blue() - colour.blue()) < 16,
                             qPrintable(QStringLiteral("round %1: %2 of %3").arg(round).arg(name, clip)));
                }
            }
        }
    }

    // A name whose bytes are no UTF-8 text gets that reason, not "does not exist".
    void nameThatIsNoTextIsSaidSo()
    {
        QTemporaryDir dir;
        const QString clip = dir.filePath(QStringLiteral("clip.xml"));
        QCOMPARE(RunCli({QStringLiteral("new"), clip}).nExitCode, 0);
        const QString plain = dir.filePath(QStringLiteral("plain.png"));
        QVERIFY(WriteJpeg(plain, 4, 4, Qt::red));
        // The escape ends at the dot, which is no hex digit, so the name holds the single byte E9.
        // In UTF-8 that byte begins a longer sequence, and the dot cannot continue it.
        const QByteArray badPath = QFile::encodeName(dir.path()) + "/caf\xe9.png";
        // The picture is written under a plain name and then renamed with raw bytes, because
        // QString has no form for a byte that is no text.
        QCOMPARE(::rename(QFile::encodeName(plain).constData(), badPath.constData()), 0);
        // Only a shell hands a program bytes that are no text.
        QProcess shell;
        // The script names the picture without a folder, so the shell has to run where the file
        // lies.
        shell.setWorkingDirectory(dir.path());
        // After -c the next arguments become $0, the program, and $1, the clip. printf writes
        // octal 351, which is E9, the byte in the file's name. exec puts the program in the
        // shell's place, so the exit code collected below is its own.
        shell.start(QStringLiteral("sh"),
                    {QStringLiteral("-c"), QStringLiteral("exec \"$0\" add \"$1\" \"$(printf 'caf\\351.png')\""),
                     QStringLiteral(VELLIX_CLI_PATH), clip});
        const CliResult result = Finished(shell);
        QCOMPARE(result.nExitCode, 1);
        QVERIFY2(result.strErr.contains(QStringLiteral("not valid UTF-8")), qPrintable(result.strErr));
        // The refused name leaves the clip as empty as new made it.
        QCOMPARE(Images(ShowJson(clip)), QStringList());
        ::unlink(badPath.constData());  // a name QDir cannot give back
    }

    // Started with Ctrl-C ignored (nohup, a shell's background job), an add
    // is not stopped by it.
    void ignoredInterruptStaysIgnored()
    {
        QTemporaryDir dir;
        const QString clip = dir.filePath(QStringLiteral("clip.xml"));
        QCOMPARE(RunCli({QStringLiteral("new"), clip}).nExitCode, 0);
        QStringList paths;
        QImage photo(1600, 1200, QImage::Format_RGB32);
        for (int y = 0; y < photo.height(); ++y)
            for (int x = 0; x < photo.width(); ++x)
                photo.setPixel(x, y, qRgb(x * 3 % 256, (x ^ y) % 256, y % 256));
        const QString first = dir.filePath(QStringLiteral("s00.png"));
        QVERIFY(photo.save(first, "PNG"));
        paths << first;
        // Eleven more pictures, so that the import still has work to do when the signal arrives.
        for (int i = 1; i < 12; ++i) {
            paths << dir.filePath(QStringLiteral("s%1.png").arg(i, 2, 10, QLatin1Char('0')));
            QVERIFY(QFile::copy(first, paths.last()));
        }
        QProcess add;
        // Runs in the child process just before the program is started. A signal set to be ignored
        // stays ignored across exec, so the program begins with SIGINT ignored.
        add.setChildProcessModifier([] { ::signal(SIGINT, SIG_IGN); });
        add.start(QStringLiteral(VELLIX_CLI_PATH), QStringList{QStringLiteral("add"), clip} + paths);
        QVERIFY(add.waitForStarted());
        // The signal has to arrive during the import; sent earlier, it would show nothing about an
        // add at work.
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(dir.filePath(QStringLiteral("s00.jpg"))), 30000);
        // kill reports success even when the receiver ignores the signal, so this shows only that
        // the process was there to get it.
        QVERIFY(::kill(pid_t(add.processId()), SIGINT) == 0);
        const CliResult result = Finished(add);
        QCOMPARE(result.nExitCode, 0);
        // All 12 pictures have to be in; fewer would mean that the signal cut the import short
        // after all.
        QCOMPARE(Images(ShowJson(clip)).size(), paths.size());
    }

    void helpDocumentsEveryCommand()
    {
        const CliResult help = RunCli({QStringLiteral("--help")});
        QCOMPARE(help.nExitCode, 0);
        // The list is kept by hand: a command new to the program has to be entered here to be
        // checked.
        for (const char* command :
             {"new", "set", "add", "insert", "remove", "show", "html", "clean", "--dry-run", "--json", "--effect"})
            QVERIFY2(help.strOut.contains(QString::fromLatin1(command)), command);
    }
};

// Supplies a main with a QCoreApplication, so the tests run without a display. The application
// object is also what applicationFilePath relies on in the test of the locked clip.
QTEST_GUILESS_MAIN(TestCli)
#include "tst_cli.moc"

/*
 * Checks the web page built for a clip and the files a save puts beside it, then how clips open,
 * fail to open and start anew. The tests that save work in a temporary folder and read the results
 * back from disk. A recording user interface takes the place of windows: it collects errors,
 * status texts and recent files and answers the settings dialog, so a test can check what the user
 * would have been told. Failures are judged by what stays unchanged as much as by the message.
 */
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "core/clip/tamsel_doc.h"
#include "core/res/resource_ids.h"
#include "core/util/resource_loader.h"
#include "tests/common/clip_files.h"
#include "tests/common/recording_clip_ui.h"

namespace {

// The page must match to the byte: lines end in CR LF, the last one has no line end, and the
// blanks before some line ends belong to the text.
const QString kDefaultPage = QStringLiteral(
    "<HTML>\r\n"
    "<BODY>\r\n"
    "<OBJECT classid=\"clsid:D27CDB6E-AE6D-11cf-96B8-444553540000\"\r\n"
    "codebase=\"http://download.macromedia.com/pub/shockwave/cabs/flash/swflash.cab#version=6,0,0,0\"\r\n"
    "WIDTH=\"130\" HEIGHT=\"100\" id=\"xml\" ALIGN=\"\">\r\n"
    "<PARAM NAME=FLASHVARS VALUE=\"xml_name=show.xml\">\r\n"
    "<PARAM NAME=movie VALUE=\"xml.swf\">\r\n"
    "<PARAM NAME=quality VALUE=high>\r\n"
    "<PARAM NAME=scale VALUE=noscale>\r\n"
    "<PARAM NAME=salign VALUE=LT>\r\n"
    "<PARAM NAME=bgcolor VALUE=#FFFFFF>\r\n"
    "<EMBED src=\"xml.swf\" FLASHVARS=\"xml_name=show.xml\" quality=high scale=noscale \r\n"
    "salign=LT bgcolor=#FFFFFF \r\n"
    "WIDTH=\"130\" HEIGHT=\"100\" \r\n"
    "NAME=\"xml\" ALIGN=\"\"\r\n"
    "TYPE=\"application/x-shockwave-flash\" \r\n"
    "PLUGINSPAGE=\"http://www.macromedia.com/go/getflashplayer\">\r\n"
    "</EMBED>\r\n"
    "</OBJECT>\r\n"
    "</BODY>\r\n"
    "</HTML>");

// Reads the movie from the same resource on each call, as the reference for the xml.swf that a
// save writes.
QByteArray PlayerMovie()
{
    return LoadResourceBytes(QStringLiteral("SWF"), IDR_SWF_PLAYER);
}

// A clip saved as `name` in `dir`, with `pictures` JPEG copies made there.
struct SavedClip {
    // The interface is declared before the document that points to it. Members are destroyed in
    // reverse order, so it outlives the document.
    RecordingClipUi ui;
    CTamselDoc doc{&ui};
};

// Writes a real JPEG for each name and adds a picture under the bare name. The document never sees
// the folder here, so a test has to save the clip into that same folder for the names to fit.
void AddCopies(CTamselDoc& doc, const QString& dir, const QStringList& names)
{
    for (const QString& name : names) {
        QVERIFY(WriteJpeg(dir + u'/' + name, 6, 4, Qt::darkCyan));
        QImage bitmap(6, 4, QImage::Format_RGB32);
        doc.AddImage(ClipImage{bitmap, name});
    }
}

// Changes the clip's parameters the way the program does: as one value.
template <typename Change>
void ChangeParameters(CTamselDoc& doc, Change change)
{
    ClipParameters parameters = doc.GetParameters();
    change(parameters);
    doc.SetParameters(parameters);
}

// Leaves the owner the rights to list and enter the folder. Without the write right no file can be
// created, replaced or renamed in it, even if the file itself is writable.
bool MakeReadOnly(const QString& path)
{
    return QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
}

}  // namespace

class TestPublishing : public QObject
{
    Q_OBJECT

private slots:
    // Were the resource missing, comparing a movie with empty bytes would prove nothing. A failure
    // here keeps the other tests from running.
    void initTestCase() { QVERIFY2(!PlayerMovie().isEmpty(), "the build carries the player movie"); }

    void pageOfADefaultClip()
    {
        const CTamselDoc doc;
        QCOMPARE(doc.BuildHtmlPage(QStringLiteral("show.xml")), kDefaultPage);
        // The test below picks lines by index (4, 5, 11 and 13), so a line added to the page must
        // be matched there too.
        QCOMPARE(kDefaultPage.split(QStringLiteral("\r\n")).size(), 21);
    }

    // Each row pairs a clip name with its percent-encoded form. Letters, digits, hyphen,
    // underscore and dot stay; other characters become their UTF-8 bytes, so "ü" turns into
    // %C3%BC. A quote becomes %22 and thus cannot end the attribute it stands in.
    void pageCarriesNamesSafely_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("flashVars");
        QTest::newRow("plain") << "My-show_2.xml"
                               << "xml_name=My-show_2.xml";
        QTest::newRow("blank") << "my clip.xml"
                               << "xml_name=my%20clip.xml";
        QTest::newRow("ampersand") << "a&b.xml"
                                   << "xml_name=a%26b.xml";
        QTest::newRow("quotes") << "Tom's \"best\".xml"
                                << "xml_name=Tom%27s%20%22best%22.xml";
        QTest::newRow("markup and percent") << "<b>50%.xml"
                                            << "xml_name=%3Cb%3E50%25.xml";
        QTest::newRow("non-ASCII") << "Grüße.xml"
                                   << "xml_name=Gr%C3%BC%C3%9Fe.xml";
    }
    void pageCarriesNamesSafely()
    {
        QFETCH(QString, name);
        QFETCH(QString, flashVars);
        CTamselDoc doc;
        // A height of -1 must reach the page as it is, neither clamped nor replaced by the default
        // of 100.
        ChangeParameters(doc, [](ClipParameters& parameters) {
            parameters.width = 640;
            parameters.height = -1;
        });
        const QStringList lines = doc.BuildHtmlPage(name).split(QStringLiteral("\r\n"));
        QCOMPARE(lines.size(), 21);
        QCOMPARE(lines.at(4), QStringLiteral("WIDTH=\"640\" HEIGHT=\"-1\" id=\"xml\" ALIGN=\"\">"));
        // The encoded name stands on the page twice, for the OBJECT and for the EMBED element, and
        // both must carry the same text.
        QCOMPARE(lines.at(5), QStringLiteral("<PARAM NAME=FLASHVARS VALUE=\"%1\">").arg(flashVars));
        QCOMPARE(lines.at(11),
                 QStringLiteral("<EMBED src=\"xml.swf\" FLASHVARS=\"%1\" quality=high scale=noscale ").arg(flashVars));
        QCOMPARE(lines.at(13), QStringLiteral("WIDTH=\"640\" HEIGHT=\"-1\" "));
    }

    void saveWritesThePackage()
    {
        QTemporaryDir dir;
        SavedClip clip;
        AddCopies(clip.doc, dir.path(), {QStringLiteral("a.jpg"), QStringLiteral("b.jpg")});
        const QString path = dir.filePath(QStringLiteral("show.xml"));
        QVERIFY(clip.doc.DoSave(path));

        const QByteArray clipBytes = ReadBytes(path);
        // The clip file starts with the byte order mark of little-endian UTF-16, while the page is
        // compared as UTF-8 without one.
        QVERIFY(clipBytes.startsWith("\xFF\xFE"));
        // The XML is built again after the save, so this also shows that saving did not change the
        // clip's content.
        QCOMPARE(clipBytes, Utf16LeWithBom(clip.doc.BuildSlideXml()));
        QCOMPARE(ReadBytes(path + QStringLiteral(".html")),
                 clip.doc.BuildHtmlPage(QStringLiteral("show.xml")).toUtf8());
        QCOMPARE(ReadBytes(dir.filePath(QStringLiteral("xml.swf"))), PlayerMovie());

        // The document keeps its folder with a slash at the end, though the path handed to the
        // save had none of its own.
        QCOMPARE(clip.doc.GetWorkDir(), dir.path() + u'/');
        QCOMPARE(clip.doc.GetClipName(), QStringLiteral("show.xml"));
        QCOMPARE(clip.doc.GetTitle(), QStringLiteral("show.xml"));
        QVERIFY(!clip.doc.IsModified());
        // The picture added last is the current one, and the status counts from 1: two copies were
        // added, hence 2 from 2.
        QCOMPARE(ui_status(clip), QStringLiteral("Current image in clip - 2 from 2."));
        QVERIFY(clip.ui.errors.empty());
    }

    // Equal bytes show that nothing that differs between two saves, such as the time, gets into
    // the clip file, the page or the movie.
    void savingTwiceWritesTheSameBytes()
    {
        QTemporaryDir dir;
        SavedClip clip;
        const QString path = dir.filePath(QStringLiteral("show.xml"));
        QVERIFY(clip.doc.DoSave(path));
        const QStringList files{path, path + QStringLiteral(".html"), dir.filePath(QStringLiteral("xml.swf"))};
        QList<QByteArray> first;
        for (const QString& file : files)
            first << ReadBytes(file);
        QFile::remove(files.at(1));  // a deleted page is written again
        QVERIFY(clip.doc.DoSave(path));
        for (qsizetype i = 0; i < files.size(); ++i)
            QCOMPARE(ReadBytes(files.at(i)), first.at(i));
    }

    // Each clip brings three files of its own and both use one xml.swf, so the folder holds 2 * 3
    // + 1 = 7 files.
    void twoClipsShareOneMovie()
    {
        QTemporaryDir dir;
        SavedClip one;
        SavedClip two;
        QVERIFY(one.doc.DoSave(dir.filePath(QStringLiteral("one.xml"))));
        QVERIFY(two.doc.DoSave(dir.filePath(QStringLiteral("two.xml"))));
        QStringList files = QDir(dir.path()).entryList(QDir::Files, QDir::Name);
        QCOMPARE(files, (QStringList{"one.xml", "one.xml.html", "one.xml.web.html", "two.xml", "two.xml.html",
                                     "two.xml.web.html", "xml.swf"}));
    }

    void movedClipFindsItsPictures()
    {
        QTemporaryDir first;
        QTemporaryDir second;
        {
            SavedClip clip;
            AddCopies(clip.doc, first.path(), {QStringLiteral("a.jpg"), QStringLiteral("b.jpg")});
            QVERIFY(clip.doc.DoSave(first.filePath(QStringLiteral("show.xml"))));
        }
        // Only the clip file and its pictures move. The page and the movie stay behind, so finding
        // them at the end proves that the save in the new folder wrote them.
        for (const QString& name : {QStringLiteral("show.xml"), QStringLiteral("a.jpg"), QStringLiteral("b.jpg")})
            QVERIFY(QFile::copy(first.filePath(name), second.filePath(name)));
        // With the first folder gone, a path remembered from there would lead nowhere: the
        // pictures can only be found beside the clip file that was opened.
        QVERIFY(QDir(first.path()).removeRecursively());

        SavedClip opened;
        const QString path = second.filePath(QStringLiteral("show.xml"));
        QVERIFY(opened.doc.OnOpenDocument(path));
        QCOMPARE(opened.doc.GetWorkDir(), second.path() + u'/');
        QCOMPARE(opened.doc.GetImageCount(), 2);
        QCOMPARE(opened.doc.GetCurrentImage(), 1);
        QVERIFY(!opened.doc.IsModified());
        QVERIFY(opened.ui.errors.empty());
        QVERIFY(opened.doc.DoSave(path));
        QVERIFY(QFile::exists(path + QStringLiteral(".html")));
        QVERIFY(QFile::exists(second.filePath(QStringLiteral("xml.swf"))));
    }

    // The first two rows block one target with a folder of the same name, the third blocks writing
    // in the whole folder, and the last makes the clip's own content unacceptable.
    void failedSaveKeepsTheOldClipFile_data()
    {
        QTest::addColumn<QString>("obstacle");
        QTest::newRow("page path is a folder") << "page";
        QTest::newRow("movie path is a folder") << "movie";
        QTest::newRow("read-only folder") << "read-only";
        QTest::newRow("link the schema refuses") << "link";
    }
    void failedSaveKeepsTheOldClipFile()
    {
        QFETCH(QString, obstacle);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("show.xml"));
        SavedClip clip;
        // A good save comes first, so there is an old clip file to lose. Its page and movie are
        // then removed, which frees their paths for the folders that block them.
        QVERIFY(clip.doc.DoSave(path));
        const QByteArray before = ReadBytes(path);
        QFile::remove(path + QStringLiteral(".html"));
        QFile::remove(dir.filePath(QStringLiteral("xml.swf")));

        // The new width makes the clip differ from the saved one; otherwise a clip file written in
        // spite of the failure would have the same bytes and go unnoticed.
        ChangeParameters(clip.doc, [](ClipParameters& parameters) { parameters.width = 999; });
        clip.doc.SetModifiedFlag();
        if (obstacle == QLatin1String("page"))
            QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("show.xml.html")));
        else if (obstacle == QLatin1String("movie"))
            QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("xml.swf")));
        else if (obstacle == QLatin1String("read-only"))
            QVERIFY(MakeReadOnly(dir.path()));
        else
            ChangeParameters(clip.doc,
                             [](ClipParameters& parameters) { parameters.linkUrl = QStringLiteral("http://[broken"); });

        // The result is kept and the rights are restored before anything is checked. A failing
        // check leaves the function at once, and the temporary folder could not be cleaned up
        // while read-only.
        const bool saved = clip.doc.DoSave(path);
        QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        if (obstacle == QLatin1String("read-only") && QFileInfo(path).isWritable() && saved)
            QSKIP("running with rights that ignore folder permissions");

        QVERIFY(!saved);
        QCOMPARE(ReadBytes(path), before);
        // The changes are still unsaved, so the clip has to stay marked as modified after the
        // failure.
        QVERIFY(clip.doc.IsModified());
        // One failed save gives one message, whichever of the files it failed on.
        QCOMPARE(clip.ui.errors.size(), size_t(1));
        if (obstacle == QLatin1String("link")) {
            QCOMPARE(clip.ui.errors.front().strCaption, QStringLiteral("Saving Error"));
            // The fixed text, then which link and why.
            const QString text = clip.ui.errors.front().strText;
            QVERIFY2(text.startsWith(QStringLiteral(
                         "Error while constructing XML data.\nCheck for properties of saving document\n"))
                         && text.contains(QStringLiteral("http://[broken")),
                     qPrintable(text));
            // A refused link stops the save before it writes anything: the page and the movie,
            // removed above, must not have come back.
            QVERIFY(!QFile::exists(path + QStringLiteral(".html")));
            QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("xml.swf"))));
        } else {
            // The other obstacles lie on disk, so the message has to name the folder concerned.
            QVERIFY2(clip.ui.errors.front().strText.contains(dir.path()), qPrintable(clip.ui.errors.front().strText));
        }
        QCOMPARE(clip.ui.statusTexts.last(), QStringLiteral("Empty clip."));
    }

    // A file of no bytes counts as a new clip, not as a damaged one: it opens without an error and
    // takes the default size and link.
    void zeroLengthFileOpensAsAFreshClip()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("empty.xml"));
        QVERIFY(WriteBytes(path, QByteArray()));
        SavedClip clip;
        QVERIFY(clip.doc.OnOpenDocument(path));
        QVERIFY(clip.ui.errors.empty());
        QCOMPARE(clip.doc.GetImageCount(), 0);
        QCOMPARE(clip.doc.GetParameters().width, 130);
        QCOMPARE(clip.doc.GetParameters().linkUrl, CTamselDoc::DefaultLinkUrl());
        QVERIFY(!clip.doc.IsModified());
    }

    // A broken clip file is not opened: a clip under its name would replace
    // it with the next save.
    void brokenClipFileIsNotOpenedAndSaysWhy()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("broken.xml"));
        QVERIFY(WriteBytes(path, "<slide><parameters><movie_width>5</movie_width></parameters>"));
        SavedClip clip;
        // The folder and name from before the attempt are kept for comparison, since a failed
        // opening must leave the document as it was.
        const QString workDir = clip.doc.GetWorkDir();
        const QString clipName = clip.doc.GetClipName();
        QVERIFY(!clip.doc.OnOpenDocument(path));
        QCOMPARE(clip.ui.errors.size(), size_t(1));
        QCOMPARE(clip.ui.errors.front().strCaption, QStringLiteral("Loading Error"));
        // The loading error's own line, the file, then why: here where the text breaks off.
        const QStringList lines = clip.ui.errors.front().strText.split(u'\n');
        QCOMPARE(lines.size(), 3);
        QCOMPARE(lines.at(0), QStringLiteral("Error while loading XML data."));
        QCOMPARE(lines.at(1), path);
        QVERIFY2(lines.at(2).startsWith(QStringLiteral("The file is damaged or is no XML text. Line 1: ")),
                 qPrintable(lines.at(2)));
        QCOMPARE(clip.doc.GetImageCount(), 0);
        QCOMPARE(clip.doc.GetParameters().width, 130);
        QCOMPARE(clip.doc.GetWorkDir(), workDir);
        QCOMPARE(clip.doc.GetClipName(), clipName);
        // Without a path the document is not tied to the broken file, and the file does not enter
        // the recent list either.
        QVERIFY(clip.doc.GetPathName().isEmpty());
        QVERIFY(clip.ui.recentFiles.isEmpty());
        QVERIFY(!clip.doc.IsModified());
    }

    // Unlike an empty file, a missing one is an error, and the message has to name it.
    void unreadableClipFileIsReported()
    {
        QTemporaryDir dir;
        SavedClip clip;
        QVERIFY(!clip.doc.OnOpenDocument(dir.filePath(QStringLiteral("missing.xml"))));
        QCOMPARE(clip.ui.errors.size(), size_t(1));
        QVERIFY(clip.ui.errors.front().strText.contains(QStringLiteral("missing.xml")));
    }

    void newClipIsPublishedAtOnce()
    {
        QTemporaryDir dir;
        SavedClip clip;
        // Answers the dialog as a user would who fills in both fields and accepts. The folder does
        // not exist yet and the name has no extension: the document has to create the one and
        // append the ".xml" to the other.
        clip.ui.settingsDialog = [&](ClipSettings& values) {
            values.workDir = dir.filePath(QStringLiteral("clips"));
            values.clipName = QStringLiteral("holiday");
            return true;
        };
        QVERIFY(clip.doc.OnNewDocument());
        const QString path = dir.filePath(QStringLiteral("clips/holiday.xml"));
        QCOMPARE(clip.doc.GetPathName(), path);
        QVERIFY(QFile::exists(path));
        QVERIFY(QFile::exists(path + QStringLiteral(".html")));
        QVERIFY(QFile::exists(dir.filePath(QStringLiteral("clips/xml.swf"))));
        QVERIFY(!clip.doc.IsModified());
        // The next new clip proposes the folder of the clip saved last.
        CTamselDoc next(&clip.ui);
        // With no answer set, the dialog counts as cancelled and no clip is made. The values it
        // was shown are recorded all the same, which is how the proposed folder can be checked.
        clip.ui.settingsDialog = nullptr;
        QVERIFY(!next.OnNewDocument());
        QCOMPARE(clip.ui.shownSettings.back().workDir, dir.filePath(QStringLiteral("clips")));
    }

private:
    // Gives the last status text. With none recorded the index is -1, for which value() returns an
    // empty string where last() would need a non-empty list.
    static QString ui_status(const SavedClip& clip)
    {
        return clip.ui.statusTexts.value(clip.ui.statusTexts.size() - 1);
    }
};

QTEST_MAIN(TestPublishing)
#include "tst_publishing.moc"

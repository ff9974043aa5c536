/*
 * Runs ImportImages and MakeImageFileName on small generated pictures and checks the clip, the
 * messages and the work directory they leave behind. The observers stand in for the user
 * interface: they record what the import reports and, through the answer of FileDone, can cancel
 * it or disturb the folder halfway. Most tests build their sources in one temporary folder, give a
 * CTamselDoc a work directory and compare names, order and files afterwards. The parallel tests go
 * through RunImport, which packs a whole run into an ImportOutcome so that runs with different
 * worker counts can be compared field by field.
 */
#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QTemporaryDir>
#include <QTest>

#include "core/clip/tamsel_doc.h"
#include "core/import/image_import.h"
#include "tests/common/clip_files.h"

namespace {

// Keeps every report in the order of arrival, so a test can compare the whole sequence after the
// import has returned.
class RecordingObserver : public IImportObserver
{
public:
    void ShowError(const QString& caption, const QString& text) override
    {
        captions << caption;
        texts << text;
    }
    bool FileDone(int done, int total) override
    {
        progress << QStringLiteral("%1/%2").arg(done).arg(total);
        // False asks the import to cancel. The test is for equality, so reports that still arrive
        // after the cancel get true again, and they are recorded like the others. With stopAfter
        // at -1 a count that starts at 1 never matches, and the import runs to its end.
        return done != stopAfter;
    }

    QStringList captions;
    QStringList texts;
    QStringList progress;
    int stopAfter = -1;
};

// Writes a file into the work directory after the first picture, as another
// program might while an import runs.
class IntrudingObserver : public RecordingObserver
{
public:
    // The file is written before this call returns, so it is in place by the time the import goes
    // on from the first report. An empty intruder path turns this off and leaves a plain
    // RecordingObserver.
    bool FileDone(int done, int total) override
    {
        if (done == 1 && !intruder.isEmpty())
            WriteBytes(intruder, "another program's file");
        return RecordingObserver::FileDone(done, total);
    }
    QString intruder;
};

// A selection of source files for the parallel-import table, made in folder.
QStringList MakeSelection(const QString& folder, const QStringList& names)
{
    QStringList paths;
    int n = 0;
    for (const QString& name : names) {
        const QString path = QDir(folder).filePath(name);
        // Names such as "1/x.png" lie in a subfolder, which must exist before the picture can be
        // saved. This is how a selection gets several files with one base name.
        QDir().mkpath(QFileInfo(path).absolutePath());
        // Each picture gets its own size and hue, so copies that were swapped or mixed up differ
        // in their bytes. The first is 23 × 17 and the third, with n = 2, is 25 × 21 with hue 94.
        QImage image(23 + n, 17 + 2 * n, QImage::Format_RGB32);
        image.fill(QColor::fromHsv((n * 47) % 360, 200, 220));
        ++n;
        const QString suffix = QFileInfo(name).suffix();
        // The word "bad" is looked for before the suffix, so "bad.jpg" holds text and not a JPEG.
        // The test that counts the expected errors filters by the same word.
        if (name.contains(QStringLiteral("bad")))
            WriteBytes(path, "not a picture at all");
        else if (suffix == QLatin1String("pgm"))
            image.convertToFormat(QImage::Format_Grayscale8).save(path, "PGM");
        else if (suffix == QLatin1String("gif"))
            image.convertToFormat(QImage::Format_Indexed8).save(path, "PNG");  // indexed, named .gif
        else
            image.save(path, suffix == QLatin1String("jpg") ? "JPG" : suffix.toUpper().toLatin1().constData());
        // The path of a bad file is returned as well, since the import has to meet it in its place
        // in the order.
        paths << path;
    }
    return paths;
}

// What an import left: the clip's names, current index, messages, progress
// and the bytes of every copy.
struct ImportOutcome {
    // Here come the names the clip had before the import as well as the new ones; copies follows
    // the same order, index by index.
    QStringList names;
    int current = -1;
    QStringList texts;
    QStringList progress;
    QList<QByteArray> copies;
    QStringList filesThere;
};

// Every call works in its own temporary folder and clip, so nothing of one run can influence the
// next. The folder is deleted on return, which is why the bytes of the copies are read into the
// outcome here.
ImportOutcome RunImport(const QStringList& paths, const QStringList& clipBefore, int targetIndex,
                        const QString& intruderName, int nWorkers)
{
    QTemporaryDir work;
    CTamselDoc doc;
    doc.SetWorkDir(work.path() + u'/');
    // The earlier pictures need both an entry in the clip and a file in the folder, because their
    // bytes are collected together with those of the new copies.
    for (const QString& name : clipBefore) {
        WriteJpeg(work.filePath(name), 4, 4, Qt::gray);
        doc.AddImage(ClipImage{QImage(), name});
    }
    if (!clipBefore.isEmpty())
        doc.SetCurrentImage(1);
    IntrudingObserver observer;
    if (!intruderName.isEmpty())
        observer.intruder = work.filePath(intruderName);
    ImportImages(doc, paths, targetIndex, observer, nWorkers);
    ImportOutcome outcome{doc.GetImageFileNames(), doc.GetCurrentImage(), observer.texts, observer.progress, {}, {}};
    for (const QString& name : outcome.names)
        outcome.copies << ReadBytes(work.filePath(name));
    // Hidden files are left out of this list. Sorting by name makes the lists of two runs
    // comparable whatever order the files were written in.
    outcome.filesThere = QDir(work.path()).entryList(QDir::Files, QDir::Name);
    return outcome;
}

// Takes a string and not a QChar, because a character outside the basic plane, such as an emoji,
// needs two QChars.
QString Repeat(const QString& part, int times)
{
    QString text;
    for (int i = 0; i < times; ++i)
        text += part;
    return text;
}

}  // namespace

// The _data functions fill the tables, and Qt Test runs the function of the same name once for
// each row, with fresh local objects every time.
class TestImageImport : public QObject
{
    Q_OBJECT

private slots:
    void copyNames_data()
    {
        QTest::addColumn<QStringList>("clipNames");   // pictures the clip already has
        QTest::addColumn<QStringList>("filesThere");  // files already in the work directory
        QTest::addColumn<QString>("base");
        QTest::addColumn<QString>("expected");
        QTest::newRow("free name") << QStringList{} << QStringList{} << "Sunset"
                                   << "Sunset.jpg";
        QTest::newRow("dots inside the base") << QStringList{} << QStringList{} << "a.b"
                                              << "a.b.jpg";
        // An empty base is a valid input and gets no substitute name: the result is the suffix
        // with its dot.
        QTest::newRow("empty base of a leading-dot name") << QStringList{} << QStringList{} << ""
                                                          << ".jpg";
        QTest::newRow("second of a base") << QStringList{"Beach.jpg"} << QStringList{} << "Beach"
                                          << "Beach_0001.jpg";
        QTest::newRow("third of a base") << QStringList{"Beach.jpg", "Beach_0001.jpg"} << QStringList{} << "Beach"
                                         << "Beach_0002.jpg";
        // Names are compared with case: "beach.jpg" in the clip leaves "Beach.jpg" free, so no
        // counter is added.
        QTest::newRow("case counts") << QStringList{"beach.jpg"} << QStringList{} << "Beach"
                                     << "Beach.jpg";
        // Fills the clip with P.jpg and P_0001.jpg to P_9999.jpg, 10000 names in all. Four digits
        // are a minimum width and not a limit, so the next name is P_10000.jpg.
        QStringList many{QStringLiteral("P.jpg")};
        for (int i = 1; i <= 9999; ++i)
            many << QStringLiteral("P_%1.jpg").arg(i, 4, 10, QLatin1Char('0'));
        QTest::newRow("counter past 9999") << many << QStringList{} << "P"
                                           << "P_10000.jpg";
        QTest::newRow("file of another clip in the folder") << QStringList{} << QStringList{"Beach.jpg"} << "Beach"
                                                            << "Beach_0001.jpg";
        // The clip's list and the folder are both consulted for each candidate: the plain name is
        // taken in the clip, counter 1 on disk, so counter 2 is the first one free in both.
        QTest::newRow("both taken") << QStringList{"Beach.jpg"} << QStringList{"Beach_0001.jpg"} << "Beach"
                                    << "Beach_0002.jpg";
        // Characters a clip file cannot store become '_'; tab, line breaks
        // and everything else stay.
        QTest::newRow("control character") << QStringList{} << QStringList{}
                                           << "a\x01"
                                              "b"
                                           << "a_b.jpg";
        // The escape and bell characters each become one '_', while the printable "[1m" between
        // them stays.
        QTest::newRow("escape and bell") << QStringList{} << QStringList{} << "\x1B[1m\x07"
                                         << "_[1m_.jpg";
        // Each character is replaced by itself, so two of them in a row give two underscores.
        QTest::newRow("U+FFFE and U+FFFF")
            << QStringList{} << QStringList{} << QStringLiteral("x\uFFFE\uFFFFy") << "x__y.jpg";
        // U+DC00 is the second half of a surrogate pair. Without its first half it is no character
        // and cannot be encoded, so it is replaced too.
        QTest::newRow("lone surrogate") << QStringList{} << QStringList{} << QString(QChar(0xDC00)) + u'z' << "_z.jpg";
        QTest::newRow("tab and line feed stay") << QStringList{} << QStringList{} << "a\tb\nc"
                                                << "a\tb\nc.jpg";
        // The replacement has to come before the search for a free name. "a\x02b" becomes "a_b",
        // that name is taken, and the counter then gives a_b_0001.jpg.
        QTest::newRow("replaced name taken") << QStringList{"a_b.jpg"} << QStringList{}
                                             << "a\x02"
                                                "b"
                                             << "a_b_0001.jpg";
    }
    void copyNames()
    {
        QFETCH(QStringList, clipNames);
        QFETCH(QStringList, filesThere);
        QFETCH(QString, base);
        QFETCH(QString, expected);
        QTemporaryDir dir;
        // The temporary path may contain symbolic links, while the current directory is reported
        // with links resolved. The canonical path makes the two comparable.
        const QString folder = QDir(dir.path()).canonicalPath();
        // A new clip's work directory is the current directory without a
        // trailing separator: one is added.
        const QString previous = QDir::currentPath();
        // The clip takes its work directory when it is constructed, so the directory is changed
        // just around the constructor. It is set back before any comparison, since a failing one
        // returns at once and would leave later tests in a deleted folder.
        QVERIFY(QDir::setCurrent(folder));
        CTamselDoc doc;
        QDir::setCurrent(previous);
        QCOMPARE(doc.GetWorkDir(), folder);
        for (const QString& name : clipNames)
            doc.AddImage(ClipImage{QImage(), name});
        for (const QString& name : filesThere)
            QVERIFY(WriteBytes(dir.filePath(name), "x"));

        QString fileName;
        // The full path is returned, and the bare name comes back through the last argument; both
        // must agree. The folder has no trailing separator here, so the expected text adds it.
        QCOMPARE(MakeImageFileName(doc, base, QStringLiteral("jpg"), fileName), folder + u'/' + expected);
        QCOMPARE(fileName, expected);
    }

    void overLongBaseNamesAreShortenedAndStayDistinct_data()
    {
        // The limit is in UTF-8 bytes: the rows have 300, 400 and 400 of them. The last two are
        // just 200 QChars long, so a limit that counted QChars would let them through.
        QTest::addColumn<QString>("base");
        QTest::newRow("ASCII") << Repeat(QStringLiteral("a"), 300);
        QTest::newRow("two-byte characters") << Repeat(QStringLiteral("ü"), 200);
        QTest::newRow("four-byte characters") << Repeat(QStringLiteral("😀"), 100);
    }
    void overLongBaseNamesAreShortenedAndStayDistinct()
    {
        QFETCH(QString, base);
        QTemporaryDir dir;
        CTamselDoc doc;
        doc.SetWorkDir(dir.path() + u'/');
        QStringList chosen;
        // The three rounds ask for the same base. The first gives the shortened name itself, the
        // later ones must fit a counter into the same 255 bytes.
        for (int i = 0; i < 3; ++i) {
            QString fileName;
            const QString path = MakeImageFileName(doc, base, QStringLiteral("jpg"), fileName);
            QVERIFY(fileName.toUtf8().size() <= 255);
            QVERIFY(fileName.endsWith(QStringLiteral(".jpg")));
            // What stands before the suffix, or before the counter in later rounds, must be an
            // unchanged beginning of the base. The test bases contain neither '.' nor '_', so the
            // first of these marks the cut.
            QVERIFY(base.startsWith(fileName.left(fileName.indexOf(i == 0 ? u'.' : u'_'))));
            QVERIFY2(WriteBytes(path, "x"), qPrintable(path));  // the name is one the file system takes
            // The file and the clip entry are both made, so the next round has to find another
            // name.
            doc.AddImage(ClipImage{QImage(), fileName});
            chosen << fileName;
        }
        chosen.removeDuplicates();
        QCOMPARE(chosen.size(), 3);
    }

    void badFileIsReportedAndTheOthersAreAdded()
    {
        QTemporaryDir sources;
        QTemporaryDir work;
        const QString good1 = sources.filePath(QStringLiteral("first.png"));
        const QString bad = sources.filePath(QStringLiteral("second.png"));
        const QString good2 = sources.filePath(QStringLiteral("third.jpg"));
        QImage image(10, 7, QImage::Format_RGB32);
        image.fill(Qt::yellow);
        QVERIFY(image.save(good1, "PNG"));
        QVERIFY(WriteBytes(bad, "this is text, not a picture"));
        QVERIFY(image.save(good2, "PNG"));  // a PNG named .jpg: the content decides

        CTamselDoc doc;
        doc.SetWorkDir(work.path() + u'/');
        RecordingObserver observer;
        // The result counts the pictures added, not the files tried, so one bad file among three
        // gives 2.
        QCOMPARE(ImportImages(doc, {good1, bad, good2}, -1, observer), 2);

        QCOMPARE(doc.GetImageFileNames(), (QStringList{"first.jpg", "third.jpg"}));
        QCOMPARE(observer.captions, QStringList{QStringLiteral("Adding image")});
        QCOMPARE(observer.texts, QStringList{QStringLiteral("Incorrect or unknown file format of file: \n") + bad
                                             + QStringLiteral("\nThe file is not a picture of a known format.")});
        // A refused file still counts as done; otherwise the progress would stop short of the
        // total.
        QCOMPARE(observer.progress, (QStringList{"1/3", "2/3", "3/3"}));
        // With -1 as the target the pictures are appended and the last one added becomes current,
        // here index 1 of 2.
        QCOMPARE(doc.GetCurrentImage(), 1);
        QVERIFY(doc.IsModified());
        for (const QString& name : doc.GetImageFileNames()) {
            QImageReader reader(work.filePath(name));
            QCOMPARE(reader.format(), QByteArray("jpeg"));
            QCOMPARE(reader.size(), QSize(10, 7));  // never scaled
        }
        QCOMPARE(doc.GetImageBitmap(0).size(), QSize(10, 7));
    }

    // Every refusal keeps its first line and says why on the next.
    void refusalsSayWhy_data()
    {
        // The reason is the second half of the message; the test puts the fixed first line and the
        // path before it.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("content");  // "" makes nothing, "/" a folder
        QTest::addColumn<QString>("reason");
        QTest::newRow("missing") << "missing.png" << QByteArray() << "The file does not exist.";
        QTest::newRow("folder") << "folder.png" << QByteArray("/") << "The path is not a regular file.";
        QTest::newRow("empty") << "empty.png" << QByteArray("\0", 0) << "The file is empty.";
        // The file is a complete PGM: its header announces 40000 × 1 pixels and 40000 bytes
        // follow. The width is thus the one ground for refusing it.
        QTest::newRow("too wide") << "wide.pgm" << QByteArray("P5\n40000 1\n255\n") + QByteArray(40000, '\x80')
                                  << "The picture is 40000 × 1 pixels; the largest allowed is 30000 × 30000.";
    }
    void refusalsSayWhy()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, content);
        QFETCH(QString, reason);
        QTemporaryDir source;
        QTemporaryDir work;
        const QString path = source.filePath(name);
        // The rows "missing" and "empty" both have content of length zero and compare equal, so
        // the row's tag decides whether a file is made.
        if (content == "/")
            QVERIFY(QDir(source.path()).mkdir(name));
        else if (QTest::currentDataTag() != QByteArray("missing"))
            QVERIFY(WriteBytes(path, content));

        CTamselDoc doc;
        doc.SetWorkDir(work.path());
        RecordingObserver observer;
        QCOMPARE(ImportImages(doc, {path}, -1, observer), 0);
        QCOMPARE(observer.texts,
                 QStringList{QStringLiteral("Incorrect or unknown file format of file: \n") + path + u'\n' + reason});
        QCOMPARE(QDir(work.path()).entryList(QDir::Files), QStringList());  // no copy without its entry
        QCOMPARE(doc.GetImageCount(), 0);
    }

    // Each picture goes in at the same index, 2, and pushes the one before it back. After P the
    // clip reads a b P c, after Q it reads a b Q P c, and after R it reads a b R Q P c. The
    // selection therefore ends up in reverse order, and the current index stays at 2, which is now
    // R.
    void insertPutsTheSelectionBeforeTheCurrentPicture()
    {
        QTemporaryDir sources;
        QTemporaryDir work;
        CTamselDoc doc;
        doc.SetWorkDir(work.path() + u'/');
        for (const char* name : {"a", "b", "c"})
            doc.AddImage(ClipImage{QImage(), QString::fromLatin1(name) + QStringLiteral(".jpg")});
        QVERIFY(doc.SetCurrentImage(2));
        QStringList paths;
        for (const char* name : {"P", "Q", "R"}) {
            paths << sources.filePath(QString::fromLatin1(name) + QStringLiteral(".png"));
            QVERIFY(WriteJpeg(paths.last(), 3, 3, Qt::white));
        }
        RecordingObserver observer;
        QCOMPARE(ImportImages(doc, paths, doc.GetCurrentImage(), observer), 3);
        QCOMPARE(doc.GetImageFileNames(), (QStringList{"a.jpg", "b.jpg", "R.jpg", "Q.jpg", "P.jpg", "c.jpg"}));
        QCOMPARE(doc.GetCurrentImage(), 2);
    }

    // Both pictures are filled with the same grey, so the pixel format of the source has to decide
    // the number of JPEG components, not the colours found in it.
    void grayscaleStaysOneComponent_data()
    {
        QTest::addColumn<QImage::Format>("format");
        QTest::addColumn<int>("components");
        QTest::newRow("8-bit grey") << QImage::Format_Grayscale8 << 1;
        QTest::newRow("colour") << QImage::Format_RGB32 << 3;
    }
    void grayscaleStaysOneComponent()
    {
        QFETCH(QImage::Format, format);
        QTemporaryDir dir;
        QImage image(16, 16, format);
        image.fill(Qt::gray);
        const QString source = dir.filePath(QStringLiteral("source.png"));
        QVERIFY(image.save(source, "PNG"));
        CTamselDoc doc;
        doc.SetWorkDir(dir.path() + u'/');
        RecordingObserver observer;
        // Source and work directory are the same folder here. The suffixes differ, so source.jpg
        // is free and the source stays untouched.
        QCOMPARE(ImportImages(doc, {source}, -1, observer), 1);
        QFETCH(int, components);
        QCOMPARE(JpegComponents(ReadBytes(dir.filePath(QStringLiteral("source.jpg")))), components);
    }

    // The work directory does not exist, so reading succeeds and writing the copy fails. The clip
    // must then stay as it was, unmodified, and the message must name the copy that could not be
    // made.
    void copyThatCannotBeWrittenIsNotAdded()
    {
        QTemporaryDir dir;
        const QString source = dir.filePath(QStringLiteral("pic.png"));
        QVERIFY(WriteJpeg(source, 4, 4, Qt::red));
        CTamselDoc doc;
        doc.SetWorkDir(dir.filePath(QStringLiteral("no-such-folder/")));
        RecordingObserver observer;
        QCOMPARE(ImportImages(doc, {source}, -1, observer), 0);
        QCOMPARE(doc.GetImageCount(), 0);
        QVERIFY(!doc.IsModified());
        QCOMPARE(observer.texts.size(), 1);
        QVERIFY(observer.texts.front().contains(dir.filePath(QStringLiteral("no-such-folder/pic.jpg"))));
    }

    // XML 1.0 cannot hold the character U+0003, so a name that kept it could not go into the clip
    // file. Saving and opening again shows that the replaced name survives the round trip.
    void copyOfAPictureWithAControlCharacterInItsNameCanBeSaved()
    {
        QTemporaryDir dir;
        const QString source = dir.filePath(QStringLiteral("bad\x03name.png"));
        QVERIFY(WriteJpeg(source, 4, 4, Qt::red));
        CTamselDoc doc;
        doc.SetWorkDir(dir.path() + u'/');
        RecordingObserver observer;
        QCOMPARE(ImportImages(doc, {source}, -1, observer), 1);
        QCOMPARE(doc.GetImageFileNames(), QStringList{QStringLiteral("bad_name.jpg")});
        QVERIFY(QFile::exists(dir.filePath(QStringLiteral("bad_name.jpg"))));
        QVERIFY(doc.DoSave(dir.filePath(QStringLiteral("show.xml"))));
        CTamselDoc reopened;
        QVERIFY(reopened.OnOpenDocument(dir.filePath(QStringLiteral("show.xml"))));
        QCOMPARE(reopened.GetImageFileNames(), QStringList{QStringLiteral("bad_name.jpg")});
    }

    // Cancel after k pictures: the pictures already being read are added too,
    // each with its copy, in order; nothing else is written.
    void cancelKeepsExactlyTheFinishedPictures_data()
    {
        QTest::addColumn<int>("stopAfter");
        QTest::addColumn<int>("workers");
        // With one worker few pictures can be under way at the cancel; the rows with three workers
        // allow more.
        QTest::newRow("after 1, one worker") << 1 << 1;
        QTest::newRow("after 2, one worker") << 2 << 1;
        QTest::newRow("after 1, three workers") << 1 << 3;
        QTest::newRow("after 4, three workers") << 4 << 3;
    }
    void cancelKeepsExactlyTheFinishedPictures()
    {
        QFETCH(int, stopAfter);
        QFETCH(int, workers);
        QTemporaryDir sources;
        QTemporaryDir work;
        QStringList paths;
        QStringList names;
        // There are 16 sources because the loosest row allows at most 9 added pictures; an import
        // that ignored the cancel would clearly exceed that. The numbers are padded to two digits,
        // so sorting by name gives the import order.
        for (int i = 0; i < 16; ++i) {
            names << QStringLiteral("p%1.jpg").arg(i, 2, 10, QLatin1Char('0'));
            paths << sources.filePath(QStringLiteral("p%1.png").arg(i, 2, 10, QLatin1Char('0')));
            QVERIFY(WriteJpeg(paths.last(), 64, 48, QColor::fromHsv(i * 20, 255, 255)));
        }
        CTamselDoc doc;
        doc.SetWorkDir(work.path() + u'/');
        RecordingObserver observer;
        observer.stopAfter = stopAfter;
        const int added = ImportImages(doc, paths, -1, observer, workers);

        // Every picture reported done was added, and no other.
        QCOMPARE(added, int(observer.progress.size()));
        // The pictures reported up to the cancel must be kept; the cancel undoes nothing.
        QVERIFY(added >= stopAfter);
        // How many pictures were under way depends on timing, so this is a bound and not an exact
        // count. Stopping after 1 with one worker allows at most 2 pictures, stopping after 4 with
        // three workers at most 9.
        QVERIFY2(added < stopAfter + 2 * workers, qPrintable(QString::number(added)));
        // The added pictures are an unbroken beginning of the selection: a later one that was read
        // faster must not leave a gap before it.
        QCOMPARE(doc.GetImageFileNames(), names.mid(0, added));
        QCOMPARE(doc.GetCurrentImage(), added - 1);
        // Their copies and nothing else: no half-written file, no copy without
        // its entry; beside them the record of the copies made.
        QCOMPARE(QDir(work.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name),
                 QStringList{QStringLiteral(".vellix-copies")} + names.mid(0, added));
        for (const QString& name : doc.GetImageFileNames())
            QCOMPARE(QImageReader(work.filePath(name)).size(), QSize(64, 48));
    }

    // Many workers make the clip one worker makes: the same names, messages,
    // order, current picture and copies.
    void parallelImportMatchesOneWorker_data()
    {
        QTest::addColumn<QStringList>("sources");
        QTest::addColumn<QStringList>("clipBefore");
        QTest::addColumn<int>("targetIndex");
        QTest::addColumn<QString>("intruder");  // written into the work directory after the first picture
        QTest::newRow("mixed formats") << QStringList{"a.png", "b.jpg", "c.bmp", "d.gif", "e.pgm", "f.ppm", "g.jpeg"}
                                       << QStringList{} << -1 << QString();
        QTest::newRow("bad file in the middle")
            << QStringList{"a.png", "b.jpg", "bad.png", "c.bmp", "d.png"} << QStringList{} << -1 << QString();
        // Three folders and a clip that already has x.jpg compete for one name, so the counters
        // depend on the order in which names are given out. That order must follow the selection
        // and not the speed of the workers.
        QTest::newRow("duplicate base names") << QStringList{"1/x.png", "2/x.jpg", "3/x.bmp", "x.x.png", "4/x.png"}
                                              << QStringList{"x.jpg"} << -1 << QString();
        // The bad file must not shift the places of the pictures inserted after it.
        QTest::newRow("insert at an index") << QStringList{"p.png", "q.jpg", "bad.jpg", "r.bmp", "s.png"}
                                            << QStringList{"a.jpg", "b.jpg", "c.jpg"} << 1 << QString();
        // The name late.jpg is free when the import starts and taken after the first picture. A
        // name chosen too early by a worker would collide with that file.
        QTest::newRow("a file appears in the work directory")
            << QStringList{"a.png", "b.png", "late.png", "c.png", "1/late.png"} << QStringList{} << -1
            << QStringLiteral("late.jpg");
    }
    void parallelImportMatchesOneWorker()
    {
        QFETCH(QStringList, sources);
        QFETCH(QStringList, clipBefore);
        QFETCH(int, targetIndex);
        QFETCH(QString, intruder);
        QTemporaryDir folder;
        const QStringList paths = MakeSelection(folder.path(), sources);
        // The run with one worker is the reference. Comparing alone would accept a mistake that
        // all runs share, so its own result is checked after the loop.
        const ImportOutcome one = RunImport(paths, clipBefore, targetIndex, intruder, 1);
        for (int workers : {2, 4, 0}) {
            const ImportOutcome many = RunImport(paths, clipBefore, targetIndex, intruder, workers);
            QCOMPARE(many.names, one.names);
            QCOMPARE(many.current, one.current);
            QCOMPARE(many.texts, one.texts);
            QCOMPARE(many.progress, one.progress);
            QCOMPARE(many.filesThere, one.filesThere);
            QVERIFY(many.copies == one.copies);
        }
        // The one-worker run itself follows the rules.
        QCOMPARE(one.progress.size(), sources.size());
        // For the row with one bad file among five sources and an empty clip this expects five
        // progress reports, one message and four names.
        const int bad = int(sources.filter(QStringLiteral("bad")).size());
        QCOMPARE(one.texts.size(), bad);
        QCOMPARE(one.names.size(), clipBefore.size() + sources.size() - bad);
        if (!intruder.isEmpty()) {
            QVERIFY(!one.names.contains(intruder));  // another program's file is never replaced
            QVERIFY(one.names.contains(QStringLiteral("late_0001.jpg")));
        }
        // Two runs with equally empty copies would compare as equal, so the bytes must also be
        // shown to be there.
        for (const QByteArray& copy : one.copies)
            QVERIFY(!copy.isEmpty());
    }
};

QTEST_MAIN(TestImageImport)
#include "tst_image_import.moc"

/*
 * Opens clips whose pictures are partly unusable and compares what the user is told with what the
 * document keeps. Each run makes the files in a temporary folder, writes a clip naming them, opens
 * it with CTamselDoc and reads the errors kept by the recording interface. The picture size limits
 * are set through a static function and not on a document, so they are put back after every test.
 * The last test needs no files: it feeds reasons straight to the function that recognises size
 * refusals.
 */
#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include "core/clip/tamsel_doc.h"
#include "core/imaging/picture.h"
#include "tests/common/clip_files.h"
#include "tests/common/recording_clip_ui.h"

// The pictures an open cannot load are reported together, once, each with why
// it was left out, so that a clip on a drive that is gone shows one message
// instead of one per picture.

namespace {

// The sources go in as given, without XML escaping, so a name must hold no quote, ampersand or
// angle bracket. An empty list gives an empty images element.
QByteArray ClipNaming(const QStringList& sources)
{
    QString images;
    for (const QString& src : sources)
        images += QStringLiteral("<img src=\"%1\"/>").arg(src);
    return QStringLiteral(
               "<slide><parameters><movie_width>320</movie_width><movie_height>240</movie_height>"
               "<fx_type>5</fx_type><pause_time>3</pause_time><speed>4</speed>"
               "<global_link url=\"http://example.org/\"/></parameters><images>%1</images></slide>")
        .arg(images)
        .toUtf8();
}

// Makes the picture of that name in the folder the way a case asks for.
bool MakePicture(const QDir& folder, const QString& name, const QString& how)
{
    const QString path = folder.filePath(name);
    if (how == QLatin1String("good"))
        return WriteJpeg(path, 10, 10, Qt::red);
    // Nothing to make counts as success, because the caller verifies the result.
    if (how == QLatin1String("missing"))
        return true;
    // A folder under the picture's name exists but cannot be read as a file, which tells "not
    // readable" from "missing".
    if (how == QLatin1String("folder"))
        return folder.mkdir(name);
    // The name still ends in .jpg, so only the content can give this file away.
    if (how == QLatin1String("text"))
        return WriteBytes(path, "no picture at all");
    // A misspelt word in a data row fails the test here instead of passing unnoticed.
    return false;
}

}  // namespace

class TestPictureLoadFailures : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this after each data row too, even when a check failed, so the 30 × 30 limit
    // set below cannot reach another test.
    void cleanup() { CPicture::SetSizeLimits(PictureSizeLimits()); }

    // Each picture: name, then how it is made; the expected lines name the
    // path in the folder through "@/".
    void oneMessageListsEveryPictureLeftOut_data()
    {
        QTest::addColumn<QStringList>("pictures");  // "name:how"
        QTest::addColumn<int>("loaded");
        QTest::addColumn<QStringList>("lines");

        QTest::newRow("three missing") << QStringList{"a.jpg:missing", "b.jpg:good", "c.jpg:missing", "d.jpg:missing"}
                                       << 1
                                       << QStringList{
                                              "3 pictures of the clip could not be loaded; it opened without them:",
                                              "@/a.jpg: missing", "@/c.jpg: missing", "@/d.jpg: missing"};
        // A single failure gets another first line, and the space at its end is part of the
        // expected text.
        QTest::newRow("one missing keeps the first line")
            << QStringList{"a.jpg:good", "b.jpg:missing"} << 1
            << QStringList{"Incorrect or unknown file format of file: ", "@/b.jpg: missing"};
        // The reasons with a detail carry it after the dash; a missing file has none. Lines follow
        // the order of the pictures in the clip.
        QTest::newRow("each reason") << QStringList{"a.jpg:folder", "b.jpg:text", "c.jpg:missing", "d.jpg:good"} << 1
                                     << QStringList{
                                            "3 pictures of the clip could not be loaded; it opened without them:",
                                            "@/a.jpg: not readable — The path is not a regular file.",
                                            "@/b.jpg: not a picture — The file is not a picture of a known format.",
                                            "@/c.jpg: missing"};
        QTest::newRow("all there") << QStringList{"a.jpg:good", "b.jpg:good"} << 2 << QStringList();
    }
    void oneMessageListsEveryPictureLeftOut()
    {
        QFETCH(QStringList, pictures);
        QFETCH(int, loaded);
        QFETCH(QStringList, lines);
        QTemporaryDir dir;
        const QDir folder(dir.path());
        QStringList sources;
        for (const QString& picture : pictures) {
            const QString name = picture.section(u':', 0, 0);
            // "a.jpg:folder" splits into the name "a.jpg" and the way "folder".
            QVERIFY(MakePicture(folder, name, picture.section(u':', 1)));
            sources << name;
        }
        const QString clip = folder.filePath(QStringLiteral("show.xml"));
        QVERIFY(WriteBytes(clip, ClipNaming(sources)));

        RecordingClipUi ui;
        CTamselDoc doc(&ui);
        // The open must succeed even though pictures are left out.
        QVERIFY(doc.OnOpenDocument(clip));
        QCOMPARE(doc.GetImageCount(), loaded);
        if (lines.isEmpty()) {
            QVERIFY(ui.errors.empty());
            QVERIFY(doc.GetPictureLoadFailures().empty());
            return;
        }
        QCOMPARE(ui.errors.size(), size_t(1));
        QCOMPARE(ui.errors.front().strCaption, QStringLiteral("Adding image"));
        // The folder's name is known only at run time, so "@/" is filled in here, before the
        // comparison.
        lines.replaceInStrings(QStringLiteral("@/"), dir.path() + u'/');
        QCOMPARE(ui.errors.front().strText.split(u'\n'), lines);
        // The first line is the heading: four lines stand for three failures.
        QCOMPARE(doc.GetPictureLoadFailures().size(), size_t(lines.size() - 1));
    }

    // A picture refused for its size says so and gives the size.
    void pictureTooLargeGivesItsSize()
    {
        QTemporaryDir dir;
        const QDir folder(dir.path());
        // Only the width of 40 breaks the limit of 30; the height of 10 is within it.
        QVERIFY(WriteJpeg(folder.filePath(QStringLiteral("wide.jpg")), 40, 10, Qt::blue));
        const QString clip = folder.filePath(QStringLiteral("show.xml"));
        QVERIFY(WriteBytes(clip, ClipNaming({QStringLiteral("wide.jpg")})));
        PictureSizeLimits limits;
        limits.nMaxWidth = 30;
        limits.nMaxHeight = 30;
        // The limits must be in force before the open, which is when the picture is measured.
        CPicture::SetSizeLimits(limits);

        RecordingClipUi ui;
        CTamselDoc doc(&ui);
        QVERIFY(doc.OnOpenDocument(clip));
        QCOMPARE(doc.GetImageCount(), 0);
        QCOMPARE(ui.errors.size(), size_t(1));
        QCOMPARE(ui.errors.front().strText,
                 QStringLiteral("Incorrect or unknown file format of file: \n") + folder.filePath("wide.jpg")
                     + QStringLiteral(": too large — The picture is 40 × 10 pixels; the largest allowed is 30 × 30."));
        QCOMPARE(doc.GetPictureLoadFailures().front().kind, PictureLoadFailure::Kind::TooLarge);
    }

    // Only what the size check says counts as refused for the size.
    void sizeRefusalsAreRecognised_data()
    {
        QTest::addColumn<QString>("reason");
        QTest::addColumn<bool>("size");
        PictureSizeLimits limits;
        limits.nMaxBytes = 1 << 20;
        QTest::newRow("too wide") << CheckPictureSize(40000, 10, 3, limits) << true;
        // 2000 × 2000 is 4,000,000 pixels, over the 1,048,576 bytes allowed even at one byte each.
        QTest::newRow("too much memory") << CheckPictureSize(2000, 2000, 3, limits) << true;
        // A picture without pixels is refused as well, but not for being too large.
        QTest::newRow("no pixels") << CheckPictureSize(0, 10, 3, limits) << false;
        QTest::newRow("unknown format") << QStringLiteral("The file is not a picture of a known format.") << false;
        QTest::newRow("empty") << QString() << false;
    }
    void sizeRefusalsAreRecognised()
    {
        QFETCH(QString, reason);
        QFETCH(bool, size);
        QCOMPARE(IsSizeRefusal(reason), size);
    }
};

QTEST_MAIN(TestPictureLoadFailures)
#include "tst_picture_load_failures.moc"

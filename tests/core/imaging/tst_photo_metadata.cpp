// The caption and date taken read from a picture file's own metadata with
// Exiv2: the XMP description before the IPTC caption before the EXIF image
// description, camera boilerplate left out, broken metadata read as none; and
// the thumbnail a copy carries in its EXIF.

#include <QBuffer>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

#include "core/imaging/camera_boilerplate.h"
#include "core/imaging/photo_metadata.h"
#include "tests/common/photo_fixtures.h"

// Lets a test data column hold a PhotoFixture. The macro has to stand outside any namespace and
// before addColumn and QFETCH use the type.
Q_DECLARE_METATYPE(PhotoFixture)

namespace {

// The 16 × 12 size differs from the pictures that receive the thumbnail, so the two sizes cannot
// be confused; the colour makes one thumbnail's bytes differ from another's.
QByteArray SmallJpeg(QColor colour)
{
    QImage image(16, 12, QImage::Format_RGB32);
    image.fill(colour);
    return JpegBytes(image);
}

}  // namespace

// Qt Test runs a slot once for each row that the slot of the same name ending in _data adds. Tests
// that need files write them into a temporary directory of their own, so no test relies on
// another's files or on their order.
class TestPhotoMetadata : public QObject
{
    Q_OBJECT

private slots:
    // Single sources come first, to show that each one is read at all; the rows with rivals then
    // settle the order, and the rest cover rejected texts, encodings and trimming.
    void captionFromTheFirstSourceWorthShowing_data()
    {
        QTest::addColumn<PhotoFixture>("fixture");
        QTest::addColumn<QString>("caption");
        QTest::newRow("only XMP") << PhotoFixture{.xmpDescription = QStringLiteral("Harbour at dawn")}
                                  << "Harbour at dawn";
        QTest::newRow("only IPTC") << PhotoFixture{.iptcCaption = "Harbour at noon"} << "Harbour at noon";
        QTest::newRow("only EXIF") << PhotoFixture{.exifDescription = "Harbour at dusk"} << "Harbour at dusk";
        QTest::newRow("all three: XMP first") << PhotoFixture{.xmpDescription = QStringLiteral("from XMP"),
                                                              .iptcCaption = "from IPTC",
                                                              .exifDescription = "from EXIF"}
                                              << "from XMP";
        QTest::newRow("IPTC and EXIF: IPTC first")
            << PhotoFixture{.iptcCaption = "from IPTC", .exifDescription = "from EXIF"} << "from IPTC";
        // A boilerplate text counts as absent, so the search moves on to the next source instead
        // of ending with no caption.
        QTest::newRow("boilerplate XMP: the IPTC caption")
            << PhotoFixture{.xmpDescription = QStringLiteral("OLYMPUS DIGITAL CAMERA"), .iptcCaption = "Real words"}
            << "Real words";
        // Each source is rejected for different content: blanks, a short camera text and one
        // padded with spaces.
        QTest::newRow("boilerplate everywhere: none")
            << PhotoFixture{.xmpDescription = QStringLiteral("  "),
                            .iptcCaption = "SONY DSC",
                            .exifDescription = "OLYMPUS DIGITAL CAMERA         "}
            << "";
        QTest::newRow("EXIF of blanks: none") << PhotoFixture{.exifDescription = QByteArray(32, ' ')} << "";
        QTest::newRow("boilerplate in another case and spacing")
            << PhotoFixture{.exifDescription = "olympus   digital camera"} << "";
        // The default-language text is rejected, and the other language in the same XMP
        // description supplies the caption.
        QTest::newRow("another language when the default is boilerplate") << PhotoFixture{
            .xmpDescription = QStringLiteral("DIGITAL CAMERA"),
            .xmpOtherLanguage = QStringLiteral("Hafen im Morgenlicht")} << "Hafen im Morgenlicht";
        // The emoji lies outside the basic plane: four bytes in UTF-8 and two code units in a
        // QString, so a conversion that handles only single units would show up here.
        QTest::newRow("UTF-8 XMP") << PhotoFixture{.xmpDescription = QStringLiteral("Grüße aus 東京 😀")}
                                   << QStringLiteral("Grüße aus 東京 😀");
        QTest::newRow("UTF-8 IPTC") << PhotoFixture{.iptcCaption = QStringLiteral("Straße").toUtf8()}
                                    << QStringLiteral("Straße");
        // The byte 0xDF followed by "e" is not valid UTF-8, so the text has to be read as Latin-1.
        // The literal is split because the "e" would otherwise be taken as another hex digit of
        // the escape.
        QTest::newRow("Latin-1 IPTC") << PhotoFixture{.iptcCaption = QByteArray("Stra\xDF"
                                                                                "e")}
                                      << QStringLiteral("Straße");
        // Only the outer blanks go; the line break between the two lines stays.
        QTest::newRow("trimmed, lines kept")
            << PhotoFixture{.exifDescription = "  first line\nsecond line  "} << "first line\nsecond line";
        QTest::newRow("no metadata at all") << PhotoFixture{} << "";
    }

    void captionFromTheFirstSourceWorthShowing()
    {
        QFETCH(PhotoFixture, fixture);
        QFETCH(QString, caption);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("photo.jpg"));
        // A failed write stops the test here; otherwise the rows that expect no caption could pass
        // without a photo.
        QVERIFY(WritePhoto(path, fixture));
        QCOMPARE(ReadPhotoMetadata(path).caption, caption);
    }

    void dateTaken_data()
    {
        QTest::addColumn<QByteArray>("written");
        QTest::addColumn<QDateTime>("read");
        // The EXIF text names no time zone, and the reader is expected to give its digits back
        // unchanged as UTC.
        QTest::newRow("a date") << QByteArray("2021:07:04 18:30:05")
                                << QDateTime(QDate(2021, 7, 4), QTime(18, 30, 5), Qt::UTC);
        // Month 0 and day 0 are no calendar date, so the result must equal a default QDateTime, as
        // in the two rows below.
        QTest::newRow("a clock never set") << QByteArray("0000:00:00 00:00:00") << QDateTime();
        QTest::newRow("blanks") << QByteArray("    :  :     :  :  ") << QDateTime();
        QTest::newRow("no date") << QByteArray() << QDateTime();
    }

    void dateTaken()
    {
        QFETCH(QByteArray, written);
        QFETCH(QDateTime, read);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("photo.jpg"));
        QVERIFY(WritePhoto(path, PhotoFixture{.exifDescription = "x", .dateTaken = written}));
        QCOMPARE(ReadPhotoMetadata(path).dateTaken, read);
        // The short reader has to agree with the full one, for missing dates as well as real ones.
        QCOMPARE(ReadDateTaken(path), read);
    }

    void brokenMetadataIsNone_data()
    {
        QTest::addColumn<QByteArray>("segments");
        QTest::newRow("broken EXIF") << BrokenExifSegment();
        QTest::newRow("broken XMP") << BrokenXmpSegment();
        QTest::newRow("broken IPTC") << BrokenIptcSegment();
        // Three broken blocks in one file check that failing on one does not lead to trouble with
        // the next.
        QTest::newRow("all broken") << BrokenExifSegment() + BrokenXmpSegment() + BrokenIptcSegment();
    }

    void brokenMetadataIsNone()
    {
        QFETCH(QByteArray, segments);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("broken.jpg"));
        QVERIFY(WritePhotoWithSegments(path, segments));
        // Both readers have to return normally; an exception from the metadata library that
        // escaped them would fail the test too.
        const PhotoMetadata metadata = ReadPhotoMetadata(path);
        QCOMPARE(metadata.caption, QString());
        QVERIFY(!metadata.dateTaken.isValid());
        QVERIFY(!ReadDateTaken(path).isValid());
    }

    void filesWithoutMetadataOrNotThere()
    {
        QTemporaryDir dir;
        // The name promises a JPEG but the content is plain text, so the readers cannot go by the
        // extension.
        const QString text = dir.filePath(QStringLiteral("notes.jpg"));
        QVERIFY(WriteBytes(text, "no picture at all"));
        // Covers a file that is no picture, a path where nothing was written and an empty path;
        // all three give empty results instead of an error.
        for (const QString& path : {text, dir.filePath(QStringLiteral("missing.jpg")), QString()}) {
            QCOMPARE(ReadPhotoMetadata(path).caption, QString());
            QVERIFY(!ReadDateTaken(path).isValid());
        }
    }

    // A copy keeps the date: the bytes take it and stay a picture.
    void stampedDateIsReadBack()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("copy.jpg"));
        QVERIFY(WriteJpeg(path, 9, 7, Qt::cyan));
        QByteArray jpeg = ReadBytes(path);
        // Two seconds before the new year, so a shift to a zone east of UTC would change even the
        // year.
        const QDateTime taken(QDate(1999, 12, 31), QTime(23, 59, 58), Qt::UTC);
        // The date is stamped into the array in memory, which has to be written out again before
        // ReadDateTaken can find it by path.
        QVERIFY(StampDateTaken(jpeg, taken));
        QVERIFY(WriteBytes(path, jpeg));
        QCOMPARE(ReadDateTaken(path), taken);
        QCOMPARE(QImage(path).size(), QSize(9, 7));

        QByteArray notJpeg("no picture");
        // Refusal means false and untouched bytes, both for content that is no JPEG and, below,
        // for an invalid date.
        QVERIFY(!StampDateTaken(notJpeg, taken));
        QCOMPARE(notJpeg, QByteArray("no picture"));
        QByteArray unchanged = ReadBytes(path);
        QVERIFY(!StampDateTaken(unchanged, QDateTime()));
        QCOMPARE(unchanged, ReadBytes(path));
    }

    // A copy's thumbnail goes into its EXIF beside what is there; the rest of
    // the file stays byte for byte as it was.
    void embeddedThumbnailIsReadBack()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("copy.jpg"));
        QVERIFY(WriteJpeg(path, 40, 30, Qt::cyan));
        QByteArray jpeg = ReadBytes(path);
        const QDateTime taken(QDate(2020, 2, 29), QTime(12, 0, 1), Qt::UTC);
        // Stamping first puts EXIF data in place, so the embedding has something to preserve. The
        // copy taken next is the baseline for both comparisons of the remaining bytes.
        QVERIFY(StampDateTaken(jpeg, taken));
        const QByteArray stamped = jpeg;
        const QByteArray red = SmallJpeg(Qt::red);
        QVERIFY(EmbedExifThumbnail(jpeg, red));
        // The EXIF lives in an APP1 segment, which may change; with those segments removed, both
        // versions must match exactly.
        QCOMPARE(WithoutApp1Segments(jpeg), WithoutApp1Segments(stamped));
        // Two empty arrays would also compare equal, so this makes the comparison above count.
        QVERIFY(!WithoutApp1Segments(jpeg).isEmpty());
        const ExifThumbnail found = ReadExifThumbnail(jpeg);
        // Equal bytes show that the thumbnail is stored as given and not compressed again.
        QCOMPARE(found.jpeg, red);
        // This is the size of the picture itself, not the thumbnail's 16 × 12. Orientation 1 below
        // is the EXIF value for upright.
        QCOMPARE(found.pictureSize, QSize(40, 30));
        QCOMPARE(found.orientation, 1);
        QVERIFY(WriteBytes(path, jpeg));
        // The date stamped before the embedding must survive the rewriting of the EXIF.
        QCOMPARE(ReadDateTaken(path), taken);
        QCOMPARE(QImage(path).size(), QSize(40, 30));

        // A second thumbnail takes the place of the first.
        const QByteArray blue = SmallJpeg(Qt::blue);
        // Works on the array that already holds the red thumbnail; reading back exactly the blue
        // one shows it was replaced.
        QVERIFY(EmbedExifThumbnail(jpeg, blue));
        QCOMPARE(ReadExifThumbnail(jpeg).jpeg, blue);
        QCOMPARE(WithoutApp1Segments(jpeg), WithoutApp1Segments(stamped));
    }

    void thumbnailRefusalsChangeNothing_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QByteArray>("thumbnail");
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        // The PNG is encoded into memory through the buffer, giving a valid picture of a format
        // that the embedding refuses.
        QImage(4, 3, QImage::Format_RGB32).save(&buffer, "PNG");
        QTest::newRow("no picture") << QByteArray("no picture") << SmallJpeg(Qt::red);
        QTest::newRow("a PNG") << png << SmallJpeg(Qt::red);
        // Here the picture is a good JPEG and only the empty thumbnail causes the refusal.
        QTest::newRow("no thumbnail to embed") << SmallJpeg(Qt::green) << QByteArray();
    }

    void thumbnailRefusalsChangeNothing()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QByteArray, thumbnail);
        // Edits a copy, so the fetched bytes remain for the comparison.
        QByteArray edited = bytes;
        QVERIFY(!EmbedExifThumbnail(edited, thumbnail));
        QCOMPARE(edited, bytes);
        // None of the inputs carries a thumbnail, and the reader must also cope with plain text
        // and a PNG.
        QVERIFY(ReadExifThumbnail(bytes).jpeg.isEmpty());
    }

    void boilerplateTable_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("boilerplate");
        // Empty and blank texts count as boilerplate, so one check is enough to reject a text not
        // worth showing.
        QTest::newRow("empty") << "" << true;
        QTest::newRow("blanks and a line break") << " \t\n " << true;
        QTest::newRow("Olympus") << "OLYMPUS DIGITAL CAMERA" << true;
        QTest::newRow("Sony, padded") << "SONY DSC        " << true;
        QTest::newRow("lower case") << "digital camera" << true;
        QTest::newRow("phone software") << "Exif_JPEG_PICTURE" << true;
        // A maker's name at the start is not enough, and neither is a complete boilerplate phrase
        // followed by more words, as in the next row: the whole text has to match.
        QTest::newRow("a real caption") << "Olympus mountains at dawn" << false;
        QTest::newRow("boilerplate inside a caption") << "SONY DSC of the harbour" << false;
    }

    void boilerplateTable()
    {
        QFETCH(QString, text);
        QFETCH(bool, boilerplate);
        QCOMPARE(IsCameraBoilerplate(text), boilerplate);
    }
};

// Runs without a GUI application object, so no display is needed; QImage works without one.
QTEST_GUILESS_MAIN(TestPhotoMetadata)
#include "tst_photo_metadata.moc"

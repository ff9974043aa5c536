/*
 * Checks a thumbnail cache and its background loader on real picture files in a temporary folder.
 * The usual path is to write a picture of one known colour, ask the cache for a thumbnail, then
 * examine both the returned image and the PNG left in the cache folder; the colour tells which
 * source the pixels came from. Get makes a thumbnail where no valid one is kept, whereas Read
 * gives a null image then. The last two tests put the loader in front of the cache and count its
 * signals. Tests share nothing but the work folder, which is new for each run, so their order does
 * not matter.
 */
#include <sys/stat.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include "core/imaging/photo_metadata.h"
#include "core/thumbnails/thumbnail_cache.h"
#include "core/thumbnails/thumbnail_loader.h"
#include "tests/common/photo_fixtures.h"

namespace {

// A JPEG of one colour, written where asked.
bool WriteJpeg(const QString& path, QSize size, QColor colour)
{
    // The format has no alpha, and JPEG at quality 90 is lossy: colours read back later may differ
    // slightly from the one given here, so tests compare them with Near.
    QImage picture(size, QImage::Format_RGB888);
    picture.fill(colour);
    return picture.save(path, "JPG", 90);
}

// Permission bits alone, without the file type. A failed stat gives 0, which matches neither 0600
// nor 0700, so a missing file fails the comparison instead of passing unseen.
mode_t ModeOf(const QString& path)
{
    struct stat info {};
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? (info.st_mode & 0777) : 0;
}

// setFileTime needs an open file, and ReadWrite opens it without emptying it, as WriteOnly would.
// The content therefore stays as it was and only the time changes.
bool SetModified(const QString& path, const QDateTime& time)
{
    QFile file(path);
    return file.open(QIODevice::ReadWrite) && file.setFileTime(time, QFileDevice::FileModificationTime);
}

QRgb CentreOf(const QImage& image)
{
    // The alpha byte is forced to opaque so that images with and without an alpha channel give
    // comparable values. For 128x96 the pixel taken is (64, 48), far from edges that scaling could
    // blend.
    return image.pixel(image.width() / 2, image.height() / 2) | 0xFF000000;
}

// Each channel may differ by at most 11, which covers JPEG and scaling losses yet keeps the plain
// test colours apart. Alpha is not compared.
bool Near(QRgb a, QRgb b)
{
    return qAbs(qRed(a) - qRed(b)) < 12 && qAbs(qGreen(a) - qGreen(b)) < 12 && qAbs(qBlue(a) - qBlue(b)) < 12;
}

}  // namespace

class TestThumbnailCache : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before every test function and again before every data row. Assigning a
    // new folder deletes the previous one with its content, so no row finds a thumbnail left by
    // another.
    void init()
    {
        m_pWork = std::make_unique<QTemporaryDir>();
        QVERIFY(m_pWork->isValid());
    }

    // The URI is file:// with the absolute path, percent-encoded; the file's
    // name is the MD5 of it, in hex, in the size's folder.
    void thumbnailIsNamedByTheMd5OfTheUri_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("encodedName");
        QTest::newRow("plain") << "beach.jpg" << QByteArray("beach.jpg");
        QTest::newRow("space") << "the beach.jpg" << QByteArray("the%20beach.jpg");
        // The letter U+00E9 is the two bytes C3 A9 in UTF-8, and each is escaped by itself; the
        // apostrophe stays as it is.
        QTest::newRow("non-ASCII") << QStringLiteral("plage d'\u00e9t\u00e9.jpg")
                                   << QByteArray("plage%20d'%C3%A9t%C3%A9.jpg");
    }
    void thumbnailIsNamedByTheMd5OfTheUri()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, encodedName);
        const QString path = m_pWork->filePath(name);
        // The folder part goes in unescaped, so the test needs a temporary path made of characters
        // that a URI keeps. That path begins with a slash, which gives the usual three after
        // "file:".
        const QByteArray uri = "file://" + QFile::encodeName(m_pWork->path()) + '/' + encodedName;
        QCOMPARE(CThumbnailCache::FileUri(path), uri);
        const CThumbnailCache cache(m_pWork->filePath("cache"));
        // The hash is taken over the encoded URI, not over the path, and toHex writes its 32
        // digits in lower case. Both matter, since the file name must match exactly.
        const QString md5 = QString::fromLatin1(QCryptographicHash::hash(uri, QCryptographicHash::Md5).toHex());
        QCOMPARE(cache.ThumbnailPath(path, ThumbnailSize::Normal), m_pWork->filePath("cache/normal/" + md5 + ".png"));
        QCOMPARE(cache.ThumbnailPath(path, ThumbnailSize::Large), m_pWork->filePath("cache/large/" + md5 + ".png"));
    }

    void rootFollowsXdgCacheHome()
    {
        // The variable belongs to the whole process, so its value is kept here and put back at the
        // end for the tests that follow.
        const QByteArray kept = qgetenv("XDG_CACHE_HOME");
        qputenv("XDG_CACHE_HOME", "/somewhere/cache");
        QCOMPARE(CThumbnailCache::DefaultRoot(), QStringLiteral("/somewhere/cache/thumbnails"));
        // A relative value is to be ignored.
        qputenv("XDG_CACHE_HOME", "relative/cache");
        QCOMPARE(CThumbnailCache::DefaultRoot(), QDir::homePath() + "/.cache/thumbnails");
        qunsetenv("XDG_CACHE_HOME");
        QCOMPARE(CThumbnailCache::DefaultRoot(), QDir::homePath() + "/.cache/thumbnails");
        QCOMPARE(CThumbnailCache().GetRoot(), QDir::homePath() + "/.cache/thumbnails");
        // A null value means that the variable was not set, and at this point it is already unset.
        // One that was set but empty is not null, and is put back as empty.
        if (!kept.isNull())
            qputenv("XDG_CACHE_HOME", kept);
    }

    // Both sizes are written from one decode: fitted into their square,
    // never enlarged, with the standard's keys, private to the user.
    void madeThumbnailsFollowTheStandard_data()
    {
        QTest::addColumn<QSize>("pictureSize");
        QTest::addColumn<QSize>("normalSize");
        QTest::addColumn<QSize>("largeSize");
        QTest::newRow("landscape photo") << QSize(1600, 1200) << QSize(128, 96) << QSize(256, 192);
        // The longer side decides. For 600x900 the width becomes 600 * 128 / 900 = 85.3, so 85,
        // and 600 * 256 / 900 = 170.7, so 171: sides are rounded to the nearest pixel, not cut
        // off.
        QTest::newRow("portrait") << QSize(600, 900) << QSize(85, 128) << QSize(171, 256);
        // Larger than one square and smaller than the other: it is halved-down to fit 128, but at
        // the large size it keeps its own 200x100.
        QTest::newRow("between the sizes") << QSize(200, 100) << QSize(128, 64) << QSize(200, 100);
        QTest::newRow("smaller than both") << QSize(50, 30) << QSize(50, 30) << QSize(50, 30);
    }
    void madeThumbnailsFollowTheStandard()
    {
        QFETCH(QSize, pictureSize);
        QFETCH(QSize, normalSize);
        QFETCH(QSize, largeSize);
        const QString picture = m_pWork->filePath("picture.jpg");
        QVERIFY(WriteJpeg(picture, pictureSize, QColor(30, 120, 200)));
        const QString root = m_pWork->filePath("cache/thumbnails");
        const CThumbnailCache cache(root);

        // Only the normal size is asked for. The loop below still expects a file for the large
        // one, which shows that a single Get writes both.
        const Thumbnail made = cache.Get(picture, ThumbnailSize::Normal);
        QVERIFY2(made.error.isEmpty(), qPrintable(made.error));
        QCOMPARE(made.image.size(), normalSize);
        QVERIFY(Near(CentreOf(made.image), qRgb(30, 120, 200)));

        const QFileInfo info(picture);
        for (const auto& [size, expected] :
             {std::pair{ThumbnailSize::Normal, normalSize}, std::pair{ThumbnailSize::Large, largeSize}}) {
            const QString path = cache.ThumbnailPath(picture, size);
            QImageReader reader(path);
            QCOMPARE(reader.format(), QByteArray("png"));
            const QImage kept = reader.read();
            QCOMPARE(kept.size(), expected);
            // The keys are read from the PNG's text entries, which QImage carries along with the
            // pixels. They are what ties a kept thumbnail to one state of one picture.
            QCOMPARE(kept.text("Thumb::URI"), QString::fromLatin1(CThumbnailCache::FileUri(picture)));
            // Whole seconds since 1970, so two changes of a picture within the same second leave
            // the same value here.
            QCOMPARE(kept.text("Thumb::MTime"), QString::number(info.lastModified().toSecsSinceEpoch()));
            QCOMPARE(kept.text("Thumb::Size"), QString::number(info.size()));
            QCOMPARE(ModeOf(path), mode_t(0600));
            QCOMPARE(ModeOf(QFileInfo(path).absolutePath()), mode_t(0700));
        }
        // The folders are checked from the size's folder up to the root: a private file in an open
        // folder would still show its name to others.
        QCOMPARE(ModeOf(root), mode_t(0700));
        // Written under another name and renamed: nothing else is left there.
        QCOMPARE(QDir(root + "/normal").entryList(QDir::Files).size(), 1);
        QCOMPARE(QDir(root + "/large").entryList(QDir::Files).size(), 1);
    }

    // A copy's own EXIF thumbnail (red here, on a blue picture) stands for it
    // only where it shows the whole, upright picture at the large size: else
    // the picture itself is decoded, and a copy cut short still says so.
    void exifThumbnailIsUsedWhereItCovers_data()
    {
        QTest::addColumn<QSize>("pictureSize");
        QTest::addColumn<QSize>("thumbnailSize");
        QTest::addColumn<int>("orientation");
        QTest::addColumn<bool>("bCutShort");
        QTest::addColumn<QSize>("largeSize");  // empty: no thumbnail at all
        QTest::addColumn<bool>("bFromExif");
        // Rows are built around the large square of 256. This one has a 256x192 thumbnail with the
        // picture's own 4:3 proportions, exactly what 1000x750 becomes at that size.
        QTest::newRow("covering: used") << QSize(1000, 750) << QSize(256, 192) << 1 << false << QSize(256, 192) << true;
        QTest::newRow("as large as a small picture: used")
            << QSize(200, 150) << QSize(200, 150) << 1 << false << QSize(200, 150) << true;
        // 160x120 has the right proportions but would have to be enlarged to reach 256x192, so the
        // blue picture is expected.
        QTest::newRow("too small: the picture")
            << QSize(1000, 750) << QSize(160, 120) << 1 << false << QSize(256, 192) << false;
        // A square thumbnail cannot show the whole of a 4:3 picture undistorted, although it is
        // large enough.
        QTest::newRow("other proportions: the picture")
            << QSize(1000, 750) << QSize(256, 256) << 1 << false << QSize(256, 192) << false;
        // Orientation 6 means that the stored picture is shown after a quarter turn clockwise, so
        // 256x192 is expected as 192x256.
        QTest::newRow("turned a quarter: turned too")
            << QSize(1000, 750) << QSize(256, 192) << 6 << false << QSize(192, 256) << true;
        QTest::newRow("cut short: none") << QSize(1000, 750) << QSize(256, 192) << 1 << true << QSize() << false;
    }
    void exifThumbnailIsUsedWhereItCovers()
    {
        QFETCH(QSize, pictureSize);
        QFETCH(QSize, thumbnailSize);
        QFETCH(int, orientation);
        QFETCH(bool, bCutShort);
        QFETCH(QSize, largeSize);
        QFETCH(bool, bFromExif);
        const QString picture = m_pWork->filePath("copy.jpg");
        QVERIFY(WriteJpeg(picture, pictureSize, Qt::blue));
        // The JPEG is changed in memory and then written back over the same path, so the cache
        // sees one finished file.
        QByteArray jpeg = ReadBytes(picture);
        // Red on top, green below, as stored: shown turned, the red is at the right.
        QImage thumbnail(thumbnailSize, QImage::Format_RGB888);
        thumbnail.fill(Qt::green);
        // The painter is a temporary that ends with this statement. Painting is thus finished
        // before the image is encoded on the next line.
        QPainter(&thumbnail).fillRect(0, 0, thumbnailSize.width(), thumbnailSize.height() / 2, Qt::red);
        QVERIFY(EmbedExifThumbnail(jpeg, JpegBytes(thumbnail)));
        if (orientation != 1)
            QVERIFY(SetExifOrientation(jpeg, orientation));
        // A third is cut from the end. EXIF data lies near the start of a JPEG, so the embedded
        // thumbnail stays whole and could hide the damage if it were taken without a look at the
        // picture.
        if (bCutShort)
            jpeg.chop(jpeg.size() / 3);
        QVERIFY(WriteBytes(picture, jpeg));

        // Make takes no cache and gives both sizes at once, so this tests the choice of source
        // without any kept file in between.
        const ThumbnailPair made = CThumbnailCache::Make(picture);
        if (largeSize.isEmpty()) {
            QVERIFY(made.large.isNull());
            QVERIFY2(made.error.contains("cannot be read"), qPrintable(made.error));
            return;
        }
        QVERIFY2(made.error.isEmpty(), qPrintable(made.error));
        // A picture decoded at a DCT scale rounds its sides up: a pixel more at most.
        const auto near = [](QSize a, QSize b) {
            return qAbs(a.width() - b.width()) <= 1 && qAbs(a.height() - b.height()) <= 1;
        };
        QVERIFY2(near(made.large.size(), largeSize),
                 qPrintable(QStringLiteral("%1x%2").arg(made.large.width()).arg(made.large.height())));
        // The normal size is derived from the large one: 256x192 gives 128x96, and the turned
        // 192x256 gives 96x128.
        QVERIFY(near(made.normal.size(), largeSize.scaled(128, 128, Qt::KeepAspectRatio)));
        // An embedded thumbnail is not decoded at a reduced scale, so the allowance of one pixel
        // does not apply and the size must be exact.
        if (bFromExif)
            QCOMPARE(made.large.size(), largeSize);
        // Both points lie well inside the red half. For 256x192 the top point is (128, 24), with
        // red down to row 95; for the turned 192x256 the right point is (168, 128), with red from
        // column 96 on.
        const QPoint top(largeSize.width() / 2, largeSize.height() / 8);
        const QPoint right(largeSize.width() * 7 / 8, largeSize.height() / 2);
        const QRgb upper = made.large.pixel(orientation == 6 ? right : top) | 0xFF000000;
        QVERIFY(Near(upper, bFromExif ? qRgb(255, 0, 0) : qRgb(0, 0, 255)));
    }

    void keptThumbnailIsReadBackNotMadeAgain()
    {
        const QString picture = m_pWork->filePath("picture.jpg");
        QVERIFY(WriteJpeg(picture, QSize(400, 300), Qt::red));
        const CThumbnailCache cache(m_pWork->filePath("cache"));
        QVERIFY(cache.Get(picture, ThumbnailSize::Large).error.isEmpty());
        // A kept thumbnail painted over shows it was read, not remade.
        const QString kept = cache.ThumbnailPath(picture, ThumbnailSize::Large);
        // Filling changes the pixels and leaves the size alone. The picture itself stays red, so
        // green can come only from the kept file.
        QImage marked = QImage(kept);
        marked.fill(Qt::green);
        QVERIFY(cache.Write(picture, ThumbnailSize::Large, marked));
        QVERIFY(Near(CentreOf(cache.Get(picture, ThumbnailSize::Large).image), qRgb(0, 255, 0)));
    }

    // A thumbnail whose MTime (or size) is not the file's is stale: it is
    // not used, and getting one makes it again from the file as it is now.
    void staleThumbnailIsMadeAgain_data()
    {
        QTest::addColumn<bool>("bRewrite");
        QTest::newRow("file rewritten") << true;
        QTest::newRow("only touched") << false;
    }
    void staleThumbnailIsMadeAgain()
    {
        QFETCH(bool, bRewrite);
        const QString picture = m_pWork->filePath("picture.jpg");
        QVERIFY(WriteJpeg(picture, QSize(400, 300), Qt::red));
        // Set back two days so that the later change to one day ago gives another MTime for
        // certain. Two writes of a quick test could otherwise fall within the same second and look
        // unchanged.
        QVERIFY(SetModified(picture, QDateTime::currentDateTime().addDays(-2)));
        const CThumbnailCache cache(m_pWork->filePath("cache"));
        QVERIFY(Near(CentreOf(cache.Get(picture, ThumbnailSize::Normal).image), qRgb(255, 0, 0)));
        // This shows that Read accepts the thumbnail before the change, so the null results
        // further down are due to the new time.
        QVERIFY(!cache.Read(picture, ThumbnailSize::Normal).isNull());

        if (bRewrite)
            QVERIFY(WriteJpeg(picture, QSize(400, 300), Qt::blue));
        QVERIFY(SetModified(picture, QDateTime::currentDateTime().addDays(-1)));
        // Read is asked before Get, since Get would replace the stale files and leave nothing to
        // refuse.
        QVERIFY(cache.Read(picture, ThumbnailSize::Normal).isNull());
        QVERIFY(cache.Read(picture, ThumbnailSize::Large).isNull());

        const Thumbnail remade = cache.Get(picture, ThumbnailSize::Normal);
        QVERIFY(Near(CentreOf(remade.image), bRewrite ? qRgb(0, 0, 255) : qRgb(255, 0, 0)));
        const QImage kept(cache.ThumbnailPath(picture, ThumbnailSize::Normal));
        QCOMPARE(kept.text("Thumb::MTime"), QString::number(QFileInfo(picture).lastModified().toSecsSinceEpoch()));
        // The normal size was asked for, yet the large one is valid again too: both are renewed
        // together.
        QVERIFY(!cache.Read(picture, ThumbnailSize::Large).isNull());
    }

    // A thumbnail of another file under this name (a collision, or a file
    // written by hand) is not taken.
    void thumbnailOfAnotherUriIsNotUsed()
    {
        const QString picture = m_pWork->filePath("picture.jpg");
        const QString other = m_pWork->filePath("other.jpg");
        QVERIFY(WriteJpeg(picture, QSize(400, 300), Qt::red));
        QVERIFY(WriteJpeg(other, QSize(400, 300), Qt::blue));
        const CThumbnailCache cache(m_pWork->filePath("cache"));
        QVERIFY(cache.Get(other, ThumbnailSize::Normal).error.isEmpty());
        QDir().mkpath(QFileInfo(cache.ThumbnailPath(picture, ThumbnailSize::Normal)).absolutePath());
        // QFile::copy does not overwrite, so its success also shows that the picture had no
        // thumbnail of its own yet. The copied file still carries the other picture's URI.
        QVERIFY(QFile::copy(cache.ThumbnailPath(other, ThumbnailSize::Normal),
                            cache.ThumbnailPath(picture, ThumbnailSize::Normal)));
        QVERIFY(cache.Read(picture, ThumbnailSize::Normal).isNull());
        // Red shows that the thumbnail was made from the picture; the copied one is blue.
        QVERIFY(Near(CentreOf(cache.Get(picture, ThumbnailSize::Normal).image), qRgb(255, 0, 0)));
    }

    void fileWithoutThumbnailSaysWhy_data()
    {
        QTest::addColumn<QByteArray>("content");  // empty: no file at all
        QTest::addColumn<QString>("reason");
        QTest::newRow("missing copy") << QByteArray() << "is missing";
        QTest::newRow("not a JPEG") << QByteArray("GIF89a and then nothing") << "cannot be read";
        // The length is given because these are raw bytes: a JPEG start marker and the marker of a
        // next segment, with nothing after it.
        QTest::newRow("cut short") << QByteArray("\xFF\xD8\xFF\xE0", 4) << "cannot be read";
    }
    void fileWithoutThumbnailSaysWhy()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, reason);
        const QString picture = m_pWork->filePath("picture.jpg");
        // The block closes the file at its end, so the content is on disk before the cache reads
        // it.
        if (!content.isEmpty()) {
            QFile file(picture);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(content);
        }
        const CThumbnailCache cache(m_pWork->filePath("cache"));
        const Thumbnail none = cache.Get(picture, ThumbnailSize::Normal);
        QVERIFY(none.image.isNull());
        QVERIFY2(none.error.contains(reason), qPrintable(none.error));
        QVERIFY(none.error.contains(picture));
        // A failure leaves no thumbnail file behind that a later Read could find.
        QVERIFY(!QFileInfo::exists(cache.ThumbnailPath(picture, ThumbnailSize::Normal)));
    }

    // A cache that cannot be written still gives thumbnails.
    void unwritableCacheStillGivesThumbnails()
    {
        const QString picture = m_pWork->filePath("picture.jpg");
        QVERIFY(WriteJpeg(picture, QSize(400, 300), Qt::red));
        // A plain file with the cache's name stops any folder from being made there. Unlike
        // removed permissions, this also holds when the tests run as root.
        QFile blocker(m_pWork->filePath("cache"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));  // a file where the folder should be
        const CThumbnailCache cache(m_pWork->filePath("cache"));
        const Thumbnail made = cache.Get(picture, ThumbnailSize::Normal);
        QVERIFY(made.error.isEmpty());
        QCOMPARE(made.image.size(), QSize(128, 96));
    }

    void loaderAnswersEachRequestOnce()
    {
        const CThumbnailCache cache(m_pWork->filePath("cache"));
        QStringList pictures;
        for (int i = 0; i < 6; ++i) {
            pictures << m_pWork->filePath(QStringLiteral("p%1.jpg").arg(i));
            QVERIFY(WriteJpeg(pictures.last(), QSize(300, 200), QColor::fromHsv(i * 50, 255, 255)));
        }
        CThumbnailLoader loader(cache);
        // The spy has to be connected before the first request, or an early answer could be
        // missed.
        QSignalSpy ready(&loader, &CThumbnailLoader::ready);
        for (const QString& picture : pictures) {
            loader.Request(picture, ThumbnailSize::Normal);
            loader.Request(picture, ThumbnailSize::Normal);  // not asked twice
        }
        loader.Request(m_pWork->filePath("missing.jpg"), ThumbnailSize::Large);
        // Six pictures and one missing file make seven answers, although thirteen requests were
        // sent. The macro runs the event loop while it waits, which lets answers from other
        // threads arrive.
        QTRY_COMPARE(ready.size(), 7);
        QCOMPARE(loader.GetPendingCount(), 0);
        QSet<QString> answered;
        for (const QList<QVariant>& answer : ready) {
            answered.insert(answer[0].toString());
            const QImage image = answer[2].value<QImage>();
            if (answer[0].toString().endsWith("missing.jpg")) {
                QVERIFY(image.isNull());
                QVERIFY(answer[3].toString().contains("is missing"));
            } else {
                // 300x200 fits into 128 as 128x85, since 200 * 128 / 300 is 85.3.
                QCOMPARE(image.size(), QSize(128, 85));
                QCOMPARE(image.format(), QImage::Format_RGB32);
            }
        }
        // Seven answers with seven different paths: none was answered twice and none left out.
        QCOMPARE(answered.size(), 7);
    }

    // Requests dropped before they began are never made.
    void droppedRequestsAreNotMade()
    {
        const CThumbnailCache cache(m_pWork->filePath("cache"));
        QStringList pictures;
        for (int i = 0; i < 40; ++i) {
            pictures << m_pWork->filePath(QStringLiteral("p%1.jpg").arg(i));
            QVERIFY(WriteJpeg(pictures.last(), QSize(64, 48), Qt::gray));
        }
        CThumbnailLoader loader(cache);
        QSignalSpy ready(&loader, &CThumbnailLoader::ready);
        for (const QString& picture : pictures)
            loader.Request(picture, ThumbnailSize::Normal);
        loader.DropWaitingExcept({pictures.last()});
        // The pending count is checked with a waiting macro afterwards, so that the event loop can
        // run before it has to be zero.
        loader.WaitForDone();
        QTRY_COMPARE(loader.GetPendingCount(), 0);
        // Those begun before the drop may have been made, but asking for all
        // takes far less than making any: most were not.
        const int nMade = QDir(m_pWork->filePath("cache/normal")).entryList(QDir::Files).size();
        // A dropped request sends no signal either: there are as many answers as files made.
        QCOMPARE(ready.size(), nMade);
        QVERIFY2(nMade < pictures.size() / 2, qPrintable(QString::number(nMade)));
        QVERIFY(QFileInfo::exists(cache.ThumbnailPath(pictures.last(), ThumbnailSize::Normal)));
    }

private:
    // Held by pointer so that init can replace it; deleting it removes the folder and all that the
    // test wrote.
    std::unique_ptr<QTemporaryDir> m_pWork;
};

QTEST_GUILESS_MAIN(TestThumbnailCache)
#include "tst_thumbnail_cache.moc"

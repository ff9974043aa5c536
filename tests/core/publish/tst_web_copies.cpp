// The web copies a save publishes beside the web page: their sizes and
// looks, made once and again only for a changed picture, and gone with the
// pictures and sizes that no longer use them.

#include <sys/stat.h>

#include <QDir>
#include <QImageReader>
#include <QJsonObject>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>

#include "core/clip/tamsel_doc.h"
#include "core/publish/web_copies.h"
#include "core/publish/web_page.h"
#include "tests/common/clip_files.h"
#include "tests/common/published_pictures.h"
#include "tests/common/recording_clip_ui.h"

namespace {

const QString kClipName = QStringLiteral("show.xml");

// A picture copy whose left half is red and right half blue, so a stretched
// or turned copy shows.
bool WriteHalves(const QString& path, QSize size, QColor left = Qt::red, QColor right = Qt::blue)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(right);
    QPainter(&image).fillRect(0, 0, size.width() / 2, size.height(), left);
    return image.save(path, "JPG", 95);
}

struct Stamp {
    ino_t inode = 0;
    qint64 mtimeNs = 0;
    bool operator==(const Stamp&) const = default;
};

Stamp StampOf(const QString& path)
{
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return {};
    return {info.st_ino, qint64(info.st_mtim.tv_sec) * 1'000'000'000 + info.st_mtim.tv_nsec};
}

QStringList Listing(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
}

class Clip
{
public:
    explicit Clip(QSize size = QSize(320, 240))
    {
        m_doc = std::make_unique<CTamselDoc>(&ui);
        Resize(size);
    }
    QString Dir() const { return m_dir.path() + u'/'; }
    QString Path() const { return Dir() + kClipName; }
    QString WebDir() const { return Path() + QStringLiteral(".web/"); }
    CTamselDoc& Doc() { return *m_doc; }
    void Resize(QSize size)
    {
        ClipParameters parameters = m_doc->GetParameters();
        parameters.width = size.width();
        parameters.height = size.height();
        m_doc->SetParameters(parameters);
    }
    bool Add(const QString& name, QSize size)
    {
        if (!WriteHalves(Dir() + name, size))
            return false;
        m_doc->AddImage(ClipImage{QImage(), name, size});
        return true;
    }
    bool Save() { return m_doc->DoSave(Path()); }
    QString CopyPath(const QString& source, QSize size) const { return WebDir() + WebCopyName(source, size); }

    RecordingClipUi ui;

private:
    QTemporaryDir m_dir;
    std::unique_ptr<CTamselDoc> m_doc;
};

QString ErrorsOf(const RecordingClipUi& ui)
{
    QStringList texts;
    for (const RecordingClipUi::Message& message : ui.errors)
        texts << message.strText;
    return texts.join(u'\n');
}

}  // namespace

class TestWebCopies : public QObject
{
    Q_OBJECT

private slots:
    // For clip sizes and picture shapes: a copy of the show's size and one
    // of twice that, each the whole picture stretched, named by the page.
    void sizes_data()
    {
        QTest::addColumn<QSize>("show");
        QTest::addColumn<QSize>("picture");
        QTest::newRow("landscape photo in 320 x 240") << QSize(320, 240) << QSize(2560, 1600);
        QTest::newRow("portrait photo in 640 x 480") << QSize(640, 480) << QSize(600, 900);
        QTest::newRow("small picture stretched up") << QSize(130, 100) << QSize(8, 6);
        QTest::newRow("tall narrow show") << QSize(90, 700) << QSize(1000, 1000);
        QTest::newRow("one pixel show") << QSize(1, 1) << QSize(40, 30);
    }
    void sizes()
    {
        QFETCH(QSize, show);
        QFETCH(QSize, picture);
        Clip clip(show);
        QVERIFY(clip.Add(QStringLiteral("p.jpg"), picture));
        QVERIFY2(clip.Save(), qPrintable(ErrorsOf(clip.ui)));
        QVERIFY2(clip.ui.errors.empty(), qPrintable(ErrorsOf(clip.ui)));

        for (const QSize& size : {show, show * 2}) {
            const QString path = clip.CopyPath(QStringLiteral("p.jpg"), size);
            QImageReader reader(path);
            QCOMPARE(reader.format(), QByteArray("jpeg"));
            // Progressive: a start-of-frame marker of that kind, and no baseline one.
            const QByteArray bytes = ReadBytes(path);
            QVERIFY(bytes.contains("\xFF\xC2") && !bytes.contains("\xFF\xC0"));
            const QImage copy = reader.read();
            QCOMPARE(copy.size(), size);
            if (size.width() >= 8) {
                // Red stays left, blue right, each over the whole height.
                for (const int y : {0, size.height() / 2, size.height() - 1}) {
                    const QColor left = copy.pixelColor(size.width() / 8, y);
                    const QColor right = copy.pixelColor(size.width() - 1 - size.width() / 8, y);
                    QVERIFY2(left.red() > 200 && left.blue() < 60, qPrintable(left.name()));
                    QVERIFY2(right.blue() > 200 && right.red() < 60, qPrintable(right.name()));
                }
            }
        }
        const QJsonArray pictures = WebPagePictures(clip.Path() + kWebPageSuffix);
        QCOMPARE(pictures.size(), 1);
        const QJsonObject entry = pictures.at(0).toObject();
        const QString folderUrl = QStringLiteral("show.xml.web/");
        QCOMPARE(entry.value(QStringLiteral("src")).toString(),
                 folderUrl + RelativeFileUrl(WebCopyName(QStringLiteral("p.jpg"), show)));
        QCOMPARE(entry.value(QStringLiteral("src2x")).toString(),
                 folderUrl + RelativeFileUrl(WebCopyName(QStringLiteral("p.jpg"), show * 2)));
    }

    void sizesOfAShow_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<QSize>("one");
        QTest::addColumn<QSize>("two");
        QTest::newRow("ordinary") << 320 << 240 << QSize(320, 240) << QSize(640, 480);
        QTest::newRow("no width") << 0 << 240 << QSize() << QSize();
        QTest::newRow("negative (over 2^31 entered)") << -1 << 240 << QSize() << QSize();
        QTest::newRow("4K: twice is still made") << 3840 << 2160 << QSize(3840, 2160) << QSize(7680, 4320);
        QTest::newRow("twice too wide") << 9000 << 100 << QSize(9000, 100) << QSize();
        QTest::newRow("too large even once") << 16384 << 100 << QSize() << QSize();
    }
    void sizesOfAShow()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(QSize, one);
        QFETCH(QSize, two);
        ClipParameters parameters;
        parameters.width = width;
        parameters.height = height;
        const WebCopySizes sizes = GetWebCopySizes(parameters);
        QCOMPARE(sizes.one, one);
        QCOMPARE(sizes.two, two);
    }

    // Names fit a file name of 255 bytes, never cut inside a character, and
    // two long names that only differ at their end stay apart.
    void names_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<bool>("shortened");
        QTest::newRow("short") << QStringLiteral("Beach.jpg") << false;
        QTest::newRow("fits exactly") << QString(255 - 14, u'a') << false;  // ".3200x2400.jpg"
        QTest::newRow("one byte over") << QString(255 - 13, u'a') << true;
        QTest::newRow("two-byte characters") << QString(126, QChar(0xE9)) + QStringLiteral(".jpg") << true;
        QTest::newRow("four-byte characters") << QString::fromUcs4(U"\U0001F600").repeated(62) << true;
    }
    void names()
    {
        QFETCH(QString, source);
        QFETCH(bool, shortened);
        const QSize size(3200, 2400);
        const QString name = WebCopyName(source, size);
        QVERIFY(name.toUtf8().size() <= 255);
        QCOMPARE(QString::fromUtf8(name.toUtf8()), name);  // no half character
        QVERIFY(name.endsWith(QStringLiteral(".3200x2400.jpg")));
        QCOMPARE(name == source + QStringLiteral(".3200x2400.jpg"), !shortened);
        QVERIFY(WebCopyName(source + u'1', size) != WebCopyName(source + u'2', size));
        QVERIFY(WebCopyName(source, size) != WebCopyName(source, QSize(1600, 1200)));
    }

    // A second save writes none; a touched or replaced picture copy has its
    // web copies made again, and only it.
    void madeOnceAndAgainWhenTheirPictureChanges()
    {
        Clip clip(QSize(160, 120));
        const QStringList names{QStringLiteral("a.jpg"), QStringLiteral("b.jpg"), QStringLiteral("c.jpg")};
        for (const QString& name : names)
            QVERIFY(clip.Add(name, QSize(400, 300)));
        QVERIFY(clip.Save());
        const auto stamps = [&clip, &names] {
            std::map<QString, Stamp> all;
            for (const QString& name : names) {
                for (const QSize& size : {QSize(160, 120), QSize(320, 240)})
                    all[name + u'@' + QString::number(size.width())] = StampOf(clip.CopyPath(name, size));
            }
            return all;
        };
        const std::map<QString, Stamp> first = stamps();
        for (const auto& [key, stamp] : first)
            QVERIFY2(stamp.inode != 0, qPrintable(key));

        ClipParameters parameters = clip.Doc().GetParameters();
        parameters.pauseTime += 1;
        clip.Doc().SetParameters(parameters);
        QVERIFY(clip.Save());
        QVERIFY(stamps() == first);

        // Touched: same bytes, another time.
        QFile touched(clip.Dir() + QStringLiteral("b.jpg"));
        QVERIFY(touched.open(QIODevice::ReadWrite));
        QVERIFY(touched.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime));
        touched.close();
        // Replaced: another picture under the name, with the old one's time.
        const Stamp before = StampOf(clip.Dir() + QStringLiteral("c.jpg"));
        QVERIFY(WriteHalves(clip.Dir() + QStringLiteral("new.jpg"), QSize(400, 300), Qt::green, Qt::green));
        QCOMPARE(::rename(QFile::encodeName(clip.Dir() + QStringLiteral("new.jpg")).constData(),
                          QFile::encodeName(clip.Dir() + QStringLiteral("c.jpg")).constData()),
                 0);
        QFile replaced(clip.Dir() + QStringLiteral("c.jpg"));
        QVERIFY(replaced.open(QIODevice::ReadWrite));
        QVERIFY(replaced.setFileTime(QDateTime::fromMSecsSinceEpoch(before.mtimeNs / 1'000'000),
                                     QFileDevice::FileModificationTime));
        replaced.close();

        QVERIFY(clip.Save());
        const std::map<QString, Stamp> third = stamps();
        for (const auto& [key, stamp] : third) {
            const bool changed = key.startsWith(u'b') || key.startsWith(u'c');
            QVERIFY2((stamp == first.at(key)) != changed, qPrintable(key));
        }
        const QImage green = QImage(clip.CopyPath(QStringLiteral("c.jpg"), QSize(160, 120)));
        QVERIFY(green.pixelColor(10, 10).green() > 200 && green.pixelColor(10, 10).red() < 60);

        // A web copy deleted, or another file put in its place: made again.
        QVERIFY(QFile::remove(clip.CopyPath(QStringLiteral("a.jpg"), QSize(160, 120))));
        const QString other = clip.CopyPath(QStringLiteral("b.jpg"), QSize(320, 240));
        QVERIFY(WriteBytes(other + QStringLiteral(".new"), "not a picture"));
        QVERIFY(QFile::remove(other) && QFile::rename(other + QStringLiteral(".new"), other));
        QVERIFY(clip.Save());
        const std::map<QString, Stamp> fourth = stamps();
        for (const auto& [key, stamp] : fourth) {
            const bool changed = key == QStringLiteral("a.jpg@160") || key == QStringLiteral("b.jpg@320");
            QVERIFY2((stamp == third.at(key)) != changed, qPrintable(key));
        }
        QCOMPARE(QImage(other).size(), QSize(320, 240));
        QVERIFY2(clip.ui.errors.empty(), qPrintable(ErrorsOf(clip.ui)));
    }

    // Copies of a removed picture and of another size of the show go with
    // the next save; files VELLIX did not make stay, and the folder with them.
    void removedWhenUnused()
    {
        Clip clip(QSize(100, 80));
        for (const QString& name : {QStringLiteral("a.jpg"), QStringLiteral("b.jpg")})
            QVERIFY(clip.Add(name, QSize(200, 160)));
        QVERIFY(clip.Save());
        QVERIFY(QFile::exists(clip.CopyPath(QStringLiteral("a.jpg"), QSize(100, 80))));
        // A file of the user's, even one named as a copy would be.
        const QString own = clip.WebDir() + QStringLiteral("mine.jpg.100x80.jpg");
        QVERIFY(WriteBytes(own, "the user's"));

        QVERIFY(clip.Doc().RemoveImage(0));
        QVERIFY(clip.Save());
        QCOMPARE(Listing(clip.WebDir()),
                 (QStringList{QStringLiteral(".vellix-web-copies"), QStringLiteral("b.jpg.100x80.jpg"),
                              QStringLiteral("b.jpg.200x160.jpg"), QStringLiteral("mine.jpg.100x80.jpg")}));

        clip.Resize(QSize(50, 50));
        QVERIFY(clip.Save());
        QCOMPARE(Listing(clip.WebDir()),
                 (QStringList{QStringLiteral(".vellix-web-copies"), QStringLiteral("b.jpg.100x100.jpg"),
                              QStringLiteral("b.jpg.50x50.jpg"), QStringLiteral("mine.jpg.100x80.jpg")}));

        QVERIFY(clip.Doc().RemoveImage(0));
        QVERIFY(clip.Save());
        QCOMPARE(Listing(clip.WebDir()), QStringList{QStringLiteral("mine.jpg.100x80.jpg")});
        QVERIFY(QFile::remove(own));
        QVERIFY(clip.Add(QStringLiteral("c.jpg"), QSize(20, 20)));
        QVERIFY(clip.Save());
        QVERIFY(clip.Doc().RemoveImage(0));
        QVERIFY(clip.Save());
        QVERIFY2(!QFileInfo::exists(clip.WebDir()), "an emptied folder of ours goes");
        QVERIFY2(clip.ui.errors.empty(), qPrintable(ErrorsOf(clip.ui)));
    }

    // A record edited by hand never leads a save to remove or replace what
    // is not a web copy of this folder.
    void anEditedRecordRemovesNothingElse()
    {
        Clip clip(QSize(40, 30));
        QVERIFY(clip.Add(QStringLiteral("a.jpg"), QSize(80, 60)));
        QVERIFY(clip.Save());
        QVERIFY(WriteBytes(clip.WebDir() + QStringLiteral("notes.txt"), "mine"));
        QVERIFY(WriteBytes(clip.Dir() + QStringLiteral("outside.jpg.1x1.jpg"), "mine too"));
        const QByteArray forged =
            "notes.txt\ta.jpg\t1\t1\t1\t1\t1\t1\n"
            "..%2Foutside.jpg.1x1.jpg\ta.jpg\t1\t1\t1\t1\t1\t1\n";
        QFile record(clip.WebDir() + kWebCopiesRecordName);
        QVERIFY(record.open(QIODevice::Append));
        QVERIFY(record.write(forged) == forged.size());
        record.close();
        QVERIFY(clip.Doc().RemoveImage(0));
        QVERIFY(clip.Save());
        QCOMPARE(ReadBytes(clip.WebDir() + QStringLiteral("notes.txt")), QByteArray("mine"));
        QCOMPARE(ReadBytes(clip.Dir() + QStringLiteral("outside.jpg.1x1.jpg")), QByteArray("mine too"));
        QCOMPARE(Listing(clip.WebDir()), QStringList{QStringLiteral("notes.txt")});
    }

    // A picture copy that cannot be read keeps the save going: the page
    // shows that picture's JPEG copy and the others' web copies, and one
    // message names it.
    void pictureThatCannotBeReadIsShownAtFullSize()
    {
        Clip clip(QSize(64, 48));
        QVERIFY(clip.Add(QStringLiteral("good.jpg"), QSize(64, 48)));
        QVERIFY(WriteBytes(clip.Dir() + QStringLiteral("bad.jpg"), "no picture at all"));
        clip.Doc().AddImage(ClipImage{QImage(), QStringLiteral("bad.jpg"), QSize(64, 48)});
        QVERIFY(clip.Save());
        QCOMPARE(clip.ui.errors.size(), size_t(1));
        QVERIFY2(clip.ui.errors.front().strText.contains(QStringLiteral("bad.jpg")), qPrintable(ErrorsOf(clip.ui)));
        QVERIFY(!clip.Doc().IsModified());

        const QJsonArray pictures = WebPagePictures(clip.Path() + kWebPageSuffix);
        QCOMPARE(pictures.size(), 2);
        QCOMPARE(pictures.at(0).toObject().value(QStringLiteral("src")).toString(),
                 QStringLiteral("show.xml.web/good.jpg.64x48.jpg"));
        QCOMPARE(pictures.at(1).toString(), QStringLiteral("bad.jpg"));
        QVERIFY(!QFileInfo::exists(clip.CopyPath(QStringLiteral("bad.jpg"), QSize(64, 48))));

        // A picture spoilt after its copies were made: they go with the next
        // save, since the page then shows its JPEG copy.
        QVERIFY(WriteBytes(clip.Dir() + QStringLiteral("good.jpg"), "spoilt"));
        QVERIFY(clip.Save());
        QCOMPARE(clip.ui.errors.size(), size_t(2));
        QCOMPARE(WebPagePictures(clip.Path() + kWebPageSuffix).at(0).toString(), QStringLiteral("good.jpg"));
        QVERIFY(!QFileInfo::exists(clip.WebDir()));
    }

    // Saved under another name, a clip gets its own folder; the first
    // name's stays with the first clip file.
    void saveAsMakesTheNewNamesFolder()
    {
        Clip clip(QSize(40, 30));
        QVERIFY(clip.Add(QStringLiteral("a.jpg"), QSize(80, 60)));
        QVERIFY(clip.Save());
        const QString other = clip.Dir() + QStringLiteral("other.xml");
        QVERIFY(clip.Doc().DoSave(other));
        QVERIFY(QFile::exists(other + QStringLiteral(".web/a.jpg.40x30.jpg")));
        QVERIFY(QFile::exists(other + QStringLiteral(".web/a.jpg.80x60.jpg")));
        QVERIFY(QFile::exists(clip.CopyPath(QStringLiteral("a.jpg"), QSize(40, 30))));
        QCOMPARE(WebPagePictures(other + kWebPageSuffix).at(0).toObject().value(QStringLiteral("src")).toString(),
                 QStringLiteral("other.xml.web/a.jpg.40x30.jpg"));
    }

    // Something else under the folder's name fails the save with its
    // reason, and the clip file stays as it was.
    void aFileInTheFoldersPlaceFailsTheSave()
    {
        Clip clip(QSize(40, 30));
        QVERIFY(clip.Add(QStringLiteral("a.jpg"), QSize(80, 60)));
        QVERIFY(WriteBytes(clip.Path() + QStringLiteral(".web"), "a file"));
        QVERIFY(!clip.Save());
        QVERIFY(!QFile::exists(clip.Path()));
        QCOMPARE(clip.ui.errors.size(), size_t(1));
        QVERIFY2(ErrorsOf(clip.ui).contains(clip.Path() + QStringLiteral(".web")), qPrintable(ErrorsOf(clip.ui)));
        QVERIFY(clip.Doc().IsModified());
    }
};

QTEST_GUILESS_MAIN(TestWebCopies)
#include "tst_web_copies.moc"

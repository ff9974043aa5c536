// Two clips in one folder import pictures of the same names at the same
// moment: each clip's copies keep that clip's own pixels.

#include <cerrno>
#include <cstring>
#include <thread>

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include "core/clip/tamsel_doc.h"
#include "core/import/image_import.h"
#include "core/imaging/picture.h"
#include "core/util/file_io.h"
#include "core/util/new_file.h"
#include "tests/common/clip_files.h"

namespace {

// Keeps the error texts instead of checking them here, because it also runs on the second thread,
// where a failed check could not end the test function. FileDone answers true for every picture,
// so an import is never cancelled.
class QuietObserver : public IImportObserver
{
public:
    void ShowError(const QString&, const QString& text) override { errors << text; }
    bool FileDone(int, int) override { return true; }
    QStringList errors;
};

// Both clips use the same three names, so every copy of one clip competes with a copy of the
// other.
const QStringList kNames{"beach.png", "dunes.png", "sunset.png"};

QStringList MakeSources(const QString& folder, QColor colour)
{
    QStringList paths;
    for (const QString& name : kNames) {
        // The size must keep pixel (2, 2) inside the picture, since ShowsColour reads its colour
        // there.
        QImage image(6, 4, QImage::Format_RGB32);
        image.fill(colour);
        paths << QDir(folder).filePath(name);
        QTEST_ASSERT(image.save(paths.back(), "PNG"));
    }
    return paths;
}

// The colour a copy shows; JPEG keeps a flat colour within a few steps.
bool ShowsColour(const QString& path, QColor colour)
{
    // A copy that is missing or half written gives a null image and counts as the wrong colour.
    const QImage image(path);
    if (image.isNull())
        return false;
    const QColor seen = image.pixelColor(2, 2);
    return qAbs(seen.red() - colour.red()) < 12 && qAbs(seen.green() - colour.green()) < 12
           && qAbs(seen.blue() - colour.blue()) < 12;
}

}  // namespace

class TestConcurrentCopies : public QObject
{
    Q_OBJECT

private slots:
    void twoClipsImportTheSameNamesAtOnce()
    {
        QTemporaryDir red;
        QTemporaryDir green;
        const QStringList redSources = MakeSources(red.path(), Qt::red);
        const QStringList greenSources = MakeSources(green.path(), Qt::green);
        // How the two threads interleave differs from run to run, so the race is repeated 20
        // times, each time in a fresh, empty folder.
        for (int round = 0; round < 20; ++round) {
            QTemporaryDir folder;
            // Each clip lives in the thread that imports into it.
            QStringList secondNames;
            QStringList secondErrors;
            // The lambda writes to secondNames and secondErrors by reference. They must outlive
            // the thread, and nobody may read them before join.
            std::thread other([&] {
                CTamselDoc second;
                second.SetWorkDir(folder.path());
                QuietObserver observer;
                ImportImages(second, greenSources, -1, observer, 1);
                secondNames = second.GetImageFileNames();
                secondErrors = observer.errors;
            });
            CTamselDoc first;
            first.SetWorkDir(folder.path());
            QuietObserver firstObserver;
            ImportImages(first, redSources, -1, firstObserver, 1);
            // The join comes before the first check: a failing QVERIFY returns from the function,
            // and destroying a std::thread that is still joinable ends the program.
            other.join();
            QVERIFY(firstObserver.errors.isEmpty() && secondErrors.isEmpty());
            QCOMPARE(first.GetImageCount(), 3);
            QCOMPARE(secondNames.size(), 3);
            for (const QString& name : first.GetImageFileNames())
                QVERIFY2(ShowsColour(folder.filePath(name), Qt::red), qPrintable(name));
            for (const QString& name : secondNames)
                QVERIFY2(ShowsColour(folder.filePath(name), Qt::green), qPrintable(name));
            // Two clips with three pictures each make 6 copies. Fewer would mean that one clip
            // wrote over a copy of the other.
            QCOMPARE(QDir(folder.path()).entryList({QStringLiteral("*.jpg")}, QDir::Files).size(), 6);
        }
    }

    // The shared function itself: a name some other file has is never
    // written over, and a write that fails leaves nothing.
    void newFileNeverReplacesAFile()
    {
        QTemporaryDir dir;
        QVERIFY(WriteBytes(dir.filePath(QStringLiteral("a.txt")), "theirs"));
        QStringList made;
        NewFileHooks hooks;
        // No file named a_1.txt exists, so the hook alone must rule that name out. Candidate 0 is
        // refused because its file exists, candidate 1 by the hook, and candidate 2 is used.
        hooks.isTaken = [](const QString& name) { return name == QLatin1String("a_1.txt"); };
        hooks.made = [&made](const QString& name) { made << name; };
        const auto candidate = [](int n) {
            return n == 0 ? QStringLiteral("a.txt") : QStringLiteral("a_%1.txt").arg(n);
        };
        QCOMPARE(WriteNewFile(dir.path(), candidate, "ours", hooks), QStringLiteral("a_2.txt"));
        // The hook hears of the name finally used and not of the two refused ones.
        QCOMPARE(made, QStringList{QStringLiteral("a_2.txt")});
        // Hidden files are listed too, so a leftover temporary file with a leading dot would fail
        // the comparison.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), (QStringList{"a.txt", "a_2.txt"}));
        QCOMPARE(ReadBytes(dir.filePath(QStringLiteral("a.txt"))), QByteArray("theirs"));
        QCOMPARE(ReadBytes(dir.filePath(QStringLiteral("a_2.txt"))), QByteArray("ours"));

        const QString missing = dir.filePath(QStringLiteral("missing"));
        try {
            WriteNewFile(missing, candidate, "ours");
            // Reached when no exception came; otherwise control goes straight to the handler,
            // which compares the reason with the system's own text for ENOENT.
            QFAIL("a folder that is not there takes no file");
        } catch (const CFileException& e) {
            QCOMPARE(e.GetReason(), QString::fromLocal8Bit(std::strerror(ENOENT)));
        }
    }
};

QTEST_GUILESS_MAIN(TestConcurrentCopies)
#include "tst_concurrent_copies.moc"

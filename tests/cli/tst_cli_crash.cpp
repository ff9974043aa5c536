/*
 * Builds a clip of noisy pictures through the command line, then twenty times starts an edit in
 * its own process, kills it after a random delay and checks what is left on disk. The reference
 * contents of page and movie are read before the first kill, and one undisturbed edit is timed to
 * scale the delays. The trials are chained: each reads the state the last kill left and works out
 * from it the two states it accepts. An add that runs to its end closes the test.
 */
#include <QDir>
#include <QElapsedTimer>
#include <QImageReader>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include "tests/cli/cli_runner.h"
#include "tests/common/clip_files.h"

namespace {

// A noisy picture: large to code and decode, so an edit lasts long enough to
// be cut anywhere.
bool WriteNoise(const QString& path, QRandomGenerator& random)
{
    QImage image(900, 700, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* pLine = reinterpret_cast<quint32*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            pLine[x] = random.generate() | 0xFF000000u;
    }
    // The format given here wins over the file name, so the .png names the test passes in hold
    // JPEG data too.
    return image.save(path, "JPG", 90);
}

// A JPEG that is all there: it decodes and ends with its end marker.
bool IsWholeJpeg(const QString& path)
{
    const QByteArray bytes = ReadBytes(path);
    // Checked apart from decoding, because a JPEG decoder may fill up a cut file and still return
    // a picture.
    if (!bytes.endsWith("\xFF\xD9"))
        return false;
    QImageReader reader(path);
    return !reader.read().isNull();
}

// Milliseconds the command took, or -1 when it exits with anything but 0. Zero is a valid time, so
// callers test for >= 0.
qint64 Run(const QStringList& arguments)
{
    QElapsedTimer timer;
    timer.start();
    return RunCli(arguments).nExitCode == 0 ? timer.elapsed() : -1;
}

}  // namespace

// vellix-cli killed at any moment of an edit leaves every file under its own
// name whole, the clip readable with its old or its new content, and no lock
// that stops the next edit.
class TestCliCrash : public QObject
{
    Q_OBJECT

private slots:
    void killedEditsLeaveWholeFiles()
    {
        // Logged so that a failing run's pictures can be drawn again. Where a kill lands also
        // hangs on the measured setTime and the machine's pace, so the seed alone does not replay
        // it.
        const quint32 seed = QRandomGenerator::global()->generate();
        qInfo("seed %u", seed);
        QRandomGenerator random(seed);
        QTemporaryDir dir;
        const QDir sources(dir.filePath(QStringLiteral("sources")));
        const QDir work(dir.filePath(QStringLiteral("work")));
        QVERIFY(QDir().mkpath(sources.path()));
        const QString clip = work.filePath(QStringLiteral("clip.xml"));
        const QString page = clip + QStringLiteral(".html");
        const QString movie = work.filePath(QStringLiteral("xml.swf"));

        QStringList dozen;
        for (int i = 0; i < 12; ++i) {
            dozen << sources.filePath(QStringLiteral("p%1.png").arg(i));
            QVERIFY(WriteNoise(dozen.last(), random));
        }
        QVERIFY(Run({QStringLiteral("new"), clip, QStringLiteral("--width"), QStringLiteral("300")}) >= 0);
        QVERIFY(Run(QStringList{QStringLiteral("add"), clip} + dozen) >= 0);
        const QByteArray moviePublished = ReadBytes(movie);
        QVERIFY(!moviePublished.isEmpty());
        // The page of either width a cut set may leave; the clip ends at 300.
        const QByteArray page400 =
            (Run({QStringLiteral("set"), clip, QStringLiteral("--width"), QStringLiteral("400")}) >= 0)
                ? ReadBytes(page)
                : QByteArray();
        const qint64 setTime = Run({QStringLiteral("set"), clip, QStringLiteral("--width"), QStringLiteral("300")});
        const QByteArray page300 = ReadBytes(page);
        // The two pages must differ, or comparing with them later would say nothing about the
        // width.
        QVERIFY(!page400.isEmpty() && !page300.isEmpty() && page400 != page300);
        QVERIFY(setTime >= 0);

        int nLocksLeft = 0;
        for (int trial = 0; trial < 20; ++trial) {
            // Read afresh in each trial, since the last edit may or may not have taken hold before
            // its kill.
            const QJsonObject before = ShowJson(clip);
            const QStringList imagesBefore = Images(before);
            const int widthBefore = before.value(QStringLiteral("movie_width")).toInt();
            QVERIFY(!imagesBefore.isEmpty());

            // Even trials add three pictures, odd ones switch the width.
            const bool bAdd = trial % 2 == 0;
            QStringList arguments;
            QStringList imagesAfter = imagesBefore;
            int widthAfter = widthBefore;
            if (bAdd) {
                arguments << QStringLiteral("add") << clip;
                for (int i = 0; i < 3; ++i) {
                    // The trial number keeps names apart from those of earlier adds: trial 4 adds
                    // t4_0.png to t4_2.png, expected in the clip as t4_0.jpg to t4_2.jpg.
                    const QString name = QStringLiteral("t%1_%2").arg(trial).arg(i);
                    arguments << sources.filePath(name + QStringLiteral(".png"));
                    QVERIFY(WriteNoise(arguments.last(), random));
                    imagesAfter << name + QStringLiteral(".jpg");
                }
            } else {
                // Switched from the width found, not from the trial number: after a cut set that
                // left 300, the next one asks for 400 again.
                widthAfter = widthBefore == 300 ? 400 : 300;
                arguments << QStringLiteral("set") << clip << QStringLiteral("--width") << QString::number(widthAfter);
            }

            // From 0 to one and a half times the undisturbed set, both included: a setTime of 200
            // gives 0 to 300 ms. Late kills may find the edit done, and the new state is then the
            // one expected.
            const int delay = random.bounded(int(setTime + setTime / 2) + 1);
            QProcess process;
            process.start(QStringLiteral(VELLIX_CLI_PATH), arguments);
            QVERIFY(process.waitForStarted());
            QThread::msleep(ulong(delay));
            process.kill();
            // The checks below must not begin while the process can still write.
            QVERIFY(process.waitForFinished());
            const QString what =
                QStringLiteral("trial %1 (%2), killed after %3 ms").arg(trial).arg(arguments.first()).arg(delay);

            // The clip reopens with all of its pictures, old or new.
            const CliResult shown = RunCli({QStringLiteral("show"), clip, QStringLiteral("--json")});
            QVERIFY2(shown.nExitCode == 0, qPrintable(what + u'\n' + shown.strErr));
            const QJsonObject after = QJsonDocument::fromJson(shown.strOut.toUtf8()).object();
            const QStringList images = Images(after);
            const int width = after.value(QStringLiteral("movie_width")).toInt();
            // Pictures and width must both fit the same state.
            QVERIFY2((images == imagesBefore && width == widthBefore) || (images == imagesAfter && width == widthAfter),
                     qPrintable(what + u'\n' + images.join(u' ')));

            // Every file under a real name is whole.
            const QByteArray pageBytes = ReadBytes(page);
            // The references date from the twelve-picture clip, so added pictures must leave the
            // page as it was. Either width passes, whatever width the clip reports.
            QVERIFY2(pageBytes == page300 || pageBytes == page400, qPrintable(what));
            QVERIFY2(ReadBytes(movie) == moviePublished, qPrintable(what));
            for (const QString& name : work.entryList({QStringLiteral("*.jpg")}, QDir::Files))
                QVERIFY2(IsWholeJpeg(work.filePath(name)), qPrintable(what + u' ' + name));

            // A lock the killed edit left stops nobody.
            if (QFile::exists(clip + QStringLiteral(".lock"))) {
                ++nLocksLeft;
                // Sets the width the clip already has, so this extra edit tests the lock without
                // changing what the next trial starts from.
                const CliResult next =
                    RunCli({QStringLiteral("set"), clip, QStringLiteral("--width"), QString::number(width)});
                QVERIFY2(next.nExitCode == 0, qPrintable(what + u'\n' + next.strErr));
                QVERIFY(!QFile::exists(clip + QStringLiteral(".lock")));
            }
        }
        qInfo("%d of 20 killed edits left their lock", nLocksLeft);

        const QString last = sources.filePath(QStringLiteral("last.png"));
        QVERIFY(WriteNoise(last, random));
        QCOMPARE(RunCli({QStringLiteral("add"), clip, last}).nExitCode, 0);
        QVERIFY(Images(ShowJson(clip)).contains(QStringLiteral("last.jpg")));
    }
};

QTEST_GUILESS_MAIN(TestCliCrash)
#include "tst_cli_crash.moc"

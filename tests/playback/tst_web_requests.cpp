// What a visitor's browser fetches: a clip published by vellix-cli, its web
// page played in headless Chromium at device pixel ratios 1 and 2 until it
// has fetched every picture. It asks for the pictures' web copies only,
// never for a full-size copy, and finds every one.
#include <algorithm>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Milliseconds, so 240 s for the whole browser run, both ratios together; each command-line call
// has its own limit of 60 s in RunCli.
constexpr int kRunTimeoutMs = 240 * 1000;
// Used both as file names on disk and as the text sought in the reported paths, so the comparisons
// need those paths with the space, the # and the umlauts unescaped.
const QStringList kPictures{QStringLiteral("harbour.jpg"), QStringLiteral("old town #2.jpg"),
                            QStringLiteral("Grüße.jpg")};

// A photograph of a few megapixels: gradients under a grid, so that each
// web copy is a real picture to decode.
bool WritePhoto(const QString& path, int seed)
{
    QImage image(1600, 1200, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient gradient(0, 0, 1600, 1200);
    // The modulo keeps the hue within 0..359. Seeds 0, 1 and 2 start at 0, 100 and 200 and end
    // half a colour circle away, at 180, 280 and 20, so the pictures differ.
    gradient.setColorAt(0, QColor::fromHsv(seed * 100 % 360, 200, 230));
    gradient.setColorAt(1, QColor::fromHsv((seed * 100 + 180) % 360, 120, 60));
    painter.fillRect(image.rect(), gradient);
    painter.setPen(QPen(Qt::white, 3));
    // Each line runs from x on the top edge to 1600 - x on the bottom edge, so all of them cross
    // at the centre (800, 600).
    for (int x = 0; x < 1600; x += 97)
        painter.drawLine(x, 0, 1600 - x, 1200);
    // The painter must let go of the image before it is saved.
    painter.end();
    return image.save(path, "JPG", 90);
}

// Returns the program's exit code, or -1 if it did not start, crashed or ran past the limit, so a
// comparison with 0 covers every failure.
int RunCli(const QStringList& arguments)
{
    QProcess cli;
    cli.start(QStringLiteral(VELLIX_CLI_PATH), arguments);
    if (!cli.waitForFinished(60000))
        return -1;
    if (cli.exitCode() != 0)
        qWarning("%s", cli.readAllStandardError().constData());
    return cli.exitStatus() == QProcess::NormalExit ? cli.exitCode() : -1;
}

}  // namespace

class TestWebRequests : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before the tests; a check that fails here keeps them from running. The photos must
    // be on disk before they are added to the clip, and the clip complete before the browser opens
    // its page.
    void initTestCase()
    {
        QVERIFY2(QFile::exists(QStringLiteral(VELLIX_PLAYBACK_DIR "/node_modules/playwright-core/package.json")),
                 "the browser test's npm packages are missing: run sh tools/setup.sh");
        QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("node")).isEmpty(), "node is not installed");
        QVERIFY(m_root.isValid());
        QVERIFY(QDir(m_root.path()).mkdir(QStringLiteral("in")));
        QStringList photos;
        for (int i = 0; i < int(kPictures.size()); ++i) {
            photos << m_root.filePath(QStringLiteral("in/") + kPictures[i]);
            QVERIFY(WritePhoto(photos.back(), i));
        }
        const QString clip = m_root.filePath(QStringLiteral("show.xml"));
        QCOMPARE(RunCli({QStringLiteral("new"), clip, QStringLiteral("--width"), QStringLiteral("320"),
                         QStringLiteral("--height"), QStringLiteral("240"), QStringLiteral("--pause"),
                         QStringLiteral("1"), QStringLiteral("--speed"), QStringLiteral("1")}),
                 0);
        QCOMPARE(RunCli(QStringList{QStringLiteral("add"), clip} + photos), 0);

        QProcess browser;
        // The order of the --dpr options is the order of the runs, by which the data rows pick
        // theirs.
        browser.start(QStringLiteral("node"),
                      {QStringLiteral(VELLIX_PLAYBACK_DIR "/requests.mjs"), QStringLiteral("--root"), m_root.path(),
                       QStringLiteral("--page"), QStringLiteral("show.xml.web.html"), QStringLiteral("--pictures"),
                       QString::number(kPictures.size()), QStringLiteral("--dpr"), QStringLiteral("1"),
                       QStringLiteral("--dpr"), QStringLiteral("2")});
        QVERIFY2(browser.waitForFinished(kRunTimeoutMs), "the browser run did not end in time");
        QVERIFY2(browser.exitStatus() == QProcess::NormalExit && browser.exitCode() == 0,
                 browser.readAllStandardError().constData());
        // Output that is not valid JSON gives an empty array, which the size check below turns
        // into a failure.
        m_runs =
            QJsonDocument::fromJson(browser.readAllStandardOutput()).object().value(QStringLiteral("runs")).toArray();
        QCOMPARE(m_runs.size(), 2);
    }

    void onlyWebCopiesAreFetched_data()
    {
        QTest::addColumn<int>("run");
        QTest::newRow("device pixel ratio 1") << 0;
        QTest::newRow("device pixel ratio 2") << 1;
    }
    void onlyWebCopiesAreFetched()
    {
        QFETCH(int, run);
        const QJsonArray requests = m_runs.at(run).toObject().value(QStringLiteral("requests")).toArray();
        // Every failure message carries the whole request list, since one path alone seldom shows
        // what went wrong.
        const QString log = QString::fromUtf8(QJsonDocument(requests).toJson());
        QStringList fetched;
        for (const QJsonValue& value : requests) {
            const QJsonObject request = value.toObject();
            const QString path = request.value(QStringLiteral("path")).toString();
            if (path == QLatin1String("/favicon.ico"))
                continue;  // the browser's own
            // mid(1) drops the leading slash, so "/harbour.jpg" is compared as "harbour.jpg".
            QVERIFY2(!kPictures.contains(path.mid(1)), qPrintable(QStringLiteral("a full-size copy:\n") + log));
            // Anything but the page and its folder fails, so a request for "/in/harbour.jpg" ends
            // here.
            QVERIFY2(path == QLatin1String("/show.xml.web.html") || path.startsWith(QStringLiteral("/show.xml.web/")),
                     qPrintable(log));
            // A request without a status reads as 0 and fails too.
            QCOMPARE(request.value(QStringLiteral("status")).toInt(), 200);
            fetched << path;
        }
        for (const QString& picture : kPictures) {
            // The closing dot ends the picture's full name and leaves the rest of the copy's name
            // open: "/show.xml.web/harbour.jpg." matches a copy of whatever size.
            const QString prefix = QStringLiteral("/show.xml.web/") + picture + u'.';
            QVERIFY2(std::any_of(fetched.begin(), fetched.end(),
                                 [&prefix](const QString& path) { return path.startsWith(prefix); }),
                     qPrintable(picture + QStringLiteral(" was never fetched:\n") + log));
        }
    }

private:
    QTemporaryDir m_root;
    // Filled by initTestCase and only read afterwards, one entry per ratio.
    QJsonArray m_runs;
};

QTEST_GUILESS_MAIN(TestWebRequests)
#include "tst_web_requests.moc"

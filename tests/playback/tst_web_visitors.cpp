// The web page as its visitors meet it, played in headless Chromium (through
// play.mjs) on a clock the test drives: on a narrow touch screen at two
// device pixels to the CSS pixel, on its own and embedded; on a slow link,
// where it starts on its first picture without waiting for the others; moved
// on by the arrow keys and by swipes, and put into fullscreen with F; and in
// the visitor's language.
#include <stdexcept>
#include <utility>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include "core/publish/web_page.h"
#include "tests/playback/playback_package.h"
#include "tests/playback/web_plan.h"

namespace {

constexpr int kRunTimeoutMs = 300 * 1000;
// The cut, with the shortest pause: a picture holds the whole area on every step but the last.
const ShowTiming kTiming = ShowTiming::Of(0, 1);
const QSize kSmallArea(160, 120);
const QSize kPhoneArea(640, 480);

QString CopyName(int number, int times)
{
    return times == 1 ? QStringLiteral("p%1.jpg").arg(number) : QStringLiteral("p%1@%2x.jpg").arg(number).arg(times);
}

void WriteFileOrThrow(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw std::runtime_error("cannot write " + path.toStdString());
}

// A web page whose pictures have copies of the area's size and of twice it,
// as a save publishes them: pictures 1..3 of the test set, played 3, 2, 1.
QString WriteSizedPage(const QString& folder, const QString& clipName, QSize area)
{
    std::vector<WebPicture> pictures;
    for (int number = 1; number <= 3; ++number) {
        for (const int times : {1, 2}) {
            const QImage copy = TestPictures().at(number - 1).Render(area.width() * times, area.height() * times);
            if (!copy.save(QDir(folder).filePath(CopyName(number, times)), "JPEG", 95))
                throw std::runtime_error("cannot write a picture copy");
        }
        WebPicture picture;
        picture.src = RelativeFileUrl(CopyName(number, 1));
        picture.src2x = RelativeFileUrl(CopyName(number, 2));
        pictures.push_back(picture);
    }
    ClipParameters parameters;
    parameters.width = area.width();
    parameters.height = area.height();
    parameters.effect = 10;
    parameters.pauseTime = 0;
    parameters.speed = 1;
    const QString page = BuildWebPage(parameters, pictures, clipName);
    if (page.isEmpty())
        throw std::runtime_error("no web page was built");
    WriteFileOrThrow(QDir(folder).filePath(clipName + kWebPageSuffix), page.toUtf8());
    return clipName + kWebPageSuffix;
}

// Whether a photograph of the area shows the given picture of the test set,
// stretched to it: each quadrant has its colour, above the controls along
// the bottom.
bool ShowsPicture(const QImage& shot, int number)
{
    if (shot.isNull())
        return false;
    const QuadrantPicture& picture = TestPictures().at(number - 1);
    for (const double u : {0.25, 0.75}) {
        for (const double v : {0.25, 0.55}) {
            const QColor expected = picture.At(u, v);
            const QColor actual = shot.pixelColor(int(u * shot.width()), int(v * shot.height()));
            if (std::abs(actual.red() - expected.red()) > 40 || std::abs(actual.green() - expected.green()) > 40
                || std::abs(actual.blue() - expected.blue()) > 40)
                return false;
        }
    }
    return true;
}

}  // namespace

class TestWebVisitors : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void narrowTouchScreen_data();
    void narrowTouchScreen();
    void narrowScreenEmbedding();
    void startsOnTheFirstPictureOnASlowLink();
    void aLatePictureHoldsTheOneOnScreen();
    void keysAndSwipesStep();
    void fKeyEntersFullscreen();
    void wordsFollowTheBrowserLanguage_data();
    void wordsFollowTheBrowserLanguage();

private:
    const WebReport& Report(const QString& name);
    QJsonObject Layout(const QString& caseName, const QString& label);
    void Add(const WebPlan& plan, const QString& via = QStringLiteral("http"));

    QTemporaryDir m_root;
    QJsonArray m_webPlan;
    std::map<QString, WebReport> m_reports;
};

void TestWebVisitors::Add(const WebPlan& plan, const QString& via)
{
    m_webPlan.append(plan.ToJson(via));
}

void TestWebVisitors::initTestCase()
{
    QVERIFY(m_root.isValid());
    const QString playback = QStringLiteral(VELLIX_PLAYBACK_DIR);
    QVERIFY2(QFile::exists(playback + QStringLiteral("/node_modules/playwright-core/package.json")),
             "the browser test's npm packages are missing: run sh tools/setup.sh");
    QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("node")).isEmpty(), "node is not installed");
    const QString show = m_root.filePath(QStringLiteral("show"));
    try {
        const PlaybackPackage package(show);
        const QSize phone(360, 740);

        const QString phonePage =
            QStringLiteral("show/") + WriteSizedPage(show, QStringLiteral("phone.xml"), kPhoneArea);
        Add(WebPlan(QStringLiteral("phone"), phonePage, kPhoneArea)
                .Screen(phone, 2)
                .Touch()
                .At(kTiming.MsAt(0, 0))
                .Record(QStringLiteral("started")));
        // The same page in another site's page, by the embed code a user copies.
        ClipParameters phoneClip;
        phoneClip.width = kPhoneArea.width();
        phoneClip.height = kPhoneArea.height();
        package.WriteTextFile(QStringLiteral("embedding.html"),
                              QStringLiteral("<!DOCTYPE html><meta name=\"viewport\" "
                                             "content=\"width=device-width, initial-scale=1\">"
                                             "<title>embedding</title><p>A page about a trip</p>%1"
                                             "<p id=\"status\">Loading</p><script>"
                                             "document.querySelector('iframe').addEventListener('load', () => "
                                             "document.getElementById('status').hidden = true);</script>")
                                  .arg(BuildWebEmbedCode(phoneClip, QStringLiteral("phone.xml"))));
        Add(WebPlan(QStringLiteral("embedding"), QStringLiteral("show/embedding.html"), kPhoneArea)
                .Screen(phone, 2)
                .Touch()
                .Record(QStringLiteral("embedded")));

        // Thirty pictures, each its own file, on a link of 20 Mbit/s and 40 ms.
        QList<int> thirty;
        QStringList names;
        for (int index = 0; index < 30; ++index) {
            thirty << 1 + index % 3;
            names << QStringLiteral("slow %1.jpg").arg(index, 2, 10, QLatin1Char('0'));
        }
        package.Publish({.name = QStringLiteral("slow-link.xml"), .pictures = thirty, .pictureNames = names});
        Add(WebPlan(QStringLiteral("slow-link"), QStringLiteral("show/slow-link.xml.web.html"), kSmallArea)
                .Throttle(20000, 40)
                .Record(QStringLiteral("started")));

        // A link so slow that the second picture comes long after its turn,
        // however long the clock takes to get there on a busy machine.
        package.Publish({.name = QStringLiteral("late-picture.xml"), .fxType = 0, .pictures = {1, 2}});
        Add(WebPlan(QStringLiteral("late-picture"), QStringLiteral("show/late-picture.xml.web.html"), kSmallArea)
                .Throttle(1000, 6000)
                .Impatient()
                .At(kTiming.MsAt(0, 10))
                .Shot(QStringLiteral("held"))
                .Record(QStringLiteral("arrived"))
                .At(kTiming.MsAt(0, 10) + (kTiming.steps + 2) * 50)
                .Shot(QStringLiteral("after")));

        const QString steps = QStringLiteral("show/") + WriteSizedPage(show, QStringLiteral("steps.xml"), kSmallArea);
        Add(WebPlan(QStringLiteral("steps"), steps, kSmallArea)
                .Touch()
                .At(kTiming.MsAt(0, 0))
                .Shot(QStringLiteral("third"))
                .Press(QStringLiteral("ArrowRight"))
                .Shot(QStringLiteral("arrow right"))
                .Swipe(QStringLiteral("left"))
                .Shot(QStringLiteral("swipe left"))
                .Swipe(QStringLiteral("right"))
                .Shot(QStringLiteral("swipe right"))
                .Press(QStringLiteral("ArrowLeft"))
                .Shot(QStringLiteral("arrow left"))
                // A swipe across the show's height is no step.
                .Swipe(QStringLiteral("up"))
                .Shot(QStringLiteral("swipe up")));
        Add(WebPlan(QStringLiteral("fullscreen"), steps, kSmallArea)
                .At(kTiming.MsAt(0, 0))
                .Record(QStringLiteral("window"))
                .Press(QStringLiteral("f"))
                .At(kTiming.MsAt(0, 0) + 400)
                .Record(QStringLiteral("fullscreen"))
                .Press(QStringLiteral("f"))
                .At(kTiming.MsAt(0, 0) + 800)
                .Record(QStringLiteral("back")));

        package.Publish({.name = QStringLiteral("words.xml"), .pictures = {1, 2}});
        for (const char* locale : {"en-US", "de-DE", "fr-FR", "it-IT"})
            Add(WebPlan(QStringLiteral("words-") + QLatin1String(locale), QStringLiteral("show/words.xml.web.html"),
                        kSmallArea)
                    .Locale(QLatin1String(locale))
                    .At(kTiming.MsAt(0, 0))
                    .Record(QStringLiteral("playing"))
                    .Press(QStringLiteral("Space"))
                    .Record(QStringLiteral("paused"))
                    .Press(QStringLiteral("Enter"))
                    .Record(QStringLiteral("resumed")));
    } catch (const std::exception& error) {
        QFAIL(error.what());
    }

    const QString error = PlayWebPages(m_root.path(), m_webPlan, 2, kRunTimeoutMs, m_reports);
    QVERIFY2(error.isEmpty(), qPrintable(error));
}

const WebReport& TestWebVisitors::Report(const QString& name)
{
    static const WebReport none;
    const auto found = m_reports.find(name);
    if (found == m_reports.end()) {
        qWarning("no report for %s", qPrintable(name));
        return none;
    }
    if (!found->second.errors.isEmpty())
        qWarning("%s: %s", qPrintable(name), qPrintable(found->second.errors.join(QStringLiteral("; "))));
    return found->second;
}

QJsonObject TestWebVisitors::Layout(const QString& caseName, const QString& label)
{
    const auto record = Report(caseName).records.find(label);
    return record == Report(caseName).records.end() ? QJsonObject()
                                                    : record->second.value(QStringLiteral("layout")).toObject();
}

void TestWebVisitors::narrowTouchScreen_data()
{
    QTest::addColumn<QString>("caseName");
    QTest::newRow("a page of its own") << "phone@http";
}

// A 640 × 480 show on a 360-pixel phone at two device pixels to the CSS
// pixel: as wide as the screen, its aspect kept, nothing to scroll sideways,
// drawn from the copies of twice its size at the screen's resolution, and
// its pause control there to be touched.
void TestWebVisitors::narrowTouchScreen()
{
    QFETCH(QString, caseName);
    const WebReport& report = Report(caseName);
    QVERIFY2(report.errors.isEmpty(), qPrintable(report.errors.join(QStringLiteral("; "))));
    const QJsonObject layout = Layout(caseName, QStringLiteral("started"));
    QVERIFY2(!layout.isEmpty(), "no layout was recorded");
    const double dpr = layout.value(QStringLiteral("devicePixelRatio")).toDouble();
    QCOMPARE(dpr, 2.0);
    const int viewport = layout.value(QStringLiteral("viewportWidth")).toInt();
    QCOMPARE(viewport, 360);
    QVERIFY2(layout.value(QStringLiteral("scrollWidth")).toInt() <= viewport, "the page scrolls sideways");
    const QJsonObject show = layout.value(QStringLiteral("show")).toObject();
    QVERIFY(show.value(QStringLiteral("width")).toDouble() <= viewport);
    QVERIFY(show.value(QStringLiteral("width")).toDouble() >= viewport - 1);
    QVERIFY(std::abs(show.value(QStringLiteral("height")).toDouble()
                     - show.value(QStringLiteral("width")).toDouble() * 3 / 4)
            < 1);

    const QJsonArray canvases = layout.value(QStringLiteral("canvases")).toArray();
    QVERIFY2(!canvases.isEmpty(), "no picture is drawn on a canvas");
    for (const QJsonValue& value : canvases) {
        const QJsonObject canvas = value.toObject();
        QVERIFY2(canvas.value(QStringLiteral("pixelWidth")).toInt()
                         >= int(canvas.value(QStringLiteral("width")).toDouble() * dpr)
                     && canvas.value(QStringLiteral("pixelHeight")).toInt()
                            >= int(canvas.value(QStringLiteral("height")).toDouble() * dpr),
                 qPrintable(QJsonDocument(canvas).toJson(QJsonDocument::Compact)));
    }
    // 720 device pixels are more than the copy of 640 covers.
    const QJsonArray pictures = layout.value(QStringLiteral("pictures")).toArray();
    QVERIFY(!pictures.isEmpty());
    for (const QJsonValue& picture : pictures)
        QVERIFY2(picture.toString().contains(QStringLiteral("@2x")), qPrintable(picture.toString()));

    const QJsonObject toggle = layout.value(QStringLiteral("toggle")).toObject();
    QVERIFY2(!toggle.isEmpty(), "no pause control");
    QCOMPARE(toggle.value(QStringLiteral("opacity")).toDouble(), 1.0);
    QVERIFY(toggle.value(QStringLiteral("width")).toDouble() >= 24);
    QVERIFY(toggle.value(QStringLiteral("height")).toDouble() >= 24);
    // Inside the show, not cut off by it.
    QVERIFY(toggle.value(QStringLiteral("x")).toDouble() + toggle.value(QStringLiteral("width")).toDouble()
            <= show.value(QStringLiteral("width")).toDouble());
}

// The embed code in a page on the same phone: the frame as wide as the
// page allows, of the show's aspect, and nothing to scroll sideways.
void TestWebVisitors::narrowScreenEmbedding()
{
    const WebReport& report = Report(QStringLiteral("embedding@http"));
    QVERIFY2(report.errors.isEmpty(), qPrintable(report.errors.join(QStringLiteral("; "))));
    const QJsonObject layout = Layout(QStringLiteral("embedding@http"), QStringLiteral("embedded"));
    const int viewport = layout.value(QStringLiteral("viewportWidth")).toInt();
    QCOMPARE(viewport, 360);
    QVERIFY2(layout.value(QStringLiteral("scrollWidth")).toInt() <= viewport, "the page scrolls sideways");
    const QJsonArray frames = layout.value(QStringLiteral("frames")).toArray();
    QCOMPARE(frames.size(), 1);
    const QJsonObject frame = frames.first().toObject();
    const double width = frame.value(QStringLiteral("width")).toDouble();
    QVERIFY2(width <= viewport && width > viewport / 2, qPrintable(QString::number(width)));
    QVERIFY(std::abs(frame.value(QStringLiteral("height")).toDouble() - width * 3 / 4) < 1);
    // The show fills the frame exactly: nothing in it scrolls either way.
    const QJsonObject scroll = frame.value(QStringLiteral("scroll")).toObject();
    QVERIFY2(scroll.value(QStringLiteral("show")).toBool(), "the frame holds no show");
    QVERIFY2(
        scroll.value(QStringLiteral("width")).toInt() <= scroll.value(QStringLiteral("clientWidth")).toInt()
            && scroll.value(QStringLiteral("height")).toInt() <= scroll.value(QStringLiteral("clientHeight")).toInt(),
        qPrintable(QJsonDocument(scroll).toJson(QJsonDocument::Compact)));
}

// On a slow link the show starts once its first picture is there, fetches
// the next ones as it goes, and the page never shifts.
void TestWebVisitors::startsOnTheFirstPictureOnASlowLink()
{
    const WebReport& report = Report(QStringLiteral("slow-link@http"));
    QVERIFY2(report.errors.isEmpty(), qPrintable(report.errors.join(QStringLiteral("; "))));
    QCOMPARE(report.statuses, (QStringList{QStringLiteral("Loading slideshow..."), QStringLiteral("(hidden)")}));
    const QJsonObject started = report.statusLog.last().toObject();
    QCOMPARE(started.value(QStringLiteral("picturesLoaded")).toInt(), 1);
    const QJsonObject layout = Layout(QStringLiteral("slow-link@http"), QStringLiteral("started"));
    const QJsonArray pictures = layout.value(QStringLiteral("pictures")).toArray();
    // The last picture first, then the two before it and, for a step back,
    // the one it follows in the loop; no more.
    QCOMPARE(pictures.size(), 4);
    // Each by its web copy of the show's size (the page is seen at ratio 1).
    QCOMPARE(pictures.at(0).toString(), QStringLiteral("slow 29.jpg.160x120.jpg"));
    QStringList others;
    for (int index = 1; index < 4; ++index)
        others << pictures.at(index).toString();
    others.sort();
    QCOMPARE(others, (QStringList{QStringLiteral("slow 00.jpg.160x120.jpg"), QStringLiteral("slow 27.jpg.160x120.jpg"),
                                  QStringLiteral("slow 28.jpg.160x120.jpg")}));
    QCOMPARE(layout.value(QStringLiteral("layoutShift")).toDouble(), 0.0);
}

// Half way through the first transition's time the second picture has not
// come: the first stays whole on screen, nothing moved, nothing blank. Once
// it has come, the transition runs in full.
void TestWebVisitors::aLatePictureHoldsTheOneOnScreen()
{
    const WebReport& report = Report(QStringLiteral("late-picture@http"));
    QVERIFY2(report.errors.isEmpty(), qPrintable(report.errors.join(QStringLiteral("; "))));
    for (const auto& [shot, picture] : {std::pair("held", 2), std::pair("after", 1)}) {
        const auto file = report.shots.find(QString::fromLatin1(shot));
        QVERIFY2(file != report.shots.end(), shot);
        QVERIFY2(
            ShowsPicture(QImage(file->second), picture),
            qPrintable(
                QStringLiteral("%1: not picture %2 (%3)").arg(QLatin1String(shot)).arg(picture).arg(file->second)));
    }
}

void TestWebVisitors::keysAndSwipesStep()
{
    const WebReport& report = Report(QStringLiteral("steps@http"));
    QVERIFY2(report.errors.isEmpty(), qPrintable(report.errors.join(QStringLiteral("; "))));
    const struct {
        const char* shot;
        int picture;
    } rows[] = {{"third", 3},       {"arrow right", 2}, {"swipe left", 1},
                {"swipe right", 2}, {"arrow left", 3},  {"swipe up", 3}};
    for (const auto& [shot, picture] : rows) {
        const auto file = report.shots.find(QString::fromLatin1(shot));
        QVERIFY2(file != report.shots.end(), shot);
        QVERIFY2(
            ShowsPicture(QImage(file->second), picture),
            qPrintable(
                QStringLiteral("%1: not picture %2 (%3)").arg(QLatin1String(shot)).arg(picture).arg(file->second)));
    }
}

// Fullscreen fills the screen as far as the show's aspect allows, drawn
// from the copies of twice the show's size; F again leaves it, and the
// window's smaller drawing is made from the copies at hand.
void TestWebVisitors::fKeyEntersFullscreen()
{
    const QString caseName = QStringLiteral("fullscreen@http");
    const WebReport& report = Report(caseName);
    QVERIFY2(report.errors.isEmpty(), qPrintable(report.errors.join(QStringLiteral("; "))));
    const QJsonObject window = Layout(caseName, QStringLiteral("window"));
    QCOMPARE(window.value(QStringLiteral("fullscreenElement")).toString(), QString());
    QCOMPARE(window.value(QStringLiteral("fullscreenButton")).toObject().value(QStringLiteral("text")).toString(),
             QStringLiteral("Fullscreen"));

    const QJsonObject full = Layout(caseName, QStringLiteral("fullscreen"));
    QCOMPARE(full.value(QStringLiteral("fullscreenElement")).toString(), QStringLiteral("show"));
    QCOMPARE(full.value(QStringLiteral("fullscreenButton")).toObject().value(QStringLiteral("text")).toString(),
             QStringLiteral("Exit fullscreen"));
    const QJsonObject show = full.value(QStringLiteral("show")).toObject();
    const QJsonObject stage = full.value(QStringLiteral("stage")).toObject();
    const double width = stage.value(QStringLiteral("width")).toDouble();
    const double height = stage.value(QStringLiteral("height")).toDouble();
    QVERIFY2(std::abs(width * 3 - height * 4) < 4, qPrintable(QStringLiteral("%1 x %2").arg(width).arg(height)));
    // As large as the screen allows: it touches two opposite edges.
    QVERIFY(std::abs(width - show.value(QStringLiteral("width")).toDouble()) < 1
            || std::abs(height - show.value(QStringLiteral("height")).toDouble()) < 1);
    QVERIFY(width > kSmallArea.width() * 2);
    bool twice = false;
    for (const QJsonValue& picture : full.value(QStringLiteral("pictures")).toArray())
        twice = twice || picture.toString().contains(QStringLiteral("@2x"));
    QVERIFY2(twice, "fullscreen did not fetch the copies of twice the size");
    for (const QJsonValue& value : full.value(QStringLiteral("canvases")).toArray())
        QVERIFY(value.toObject().value(QStringLiteral("pixelWidth")).toInt() >= int(width));

    const QJsonObject back = Layout(caseName, QStringLiteral("back"));
    QCOMPARE(back.value(QStringLiteral("fullscreenElement")).toString(), QString());
    // The copies of twice the size serve the window too: nothing is fetched again.
    QCOMPARE(back.value(QStringLiteral("pictures")).toArray(), full.value(QStringLiteral("pictures")).toArray());
    QCOMPARE(back.value(QStringLiteral("stage")).toObject().value(QStringLiteral("width")).toDouble(),
             double(kSmallArea.width()));
}

void TestWebVisitors::wordsFollowTheBrowserLanguage_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("words");  // loading, Pause, Play, fullscreen
    // Space pauses, Enter resumes: the page has the focus, not a control.
    QTest::newRow("English") << "en-US"
                             << "en" << QStringList{"Loading slideshow...", "Pause", "Play", "Fullscreen"};
    QTest::newRow("German") << "de-DE"
                            << "de" << QStringList{"Diashow wird geladen...", "Pause", "Abspielen", "Vollbild"};
    QTest::newRow("French") << "fr-FR"
                            << "fr" << QStringList{"Chargement du diaporama...", "Pause", "Lecture", "Plein écran"};
    QTest::newRow("another language: English")
        << "it-IT"
        << "en" << QStringList{"Loading slideshow...", "Pause", "Play", "Fullscreen"};
}

void TestWebVisitors::wordsFollowTheBrowserLanguage()
{
    QFETCH(QString, locale);
    QFETCH(QString, language);
    QFETCH(QStringList, words);
    const QString caseName = WebCaseName(QStringLiteral("words-") + locale, QStringLiteral("http"));
    const WebReport& report = Report(caseName);
    QVERIFY2(report.errors.isEmpty(), qPrintable(report.errors.join(QStringLiteral("; "))));
    QCOMPARE(report.statuses, (QStringList{words.at(0), QStringLiteral("(hidden)")}));
    const QJsonObject playing = Layout(caseName, QStringLiteral("playing"));
    QCOMPARE(playing.value(QStringLiteral("language")).toString(), language);
    QCOMPARE(playing.value(QStringLiteral("toggle")).toObject().value(QStringLiteral("text")).toString(), words.at(1));
    QCOMPARE(playing.value(QStringLiteral("fullscreenButton")).toObject().value(QStringLiteral("text")).toString(),
             words.at(3));
    QCOMPARE(playing.value(QStringLiteral("regionName")).toString(), QStringLiteral("words.xml"));
    const QJsonObject paused = Layout(caseName, QStringLiteral("paused"));
    QCOMPARE(paused.value(QStringLiteral("toggle")).toObject().value(QStringLiteral("text")).toString(), words.at(2));
    // Enter works it as Space does.
    const QJsonObject resumed = Layout(caseName, QStringLiteral("resumed"));
    QCOMPARE(resumed.value(QStringLiteral("toggle")).toObject().value(QStringLiteral("text")).toString(), words.at(1));
    // The accessible name is what the button will do.
    const QString tree = report.records.at(QStringLiteral("paused")).value(QStringLiteral("tree")).toString();
    QVERIFY2(tree.contains(QStringLiteral("button \"%1\"").arg(words.at(2))), qPrintable(tree));
    QVERIFY2(tree.contains(QStringLiteral("region \"words.xml\"")), qPrintable(tree));
}

QTEST_GUILESS_MAIN(TestWebVisitors)
#include "tst_web_visitors.moc"

// The web page's captions and per-picture links, played in headless Chromium
// on a clock the test drives (through play.mjs): the caption band comes and
// goes with its picture and moves with it, the picture on screen alone is
// seen by assistive technology, under its caption, which is announced only
// after a step the user asked for; a picture's own link replaces the clip's,
// unsafe ones never, and a link leaves the whole page when it is embedded.
#include <functional>
#include <map>
#include <stdexcept>

#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonObject>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include "tests/playback/playback_package.h"
#include "tests/playback/web_plan.h"

namespace {

constexpr int kAreaWidth = 160;
constexpr int kAreaHeight = 120;
constexpr int kRunTimeoutMs = 300 * 1000;
const QSize kArea(kAreaWidth, kAreaHeight);

const QString kFirstCaption = QStringLiteral("First picture");
const QString kThirdCaption =
    QStringLiteral("Third picture, with a caption long enough to wrap onto a second line and then to be cut short");

// The left slide at speed 1 with the shortest pause: 20 steps, 4 steps' pause.
const ShowTiming kTiming = ShowTiming::Of(0, 1);
constexpr int kCycleMs = (21 - 1 + 4) * 50;

QString WebPage(const QString& clipName)
{
    return QStringLiteral("show/") + clipName + QStringLiteral(".web.html");
}

double Luma(QColor colour)
{
    return 0.299 * colour.red() + 0.587 * colour.green() + 0.114 * colour.blue();
}

// How much darker the photograph is than the expected picture over the
// area, on average: about 0 where the picture shows as it is, far more under
// a caption band.
double Darkening(const QImage& shot, const QRect& area, const std::function<QColor(QPointF)>& expectedAt)
{
    double total = 0;
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            total += Luma(expectedAt(QPointF(x + 0.5, y + 0.5))) - Luma(QColor(shot.pixel(x, y)));
            ++count;
        }
    }
    return count ? total / count : 0;
}

// A picture of the test set stretched to the area, shifted right by dx.
std::function<QColor(QPointF)> PictureAt(int number, double dx = 0)
{
    return [number, dx](QPointF point) {
        return TestPictures().at(number - 1).At((point.x() - dx) / kAreaWidth, point.y() / kAreaHeight);
    };
}

// The rows along the bottom where a caption band lies, and a strip along the top.
const QRect kBottom(4, kAreaHeight - 9, kAreaWidth - 8, 6);
const QRect kTop(4, 4, kAreaWidth - 8, 10);

}  // namespace

class TestWebCaptions : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void captionComesAndGoesWithItsPicture();
    void captionMovesWithItsPicture();
    void onlyThePictureOnScreenIsSeen();
    void captionIsAnnouncedOnlyOnAManualStep();
    void pictureLinkReplacesTheClipLink_data();
    void pictureLinkReplacesTheClipLink();
    void linkAppearsWithTheOnlyPictureThatHasOne();
    void embeddedLinkLeavesTheWholePage();

private:
    const WebReport& Report(const QString& name);
    QImage Shot(const QString& caseName, const QString& shot);
    QJsonObject Record(const QString& caseName, const QString& label);
    void Add(const WebPlan& plan, const QString& via = QStringLiteral("http"));

    QTemporaryDir m_root;
    QJsonArray m_webPlan;
    std::map<QString, WebReport> m_reports;
};

void TestWebCaptions::Add(const WebPlan& plan, const QString& via)
{
    m_webPlan.append(plan.ToJson(via));
}

void TestWebCaptions::initTestCase()
{
    QVERIFY(m_root.isValid());
    const QString playback = QStringLiteral(VELLIX_PLAYBACK_DIR);
    QVERIFY2(QFile::exists(playback + QStringLiteral("/node_modules/playwright-core/package.json")),
             "the browser test's npm packages are missing: run sh tools/setup.sh");
    QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("node")).isEmpty(), "node is not installed");
    try {
        const PlaybackPackage package(m_root.filePath(QStringLiteral("show")));
        package.WriteTextFile(QStringLiteral("landed.html"), QStringLiteral("<!DOCTYPE html><title>landed</title>"));

        // Played last first: the third picture, the second (no caption), the first.
        package.Publish({.name = QStringLiteral("web-captions.xml"),
                         .fxType = 0,
                         .pictures = {1, 2, 3},
                         .captions = {kFirstCaption, QString(), kThirdCaption}});
        const QString captions = WebPage(QStringLiteral("web-captions.xml"));
        Add(WebPlan(QStringLiteral("captions"), captions, kArea)
                .At(kTiming.MsAt(0, 0))
                .Shot(QStringLiteral("third"))
                .Record(QStringLiteral("third"))
                .At(kTiming.MsAt(0, 10))
                .Shot(QStringLiteral("moving"))
                .Record(QStringLiteral("moving"))
                .At(kTiming.MsAt(0, kTiming.steps + 1))
                .Shot(QStringLiteral("second"))
                .Record(QStringLiteral("second"))
                .At(kTiming.MsAt(1, kTiming.steps + 1))
                .Shot(QStringLiteral("first"))
                .Record(QStringLiteral("first"))
                .Press(QStringLiteral("ArrowRight"))
                .Record(QStringLiteral("stepped"))
                .Shot(QStringLiteral("stepped"))
                .At(kTiming.MsAt(1, kTiming.steps + 1) + 2 * kCycleMs + 100)
                .Record(QStringLiteral("on by itself")));

        // The clip's link, and pictures with a link of their own, none, and one
        // that would run a script.
        package.Publish({.name = QStringLiteral("web-picture-links.xml"),
                         .linkUrl = QStringLiteral("landed.html?from=clip"),
                         .pictures = {1, 2, 3},
                         .pictureLinks = {QStringLiteral("landed.html?from=first"), QString(),
                                          QStringLiteral("javascript:alert(1)")}});
        const QString links = WebPage(QStringLiteral("web-picture-links.xml"));
        const struct {
            const char* name;
            int ms;
        } moments[] = {{"own", kTiming.MsAt(1, kTiming.steps + 1)},
                       {"none", kTiming.MsAt(0, kTiming.steps + 1)},
                       {"unsafe", kTiming.MsAt(0, 0)}};
        for (const auto& [name, ms] : moments) {
            for (const char* via : {"file", "http"})
                Add(WebPlan(QStringLiteral("link-") + QLatin1String(name), links, kArea)
                        .At(ms)
                        .Record(QStringLiteral("link"))
                        .Follow(QStringLiteral("mouse")),
                    QString::fromLatin1(via));
        }

        // No link for the clip: only the first picture leads somewhere.
        package.Publish({.name = QStringLiteral("web-only-picture-link.xml"),
                         .linkUrl = QString(),
                         .pictures = {1, 2},
                         .pictureLinks = {QStringLiteral("landed.html?from=only")}});
        Add(WebPlan(QStringLiteral("only"), WebPage(QStringLiteral("web-only-picture-link.xml")), kArea)
                .At(kTiming.MsAt(0, 0))
                .Record(QStringLiteral("second"))
                .At(kTiming.MsAt(0, kTiming.steps + 1))
                .Record(QStringLiteral("first"))
                .Follow(QStringLiteral("mouse")));

        // Another site's page showing the web page in a frame; it counts as
        // settled once the frame has loaded.
        package.WriteTextFile(
            QStringLiteral("../embedding.html"),
            QStringLiteral("<!DOCTYPE html><title>embedding</title><body style=\"margin:0\">"
                           "<p id=\"status\" style=\"position:absolute;top:200px\">Loading</p>"
                           "<iframe src=\"show/web-picture-links.xml.web.html\" width=\"%1\" height=\"%2\" "
                           "style=\"border:0;display:block\" "
                           "onload=\"document.getElementById('status').hidden = true\"></iframe>")
                .arg(kAreaWidth)
                .arg(kAreaHeight));
        Add(WebPlan(QStringLiteral("embedded"), QStringLiteral("embedding.html"), kArea)
                .Follow(QStringLiteral("mouse")));
    } catch (const std::exception& error) {
        QFAIL(error.what());
    }

    const QString error = PlayWebPages(m_root.path(), m_webPlan, 2, kRunTimeoutMs, m_reports);
    QVERIFY2(error.isEmpty(), qPrintable(error));
}

const WebReport& TestWebCaptions::Report(const QString& name)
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

QImage TestWebCaptions::Shot(const QString& caseName, const QString& shot)
{
    const auto file = Report(caseName).shots.find(shot);
    return file == Report(caseName).shots.end() ? QImage() : QImage(file->second).convertToFormat(QImage::Format_RGB32);
}

QJsonObject TestWebCaptions::Record(const QString& caseName, const QString& label)
{
    const auto record = Report(caseName).records.find(label);
    return record == Report(caseName).records.end() ? QJsonObject() : record->second;
}

// The band darkens the bottom of the picture it belongs to, never its top;
// the second picture has no caption and no band.
void TestWebCaptions::captionComesAndGoesWithItsPicture()
{
    const QString caseName = QStringLiteral("captions@http");
    const struct {
        const char* shot;
        int picture;
        bool band;
    } rows[] = {{"third", 3, true}, {"second", 2, false}, {"first", 1, true}};
    for (const auto& [shot, picture, band] : rows) {
        const QImage image = Shot(caseName, QString::fromLatin1(shot));
        QVERIFY2(!image.isNull(), shot);
        QCOMPARE(image.size(), kArea);
        const double bottom = Darkening(image, kBottom, PictureAt(picture));
        const double top = Darkening(image, kTop, PictureAt(picture));
        QVERIFY2(std::abs(top) < 12, qPrintable(QStringLiteral("%1: top darkened by %2").arg(shot).arg(top)));
        if (band) {
            QVERIFY2(bottom > 30,
                     qPrintable(QStringLiteral("%1: no band, bottom darkened by %2").arg(shot).arg(bottom)));
            // Two lines at most, however long the caption: the rows above them show the picture.
            const QRect above(4, kAreaHeight - 62, kAreaWidth - 8, 10);
            const double aboveBand = Darkening(image, above, PictureAt(picture));
            QVERIFY2(std::abs(aboveBand) < 12,
                     qPrintable(QStringLiteral("%1: the band is too tall, darkened by %2").arg(shot).arg(aboveBand)));
        } else
            QVERIFY2(std::abs(bottom) < 12,
                     qPrintable(QStringLiteral("%1: a band, bottom darkened by %2").arg(shot).arg(bottom)));
    }
}

// Half-way through the left slide the third picture, band and all, is half
// out on the left; the second picture, uncovered on the right, has none.
void TestWebCaptions::captionMovesWithItsPicture()
{
    const QImage image = Shot(QStringLiteral("captions@http"), QStringLiteral("moving"));
    QVERIFY(!image.isNull());
    const int half = kAreaWidth / 2;
    const QRect left(4, kBottom.top(), half - 12, kBottom.height());
    const QRect right(half + 8, kBottom.top(), half - 12, kBottom.height());
    const double moved = Darkening(image, left, PictureAt(3, -half));
    const double uncovered = Darkening(image, right, PictureAt(2));
    QVERIFY2(moved > 30, qPrintable(QStringLiteral("the moving picture's band: %1").arg(moved)));
    QVERIFY2(std::abs(uncovered) < 12, qPrintable(QStringLiteral("the uncovered picture: %1").arg(uncovered)));
    // The top of the moving picture is where the slide put it, with no band.
    QVERIFY(std::abs(Darkening(image, QRect(4, 4, half - 12, 10), PictureAt(3, -half))) < 12);
}

// The accessibility tree holds the picture on screen, named by its caption,
// and no other: not the one that left, nor the ones waiting.
void TestWebCaptions::onlyThePictureOnScreenIsSeen()
{
    const QString caseName = QStringLiteral("captions@http");
    const QString third = QStringLiteral("img \"%1\"").arg(kThirdCaption);
    const QString first = QStringLiteral("img \"%1\"").arg(kFirstCaption);
    const struct {
        const char* label;
        bool thirdSeen;
        bool firstSeen;
    } rows[] = {{"third", true, false}, {"moving", true, false},  {"second", false, false},
                {"first", false, true}, {"stepped", true, false}, {"on by itself", false, true}};
    for (const auto& [label, thirdSeen, firstSeen] : rows) {
        const QString tree = Record(caseName, QString::fromLatin1(label)).value(QStringLiteral("tree")).toString();
        QVERIFY2(!tree.isEmpty(), label);
        QVERIFY2(tree.contains(third) == thirdSeen, qPrintable(QStringLiteral("%1:\n%2").arg(label, tree)));
        QVERIFY2(tree.contains(first) == firstSeen, qPrintable(QStringLiteral("%1:\n%2").arg(label, tree)));
        // The band is not read out a second time.
        QVERIFY2(!tree.contains(QStringLiteral("text: ") + kFirstCaption), qPrintable(tree));
        QVERIFY2(tree.count(QStringLiteral("- img")) <= 1, qPrintable(tree));
    }
}

// The show's own steps say nothing; the user's step says the caption once.
void TestWebCaptions::captionIsAnnouncedOnlyOnAManualStep()
{
    const QString caseName = QStringLiteral("captions@http");
    for (const char* label : {"third", "second", "first"})
        QCOMPARE(Record(caseName, QString::fromLatin1(label)).value(QStringLiteral("announced")).toString(), QString());
    QCOMPARE(Record(caseName, QStringLiteral("stepped")).value(QStringLiteral("announced")).toString(), kThirdCaption);
    // The show went on by itself to the first picture: still the user's step's words.
    QCOMPARE(Record(caseName, QStringLiteral("on by itself")).value(QStringLiteral("announced")).toString(),
             kThirdCaption);
    // The step showed the third picture at once, band and all.
    const QImage stepped = Shot(caseName, QStringLiteral("stepped"));
    QVERIFY(Darkening(stepped, kBottom, PictureAt(3)) > 30);
    QVERIFY(std::abs(Darkening(stepped, kTop, PictureAt(3))) < 12);
}

void TestWebCaptions::pictureLinkReplacesTheClipLink_data()
{
    QTest::addColumn<QString>("caseName");
    QTest::addColumn<QString>("landing");
    for (const char* via : {"file", "http"}) {
        QTest::addRow("own link followed, %s", via)
            << QStringLiteral("link-own@%1").arg(QLatin1String(via)) << "landed.html?from=first";
        QTest::addRow("no link: the clip's, %s", via)
            << QStringLiteral("link-none@%1").arg(QLatin1String(via)) << "landed.html?from=clip";
        QTest::addRow("unsafe link: the clip's, %s", via)
            << QStringLiteral("link-unsafe@%1").arg(QLatin1String(via)) << "landed.html?from=clip";
    }
}

// Followed by a click, named by its alt text, its title naming where it leads.
void TestWebCaptions::pictureLinkReplacesTheClipLink()
{
    QFETCH(QString, caseName);
    QFETCH(QString, landing);
    const WebReport& report = Report(caseName);
    QVERIFY2(report.errors.isEmpty(), qPrintable(report.errors.join(QStringLiteral("; "))));
    const QJsonObject record = Record(caseName, QStringLiteral("link"));
    const QJsonObject link = record.value(QStringLiteral("link")).toObject();
    QCOMPARE(link.value(QStringLiteral("href")).toString(), landing);
    QCOMPARE(link.value(QStringLiteral("title")).toString(), landing);
    QCOMPARE(link.value(QStringLiteral("target")).toString(), QString());
    QVERIFY(record.value(QStringLiteral("tree")).toString().contains(QStringLiteral("link \"Click to see...\"")));
    const QString finalUrl = report.finalUrl;
    QVERIFY2(finalUrl.endsWith(QStringLiteral("/show/") + landing), qPrintable(finalUrl));
}

void TestWebCaptions::linkAppearsWithTheOnlyPictureThatHasOne()
{
    const QString caseName = QStringLiteral("only@http");
    QVERIFY(Record(caseName, QStringLiteral("second")).value(QStringLiteral("link")).isNull());
    QVERIFY(!Record(caseName, QStringLiteral("second"))
                 .value(QStringLiteral("tree"))
                 .toString()
                 .contains(QStringLiteral("- link")));
    QCOMPARE(Record(caseName, QStringLiteral("first"))
                 .value(QStringLiteral("link"))
                 .toObject()
                 .value(QStringLiteral("href")),
             QStringLiteral("landed.html?from=only"));
    const QString finalUrl = Report(caseName).finalUrl;
    QVERIFY2(finalUrl.endsWith(QStringLiteral("/show/landed.html?from=only")), qPrintable(finalUrl));
}

// In another page's frame the link takes the whole window, not the frame.
void TestWebCaptions::embeddedLinkLeavesTheWholePage()
{
    const WebReport& report = Report(QStringLiteral("embedded@http"));
    QVERIFY2(report.errors.isEmpty(), qPrintable(report.errors.join(QStringLiteral("; "))));
    const QString finalUrl = report.finalUrl;
    QVERIFY2(finalUrl.endsWith(QStringLiteral("/show/landed.html?from=clip")), qPrintable(finalUrl));
}

QTEST_GUILESS_MAIN(TestWebCaptions)
#include "tst_web_captions.moc"

// Plays clips published by the program's own save in headless Chromium
// (through play.mjs): the real player movie with Ruffle, and the web page on a
// clock the test drives, from disk and over HTTP. Checks what each show did:
// its status lines, the order and timing of its transitions, each effect's
// picture at chosen steps against one effect model, the link, and for the web
// page its pause control, hidden tabs, reduced motion, pictures that cannot be
// loaded and names that need encoding. All clips share one work directory, as
// clips saved side by side do.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>

#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include "core/clip/tamsel_doc.h"
#include "tests/common/recording_clip_ui.h"
#include "tests/playback/effect_model.h"
#include "tests/playback/playback_package.h"
#include "tests/playback/web_plan.h"

namespace {

// Every clip shows a 160 × 120 area: not the stage's own size, so the page's
// noscale and top-left alignment matter, and not the pictures' proportions.
// The web page plays in both; the movie in Chromium alone.
const QStringList kBrowsers{QStringLiteral("chromium"), QStringLiteral("firefox")};

constexpr int kAreaWidth = 160;
constexpr int kAreaHeight = 120;
const QColor kBackground(0xEE, 0xEE, 0xEE);  // what every save writes as bgcolor
// Players sharing one browser tab: well below the browser's limit of WebGL
// contexts, with two tabs at a time.
constexpr int kPlayersPerSharedPage = 6;
constexpr int kBrowserTabs = 2;
// Ruffle starts in a few seconds per tab and every show plays a few seconds
// more; these limits only end a run that hangs, on a machine under load.
constexpr int kPageTimeoutSeconds = 180;
constexpr int kRunTimeoutMs = 840 * 1000;

struct Transition {
    int effect = -1;
    int step = -1;  // -1 for the half-pixel frames after the timed steps
    int steps = -1;
    int from = -1;
    int to = -1;
    int frame = -1;
};

std::optional<Transition> ParseTransition(const QString& line)
{
    static const QRegularExpression pattern(
        QStringLiteral(R"(^transition effect=(\d+) (?:step=(\d+)/(\d+)|settle) from=(\d+) to=(\d+) frame=(\d+)$)"));
    const QRegularExpressionMatch match = pattern.match(line);
    if (!match.hasMatch())
        return std::nullopt;
    Transition transition;
    transition.effect = match.captured(1).toInt();
    if (match.hasCaptured(2)) {
        transition.step = match.captured(2).toInt();
        transition.steps = match.captured(3).toInt();
    }
    transition.from = match.captured(4).toInt();
    transition.to = match.captured(5).toInt();
    transition.frame = match.captured(6).toInt();
    return transition;
}

// What the browser saw of one player.
struct PlayerReport {
    QStringList traces;
    std::map<int, QJsonObject> captures;  // by capture rule
    QString pageUrl;
    QString finalUrl;
    bool clicked = false;
    QStringList errors;

    QStringList Statuses() const
    {
        QStringList statuses;
        for (const QString& line : traces)
            if (line.startsWith(QStringLiteral("status ")))
                statuses << line.mid(7);
        return statuses;
    }

    std::vector<Transition> Transitions() const
    {
        std::vector<Transition> transitions;
        for (const QString& line : traces)
            if (const auto transition = ParseTransition(line))
                transitions.push_back(*transition);
        return transitions;
    }
};

// How the browser follows one player: the frames to photograph, the trace
// after which it has seen enough, and the trace after which it clicks.
struct Watch {
    QStringList capture;
    QString until;
    double afterUntilSeconds = 0;
    QString clickAfter;
    int untilCount = 1;  // the trace matching `until` for this time
};

QString EffectCaseName(int fxType, int speed)
{
    QString name = QStringLiteral("effect-%1").arg(fxType, 2, 10, QLatin1Char('0'));
    if (speed != 1)
        name += QStringLiteral("-speed-%1").arg(speed);
    return name;
}

// The two-picture effect shows are photographed for three loops of two
// transitions: the first transition half way and on its last timed step, each
// later one half way, where it shows both pictures as they were put back.
constexpr int kPhotographedTransitions = 6;
constexpr int kCaptures = kPhotographedTransitions + 1;

// The transition, from 1, that a capture rule photographs.
int TransitionOfRule(int rule)
{
    return rule < 2 ? 1 : rule;
}

// Clips whose file names and pictures' file names an address cannot carry as
// they are: the clip, then its two pictures (TestPictures() 1 and 2).
struct OddlyNamedClip {
    const char* caseName;
    const char* clip;
    const char* pictures[2];
};
const OddlyNamedClip kOddlyNamedClips[] = {
    {"names-with-marks", "my show #1 & more + 50% ?.xml", {"photo #1.jpg", "a&b + 100%?.jpg"}},
    {"names-outside-ascii", "Größe café 写真 🌄.xml", {"Ünïcødé ñ.jpg", "写真 🌄 x.jpg"}},
};

// A 1 × 1 GIF of 35 bytes and the same picture padded with a comment to 119.
QByteArray TinyGif(bool padded)
{
    QByteArray gif = QByteArray::fromHex(
        "474946383961010001008000000000"
        "00ffffff"
        "2c000000000100010000"
        "0202440100");
    if (padded)
        gif += QByteArray::fromHex("21fe50") + QByteArray(80, 'x') + QByteArray(1, '\0');
    return gif + QByteArray::fromHex("3b");
}

// A slide XML written by hand, its seven parameter elements named as given:
// the player reads them by position.
QString HandWrittenSlide(const QStringList& elementNames, int fxType, int speed, const QString& linkUrl,
                         const QString& linkAlt, const QStringList& pictureFiles)
{
    const QStringList values{QString::number(kAreaWidth), QString::number(kAreaHeight), QString::number(fxType),
                             QStringLiteral("0"),         QString::number(speed),       QStringLiteral("EEEEEE")};
    QString text =
        QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-16\" standalone=\"yes\"?>\n<slide><parameters>");
    for (int i = 0; i < 6; ++i)
        text += QStringLiteral("<%1>%2</%1>").arg(elementNames.at(i), values.at(i));
    text += QStringLiteral("<%1 url=\"%2\" alt=\"%3\"/></parameters><images>")
                .arg(elementNames.at(6), linkUrl.toHtmlEscaped(), linkAlt.toHtmlEscaped());
    for (const QString& file : pictureFiles)
        text += QStringLiteral("<img src=\"%1\"/>").arg(file.toHtmlEscaped());
    return text + QStringLiteral("</images></slide>");
}

const QStringList kParameterNames{"movie_width", "movie_height", "fx_type",    "pause_time",
                                  "speed",       "bgcolor",      "global_link"};

// Compares a screenshot of the area with the expected picture at a grid of
// points from the given row down. Points near an edge of any part of the
// expected picture are left out: anti-aliasing mixes colours there, and so
// does the JPEG decoder over a pixel or two of the picture, however far the
// player stretches it. The rest must match closely. Fails the current test on
// a mismatch.
void CompareFrame(const QString& file, QSize area, const std::function<QColor(QPointF)>& expectedAt, int firstRow,
                  const QString& what, const std::function<QColor(QPointF)>& modelAt = {})
{
    // Where the expected colours come from another photograph, the model
    // tells where its edges are.
    const auto& edgesOf = modelAt ? modelAt : expectedAt;
    const QImage frame(file);
    QVERIFY2(!frame.isNull(), qPrintable(file));
    QCOMPARE(frame.size(), area);
    const double stretch =
        std::max(double(area.width()) / TestPictureSize().width(), double(area.height()) / TestPictureSize().height());
    const int margin = std::max(4, int(std::ceil(1.5 * stretch)));
    constexpr int kTolerance = 40;
    int compared = 0;
    int points = 0;
    for (int y = firstRow + 5; y < area.height(); y += 10) {
        for (int x = 5; x < area.width(); x += 10) {
            ++points;
            const QPointF point(x + 0.5, y + 0.5);
            bool steady = true;
            for (int dy = -margin; dy <= margin && steady; dy += margin)
                for (int dx = -margin; dx <= margin && steady; dx += margin)
                    steady = edgesOf(point + QPointF(dx, dy)) == edgesOf(point);
            if (!steady)
                continue;
            const QColor expected = expectedAt(point);
            const QColor actual = frame.pixelColor(x, y);
            const int difference =
                std::max({std::abs(actual.red() - expected.red()), std::abs(actual.green() - expected.green()),
                          std::abs(actual.blue() - expected.blue())});
            QVERIFY2(difference <= kTolerance, qPrintable(QStringLiteral("%1 at (%2, %3): expected %4, shown %5 (%6)")
                                                              .arg(what)
                                                              .arg(x)
                                                              .arg(y)
                                                              .arg(expected.name(), actual.name(), file)));
            ++compared;
        }
    }
    // Most of every scene lies away from edges.
    QVERIFY2(compared * 2 >= points,
             qPrintable(QStringLiteral("%1: only %2 of %3 points compared").arg(what).arg(compared).arg(points)));
}

}  // namespace

class TestPlayback : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void statusLines_data();
    void statusLines();
    void stillPictures_data();
    void stillPictures();
    void picturesPlayLastFirstAndLoop();
    void timingFromPauseAndSpeed_data();
    void timingFromPauseAndSpeed();
    void effectFrames_data();
    void effectFrames();
    void linkButton_data();
    void linkButton();
    void oddFileNames_data();
    void oddFileNames();
    void pictureSizeThreshold_data();
    void pictureSizeThreshold();
    void parametersByPosition();

    void webStatusLines_data();
    void webStatusLines();
    void webStillPictures_data();
    void webStillPictures();
    void webPicturesPlayLastFirstAndLoop_data();
    void webPicturesPlayLastFirstAndLoop();
    void webTimingFromPauseAndSpeed_data();
    void webTimingFromPauseAndSpeed();
    void webEffectSteps_data();
    void webEffectSteps();
    void webMatchesMovie_data();
    void webMatchesMovie();
    void webReducedMotionFades_data();
    void webReducedMotionFades();
    void webLink_data();
    void webLink();
    void webPauseControl_data();
    void webPauseControl();
    void webHiddenPageWaits_data();
    void webHiddenPageWaits();

private:
    struct PlannedPage {
        QString page;
        QJsonArray players;
    };

    void PlanPackage(const PlaybackPackage& package);
    void PlanOwnPage(const QString& caseName, const QString& page, const Watch& watch);
    void PlanSpecialCases(const PlaybackPackage& package);
    void PlanEffects(const PlaybackPackage& package);
    void PlanWebPages(const PlaybackPackage& package);
    // In both browsers, from disk and over HTTP, or only from disk; or in Chromium alone.
    void AddWebPage(const WebPlan& plan, bool overHttpToo = true, bool inFirefoxToo = true);
    const WebReport& WebReportOf(const QString& name);
    // The web page's photograph against the model: `stepsRun` steps of the
    // effect, from picture `from` to picture `to` (numbers into TestPictures()
    // from 1).
    void CompareWebScene(const QString& caseName, const QString& shot, QSize area, int effect, int speed, int stepsRun,
                         int from, int to);
    QJsonObject PlayerPlan(const QString& name, const QString& flashVars, const Watch& watch) const;
    void RunPlan();
    const PlayerReport& Report(const QString& name);
    QString CaptureFile(const PlayerReport& report, int rule, std::optional<Transition>* shown = nullptr);

    QTemporaryDir m_root;
    std::vector<PlannedPage> m_plan;
    std::map<QString, PlayerReport> m_reports;
    QJsonArray m_webPlan;
    std::map<QString, WebReport> m_webReports;
};

QJsonObject TestPlayback::PlayerPlan(const QString& name, const QString& flashVars, const Watch& watch) const
{
    QJsonObject player{{QStringLiteral("name"), name},
                       {QStringLiteral("capture"), QJsonArray::fromStringList(watch.capture)},
                       {QStringLiteral("afterUntilSeconds"), watch.afterUntilSeconds}};
    if (!flashVars.isEmpty())
        player.insert(QStringLiteral("flashVars"), flashVars);
    if (!watch.until.isEmpty()) {
        player.insert(QStringLiteral("until"), watch.until);
        player.insert(QStringLiteral("untilCount"), watch.untilCount);
    }
    if (!watch.clickAfter.isEmpty())
        player.insert(QStringLiteral("click"),
                      QJsonObject{{QStringLiteral("after"), watch.clickAfter}, {QStringLiteral("waitSeconds"), 3}});
    return player;
}

void TestPlayback::PlanOwnPage(const QString& caseName, const QString& page, const Watch& watch)
{
    m_plan.push_back({QStringLiteral("show/") + page, QJsonArray{PlayerPlan(caseName, {}, watch)}});
}

void TestPlayback::PlanPackage(const PlaybackPackage& package)
{
    // Until the status line settles, with a photograph of the frame that says "Ok".
    const Watch untilSettled{{QStringLiteral("^status Ok")}, QStringLiteral("^status (Ok|Damaged|Xml)"), 1.5, {}};
    auto ownClip = [&](const ClipToPublish& clip, const Watch& watch) {
        package.Publish(clip);
        const QString caseName = clip.name.chopped(4);
        PlanOwnPage(caseName, clip.name + QStringLiteral(".html"), watch);
    };

    ownClip({.name = QStringLiteral("missing-xml.xml"), .pictures = {1}}, untilSettled);
    package.Remove(QStringLiteral("missing-xml.xml"));
    package.WritePageFor(QStringLiteral("empty-xml-name.html"), QString());
    PlanOwnPage(QStringLiteral("empty-xml-name"), QStringLiteral("empty-xml-name.html"), untilSettled);

    ownClip({.name = QStringLiteral("damaged-structure.xml"), .pictures = {1}}, untilSettled);
    // Its second element is not `images`.
    package.WriteSlideText(QStringLiteral("damaged-structure.xml"),
                           QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-16\" standalone=\"yes\"?>\n"
                                          "<slide><parameters><movie_width>160</movie_width>"
                                          "<movie_height>120</movie_height><fx_type>11</fx_type>"
                                          "<pause_time>0</pause_time><speed>1</speed>"
                                          "<bgcolor>EEEEEE</bgcolor><global_link url=\"\" alt=\"\"/>"
                                          "</parameters><pictures><img src=\"quadrants-1.jpg\"/></pictures>"
                                          "</slide>"));

    ownClip({.name = QStringLiteral("single-picture.xml"), .pictures = {1}}, untilSettled);
    // The page shows the movie unscaled: the area goes on past the 200 × 150 stage.
    ownClip({.name = QStringLiteral("larger-than-stage.xml"), .width = 320, .height = 240, .pictures = {1}},
            untilSettled);
    ownClip({.name = QStringLiteral("no-pictures.xml"), .pictures = {}}, untilSettled);
    // Watched long enough for a show to have started, had it been able to.
    ownClip({.name = QStringLiteral("missing-picture.xml"), .pictures = {1, 0}},
            {{}, QStringLiteral("^status Loading slideshow"), 5, {}});

    ownClip({.name = QStringLiteral("zero-times.xml"), .pauseTime = 0, .speed = 0, .pictures = {1, 2, 3}},
            {{}, QStringLiteral(" step=0/.* from=1 to=3 "), 0, {}});
    ownClip({.name = QStringLiteral("negative-times.xml"), .pauseTime = -1, .speed = -2, .pictures = {1, 2, 3}},
            {{}, QStringLiteral(" step=0/.* from=2 to=1 "), 0, {}});

    const Watch clickWhenShown{{}, {}, 0, QStringLiteral("^status Ok")};
    ownClip({.name = QStringLiteral("link.xml"), .linkUrl = QStringLiteral("landed.html?from=show"), .pictures = {1}},
            clickWhenShown);
    ownClip({.name = QStringLiteral("no-link.xml"), .pictures = {1}}, clickWhenShown);

    // A link without a caption makes no button.
    ownClip({.name = QStringLiteral("empty-alt.xml"), .pictures = {1}}, clickWhenShown);
    package.WriteSlideText(QStringLiteral("empty-alt.xml"),
                           HandWrittenSlide(kParameterNames, 11, 1, QStringLiteral("landed.html?from=show"), {},
                                            {QStringLiteral("quadrants-1.jpg")}));

    PlanSpecialCases(package);
    PlanEffects(package);
    PlanWebPages(package);
}

void TestPlayback::AddWebPage(const WebPlan& plan, bool overHttpToo, bool inFirefoxToo)
{
    for (const QString& browser : kBrowsers) {
        if (browser == QStringLiteral("firefox") && !inFirefoxToo)
            continue;
        m_webPlan.append(plan.ToJson(QStringLiteral("file"), browser));
        if (overHttpToo)
            m_webPlan.append(plan.ToJson(QStringLiteral("http"), browser));
    }
}

// The effect clips of the movie's cases are played by their web pages too.
void TestPlayback::PlanWebPages(const PlaybackPackage& package)
{
    const QSize area(kAreaWidth, kAreaHeight);
    auto webPage = [](const QString& clipName) {
        return QStringLiteral("show/") + clipName + QStringLiteral(".web.html");
    };
    auto stillCase = [&](const ClipToPublish& clip) {
        package.Publish(clip);
        AddWebPage(WebPlan(clip.name.chopped(4), webPage(clip.name), area)
                       .At(ShowTiming::Of(0, 1).MsAt(2, 0))
                       .Shot(QStringLiteral("still")));
    };
    stillCase({.name = QStringLiteral("web-single.xml"), .pictures = {1}});
    stillCase({.name = QStringLiteral("web-none.xml"), .pictures = {}});
    stillCase({.name = QStringLiteral("web-all-missing.xml"), .pictures = {0}});

    // With the cut, a picture holds the whole area on every step but the last.
    const ShowTiming quick = ShowTiming::Of(0, 1);
    auto orderCase = [&](const ClipToPublish& clip) {
        package.Publish(clip);
        WebPlan plan(clip.name.chopped(4), webPage(clip.name), area);
        plan.At(quick.MsAt(0, 0)).Shot(QStringLiteral("0"));
        for (int transition = 0; transition < 3; ++transition)
            plan.At(quick.MsAt(transition, quick.steps + 1)).Shot(QString::number(transition + 1));
        AddWebPage(plan);
    };
    orderCase({.name = QStringLiteral("web-order.xml"), .fxType = 10, .pictures = {1, 2, 3}});
    orderCase({.name = QStringLiteral("web-missing-picture.xml"), .fxType = 10, .pictures = {1, 0, 2}});
    orderCase({.name = QStringLiteral("web names #1 & 50% +été.xml"),
               .fxType = 10,
               .pictures = {1, 2, 3},
               .pictureNames = {QStringLiteral("photo #1 & 50% +a.jpg"), QStringLiteral("été 2.jpg"),
                                QStringLiteral("c%2B+d#.jpg")}});

    // Play clip on a clip never saved: the preview it opens plays the pictures
    // where they lie. Only from disk: the preview is no page of the site.
    package.Publish({.name = QStringLiteral("preview-pictures.xml"),
                     .pictures = {1, 2, 3},
                     .pictureNames = {QStringLiteral("p 1.jpg"), QStringLiteral("p#2.jpg"), QStringLiteral("p3.jpg")}});
    RecordingClipUi previewUi;
    CTamselDoc untitled(&previewUi);
    untitled.SetWorkDir(package.Folder());
    ClipParameters previewParameters = untitled.GetParameters();
    previewParameters.width = kAreaWidth;
    previewParameters.height = kAreaHeight;
    previewParameters.effect = 10;
    previewParameters.pauseTime = 0;
    previewParameters.speed = 1;
    untitled.SetParameters(previewParameters);
    for (const QString& name : {QStringLiteral("p 1.jpg"), QStringLiteral("p#2.jpg"), QStringLiteral("p3.jpg")})
        untitled.AddImage(ClipImage{QImage(), name});
    untitled.PlayClip();
    if (previewUi.openedWithShell.size() != 1 || !previewUi.errors.empty())
        throw std::runtime_error("Play clip opened no preview");
    WebPlan preview(QStringLiteral("web-preview"), previewUi.openedWithShell.front(), area);
    preview.At(quick.MsAt(0, 0)).Shot(QStringLiteral("0"));
    for (int transition = 0; transition < 3; ++transition)
        preview.At(quick.MsAt(transition, quick.steps + 1)).Shot(QString::number(transition + 1));
    AddWebPage(preview, false);

    // A wide area, so that one step of the wipe uncovers a strip wide
    // enough to see.
    auto timingCase = [&](const QString& name, int pauseTime, int speed) {
        package.Publish({.name = name + QStringLiteral(".xml"),
                         .width = 400,
                         .fxType = 4,
                         .pauseTime = pauseTime,
                         .speed = speed,
                         .pictures = {1, 2, 3}});
        const ShowTiming timing = ShowTiming::Of(pauseTime, speed);
        WebPlan plan(name, webPage(name + QStringLiteral(".xml")), QSize(400, kAreaHeight));
        for (int transition = 0; transition < 2; ++transition)
            for (const int stepsRun : {0, 1, timing.steps - 1, timing.steps})
                plan.At(timing.MsAt(transition, stepsRun)).Shot(QStringLiteral("%1-%2").arg(transition).arg(stepsRun));
        AddWebPage(plan);
    };
    timingCase(QStringLiteral("web-zero-times"), 0, 0);
    timingCase(QStringLiteral("web-negative-times"), -1, -2);

    auto effectCase = [&](int fxType, int speed, bool reduced) {
        const QString clipName = EffectCaseName(fxType, speed) + QStringLiteral(".xml");
        const ShowTiming timing = ShowTiming::Of(0, speed);
        WebPlan plan(QString::fromLatin1(reduced ? "web-reduced-" : "web-") + clipName.chopped(4), webPage(clipName),
                     area);
        if (reduced)
            plan.ReducedMotion();
        // Every step of the second half, so that a movie frame caught late
        // on a busy machine still finds the web page's frame of its step.
        std::set<int> shots{timing.steps / 4};
        for (int stepsRun = timing.steps / 2 + 1; stepsRun <= timing.steps + 1; ++stepsRun)
            shots.insert(stepsRun);
        for (const int stepsRun : shots)
            plan.At(timing.MsAt(0, stepsRun)).Shot(QString::number(stepsRun));
        // The way of opening plays no part in the steps; the other cases
        // cover both. Reduced motion is asked for through Chromium alone.
        AddWebPage(plan, reduced, !reduced);
    };
    for (int fxType = 0; fxType < 28; ++fxType)
        effectCase(fxType, 1, false);
    effectCase(40, 1, false);
    effectCase(8, 2, false);
    effectCase(0, 1, true);
    effectCase(27, 1, true);

    // Where the link leads, so that following it from disk lands on a page.
    package.WriteTextFile(QStringLiteral("landed.html"), QStringLiteral("<!DOCTYPE html><title>landed</title>"));
    const QString link = QStringLiteral("web-link.xml");
    package.Publish({.name = link, .linkUrl = QStringLiteral("landed.html?from=web"), .pictures = {1, 2}});
    const QString emptyAlt = QStringLiteral("web-empty-alt.xml");
    package.Publish({.name = emptyAlt, .linkUrl = QStringLiteral("landed.html?from=web"), .pictures = {1, 2}});
    package.EditWebClipData(emptyAlt, QStringLiteral("\"linkAlt\":\"Click to see...\""),
                            QStringLiteral("\"linkAlt\":\"\""));
    const QString noLink = QStringLiteral("web-no-link.xml");
    package.Publish({.name = noLink, .pictures = {1, 2}});
    for (const QString& clipName : {link, emptyAlt, noLink}) {
        const QString caseName = clipName.chopped(4);
        AddWebPage(WebPlan(caseName + QStringLiteral("-mouse"), webPage(clipName), area)
                       .At(quick.MsAt(0, 5))
                       .Record(QStringLiteral("tree"))
                       .Follow(QStringLiteral("mouse")));
        AddWebPage(WebPlan(caseName + QStringLiteral("-keyboard"), webPage(clipName), area)
                       .At(quick.MsAt(0, 5))
                       .Press(QStringLiteral("Tab"))
                       .Record(QStringLiteral("tree"))
                       .Follow(QStringLiteral("Enter")));
    }

    // The slide: five steps run, three seconds held, then the sixth.
    const QString pausing = QStringLiteral("web-pause.xml");
    package.Publish({.name = pausing, .fxType = 0, .pauseTime = 0, .pictures = {1, 2}});
    AddWebPage(WebPlan(QStringLiteral("web-pause"), webPage(pausing), area)
                   .Record(QStringLiteral("start"))
                   .Hover(true)
                   .Record(QStringLiteral("hover"))
                   .Hover(false)
                   .At(quick.MsAt(0, 5))
                   .Shot(QStringLiteral("before"))
                   .Press(QStringLiteral("Space"))
                   .Record(QStringLiteral("paused"))
                   .At(quick.MsAt(0, 5) + 3000)
                   .Shot(QStringLiteral("held"))
                   .Press(QStringLiteral("Space"))
                   .Record(QStringLiteral("playing"))
                   .At(quick.MsAt(0, 6) + 3000)
                   .Shot(QStringLiteral("after"))
                   .Press(QStringLiteral("Tab"))
                   .Record(QStringLiteral("focused"))
                   .Press(QStringLiteral("Space"))
                   .Record(QStringLiteral("focused, Space")));
    AddWebPage(WebPlan(QStringLiteral("web-hidden"), webPage(pausing), area)
                   .At(quick.MsAt(0, 5))
                   .Shot(QStringLiteral("before"))
                   .Visibility(QStringLiteral("hidden"))
                   .At(quick.MsAt(0, 5) + 5000)
                   .Visibility(QStringLiteral("visible"))
                   .At(quick.MsAt(0, 5) + 5020)
                   .Shot(QStringLiteral("back"))
                   .At(quick.MsAt(0, 6) + 5000)
                   .Shot(QStringLiteral("after")));
}

// Clips that need no page of their own, on one shared page.
void TestPlayback::PlanSpecialCases(const PlaybackPackage& package)
{
    QStringList clips;
    QJsonArray players;
    auto add = [&](const QString& caseName, const QString& clipName, const Watch& watch) {
        clips << clipName;
        players.append(PlayerPlan(caseName, package.FlashVarsOf(clipName), watch));
    };
    // Until the show has begun, with a photograph of the frame that says "Ok".
    const Watch untilShow{{QStringLiteral("^status Ok")}, QStringLiteral(" step=1/"), 0, {}};
    for (const OddlyNamedClip& clip : kOddlyNamedClips) {
        package.Publish({.name = QString::fromUtf8(clip.clip),
                         .pictures = {1, 2},
                         .pictureNames = {QString::fromUtf8(clip.pictures[0]), QString::fromUtf8(clip.pictures[1])}});
        add(QString::fromLatin1(clip.caseName), QString::fromUtf8(clip.clip), untilShow);
    }

    for (const bool padded : {false, true}) {
        const QString caseName = padded ? QStringLiteral("padded-picture") : QStringLiteral("tiny-picture");
        const QString picture = caseName + QStringLiteral(".gif");
        package.Publish({.name = caseName + QStringLiteral(".xml"),
                         .pictures = {1, 0},
                         .pictureNames = {QStringLiteral("quadrants-1.jpg"), picture}});
        package.WriteFile(picture, TinyGif(padded));
        add(caseName, caseName + QStringLiteral(".xml"),
            padded ? Watch{{}, QStringLiteral("^status Ok"), 0, {}}
                   : Watch{{}, QStringLiteral("^status Loading slideshow"), 5, {}});
    }

    // Effect 3 for 2 seconds, given under names the player has never heard of.
    package.Publish({.name = QStringLiteral("renamed-parameters.xml"), .pictures = {1, 2}});
    package.WriteSlideText(QStringLiteral("renamed-parameters.xml"),
                           HandWrittenSlide({"w", "h", "effect", "pause", "duration", "colour", "link"}, 3, 2, {}, {},
                                            {QStringLiteral("quadrants-1.jpg"), QStringLiteral("quadrants-2.jpg")}));
    add(QStringLiteral("renamed-parameters"), QStringLiteral("renamed-parameters.xml"),
        {{QStringLiteral("^status Ok")}, QStringLiteral(" step=40/"), 0, {}});

    const QString page = QStringLiteral("special-cases.html");
    package.WriteSharedPage(page, clips);
    m_plan.push_back({QStringLiteral("show/") + page, players});
}

// Two pictures: picture 2 (last in the XML) leaves, picture 1 comes in. Each
// player is stopped half way and on the last timed step. The players share
// pages, each exactly as its own page embeds it.
void TestPlayback::PlanEffects(const PlaybackPackage& package)
{
    std::vector<std::pair<int, int>> effects;  // fx_type, speed
    for (int fxType = 0; fxType < 28; ++fxType)
        effects.emplace_back(fxType, 1);
    effects.emplace_back(40, 1);
    effects.emplace_back(8, 2);  // closes after 17 × speed frames, not 17

    QStringList clips;
    QJsonArray players;
    auto flush = [&] {
        const QString page = QStringLiteral("effects-%1.html").arg(m_plan.size());
        package.WriteSharedPage(page, clips);
        m_plan.push_back({QStringLiteral("show/") + page, players});
        clips.clear();
        players = QJsonArray();
    };
    for (const auto& [fxType, speed] : effects) {
        const QString name = EffectCaseName(fxType, speed);
        package.Publish({.name = name + QStringLiteral(".xml"),
                         .fxType = fxType,
                         .pauseTime = 0,
                         .speed = speed,
                         .pictures = {1, 2}});
        // Each rule is used once, so the n-th rule for the half-way step
        // photographs the n-th transition.
        const int steps = 20 * speed;
        Watch watch{{QStringLiteral(" step=%1/").arg(steps / 2), QStringLiteral(" step=%1/").arg(steps)},
                    QStringLiteral(" step=%1/").arg(steps),
                    0,
                    {}};
        watch.untilCount = kPhotographedTransitions;
        for (int transition = 2; transition <= kPhotographedTransitions; ++transition)
            watch.capture << QStringLiteral(" step=%1/").arg(steps / 2);
        clips << name + QStringLiteral(".xml");
        players.append(PlayerPlan(name, package.FlashVarsOf(clips.back()), watch));
        if (clips.size() == kPlayersPerSharedPage)
            flush();
    }
    if (!clips.isEmpty())
        flush();
}

void TestPlayback::initTestCase()
{
    QVERIFY(m_root.isValid());
    const QString playback = QStringLiteral(VELLIX_PLAYBACK_DIR);
    QVERIFY2(QFile::exists(playback + QStringLiteral("/node_modules/playwright-core/package.json")),
             "the browser test's npm packages are missing: run sh tools/setup.sh");
    QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("node")).isEmpty(), "node is not installed");
    QVERIFY2(qEnvironmentVariableIsSet("VELLIX_FIREFOX")
                 || !QStandardPaths::findExecutable(QStringLiteral("firefox-esr")).isEmpty(),
             "Firefox ESR is not installed: run sh tools/setup.sh");
    try {
        PlanPackage(PlaybackPackage(m_root.filePath(QStringLiteral("show"))));
    } catch (const std::exception& error) {
        QFAIL(error.what());
    }
    RunPlan();
}

void TestPlayback::RunPlan()
{
    QJsonArray pages;
    for (const PlannedPage& planned : m_plan)
        pages.append(QJsonObject{{QStringLiteral("page"), planned.page},
                                 {QStringLiteral("timeoutSeconds"), kPageTimeoutSeconds},
                                 {QStringLiteral("players"), planned.players}});
    const QJsonObject plan{{QStringLiteral("root"), m_root.path()},
                           {QStringLiteral("pages"), pages},
                           {QStringLiteral("webPages"), m_webPlan}};
    QFile planFile(m_root.filePath(QStringLiteral("plan.json")));
    QVERIFY(planFile.open(QIODevice::WriteOnly));
    planFile.write(QJsonDocument(plan).toJson());
    planFile.close();

    QProcess player;
    player.setProcessChannelMode(QProcess::SeparateChannels);
    player.start(QStringLiteral("node"),
                 {QStringLiteral(VELLIX_PLAYBACK_DIR "/play.mjs"), QStringLiteral("--plan"), planFile.fileName(),
                  QStringLiteral("--out"), m_root.filePath(QStringLiteral("frames")), QStringLiteral("--jobs"),
                  QString::number(kBrowserTabs)});
    QVERIFY2(player.waitForFinished(kRunTimeoutMs), "the browser run did not end in time");
    const QByteArray errors = player.readAllStandardError();
    QVERIFY2(player.exitStatus() == QProcess::NormalExit && player.exitCode() == 0, errors.constData());

    const QJsonObject output = QJsonDocument::fromJson(player.readAllStandardOutput()).object();
    for (const QJsonValue& value : output.value(QStringLiteral("webPages")).toArray())
        m_webReports[value.toObject().value(QStringLiteral("name")).toString()] = WebReport::FromJson(value.toObject());
    QCOMPARE(qsizetype(m_webReports.size()), m_webPlan.size());
    const QJsonArray reports = output.value(QStringLiteral("players")).toArray();
    for (const QJsonValue& value : reports) {
        const QJsonObject object = value.toObject();
        PlayerReport report;
        for (const QJsonValue& trace : object.value(QStringLiteral("traces")).toArray())
            report.traces << trace.toObject().value(QStringLiteral("text")).toString();
        for (const QJsonValue& capture : object.value(QStringLiteral("captures")).toArray())
            report.captures[capture.toObject().value(QStringLiteral("rule")).toInt()] = capture.toObject();
        report.pageUrl = object.value(QStringLiteral("pageUrl")).toString();
        report.finalUrl = object.value(QStringLiteral("finalUrl")).toString();
        report.clicked = object.value(QStringLiteral("clicked")).toBool();
        for (const QJsonValue& error : object.value(QStringLiteral("errors")).toArray())
            report.errors << error.toString();
        m_reports[object.value(QStringLiteral("name")).toString()] = report;
    }
    qsizetype planned = 0;
    for (const PlannedPage& page : m_plan)
        planned += page.players.size();
    QCOMPARE(qsizetype(m_reports.size()), planned);
}

const PlayerReport& TestPlayback::Report(const QString& name)
{
    static const PlayerReport none;
    const auto found = m_reports.find(name);
    if (found == m_reports.end()) {
        qWarning("no report for case %s", qPrintable(name));
        return none;
    }
    if (!found->second.errors.isEmpty())
        qWarning("case %s: %s", qPrintable(name), qPrintable(found->second.errors.join(QStringLiteral("; "))));
    return found->second;
}

// The screenshot taken for a capture rule, and the transition frame it shows
// (the player may run more than one frame between two drawings).
QString TestPlayback::CaptureFile(const PlayerReport& report, int rule, std::optional<Transition>* shown)
{
    const auto found = report.captures.find(rule);
    if (found == report.captures.end())
        return {};
    if (shown)
        *shown = ParseTransition(found->second.value(QStringLiteral("shown")).toString());
    return found->second.value(QStringLiteral("file")).toString();
}

void TestPlayback::statusLines_data()
{
    QTest::addColumn<QString>("caseName");
    QTest::addColumn<QStringList>("statuses");
    const QString loading = QStringLiteral("Loading...");
    const QString pictures = QStringLiteral("Loading slideshow...");
    const QString ok = QStringLiteral("Ok");
    QTest::newRow("missing slide XML") << "missing-xml"
                                       << QStringList{loading, QStringLiteral("Xml file loading false.")};
    QTest::newRow("empty xml_name never loads the page itself")
        << "empty-xml-name" << QStringList{loading, QStringLiteral("Xml file loading false.")};
    QTest::newRow("second element not images")
        << "damaged-structure" << QStringList{loading, QStringLiteral("Damaged xml file structure.")};
    QTest::newRow("missing picture keeps loading") << "missing-picture" << QStringList{loading, pictures};
    QTest::newRow("one picture stays with Ok") << "single-picture" << QStringList{loading, pictures, ok};
    QTest::newRow("no pictures shows only Ok") << "no-pictures" << QStringList{loading, pictures, ok};
}

// None of these cases ever starts a transition.
void TestPlayback::statusLines()
{
    QFETCH(QString, caseName);
    QFETCH(QStringList, statuses);
    const PlayerReport& report = Report(caseName);
    QCOMPARE(report.Statuses(), statuses);
    QVERIFY(report.Transitions().empty());
}

void TestPlayback::stillPictures_data()
{
    QTest::addColumn<QString>("caseName");
    QTest::addColumn<int>("picture");  // into TestPictures() from 1; 0 for none
    QTest::addColumn<QSize>("area");
    const QSize area(kAreaWidth, kAreaHeight);
    QTest::newRow("one picture, stretched to the area") << "single-picture" << 1 << area;
    QTest::newRow("an area larger than the stage") << "larger-than-stage" << 1 << QSize(320, 240);
    QTest::newRow("no picture: the clip's background") << "no-pictures" << 0 << area;
}

// The frame on which the status line turned to "Ok", below the status line.
void TestPlayback::stillPictures()
{
    QFETCH(QString, caseName);
    QFETCH(int, picture);
    QFETCH(QSize, area);
    const QString file = CaptureFile(Report(caseName), 0);
    QVERIFY2(!file.isEmpty(), "no frame was captured at \"Ok\"");
    const auto expectedAt = [picture, area](QPointF point) {
        if (picture == 0)
            return kBackground;
        return TestPictures().at(picture - 1).At(point.x() / area.width(), point.y() / area.height());
    };
    CompareFrame(file, area, expectedAt, 20, caseName);
}

// With pictures 1, 2, 3 in the slide XML.
void TestPlayback::picturesPlayLastFirstAndLoop()
{
    const PlayerReport& report = Report(QStringLiteral("zero-times"));
    QVERIFY(report.Statuses().contains(QStringLiteral("Ok")));
    QList<QPair<int, int>> changes;
    for (const Transition& transition : report.Transitions())
        if (transition.step == 0)
            changes << qMakePair(transition.from, transition.to);
    const QList<QPair<int, int>> expected{{3, 2}, {2, 1}, {1, 3}};
    QCOMPARE(changes, expected);
}

void TestPlayback::timingFromPauseAndSpeed_data()
{
    QTest::addColumn<QString>("caseName");
    QTest::addColumn<int>("pauseFrames");
    QTest::addColumn<int>("steps");
    QTest::newRow("pause 0 is 0.2 s, speed 0 is 1 s") << "zero-times" << 4 << 20;
    QTest::newRow("negative values count as positive") << "negative-times" << 20 << 40;
}

// At 20 frames per second: a transition of N = 20 × speed steps runs N + 1
// frames, and the next one starts 20 × pause frames after its last step.
void TestPlayback::timingFromPauseAndSpeed()
{
    QFETCH(QString, caseName);
    QFETCH(int, pauseFrames);
    QFETCH(int, steps);
    const std::vector<Transition> transitions = Report(caseName).Transitions();
    QVERIFY(!transitions.empty());

    std::vector<Transition> first;
    for (const Transition& transition : transitions)
        if (transition.from == 3)
            first.push_back(transition);
    QCOMPARE(int(first.size()), steps + 1);
    for (int step = 0; step <= steps; ++step) {
        QCOMPARE(first[step].step, step);
        QCOMPARE(first[step].steps, steps);
        QCOMPARE(first[step].frame, first[0].frame + step);
    }
    const auto second = std::find_if(transitions.begin(), transitions.end(),
                                     [](const Transition& transition) { return transition.from == 2; });
    QVERIFY(second != transitions.end());
    QCOMPARE(second->frame - first.back().frame, pauseFrames);
}

void TestPlayback::effectFrames_data()
{
    QTest::addColumn<QString>("caseName");
    QTest::addColumn<int>("effect");
    QTest::addColumn<int>("speed");
    for (int fxType = 0; fxType < 28; ++fxType)
        QTest::addRow("effect %d", fxType) << EffectCaseName(fxType, 1) << fxType << 1;
    QTest::newRow("fx_type 40 plays fade") << EffectCaseName(40, 1) << 11 << 1;
    QTest::newRow("horizontal closes after 17 x speed frames") << EffectCaseName(8, 2) << 8 << 2;
}

// Each photographed frame against the scene the effect's step describes for
// the step actually on screen.
void TestPlayback::effectFrames()
{
    QFETCH(QString, caseName);
    QFETCH(int, effect);
    QFETCH(int, speed);
    const PlayerReport& report = Report(caseName);
    const std::vector<Transition> transitions = report.Transitions();
    QVERIFY(!transitions.empty());
    QCOMPARE(transitions.front().effect, effect);
    QCOMPARE(transitions.front().from, 2);
    QCOMPARE(transitions.front().to, 1);
    QCOMPARE(int(report.captures.size()), kCaptures);
    const auto started = std::count_if(transitions.begin(), transitions.end(),
                                       [](const Transition& transition) { return transition.step == 0; });
    QVERIFY(started >= kPhotographedTransitions);

    TransitionScene scene;
    scene.width = kAreaWidth;
    scene.height = kAreaHeight;
    scene.speed = speed;
    scene.background = kBackground;
    // The later loops show the pictures as they were put back after leaving.
    for (int rule = 0; rule < kCaptures; ++rule) {
        std::optional<Transition> shown;
        const QString file = CaptureFile(report, rule, &shown);
        QVERIFY2(shown && shown->step >= 0, qPrintable(file));
        QCOMPARE(shown->effect, effect);
        QVERIFY(shown->from >= 1 && shown->from <= 2 && shown->to >= 1 && shown->to <= 2);
        // Slide position and picture number agree in these clips. A player
        // that catches up on lost time may already be in the next transition.
        scene.oldPicture = &TestPictures().at(shown->from - 1);
        scene.newPicture = &TestPictures().at(shown->to - 1);
        const int stepsRun = shown->step + 1;
        CompareFrame(
            file, QSize(kAreaWidth, kAreaHeight),
            [&](QPointF point) { return scene.ExpectedAt(effect, stepsRun, point); }, 0,
            QStringLiteral("%1, transition %2, step %3").arg(caseName).arg(TransitionOfRule(rule)).arg(shown->step));
        if (QTest::currentTestFailed())
            return;
    }
}

void TestPlayback::linkButton_data()
{
    QTest::addColumn<QString>("caseName");
    QTest::addColumn<QString>("landing");
    QTest::newRow("click opens url in the page's window") << "link"
                                                          << "show/landed.html?from=show";
    QTest::newRow("empty url: the click does nothing") << "no-link"
                                                       << "show/no-link.xml.html";
    QTest::newRow("empty alt: the click does nothing") << "empty-alt"
                                                       << "show/empty-alt.xml.html";
}

void TestPlayback::linkButton()
{
    QFETCH(QString, caseName);
    QFETCH(QString, landing);
    const PlayerReport& report = Report(caseName);
    QVERIFY(report.clicked);
    QVERIFY2(report.finalUrl.endsWith(QStringLiteral("/") + landing), qPrintable(report.finalUrl));
}

const WebReport& TestPlayback::WebReportOf(const QString& name)
{
    static const WebReport none;
    const auto found = m_webReports.find(name);
    if (found == m_webReports.end()) {
        qWarning("no report for web case %s", qPrintable(name));
        return none;
    }
    if (!found->second.errors.isEmpty())
        qWarning("web case %s: %s", qPrintable(name), qPrintable(found->second.errors.join(QStringLiteral("; "))));
    return found->second;
}

void TestPlayback::CompareWebScene(const QString& caseName, const QString& shot, QSize area, int effect, int speed,
                                   int stepsRun, int from, int to)
{
    const WebReport& report = WebReportOf(caseName);
    const auto file = report.shots.find(shot);
    QVERIFY2(file != report.shots.end(), qPrintable(caseName + QStringLiteral(": no photograph ") + shot));
    TransitionScene scene;
    scene.width = area.width();
    scene.height = area.height();
    scene.speed = speed;
    scene.background = kBackground;
    scene.oldPicture = &TestPictures().at(from - 1);
    scene.newPicture = &TestPictures().at(to - 1);
    CompareFrame(
        file->second, area, [&](QPointF point) { return scene.ExpectedAt(effect, stepsRun, point); }, 0,
        QStringLiteral("%1, %2 steps of effect %3").arg(caseName).arg(stepsRun).arg(effect));
}

namespace {

// Rows for both ways of opening a web page in both browsers: the row's
// name ends with the way and the browser.
template <typename AddRow>
void ForEveryWay(const AddRow& addRow)
{
    for (const QString& browser : kBrowsers)
        for (const char* via : {"file", "http"})
            addRow(QString::fromLatin1(via), browser);
}

// Rows for the pages opened from disk alone, in both browsers.
template <typename AddRow>
void ForEveryBrowser(const AddRow& addRow)
{
    for (const QString& browser : kBrowsers)
        addRow(QStringLiteral("file"), browser);
}

QString WebCase(const QString& name, const QString& via, const QString& browser = QStringLiteral("chromium"))
{
    return WebCaseName(name, via, browser);
}

QByteArray Way(const QString& via, const QString& browser)
{
    return (via + QStringLiteral(", ") + browser).toUtf8();
}

}  // namespace

void TestPlayback::webStatusLines_data()
{
    QTest::addColumn<QString>("caseName");
    QTest::addColumn<QStringList>("statuses");
    const QString loading = QStringLiteral("Loading slideshow...");
    const QString started = QStringLiteral("(hidden)");
    ForEveryWay([&](const QString& via, const QString& browser) {
        QTest::addRow("one picture stays with Ok, %s", Way(via, browser).constData())
            << WebCase(QStringLiteral("web-single"), via, browser) << QStringList{loading, QStringLiteral("Ok")};
        QTest::addRow("no pictures: Ok, %s", Way(via, browser).constData())
            << WebCase(QStringLiteral("web-none"), via, browser) << QStringList{loading, QStringLiteral("Ok")};
        QTest::addRow("no picture could be loaded: Ok, %s", Way(via, browser).constData())
            << WebCase(QStringLiteral("web-all-missing"), via, browser) << QStringList{loading, QStringLiteral("Ok")};
        QTest::addRow("the show hides the status line, %s", Way(via, browser).constData())
            << WebCase(QStringLiteral("web-order"), via, browser) << QStringList{loading, started};
        QTest::addRow("a missing picture does not hold the show, %s", Way(via, browser).constData())
            << WebCase(QStringLiteral("web-missing-picture"), via, browser) << QStringList{loading, started};
    });
}

void TestPlayback::webStatusLines()
{
    QFETCH(QString, caseName);
    QFETCH(QStringList, statuses);
    const WebReport& report = WebReportOf(caseName);
    QVERIFY2(report.errors.isEmpty(), qPrintable(report.errors.join(QStringLiteral("; "))));
    QCOMPARE(report.statuses, statuses);
}

void TestPlayback::webStillPictures_data()
{
    QTest::addColumn<QString>("caseName");
    QTest::addColumn<int>("picture");  // into TestPictures() from 1; 0 for none
    ForEveryWay([](const QString& via, const QString& browser) {
        QTest::addRow("one picture, stretched, %s", Way(via, browser).constData())
            << WebCase(QStringLiteral("web-single"), via, browser) << 1;
        QTest::addRow("no picture: the background, %s", Way(via, browser).constData())
            << WebCase(QStringLiteral("web-none"), via, browser) << 0;
        QTest::addRow("none loaded: the background, %s", Way(via, browser).constData())
            << WebCase(QStringLiteral("web-all-missing"), via, browser) << 0;
    });
}

// Long after a show would have started: below the status line, still the same.
void TestPlayback::webStillPictures()
{
    QFETCH(QString, caseName);
    QFETCH(int, picture);
    const WebReport& report = WebReportOf(caseName);
    const auto file = report.shots.find(QStringLiteral("still"));
    QVERIFY2(file != report.shots.end(), qPrintable(report.errors.join(QStringLiteral("; "))));
    const QSize area(kAreaWidth, kAreaHeight);
    CompareFrame(
        file->second, area,
        [&](QPointF point) {
            if (picture == 0)
                return kBackground;
            return TestPictures().at(picture - 1).At(point.x() / area.width(), point.y() / area.height());
        },
        20, caseName);
}

void TestPlayback::webPicturesPlayLastFirstAndLoop_data()
{
    QTest::addColumn<QString>("caseName");
    QTest::addColumn<QList<int>>("shown");  // pictures on screen before and after each of three transitions
    ForEveryWay([](const QString& via, const QString& browser) {
        QTest::addRow("1, 2, 3 play as 3, 2, 1, 3, %s", Way(via, browser).constData())
            << WebCase(QStringLiteral("web-order"), via, browser) << QList<int>{3, 2, 1, 3};
        QTest::addRow("a missing picture is left out, %s", Way(via, browser).constData())
            << WebCase(QStringLiteral("web-missing-picture"), via, browser) << QList<int>{2, 1, 2, 1};
        QTest::addRow("names with blanks, #, &, %%, + and accents, %s", Way(via, browser).constData())
            << WebCase(QStringLiteral("web names #1 & 50% +été"), via, browser) << QList<int>{3, 2, 1, 3};
    });
    ForEveryBrowser([](const QString& via, const QString& browser) {
        QTest::addRow("Play clip's preview of a clip never saved, %s", qPrintable(browser))
            << WebCase(QStringLiteral("web-preview"), via, browser) << QList<int>{3, 2, 1, 3};
    });
}

void TestPlayback::webPicturesPlayLastFirstAndLoop()
{
    QFETCH(QString, caseName);
    QFETCH(QList<int>, shown);
    const WebReport& report = WebReportOf(caseName);
    QVERIFY2(report.errors.isEmpty(), qPrintable(report.errors.join(QStringLiteral("; "))));
    const QSize area(kAreaWidth, kAreaHeight);
    for (int index = 0; index < shown.size(); ++index) {
        const auto file = report.shots.find(QString::number(index));
        QVERIFY(file != report.shots.end());
        const QuadrantPicture& picture = TestPictures().at(shown[index] - 1);
        CompareFrame(
            file->second, area,
            [&](QPointF point) { return picture.At(point.x() / area.width(), point.y() / area.height()); }, 0,
            QStringLiteral("%1, picture %2").arg(caseName).arg(index));
        if (QTest::currentTestFailed())
            return;
    }
}

void TestPlayback::webTimingFromPauseAndSpeed_data()
{
    QTest::addColumn<QString>("caseName");
    QTest::addColumn<int>("pauseTime");
    QTest::addColumn<int>("speed");
    ForEveryWay([](const QString& via, const QString& browser) {
        QTest::addRow("pause 0 is 0.2 s, speed 0 is 1 s, %s", Way(via, browser).constData())
            << WebCase(QStringLiteral("web-zero-times"), via, browser) << 0 << 0;
        QTest::addRow("negative values count as positive, %s", Way(via, browser).constData())
            << WebCase(QStringLiteral("web-negative-times"), via, browser) << -1 << -2;
    });
}

// The wipe on a wide area: on the first step and on the step before the
// last, a strip of one step's width tells a step early from a step late.
void TestPlayback::webTimingFromPauseAndSpeed()
{
    QFETCH(QString, caseName);
    QFETCH(int, pauseTime);
    QFETCH(int, speed);
    const ShowTiming timing = ShowTiming::Of(pauseTime, speed);
    const int pictures[2][2] = {{3, 2}, {2, 1}};
    for (int transition = 0; transition < 2; ++transition) {
        for (const int stepsRun : {0, 1, timing.steps - 1, timing.steps}) {
            CompareWebScene(caseName, QStringLiteral("%1-%2").arg(transition).arg(stepsRun), QSize(400, kAreaHeight), 4,
                            std::abs(speed == 0 ? 1 : speed), stepsRun, pictures[transition][0],
                            pictures[transition][1]);
            if (QTest::currentTestFailed())
                return;
        }
    }
}

void TestPlayback::webEffectSteps_data()
{
    QTest::addColumn<QString>("caseName");
    QTest::addColumn<int>("effect");
    QTest::addColumn<int>("speed");
    ForEveryBrowser([](const QString& via, const QString& browser) {
        for (int fxType = 0; fxType < 28; ++fxType)
            QTest::addRow("effect %d, %s", fxType, qPrintable(browser))
                << WebCase(QStringLiteral("web-") + EffectCaseName(fxType, 1), via, browser) << fxType << 1;
        QTest::addRow("fx_type 40 plays fade, %s", qPrintable(browser))
            << WebCase(QStringLiteral("web-") + EffectCaseName(40, 1), via, browser) << 11 << 1;
        QTest::addRow("horizontal closes after 17 x speed steps, %s", qPrintable(browser))
            << WebCase(QStringLiteral("web-") + EffectCaseName(8, 2), via, browser) << 8 << 2;
    });
}

// A quarter, just past half way, the last step of the transition and after it.
void TestPlayback::webEffectSteps()
{
    QFETCH(QString, caseName);
    QFETCH(int, effect);
    QFETCH(int, speed);
    const ShowTiming timing = ShowTiming::Of(0, speed);
    for (const int stepsRun : {timing.steps / 4, timing.steps / 2 + 1, timing.steps, timing.steps + 1}) {
        CompareWebScene(caseName, QString::number(stepsRun), QSize(kAreaWidth, kAreaHeight), effect, speed, stepsRun, 2,
                        1);
        if (QTest::currentTestFailed())
            return;
    }
}

void TestPlayback::webMatchesMovie_data()
{
    QTest::addColumn<int>("fxType");
    QTest::addColumn<int>("speed");
    QTest::addColumn<int>("effect");
    for (int fxType = 0; fxType < 28; ++fxType)
        QTest::addRow("effect %d", fxType) << fxType << 1 << fxType;
    QTest::newRow("fx_type 40") << 40 << 1 << 11;
    QTest::newRow("horizontal, speed 2") << 8 << 2 << 8;
}

// The movie's photographs against the web page's at the same step, for one
// clip published once; the model only tells where edges lie.
void TestPlayback::webMatchesMovie()
{
    QFETCH(int, fxType);
    QFETCH(int, speed);
    QFETCH(int, effect);
    const QString name = EffectCaseName(fxType, speed);
    const PlayerReport& movie = Report(name);
    const WebReport& web = WebReportOf(WebCase(QStringLiteral("web-") + name, QStringLiteral("file")));
    const QSize area(kAreaWidth, kAreaHeight);
    int compared = 0;
    for (int rule = 0; rule < 2; ++rule) {
        std::optional<Transition> shown;
        const QString movieFile = CaptureFile(movie, rule, &shown);
        // A movie that caught up on lost time may show another step or the next transition.
        if (!shown || shown->step < 0 || shown->from != 2)
            continue;
        const auto webFile = web.shots.find(QString::number(shown->step + 1));
        if (webFile == web.shots.end())
            continue;
        const QImage movieFrame(movieFile);
        QVERIFY2(!movieFrame.isNull(), qPrintable(movieFile));
        TransitionScene scene;
        scene.width = kAreaWidth;
        scene.height = kAreaHeight;
        scene.speed = speed;
        scene.background = kBackground;
        scene.oldPicture = &TestPictures().at(1);
        scene.newPicture = &TestPictures().at(0);
        CompareFrame(
            webFile->second, area, [&](QPointF point) { return movieFrame.pixelColor(int(point.x()), int(point.y())); },
            0, QStringLiteral("%1, step %2, web page against movie").arg(name).arg(shown->step),
            [&](QPointF point) { return scene.ExpectedAt(effect, shown->step + 1, point); });
        if (QTest::currentTestFailed())
            return;
        ++compared;
    }
    // The movie's last step is always photographed on time.
    QVERIFY2(compared > 0, "no step photographed by both players");
}

void TestPlayback::webReducedMotionFades_data()
{
    QTest::addColumn<QString>("caseName");
    // Chromium alone: Firefox's driver cannot ask for reduced motion.
    for (const char* via : {"file", "http"}) {
        QTest::addRow("left slide, %s", via) << WebCase(QStringLiteral("web-reduced-effect-00"), QLatin1String(via));
        QTest::addRow("centre wipe, %s", via) << WebCase(QStringLiteral("web-reduced-effect-27"), QLatin1String(via));
    }
}

// Every effect becomes the fade, with the same number of steps.
void TestPlayback::webReducedMotionFades()
{
    QFETCH(QString, caseName);
    const ShowTiming timing = ShowTiming::Of(0, 1);
    for (const int stepsRun : {timing.steps / 4, timing.steps / 2 + 1, timing.steps, timing.steps + 1}) {
        CompareWebScene(caseName, QString::number(stepsRun), QSize(kAreaWidth, kAreaHeight), 11, 1, stepsRun, 2, 1);
        if (QTest::currentTestFailed())
            return;
    }
}

void TestPlayback::webLink_data()
{
    QTest::addColumn<QString>("caseName");
    QTest::addColumn<bool>("linked");
    QTest::addColumn<QString>("landing");
    ForEveryWay([](const QString& via, const QString& browser) {
        for (const char* how : {"mouse", "keyboard"}) {
            QTest::addRow("link by %s opens url in the page's window, %s", how, Way(via, browser).constData())
                << WebCase(QStringLiteral("web-link-") + QLatin1String(how), via, browser) << true
                << "show/landed.html?from=web";
            QTest::addRow("empty url: no link, by %s, %s", how, Way(via, browser).constData())
                << WebCase(QStringLiteral("web-no-link-") + QLatin1String(how), via, browser) << false
                << "show/web-no-link.xml.web.html";
            QTest::addRow("empty alt: no link, by %s, %s", how, Way(via, browser).constData())
                << WebCase(QStringLiteral("web-empty-alt-") + QLatin1String(how), via, browser) << false
                << "show/web-empty-alt.xml.web.html";
        }
    });
}

// A real link named by the alt text, which is not displayed.
void TestPlayback::webLink()
{
    QFETCH(QString, caseName);
    QFETCH(bool, linked);
    QFETCH(QString, landing);
    const WebReport& report = WebReportOf(caseName);
    QVERIFY2(report.errors.isEmpty(), qPrintable(report.errors.join(QStringLiteral("; "))));
    const QJsonObject tree = report.records.at(QStringLiteral("tree"));
    const QString snapshot = tree.value(QStringLiteral("tree")).toString();
    QCOMPARE(snapshot.contains(QStringLiteral("link \"Click to see...\"")), linked);
    QCOMPARE(snapshot.contains(QStringLiteral("- link")), linked);
    QVERIFY2(!snapshot.contains(QStringLiteral("- text: Click to see")), qPrintable(snapshot));
    if (caseName.contains(QStringLiteral("keyboard")))
        QCOMPARE(tree.value(QStringLiteral("focused")).toString(),
                 linked ? QStringLiteral("link") : QStringLiteral("toggle"));
    QVERIFY2(report.finalUrl.endsWith(QStringLiteral("/") + landing), qPrintable(report.finalUrl));
}

void TestPlayback::webPauseControl_data()
{
    QTest::addColumn<QString>("caseName");
    ForEveryWay([](const QString& via, const QString& browser) {
        QTest::addRow("%s", Way(via, browser).constData()) << WebCase(QStringLiteral("web-pause"), via, browser);
    });
}

// A button named Pause or Play, shown on hover and focus; Space toggles it
// from anywhere on the page, and the focused button answers it once.
void TestPlayback::webPauseControl()
{
    QFETCH(QString, caseName);
    const WebReport& report = WebReportOf(caseName);
    QVERIFY2(report.errors.isEmpty(), qPrintable(report.errors.join(QStringLiteral("; "))));
    const struct {
        const char* label;
        const char* name;
        double opacity;
    } expected[] = {{"start", "Pause", 0},   {"hover", "Pause", 1},   {"paused", "Play", 0},
                    {"playing", "Pause", 0}, {"focused", "Pause", 1}, {"focused, Space", "Play", 1}};
    for (const auto& [label, name, opacity] : expected) {
        const auto record = report.records.find(QString::fromLatin1(label));
        QVERIFY2(record != report.records.end(), label);
        const QString tree = record->second.value(QStringLiteral("tree")).toString();
        QVERIFY2(tree.contains(QStringLiteral("button \"%1\"").arg(QLatin1String(name))),
                 qPrintable(QStringLiteral("%1: %2").arg(QLatin1String(label), tree)));
        QCOMPARE(record->second.value(QStringLiteral("toggleOpacity")).toDouble(), opacity);
    }
    QCOMPARE(report.records.at(QStringLiteral("focused")).value(QStringLiteral("focused")).toString(),
             QStringLiteral("toggle"));
    // Held for three seconds on the fifth step, then on with the sixth.
    const QSize area(kAreaWidth, kAreaHeight);
    for (const auto& [shot, stepsRun] : {std::pair("before", 5), std::pair("held", 5), std::pair("after", 6)}) {
        CompareWebScene(caseName, QString::fromLatin1(shot), area, 0, 1, stepsRun, 2, 1);
        if (QTest::currentTestFailed())
            return;
    }
}

void TestPlayback::webHiddenPageWaits_data()
{
    QTest::addColumn<QString>("caseName");
    ForEveryWay([](const QString& via, const QString& browser) {
        QTest::addRow("%s", Way(via, browser).constData()) << WebCase(QStringLiteral("web-hidden"), via, browser);
    });
}

// Five seconds hidden on the fifth step: back on the fifth, then the sixth,
// with no transitions caught up.
void TestPlayback::webHiddenPageWaits()
{
    QFETCH(QString, caseName);
    const QSize area(kAreaWidth, kAreaHeight);
    for (const auto& [shot, stepsRun] : {std::pair("before", 5), std::pair("back", 5), std::pair("after", 6)}) {
        CompareWebScene(caseName, QString::fromLatin1(shot), area, 0, 1, stepsRun, 2, 1);
        if (QTest::currentTestFailed())
            return;
    }
}

void TestPlayback::oddFileNames_data()
{
    QTest::addColumn<QString>("caseName");
    for (const OddlyNamedClip& clip : kOddlyNamedClips)
        QTest::newRow(clip.clip) << QString::fromLatin1(clip.caseName);
}

// The clip and both pictures load, the show starts with the last picture.
void TestPlayback::oddFileNames()
{
    QFETCH(QString, caseName);
    const PlayerReport& report = Report(caseName);
    QCOMPARE(report.Statuses(),
             (QStringList{QStringLiteral("Loading..."), QStringLiteral("Loading slideshow..."), QStringLiteral("Ok")}));
    const std::vector<Transition> transitions = report.Transitions();
    QVERIFY(!transitions.empty());
    QCOMPARE(transitions.front().from, 2);
    QCOMPARE(transitions.front().to, 1);
    const QString file = CaptureFile(report, 0);
    QVERIFY2(!file.isEmpty(), "no frame was captured at \"Ok\"");
    const QSize area(kAreaWidth, kAreaHeight);
    CompareFrame(
        file, area,
        [area](QPointF point) { return TestPictures().at(1).At(point.x() / area.width(), point.y() / area.height()); },
        20, caseName);
}

void TestPlayback::pictureSizeThreshold_data()
{
    QTest::addColumn<QString>("caseName");
    QTest::addColumn<QStringList>("statuses");
    const QString loading = QStringLiteral("Loading...");
    const QString pictures = QStringLiteral("Loading slideshow...");
    QTest::newRow("35 bytes keep the show loading") << "tiny-picture" << QStringList{loading, pictures};
    QTest::newRow("the same picture in 119 bytes plays")
        << "padded-picture" << QStringList{loading, pictures, QStringLiteral("Ok")};
}

void TestPlayback::pictureSizeThreshold()
{
    QFETCH(QString, caseName);
    QFETCH(QStringList, statuses);
    QCOMPARE(Report(caseName).Statuses(), statuses);
}

// Renamed parameter elements, read by position: the area, the effect and
// its 40 steps of 2 seconds are the ones given.
void TestPlayback::parametersByPosition()
{
    const PlayerReport& report = Report(QStringLiteral("renamed-parameters"));
    QVERIFY(report.Statuses().contains(QStringLiteral("Ok")));
    const std::vector<Transition> transitions = report.Transitions();
    QVERIFY(!transitions.empty());
    QCOMPARE(transitions.front().effect, 3);
    QCOMPARE(transitions.front().steps, 40);
    QCOMPARE(transitions.front().from, 2);
    const QString file = CaptureFile(report, 0);
    QVERIFY2(!file.isEmpty(), "no frame was captured at \"Ok\"");
    const QSize area(kAreaWidth, kAreaHeight);
    CompareFrame(
        file, area,
        [area](QPointF point) { return TestPictures().at(1).At(point.x() / area.width(), point.y() / area.height()); },
        20, QStringLiteral("renamed-parameters"));
}

QTEST_GUILESS_MAIN(TestPlayback)
#include "tst_playback.moc"

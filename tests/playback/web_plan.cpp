/*
 * Describes web pages for a browser run, has node play them and turns the answer into reports.
 * Chained setters gather options and ordered steps, which ToJson writes as one JSON object under
 * the name from WebCaseName. PlayWebPages hands an array of such objects to play.mjs through a
 * file under root, then reads JSON from its standard output with FromJson. That name is what ties
 * a plan to its report. ShowTiming stands apart and works out times in milliseconds from the same
 * zero as the steps.
 */
#include "tests/playback/web_plan.h"

#include <cstdlib>

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QProcess>

ShowTiming ShowTiming::Of(int pauseTime, int speed)
{
    // A pause of 0 still takes 4 steps, a speed of 0 counts as 1, and signs are dropped: Of(0, 0)
    // gives 4 and 20, Of(-2, 3) gives 40 and 60.
    const int pauseSteps = pauseTime == 0 ? 4 : 20 * std::abs(pauseTime);
    const int steps = 20 * (speed == 0 ? 1 : std::abs(speed));
    return {pauseSteps, steps};
}

// The first transition's steps begin on the last step of its pause.
int ShowTiming::MsAt(int transition, int stepsRun) const
{
    // With pauseSteps 4 and steps 20, transition 0 with no step run gives 3 * 50 + 25 = 175 ms;
    // transition 1 with 5 steps run gives (3 + 24 + 5) * 50 + 25 = 1625 ms.
    return (pauseSteps - 1 + transition * (steps + pauseSteps) + stepsRun) * 50 + 25;
}

WebPlan::WebPlan(const QString& name, const QString& page, QSize area) : m_name(name), m_page(page), m_area(area) {}

WebPlan& WebPlan::ReducedMotion()
{
    m_reducedMotion = true;
    return *this;
}

WebPlan& WebPlan::Screen(QSize viewport, double devicePixelRatio)
{
    // Options are keys of one object, so a second call replaces the first and their order does not
    // matter.
    m_options.insert(QStringLiteral("viewport"), QJsonObject{{QStringLiteral("width"), viewport.width()},
                                                             {QStringLiteral("height"), viewport.height()}});
    m_options.insert(QStringLiteral("deviceScaleFactor"), devicePixelRatio);
    return *this;
}

WebPlan& WebPlan::Touch()
{
    m_options.insert(QStringLiteral("touch"), true);
    return *this;
}

WebPlan& WebPlan::Locale(const QString& locale)
{
    m_options.insert(QStringLiteral("locale"), locale);
    return *this;
}

WebPlan& WebPlan::Throttle(int kbitPerSecond, int latencyMs)
{
    m_options.insert(QStringLiteral("throttle"), QJsonObject{{QStringLiteral("kbitPerSecond"), kbitPerSecond},
                                                             {QStringLiteral("latencyMs"), latencyMs}});
    return *this;
}

WebPlan& WebPlan::Impatient()
{
    m_options.insert(QStringLiteral("impatient"), true);
    return *this;
}

WebPlan& WebPlan::At(int ms)
{
    return Step(QStringLiteral("at"), ms);
}
WebPlan& WebPlan::Shot(const QString& name)
{
    return Step(QStringLiteral("shot"), name);
}
WebPlan& WebPlan::Press(const QString& key)
{
    return Step(QStringLiteral("press"), key);
}
WebPlan& WebPlan::Hover(bool over)
{
    return Step(QStringLiteral("hover"), over);
}
WebPlan& WebPlan::Record(const QString& label)
{
    return Step(QStringLiteral("record"), label);
}
WebPlan& WebPlan::Visibility(const QString& state)
{
    return Step(QStringLiteral("visibility"), state);
}
WebPlan& WebPlan::Follow(const QString& how)
{
    return Step(QStringLiteral("follow"), how);
}

WebPlan& WebPlan::Swipe(const QString& direction)
{
    return Step(QStringLiteral("swipe"), direction);
}

WebPlan& WebPlan::Step(const QString& key, const QJsonValue& value)
{
    // One object per step, because a JSON object holds a key once and keeps no order of insertion.
    // At(100).Shot("a") becomes [{"at": 100}, {"shot": "a"}].
    m_steps.append(QJsonObject{{key, value}});
    return *this;
}

QString WebCaseName(const QString& name, const QString& via, const QString& browser)
{
    // "show" over "http" gives "show@http" in Chromium and "show@http@firefox" in Firefox.
    QString caseName = name + QLatin1Char('@') + via;
    if (browser != QStringLiteral("chromium"))
        caseName += QLatin1Char('@') + browser;
    return caseName;
}

QJsonObject WebPlan::ToJson(const QString& via, const QString& browser) const
{
    // Works on a copy, so one plan can be written for several ways and browsers.
    QJsonObject plan = m_options;
    plan.insert(QStringLiteral("name"), WebCaseName(m_name, via, browser));
    plan.insert(QStringLiteral("page"), m_page);
    plan.insert(QStringLiteral("via"), via);
    plan.insert(QStringLiteral("browser"), browser);
    plan.insert(QStringLiteral("reducedMotion"), m_reducedMotion);
    plan.insert(QStringLiteral("width"), m_area.width());
    plan.insert(QStringLiteral("height"), m_area.height());
    plan.insert(QStringLiteral("steps"), m_steps);
    return plan;
}

WebReport WebReport::FromJson(const QJsonObject& object)
{
    // A missing key or a value of another type becomes an empty string, list or object; nothing
    // here reports it.
    WebReport report;
    for (const QJsonValue& status : object.value(QStringLiteral("statuses")).toArray())
        report.statuses << status.toString();
    report.statusLog = object.value(QStringLiteral("statusLog")).toArray();
    const QJsonObject shots = object.value(QStringLiteral("shots")).toObject();
    for (auto shot = shots.begin(); shot != shots.end(); ++shot)
        report.shots[shot.key()] = shot.value().toString();
    for (const QJsonValue& record : object.value(QStringLiteral("records")).toArray())
        report.records[record.toObject().value(QStringLiteral("label")).toString()] = record.toObject();
    report.url = object.value(QStringLiteral("url")).toString();
    report.finalUrl = object.value(QStringLiteral("finalUrl")).toString();
    for (const QJsonValue& error : object.value(QStringLiteral("errors")).toArray())
        report.errors << error.toString();
    return report;
}

QString PlayWebPages(const QString& root, const QJsonArray& webPages, int jobs, int timeoutMs,
                     std::map<QString, WebReport>& reports)
{
    QFile planFile(QDir(root).filePath(QStringLiteral("web-plan.json")));
    if (!planFile.open(QIODevice::WriteOnly))
        return QStringLiteral("cannot write ") + planFile.fileName();
    planFile.write(QJsonDocument(QJsonObject{{QStringLiteral("root"), root},
                                             {QStringLiteral("pages"), QJsonArray()},
                                             {QStringLiteral("webPages"), webPages}})
                       .toJson());
    // Closing flushes the plan to disk before the player opens it.
    planFile.close();
    QProcess player;
    player.start(QStringLiteral("node"),
                 {QStringLiteral(VELLIX_PLAYBACK_DIR "/play.mjs"), QStringLiteral("--plan"), planFile.fileName(),
                  QStringLiteral("--out"), QDir(root).filePath(QStringLiteral("frames")), QStringLiteral("--jobs"),
                  QString::number(jobs)});
    if (!player.waitForFinished(timeoutMs)) {
        player.kill();
        // kill() does not wait, so this gives the process time to end before its QProcess is
        // destroyed.
        player.waitForFinished();
        return QStringLiteral("the browser run did not end in time");
    }
    if (player.exitStatus() != QProcess::NormalExit || player.exitCode() != 0)
        return QString::fromUtf8(player.readAllStandardError());
    // Standard output must hold nothing but the JSON. Other text there makes the parse fail and
    // leaves an empty object, which the count below then notices.
    const QJsonObject output = QJsonDocument::fromJson(player.readAllStandardOutput()).object();
    for (const QJsonValue& value : output.value(QStringLiteral("webPages")).toArray())
        reports[value.toObject().value(QStringLiteral("name")).toString()] = WebReport::FromJson(value.toObject());
    // The map is not cleared, so the caller must pass an empty one. Two pages of the same name
    // share an entry: three pages with one name used twice give "2 reports for 3 pages". The
    // reports read so far stay in the map.
    if (qsizetype(reports.size()) != webPages.size())
        return QStringLiteral("%1 reports for %2 pages").arg(reports.size()).arg(webPages.size());
    return {};
}

#pragma once

#include <map>

#include <QJsonArray>
#include <QJsonObject>
#include <QSize>
#include <QString>
#include <QStringList>

// When a show's steps come, in the players' steps of 50 ms: the movie's
// frames at 20 per second, the web page's clock.
struct ShowTiming {
    int pauseSteps = 0;  // from the last step of a transition to the first of the next
    int steps = 0;       // N; the effect's step runs N + 1 times

    static ShowTiming Of(int pauseTime, int speed);
    // Milliseconds after loading settled at which `stepsRun` steps of the
    // given transition (from 0) have run: half a step after the boundary, so
    // a page drawing on any frame has drawn it.
    int MsAt(int transition, int stepsRun) const;
};

// What the browser does with one web page (harness/web_page.mjs): its steps,
// in order, with times counted from the moment loading settled.
class WebPlan
{
public:
    WebPlan(const QString& name, const QString& page, QSize area);

    WebPlan& ReducedMotion();
    // The visitor's screen: its viewport in CSS pixels and their device pixel ratio.
    WebPlan& Screen(QSize viewport, double devicePixelRatio);
    WebPlan& Touch();                                     // a touch screen, without hover
    WebPlan& Locale(const QString& locale);               // the browser's language, e.g. "de-DE"
    WebPlan& Throttle(int kbitPerSecond, int latencyMs);  // Chromium's network emulation
    // The clock moves without waiting for the pictures the page fetches.
    WebPlan& Impatient();
    WebPlan& At(int ms);
    WebPlan& Shot(const QString& name);
    WebPlan& Press(const QString& key);
    WebPlan& Hover(bool over);
    WebPlan& Record(const QString& label);
    WebPlan& Visibility(const QString& state);
    WebPlan& Follow(const QString& how);       // "mouse" clicks the area, a key name presses it
    WebPlan& Swipe(const QString& direction);  // "left" or "right", a finger across the area

    // via "file" or "http"; browser "chromium" or "firefox". The report is
    // named by WebCaseName.
    QJsonObject ToJson(const QString& via, const QString& browser = QStringLiteral("chromium")) const;

private:
    WebPlan& Step(const QString& key, const QJsonValue& value);

    QString m_name;
    QString m_page;
    QSize m_area;
    bool m_reducedMotion = false;
    QJsonObject m_options;
    QJsonArray m_steps;
};

// The name of a page's report: the plan's name, the way it was opened and,
// for another browser than Chromium, the browser.
QString WebCaseName(const QString& name, const QString& via, const QString& browser = QStringLiteral("chromium"));

// What the browser saw of one web page.
struct WebReport {
    QStringList statuses;
    QJsonArray statusLog;                    // each status with the page's clock and the pictures loaded by then
    std::map<QString, QString> shots;        // photographs by name
    std::map<QString, QJsonObject> records;  // accessibility notes by label
    QString url;
    QString finalUrl;
    QStringList errors;

    static WebReport FromJson(const QJsonObject& object);
};

// Plays the web pages of a plan in the browsers (play.mjs, with the pages'
// paths under root) and reads the reports by name. Returns what went wrong,
// or an empty string.
QString PlayWebPages(const QString& root, const QJsonArray& webPages, int jobs, int timeoutMs,
                     std::map<QString, WebReport>& reports);

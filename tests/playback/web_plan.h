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
    WebPlan& At(int ms);
    WebPlan& Shot(const QString& name);
    WebPlan& Press(const QString& key);
    WebPlan& Hover(bool over);
    WebPlan& Record(const QString& label);
    WebPlan& Visibility(const QString& state);
    WebPlan& Follow(const QString& how);  // "mouse" clicks the area, a key name presses it

    QJsonObject ToJson(const QString& via) const;  // via "file" or "http"

private:
    WebPlan& Step(const QString& key, const QJsonValue& value);

    QString m_name;
    QString m_page;
    QSize m_area;
    bool m_reducedMotion = false;
    QJsonArray m_steps;
};

// What the browser saw of one web page.
struct WebReport {
    QStringList statuses;
    std::map<QString, QString> shots;        // photographs by name
    std::map<QString, QJsonObject> records;  // accessibility notes by label
    QString url;
    QString finalUrl;
    QStringList errors;

    static WebReport FromJson(const QJsonObject& object);
};

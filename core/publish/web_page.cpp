#include "core/publish/web_page.h"

#include <algorithm>
#include <utility>
#include <vector>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>

namespace {

// What the slide XML carries beside the parameters; the page shows the same.
const QString kBackgroundRgb = QStringLiteral("EEEEEE");
const QString kLinkCaption = QStringLiteral("Click to see...");

// The web player's page template, style and scripts, compiled in under ":/web".
QString LoadWebPlayerPart(const QString& name)
{
    QFile file(QStringLiteral(":/web/") + name);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The clip's data as JSON inside a script element: with every "<" escaped no
// name or link can close the element or open a comment.
QString ClipDataJson(const ClipParameters& parameters, const QStringList& pictureUrls)
{
    const QJsonObject data{
        {QStringLiteral("width"), parameters.width},
        {QStringLiteral("height"), parameters.height},
        {QStringLiteral("effect"), parameters.effect},
        {QStringLiteral("pause"), parameters.pauseTime},
        {QStringLiteral("speed"), parameters.speed},
        {QStringLiteral("background"), kBackgroundRgb},
        {QStringLiteral("linkUrl"), parameters.linkUrl},
        {QStringLiteral("linkAlt"), kLinkCaption},
        {QStringLiteral("pictures"), QJsonArray::fromStringList(pictureUrls)},
    };
    QString json = QString::fromUtf8(QJsonDocument(data).toJson(QJsonDocument::Compact));
    return json.replace(u'<', QStringLiteral("\\u003c"));
}

// The template with each token replaced by its content. The tokens are found
// in the template alone, so text that goes in is never taken for a token.
// Empty when a token is missing.
QString FillTemplate(const QString& page, const std::vector<std::pair<QString, QString>>& contents)
{
    std::vector<std::pair<qsizetype, const std::pair<QString, QString>*>> places;
    for (const auto& content : contents) {
        const qsizetype at = page.indexOf(content.first);
        if (at < 0)
            return {};
        places.emplace_back(at, &content);
    }
    std::sort(places.begin(), places.end());
    QString filled;
    qsizetype from = 0;
    for (const auto& [at, content] : places) {
        filled += QStringView(page).mid(from, at - from);
        filled += content->second;
        from = at + content->first.size();
    }
    filled += QStringView(page).mid(from);
    return filled;
}

}  // namespace

QString BuildWebPage(const ClipParameters& parameters, const QStringList& pictureUrls, const QString& title)
{
    QString page = LoadWebPlayerPart(QStringLiteral("page.html"));
    const QString style = LoadWebPlayerPart(QStringLiteral("player.css"));
    const QString sceneScript = LoadWebPlayerPart(QStringLiteral("scene.js"));
    const QString playerScript = LoadWebPlayerPart(QStringLiteral("player.js"));
    if (page.isEmpty() || style.isEmpty() || sceneScript.isEmpty() || playerScript.isEmpty())
        return {};
    return FillTemplate(page, {
                                  {QStringLiteral("@@TITLE@@"), title.toHtmlEscaped()},
                                  {QStringLiteral("@@STYLE@@"), style},
                                  {QStringLiteral("@@SCENE_SCRIPT@@"), sceneScript},
                                  {QStringLiteral("@@PLAYER_SCRIPT@@"), playerScript},
                                  {QStringLiteral("@@CLIP_DATA@@"), ClipDataJson(parameters, pictureUrls)},
                              });
}

QString RelativeFileUrl(const QString& fileName)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(fileName));
}

QString BuildWebEmbedCode(const ClipParameters& parameters, const QString& clipFileName)
{
    // One pass of arg: the encoded name's %2C must not be read as a marker.
    return QStringLiteral(
               "<iframe src=\"%1\" width=\"%2\" height=\"%3\" title=\"%4\" "
               "style=\"border:0\"></iframe>")
        .arg(RelativeFileUrl(clipFileName + kWebPageSuffix), QString::number(parameters.width),
             QString::number(parameters.height), clipFileName.toHtmlEscaped());
}

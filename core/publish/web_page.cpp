#include "core/publish/web_page.h"

#include <algorithm>
#include <cstdlib>
#include <utility>
#include <vector>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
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

// A picture as the page reads it: its URL alone, as ever, or an object when
// it has a sharper copy, a caption or a link.
QJsonValue PictureJson(const WebPicture& picture)
{
    if (picture.src2x.isEmpty() && picture.caption.isEmpty() && picture.linkUrl.isEmpty())
        return picture.src;
    QJsonObject object{{QStringLiteral("src"), picture.src}};
    if (!picture.src2x.isEmpty())
        object.insert(QStringLiteral("src2x"), picture.src2x);
    if (!picture.caption.isEmpty())
        object.insert(QStringLiteral("caption"), picture.caption);
    if (!picture.linkUrl.isEmpty())
        object.insert(QStringLiteral("linkUrl"), picture.linkUrl);
    return object;
}

// The clip's data as JSON inside a script element: with every "<" escaped no
// name, caption or link can close the element or open a comment.
QString ClipDataJson(const ClipParameters& parameters, const std::vector<WebPicture>& pictures)
{
    QJsonArray pictureArray;
    for (const WebPicture& picture : pictures)
        pictureArray.append(PictureJson(picture));
    const QJsonObject data{
        {QStringLiteral("width"), parameters.width},     {QStringLiteral("height"), parameters.height},
        {QStringLiteral("effect"), parameters.effect},   {QStringLiteral("pause"), parameters.pauseTime},
        {QStringLiteral("speed"), parameters.speed},     {QStringLiteral("background"), kBackgroundRgb},
        {QStringLiteral("linkUrl"), parameters.linkUrl}, {QStringLiteral("linkAlt"), kLinkCaption},
        {QStringLiteral("pictures"), pictureArray},
    };
    QString json = QString::fromUtf8(QJsonDocument(data).toJson(QJsonDocument::Compact));
    return json.replace(u'<', QStringLiteral("\\u003c"));
}

// Where a list of candidates (srcset) could misread a URL.
bool FitsACandidateList(const QString& url)
{
    return !url.contains(u',') && !url.contains(QRegularExpression(QStringLiteral("\\s")));
}

// The first picture the page shows (the last one), asked for at the highest
// priority while the page itself still arrives. Offered in both sizes for the
// show's width, the browser takes the copy the player takes, so it is fetched
// once. None where the two could be told apart wrongly.
QString FirstPicturePreload(const ClipParameters& parameters, const std::vector<WebPicture>& pictures)
{
    const int width = std::abs(parameters.width);
    if (pictures.empty() || width == 0 || parameters.height == 0)
        return {};
    const WebPicture& first = pictures.back();
    if (first.src.isEmpty())
        return {};
    QString link = QStringLiteral("<link rel=\"preload\" as=\"image\" fetchpriority=\"high\" href=\"%1\"")
                       .arg(first.src.toHtmlEscaped());
    if (!first.src2x.isEmpty()) {
        if (!FitsACandidateList(first.src) || !FitsACandidateList(first.src2x))
            return {};
        link += QStringLiteral(" imagesrcset=\"%1 %2w, %3 %4w\" imagesizes=\"(max-width: %2px) 100vw, %2px\"")
                    .arg(first.src.toHtmlEscaped(), QString::number(width), first.src2x.toHtmlEscaped(),
                         QString::number(2 * width));
    }
    return link + u'>';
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

QString BuildWebPage(const ClipParameters& parameters, const std::vector<WebPicture>& pictures, const QString& title)
{
    QString page = LoadWebPlayerPart(QStringLiteral("page.html"));
    const QString style = LoadWebPlayerPart(QStringLiteral("player.css"));
    const QString sceneScript = LoadWebPlayerPart(QStringLiteral("scene.js"));
    const QString playerScript = LoadWebPlayerPart(QStringLiteral("player.js"));
    if (page.isEmpty() || style.isEmpty() || sceneScript.isEmpty() || playerScript.isEmpty())
        return {};
    return FillTemplate(page, {
                                  {QStringLiteral("@@TITLE@@"), title.toHtmlEscaped()},
                                  {QStringLiteral("@@PRELOAD@@"), FirstPicturePreload(parameters, pictures)},
                                  {QStringLiteral("@@STYLE@@"), style},
                                  {QStringLiteral("@@SCENE_SCRIPT@@"), sceneScript},
                                  {QStringLiteral("@@PLAYER_SCRIPT@@"), playerScript},
                                  {QStringLiteral("@@CLIP_DATA@@"), ClipDataJson(parameters, pictures)},
                              });
}

QString RelativeFileUrl(const QString& fileName)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(fileName));
}

QString BuildWebEmbedCode(const ClipParameters& parameters, const QString& clipFileName)
{
    // The attributes' size is the frame's where style sheets are off; the
    // style makes it fluid. One pass of arg: the encoded name's %2C must not
    // be read as a marker.
    const QString width = QString::number(parameters.width);
    const QString height = QString::number(parameters.height);
    return QStringLiteral(
               "<iframe src=\"%1\" width=\"%2\" height=\"%3\" title=\"%4\" loading=\"lazy\" "
               "allow=\"fullscreen\" allowfullscreen "
               "style=\"display:block;width:100%;max-width:%2px;height:auto;aspect-ratio:%2/%3;border:0\"></iframe>")
        .arg(RelativeFileUrl(clipFileName + kWebPageSuffix), width, height, clipFileName.toHtmlEscaped());
}

#include "core/publish/player_page.h"

#include <QStringList>
#include <QUrl>

#include "core/publish/player_addresses.h"

namespace {

// The name goes into FLASHVARS, which the player URL-decodes: a name with '&',
// '=', '%' or blanks would otherwise lose its tail. Percent-encoding leaves
// letters, digits, '.', '-', '_' (and '~') as they are, and what it yields
// needs no further escaping inside an HTML attribute.
QString FlashVarsValue(const QString& clipFileName)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(clipFileName));
}

}  // namespace

QString BuildPlayerPage(qint32 width, qint32 height, const QString& clipFileName)
{
    const QString w = QString::number(width);
    const QString h = QString::number(height);
    const QString name = FlashVarsValue(clipFileName);
    const QStringList lines{
        QStringLiteral("<HTML>"),
        QStringLiteral("<BODY>"),
        QStringLiteral("<OBJECT classid=\"clsid:D27CDB6E-AE6D-11cf-96B8-444553540000\""),
        QStringLiteral("codebase=\"%1\"").arg(QString::fromUtf8(kPlayerInstallerUrl)),
        QStringLiteral("WIDTH=\"%1\" HEIGHT=\"%2\" id=\"xml\" ALIGN=\"\">").arg(w, h),
        QStringLiteral("<PARAM NAME=FLASHVARS VALUE=\"xml_name=%1\">").arg(name),
        QStringLiteral("<PARAM NAME=movie VALUE=\"xml.swf\">"),
        QStringLiteral("<PARAM NAME=quality VALUE=high>"),
        QStringLiteral("<PARAM NAME=scale VALUE=noscale>"),
        QStringLiteral("<PARAM NAME=salign VALUE=LT>"),
        QStringLiteral("<PARAM NAME=bgcolor VALUE=#FFFFFF>"),
        // Browsers other than the one that reads OBJECT use EMBED: it needs the
        // variables too, or the movie starts without its slide XML.
        QStringLiteral("<EMBED src=\"xml.swf\" FLASHVARS=\"xml_name=%1\" quality=high scale=noscale ").arg(name),
        QStringLiteral("salign=LT bgcolor=#FFFFFF "),
        QStringLiteral("WIDTH=\"%1\" HEIGHT=\"%2\" ").arg(w, h),
        QStringLiteral("NAME=\"xml\" ALIGN=\"\""),
        QStringLiteral("TYPE=\"application/x-shockwave-flash\" "),
        QStringLiteral("PLUGINSPAGE=\"%1\">").arg(QString::fromUtf8(kPlayerDownloadPageUrl)),
        QStringLiteral("</EMBED>"),
        QStringLiteral("</OBJECT>"),
        QStringLiteral("</BODY>"),
        QStringLiteral("</HTML>"),
    };
    return lines.join(QStringLiteral("\r\n"));
}

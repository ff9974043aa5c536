#pragma once

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QUrl>

#include "tests/common/clip_files.h"

// The pictures a published web page names, as its clip data holds them: a
// URL, or an object with src and, for sharp screens, src2x.
inline QJsonArray WebPagePictures(const QString& pagePath)
{
    const QString page = QString::fromUtf8(ReadBytes(pagePath));
    const QRegularExpressionMatch data =
        QRegularExpression(QStringLiteral("<script[^>]*application/json[^>]*>(.*?)</script>"),
                           QRegularExpression::DotMatchesEverythingOption)
            .match(page);
    return QJsonDocument::fromJson(data.captured(1).toUtf8()).object().value(QStringLiteral("pictures")).toArray();
}

// Every file a web page would fetch, as paths relative to its folder.
inline QStringList WebPagePictureFiles(const QString& pagePath)
{
    QStringList files;
    const auto add = [&files](const QString& url) {
        if (!url.isEmpty())
            files << QUrl::fromPercentEncoding(url.toUtf8());
    };
    for (const QJsonValue& picture : WebPagePictures(pagePath)) {
        if (!picture.isObject()) {
            add(picture.toString());
            continue;
        }
        add(picture.toObject().value(QStringLiteral("src")).toString());
        add(picture.toObject().value(QStringLiteral("src2x")).toString());
    }
    return files;
}

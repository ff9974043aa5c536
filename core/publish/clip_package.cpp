#include "core/publish/clip_package.h"

#include "core/publish/player_page.h"
#include "core/publish/web_page.h"
#include "core/res/resource_ids.h"
#include "core/util/resource_loader.h"
#include "core/xml/slide_xml_writer.h"

namespace {

QByteArray Utf16LeWithByteOrderMark(const QString& text)
{
    QByteArray bytes;
    bytes.reserve(2 + text.size() * 2);
    for (const QChar c : QString(QChar(0xFEFF)) + text) {
        bytes.append(static_cast<char>(c.unicode() & 0xFF));
        bytes.append(static_cast<char>(c.unicode() >> 8));
    }
    return bytes;
}

ClipPackage Failed(SaveError::Kind kind, const QString& file, const QString& reason = QString())
{
    return ClipPackage{{}, SaveError{kind, file, reason}};
}

}  // namespace

QString BuildPublishedWebPage(const ClipParameters& parameters, const std::vector<SlidePicture>& pictures,
                              const QString& clipName)
{
    std::vector<SlidePicture> linked = pictures;
    for (SlidePicture& picture : linked)
        picture.src = RelativeFileUrl(picture.src);
    return BuildWebPage(parameters, linked, clipName);
}

ClipPackage BuildClipPackage(const ClipParameters& parameters, const QString& clipName,
                             const std::vector<SlidePicture>& pictures)
{
    const QString xml = WriteSlideXml(parameters, pictures);
    if (xml.isEmpty())
        return Failed(SaveError::Kind::SlideXml, clipName);
    const QString webPageName = clipName + kWebPageSuffix;
    const QString webPage = BuildPublishedWebPage(parameters, pictures, clipName);
    if (webPage.isEmpty())
        return Failed(SaveError::Kind::File, webPageName, QStringLiteral("this build carries no web player"));
    const QByteArray movie = LoadResourceBytes(QStringLiteral("SWF"), IDR_SWF_PLAYER);
    if (movie.isEmpty())
        return Failed(SaveError::Kind::File, kPlayerMovieName, QStringLiteral("this build carries no player movie"));

    ClipPackage package;
    package.files = {
        {clipName + QStringLiteral(".html"), BuildPlayerPage(parameters.width, parameters.height, clipName).toUtf8()},
        {webPageName, webPage.toUtf8()},
        {kPlayerMovieName, movie},
        {clipName, Utf16LeWithByteOrderMark(xml)},
    };
    return package;
}

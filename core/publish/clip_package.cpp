/*
 * Builds in memory the files that publish a clip, or the error that prevents it. BuildClipPackage
 * first refuses links the clip file cannot hold, then makes the slide XML and the web page and
 * loads the player movie. It returns at the first failure, so the caller gets either the full set
 * of files or none. BuildPublishedWebPage is also usable alone, for pictures known to lack web
 * copies.
 */
#include "core/publish/clip_package.h"

#include <QCoreApplication>

#include "core/clip/clip_settings_rules.h"
#include "core/publish/player_page.h"
#include "core/publish/web_copies.h"
#include "core/publish/web_page.h"
#include "core/res/resource_ids.h"
#include "core/util/resource_loader.h"
#include "core/xml/slide_xml_writer.h"

namespace {

QByteArray Utf16LeWithByteOrderMark(const QString& text)
{
    QByteArray bytes;
    bytes.reserve(2 + text.size() * 2);
    // The mark goes through the same loop as the text, so U+FEFF comes out as FF FE. Writing the
    // low byte first by hand makes the result independent of the machine's byte order; a character
    // outside the basic plane goes out as its two surrogates.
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
                              const QString& clipName, const std::set<QString>& withoutWebCopies)
{
    const WebCopySizes sizes = GetWebCopySizes(parameters);
    const QString folder = RelativeFileUrl(WebCopiesFolderName(clipName)) + u'/';
    const auto url = [&folder](const QString& source, const QString& encodedSource, QSize size) {
        // An empty size means there is no such copy; the empty URL passes that on to the page
        // builder.
        if (size.isEmpty())
            return QString();
        // When the copy's name begins with the source name, only the rest is encoded here, so the
        // source part is encoded once for both sizes.
        const QString name = WebCopyName(source, size);
        // Percent-encoding goes byte by byte: the source's part is the same.
        return name.startsWith(source) ? folder + encodedSource + RelativeFileUrl(name.mid(source.size()))
                                       : folder + RelativeFileUrl(name);
    };
    std::vector<WebPicture> linked;
    linked.reserve(pictures.size());
    for (const SlidePicture& picture : pictures) {
        // Without a first size no picture has web copies, so all of them link to their JPEG
        // copies, and the second URL keeps its default.
        if (sizes.one.isEmpty() || withoutWebCopies.contains(picture.src)) {
            linked.push_back({{RelativeFileUrl(picture.src), picture.caption, picture.linkUrl}});
        } else {
            const QString encoded = RelativeFileUrl(picture.src);
            linked.push_back({{url(picture.src, encoded, sizes.one), picture.caption, picture.linkUrl},
                              url(picture.src, encoded, sizes.two)});
        }
    }
    return BuildWebPage(parameters, linked, clipName);
}

QStringList ClipPackageNames(const QString& clipName)
{
    // BuildClipPackage picks these by index, so a change of order here must be made there too. The
    // clip file has to stay last.
    return {clipName + QStringLiteral(".html"), clipName + kWebPageSuffix, kPlayerMovieName, clipName};
}

ClipPackage BuildClipPackage(const ClipParameters& parameters, const QString& clipName,
                             const std::vector<SlidePicture>& pictures)
{
    // A clip file written before links were checked where they are typed
    // may carry one the file cannot hold: say which and where to change it.
    if (const QString reason = LinkRefusalReason(parameters.linkUrl); !reason.isEmpty())
        return Failed(
            SaveError::Kind::SlideXml, clipName,
            QCoreApplication::translate(
                "ClipPackage", "The link %1 cannot be saved in the clip file. %2 Change it under Clip settings.")
                .arg(parameters.linkUrl, reason));
    for (size_t i = 0; i < pictures.size(); ++i) {
        // All values go into one arg call because a link may hold percent escapes: with chained
        // calls, the %3 in a link's "%3F" would be taken for the placeholder of the file name. The
        // picture number shown counts from 1.
        if (const QString reason = LinkRefusalReason(pictures[i].linkUrl); !reason.isEmpty())
            return Failed(SaveError::Kind::SlideXml, clipName,
                          QCoreApplication::translate(
                              "ClipPackage",
                              "The link %1 of picture %2 (%3) cannot be saved in the clip file. %4 Change "
                              "it under Picture Properties.")
                              .arg(pictures[i].linkUrl, QString::number(i + 1), pictures[i].src, reason));
    }
    const QString xml = WriteSlideXml(parameters, pictures);
    if (xml.isEmpty())
        return Failed(SaveError::Kind::SlideXml, clipName);
    const QString webPageName = clipName + kWebPageSuffix;
    // No set of exceptions is passed, so when the show has web copy sizes, each picture is linked
    // to its web copies, whether or not they exist yet.
    const QString webPage = BuildPublishedWebPage(parameters, pictures, clipName);
    if (webPage.isEmpty())
        return Failed(SaveError::Kind::File, webPageName,
                      QCoreApplication::translate("ClipPackage", "this build carries no web player"));
    const QByteArray movie = LoadResourceBytes(QStringLiteral("SWF"), IDR_SWF_PLAYER);
    if (movie.isEmpty())
        return Failed(SaveError::Kind::File, kPlayerMovieName,
                      QCoreApplication::translate("ClipPackage", "this build carries no player movie"));

    const QStringList names = ClipPackageNames(clipName);
    ClipPackage package;
    package.files = {
        {names[0], BuildPlayerPage(parameters.width, parameters.height, clipName).toUtf8()},
        {names[1], webPage.toUtf8()},
        {names[2], movie},
        {names[3], Utf16LeWithByteOrderMark(xml)},
    };
    return package;
}

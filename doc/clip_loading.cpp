#include "doc/clip_ui.h"
#include "doc/tamsel_doc.h"
#include "util/path_parts.h"
#include "imaging/picture.h"
#include "xml/slide_xml_reader.h"
#include "xml/xml_engine.h"

namespace {

// The reader's reason, led by what it means for the user: a text that does
// not parse is damaged (or no XML at all), one that parses but lacks what a
// clip holds is some other XML.
QString RefusalReason(const XmlError& e)
{
    return e.GetLine() > 0 ? QStringLiteral("The file is damaged or is no XML text. ") + e.GetReason()
                           : QStringLiteral("The file is no slide XML. ") + e.GetReason();
}

}  // namespace

bool CTamselDoc::LoadSlideXml(const char* bytes, qsizetype count, QString* pReason)
{
    SlideXmlContent content;
    try {
        content = ParseSlideXml(QByteArray::fromRawData(bytes, count));
    } catch (const XmlError& e) {
        if (pReason)
            *pReason = RefusalReason(e);
        return false;
    }
    m_parameters = content.parameters;
    m_pictureLoadFailures.clear();
    for (const QString& src : content.imageSources)
        ReloadImage(src);
    // One message for them all: a clip on a drive that is gone may name
    // hundreds of pictures.
    if (!m_pictureLoadFailures.empty())
        ReportError(QStringLiteral("Adding image"), PictureLoadFailuresMessage(m_pictureLoadFailures));
    return true;
}

void CTamselDoc::ReloadImage(const QString& src)
{
    const QString path = m_strWorkDir + src;
    // A src with a directory part would read outside the work directory.
    if (!IsBareFileName(src)) {
        m_pictureLoadFailures.push_back({src, path, PictureLoadFailure::Kind::OutsideFolder,
                                         QStringLiteral("The name leads outside the clip's folder.")});
        return;
    }
    CPicture picture;
    if (!picture.Load(path, kFormatJpeg)) {
        const QString reason = picture.GetLastError();
        const PictureLoadFailure::Kind kind = ClassifyPictureFailure(path, reason);
        m_pictureLoadFailures.push_back(
            {src, path, kind, kind == PictureLoadFailure::Kind::Missing ? QString() : reason});
        return;
    }
    const QImage bitmap = picture.MakeBitmap();
    if (bitmap.isNull())
        return;
    AddImage(ClipImage{bitmap, src});
}

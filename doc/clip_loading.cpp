#include "doc/clip_ui.h"
#include "doc/tamsel_doc.h"
#include "util/path_parts.h"
#include "imaging/picture.h"
#include "xml/slide_xml_reader.h"
#include "xml/xml_engine.h"

bool CTamselDoc::LoadSlideXml(const char* bytes, qsizetype count, QString* pReason)
{
    SlideXmlContent content;
    try {
        content = ParseSlideXml(QByteArray::fromRawData(bytes, count));
    } catch (const XmlError& e) {
        if (pReason)
            *pReason = e.GetReason();
        return false;
    }
    m_parameters = content.parameters;
    for (const QString& src : content.imageSources)
        ReloadImage(src);
    return true;
}

void CTamselDoc::ReloadImage(const QString& src)
{
    const QString path = m_strWorkDir + src;
    CPicture picture;
    // A src with a directory part would read outside the work directory.
    const bool bBareName = IsBareFileName(src);
    if (!bBareName || !picture.Load(path, kFormatJpeg)) {
        const QString reason = bBareName ? picture.GetLastError()
                                         : QStringLiteral("The name leads outside the clip's folder.");
        ReportError(QStringLiteral("Adding image"),
                    QStringLiteral("Incorrect or unknown file format of file: \n") + path + u'\n' + reason);
        return;
    }
    const QImage bitmap = picture.MakeBitmap();
    if (bitmap.isNull())
        return;
    AddImage(ClipImage{bitmap, src});
}

#include <functional>

#include "doc/clip_ui.h"
#include "doc/tamsel_doc.h"
#include "util/ordered_work.h"
#include "util/path_parts.h"
#include "imaging/picture.h"
#include "xml/slide_xml_reader.h"
#include "xml/xml_engine.h"

// What reading a picture's copy found: whether it is a picture, why not, and its size.
struct CTamselDoc::CopyCheck {
    bool bBareName = false;
    bool bValid = false;
    QString strError;
    QSize size;
};

namespace {

CTamselDoc::CopyCheck CheckCopy(const QString& path, const QString& src)
{
    CTamselDoc::CopyCheck check;
    // A src with a directory part would read outside the work directory.
    check.bBareName = IsBareFileName(src);
    if (!check.bBareName)
        return check;
    CPicture picture;
    // The smallest scale still reads every byte of the copy, which is all a
    // check needs; the view decodes what it shows when it shows it.
    picture.SetJpegDecodeSize(QSize(1, 1));
    check.bValid = picture.Load(path, kFormatJpeg) && !picture.MakeBitmap().isNull();
    check.strError = picture.GetLastError();
    check.size = picture.GetFullSize();
    return check;
}

}  // namespace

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
    // The copies are read on every core; the pictures go into the clip, and
    // their messages out, in the file's order.
    const QStringList& sources = content.imageSources;
    const int total = int(sources.size());
    const std::function<CopyCheck(int)> work = [this, &sources](int i) {
        return CheckCopy(m_strWorkDir + sources.at(i), sources.at(i));
    };
    const std::function<bool(int, CopyCheck&&)> take = [&](int i, CopyCheck&& check) {
        ReloadImage(sources.at(i), check);
        if (m_pClipUi)
            m_pClipUi->ShowOpenProgress(i + 1, total, m_strWorkDir + sources.at(i));
        return true;
    };
    RunInOrder<CopyCheck>(total, 0, work, take, [this] {
        if (m_pClipUi)
            m_pClipUi->KeepResponding();
    });
    return true;
}

void CTamselDoc::ReloadImage(const QString& src, const CopyCheck& check)
{
    const QString path = m_strWorkDir + src;
    if (!check.bBareName || !check.bValid) {
        const QString reason = check.bBareName ? check.strError
                                               : QStringLiteral("The name leads outside the clip's folder.");
        ReportError(QStringLiteral("Adding image"),
                    QStringLiteral("Incorrect or unknown file format of file: \n") + path + u'\n' + reason);
        return;
    }
    AddImage(ClipImage{QImage(), src, check.size});
}

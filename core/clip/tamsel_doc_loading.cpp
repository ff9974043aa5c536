#include <functional>

#include "core/clip/clip_ui.h"

#include <QCoreApplication>
#include "core/clip/tamsel_doc.h"
#include "core/imaging/picture.h"
#include "core/util/ordered_work.h"
#include "core/util/path_parts.h"
#include "core/xml/slide_xml_reader.h"
#include "core/xml/xml_engine.h"

// What reading a picture's copy found: whether it is a picture, why not, and its size.
struct CTamselDoc::CopyCheck {
    bool bBareName = false;
    bool bLoaded = false;
    bool bHasBitmap = false;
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
    check.bLoaded = picture.Load(path, PictureFormat::Jpeg);
    check.bHasBitmap = check.bLoaded && !picture.MakeBitmap().isNull();
    check.strError = picture.GetLastError();
    check.size = picture.GetFullSize();
    return check;
}

// The reader's reason, led by what it means for the user: a text that does
// not parse is damaged (or no XML at all), one that parses but lacks what a
// clip holds is some other XML.
QString RefusalReason(const XmlError& e)
{
    return e.GetLine() > 0
               ? QCoreApplication::translate("TamselDoc", "The file is damaged or is no XML text. ") + e.GetReason()
               : QCoreApplication::translate("TamselDoc", "The file is no slide XML. ") + e.GetReason();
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
    // The copies are read on every core; the pictures go into the clip, and
    // their failures into the list, in the file's order.
    const std::vector<SlidePicture>& pictures = content.pictures;
    const int total = int(pictures.size());
    const std::function<CopyCheck(int)> work = [this, &pictures](int i) {
        const QString& src = pictures[size_t(i)].src;
        return CheckCopy(m_strWorkDir + src, src);
    };
    const std::function<bool(int, CopyCheck&&)> take = [&](int i, CopyCheck&& check) {
        ReloadImage(pictures[size_t(i)], check);
        if (m_pClipUi)
            m_pClipUi->ShowOpenProgress(i + 1, total, m_strWorkDir + pictures[size_t(i)].src);
        return true;
    };
    RunInOrder<CopyCheck>(total, 0, work, take, [this] {
        if (m_pClipUi)
            m_pClipUi->KeepResponding();
    });
    // One message for them all: a clip on a drive that is gone may name
    // hundreds of pictures.
    if (!m_pictureLoadFailures.empty())
        ReportError(QCoreApplication::translate("TamselDoc", "Adding image"),
                    PictureLoadFailuresMessage(m_pictureLoadFailures));
    return true;
}

void CTamselDoc::ReloadImage(const SlidePicture& picture, const CopyCheck& check)
{
    const QString& src = picture.src;
    const QString path = m_strWorkDir + src;
    if (!check.bBareName) {
        m_pictureLoadFailures.push_back(
            {src, path, PictureLoadFailure::Kind::OutsideFolder,
             QCoreApplication::translate("TamselDoc", "The name leads outside the clip's folder.")});
        return;
    }
    if (!check.bLoaded) {
        const PictureLoadFailure::Kind kind = ClassifyPictureFailure(path, check.strError);
        m_pictureLoadFailures.push_back(
            {src, path, kind, kind == PictureLoadFailure::Kind::Missing ? QString() : check.strError});
        return;
    }
    if (!check.bHasBitmap)
        return;
    AddImage(ClipImage{QImage(), src, check.size, picture.caption, picture.linkUrl});
}

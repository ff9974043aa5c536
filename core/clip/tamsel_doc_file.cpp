#include <utility>

#include "core/clip/clip_ui.h"
#include "core/clip/tamsel_doc.h"
#include "core/framework/archive.h"
#include "core/publish/player_page.h"
#include "core/publish/web_page.h"
#include "core/res/resource_ids.h"
#include "core/util/file_io.h"
#include "core/util/path_parts.h"
#include "core/util/resource_loader.h"
#include "core/xml/slide_xml_reader.h"

namespace {

const QString kLoadingError = QStringLiteral("Loading Error");
const QString kLoadingErrorText = QStringLiteral("Error while loading XML data.");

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

}  // namespace

QString CTamselDoc::BuildHtmlPage(const QString& clipFileName) const
{
    return BuildPlayerPage(m_parameters.width, m_parameters.height, clipFileName);
}

void CTamselDoc::Serialize(CArchive& ar)
{
    // The pictures named in a clip file are looked up, and a save publishes,
    // where the clip file lies. A clip file that is refused changes nothing.
    const QString workDir = m_strWorkDir;
    const QString clipName = std::exchange(m_strClipName, ar.GetFileName());
    ChangeWorkDir(DirectoryPart(ar.GetPath()));
    try {
        if (ar.IsStoring())
            StoreClip(ar);
        else
            LoadClip(ar);
    } catch (const CFileException&) {
        if (ar.IsLoading()) {
            ChangeWorkDir(workDir);
            m_strClipName = clipName;
        }
        UpdateStatusText();
        throw;
    }
    UpdateStatusText();
}

void CTamselDoc::StoreClip(CArchive& ar)
{
    SetTitle(m_strClipName);
    const QString xml = BuildSlideXml();
    if (xml.isEmpty()) {
        ReportError(QStringLiteral("Saving Error"),
                    QStringLiteral("Error while constructing XML data.\nCheck for properties of saving document"));
        ar.Abandon();
        return;
    }
    // The clip file itself is written by the framework once everything else
    // is written, so a failed save leaves it as it was.
    ar.Write(Utf16LeWithByteOrderMark(xml));
    ar.WriteCompanion(ar.GetPath() + QStringLiteral(".html"), BuildHtmlPage(m_strClipName).toUtf8());
    const QString webPage = BuildWebPage();
    if (webPage.isEmpty())
        throw CFileException(CFileException::Operation::Write, ar.GetPath() + kWebPageSuffix,
                             QStringLiteral("this build carries no web player"));
    ar.WriteCompanion(ar.GetPath() + kWebPageSuffix, webPage.toUtf8());

    const QString moviePath = m_strWorkDir + QStringLiteral("xml.swf");
    const QByteArray movie = LoadResourceBytes(QStringLiteral("SWF"), IDR_SWF_PLAYER);
    if (movie.isEmpty())
        throw CFileException(CFileException::Operation::Write, moviePath,
                             QStringLiteral("this build carries no player movie"));
    ar.WriteCompanion(moviePath, movie);
}

void CTamselDoc::LoadClip(CArchive& ar)
{
    const QByteArray& bytes = ar.GetLoadedBytes();
    QString reason;
    // Refused, the file is not opened at all: a clip under its name would
    // replace it with the next save.
    if (!LoadSlideXml(bytes.constData(), bytes.size(), &reason))
        throw CFileException(CFileException::Operation::Read, ar.GetPath(), reason, true);
    SetModifiedFlag(false);
    RememberWorkDir();
}

qint64 CTamselDoc::GetMaxFileBytes() const
{
    return kMaxClipFileBytes;
}

void CTamselDoc::ReportOpenError(const CFileException& e) const
{
    // A file that is there but is no clip is a clip file refused, with the
    // reason; one that cannot be read at all is the platform's file error.
    if (e.IsRefusal())
        ReportError(kLoadingError, kLoadingErrorText + u'\n' + e.GetPath() + u'\n' + e.GetReason());
    else
        CDocument::ReportOpenError(e);
}

// Reading a clip file is no step of the history: an open starts it empty.
bool CTamselDoc::OnOpenDocument(const QString& path)
{
    m_bHistorySuspended = true;
    const bool bOpened = CDocument::OnOpenDocument(path);
    m_bHistorySuspended = false;
    m_history.clear();
    return bOpened;
}

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QUrl>

#include "core/clip/clip_ui.h"
#include "core/clip/tamsel_doc.h"
#include "core/publish/clip_package.h"
#include "core/publish/web_page.h"
#include "core/util/file_io.h"
#include "core/util/path_parts.h"

namespace {

// Previews are looked at once; a week later they are only clutter.
void PruneOldPreviews(const QString& folder)
{
    const QDateTime oldest = QDateTime::currentDateTime().addDays(-7);
    const QFileInfoList previews =
        QDir(folder).entryInfoList({u'*' + kWebPageSuffix}, QDir::Files | QDir::Hidden | QDir::NoSymLinks);
    for (const QFileInfo& preview : previews) {
        if (preview.lastModified() < oldest)
            QFile::remove(preview.absoluteFilePath());
    }
}

}  // namespace

QString CTamselDoc::BuildWebPage() const
{
    return BuildPublishedWebPage(m_parameters, GetSlidePictures(), m_strClipName);
}

QString CTamselDoc::BuildWebEmbedCode() const
{
    return ::BuildWebEmbedCode(m_parameters, m_strClipName);
}

QString CTamselDoc::GetPreviewPath() const
{
    // One preview per clip file: clips of the same name in other folders, or
    // untitled ones, do not overwrite each other's.
    const QByteArray key = (m_strWorkDir + m_strClipName).toUtf8();
    const QString tag = QString::fromLatin1(QCryptographicHash::hash(key, QCryptographicHash::Sha1).toHex().left(12));
    const QString folder =
        QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + QStringLiteral("/preview/");
    return folder + m_strClipName + u'-' + tag + kWebPageSuffix;
}

void CTamselDoc::PlayClip()
{
    const QString caption = QCoreApplication::translate("TamselDoc", "Play clip");
    // The preview shows the full-size copies where they lie.
    std::vector<WebPicture> pictures;
    for (const SlidePicture& picture : GetSlidePictures())
        pictures.push_back({{QUrl::fromLocalFile(CopyPathOf(picture.src)).toString(QUrl::FullyEncoded), picture.caption,
                             picture.linkUrl}});
    const QString page = ::BuildWebPage(m_parameters, pictures, m_strClipName);
    if (page.isEmpty()) {
        ReportError(caption, QCoreApplication::translate("TamselDoc", "This build carries no web player."));
        return;
    }
    const QString path = GetPreviewPath();
    const QString folder = DirectoryPart(path);
    try {
        // A preview shows the user's pictures and where they lie: for the
        // user alone.
        QDir().mkpath(folder);
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        PruneOldPreviews(folder);
        WriteFileAtomically(path, page.toUtf8());
        QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    } catch (const CFileException& e) {
        ReportError(caption, e.GetErrorMessage());
        return;
    }
    if (m_pClipUi)
        m_pClipUi->OpenWithShell(
            path, caption,
            QCoreApplication::translate("TamselDoc", "No web browser could be started to show the clip:\n"));
}

#include "import/image_import.h"

#include <QFileInfo>

#include "doc/tamsel_doc.h"
#include "util/path_parts.h"
#include "imaging/picture.h"
#include "xml/xml_characters.h"

namespace {

// File names on Linux file systems are limited to 255 bytes.
constexpr qsizetype kMaxFileNameBytes = 255;

const QString kAddingImage = QStringLiteral("Adding image");

// The longest start of text whose UTF-8 form fits in maxBytes, never cutting a
// character (or a surrogate pair) in two.
QString ShortenToBytes(const QString& text, qsizetype maxBytes)
{
    if (text.toUtf8().size() <= maxBytes)
        return text;
    qsizetype bytes = 0;
    qsizetype end = 0;
    while (end < text.size()) {
        const qsizetype length = text.at(end).isHighSurrogate() && end + 1 < text.size() ? 2 : 1;
        const qsizetype size = text.mid(end, length).toUtf8().size();
        if (bytes + size > maxBytes)
            break;
        bytes += size;
        end += length;
    }
    return text.left(end);
}

QString CandidateName(const QString& baseName, const QString& extension, int counter)
{
    const QString suffix = counter == 0 ? QStringLiteral(".%1").arg(extension)
                                        : QStringLiteral("_%1.%2").arg(counter, 4, 10, QLatin1Char('0')).arg(extension);
    // The name is stored in the clip file, which cannot hold every character
    // a file name can.
    const QString storable = ReplaceForbiddenXmlCharacters(baseName, u'_');
    return ShortenToBytes(storable, kMaxFileNameBytes - suffix.toUtf8().size()) + suffix;
}

bool ImportOne(CTamselDoc& doc, const QString& path, int targetIndex, IImportObserver& observer)
{
    const QString fileName = FileNamePart(path);
    const qsizetype dot = fileName.lastIndexOf(u'.');
    const QString baseName = dot < 0 ? fileName : fileName.left(dot);

    CPicture picture;
    // Refused by the picture object: the first line as ever, then the reason.
    const auto refuse = [&] {
        observer.ShowError(kAddingImage, QStringLiteral("Incorrect or unknown file format of file: \n") + path +
                                             u'\n' + picture.GetLastError());
        return false;
    };
    if (!picture.Load(path, kFormatByContent))
        return refuse();
    if (!picture.IsGrayScale() && !picture.IncreaseBpp(24))
        return refuse();
    ClipImage entry;
    const QString copyPath = MakeImageFileName(doc, baseName, QStringLiteral("jpg"), entry.szFileName);
    picture.SetJpegQuality(90);
    // A clip must never refer to a copy that does not exist.
    if (!picture.Save(copyPath, kFormatJpeg)) {
        observer.ShowError(kAddingImage, QStringLiteral("Cannot write the copy of the picture\n%1\nas\n%2:\n%3")
                                             .arg(path, copyPath, picture.GetLastError()));
        return false;
    }
    entry.hBitmap = picture.MakeBitmap();
    picture.Release();
    if (targetIndex == -1)
        doc.AddImage(entry);
    else
        doc.InsertImage(targetIndex, entry);
    return true;
}

}  // namespace

QString MakeImageFileName(const CTamselDoc& doc, const QString& baseName, const QString& extension,
                          QString& fileName)
{
    const QString workDir = WithTrailingSeparator(doc.GetWorkDir());
    // Files already in the work directory count as taken too: they may be the
    // pictures of another clip that shares it, or of a removed picture.
    for (int counter = 0;; ++counter) {
        fileName = CandidateName(baseName, extension, counter);
        if (!doc.HasImageFile(fileName) && !QFileInfo::exists(workDir + fileName))
            return workDir + fileName;
    }
}

int ImportImages(CTamselDoc& doc, const QStringList& paths, int targetIndex, IImportObserver& observer)
{
    int added = 0;
    for (qsizetype i = 0; i < paths.size(); ++i) {
        if (ImportOne(doc, QFileInfo(paths.at(i)).absoluteFilePath(), targetIndex, observer))
            ++added;
        if (!observer.FileDone(int(i + 1), int(paths.size())))
            break;
    }
    return added;
}

#include "core/import/image_import.h"

#include <functional>
#include <optional>
#include <vector>

#include <QDateTime>
#include <QFile>
#include <QFileInfo>

#include "core/clip/clip_settings_rules.h"
#include "core/clip/picture_load_failure.h"
#include "core/clip/picture_text_rules.h"
#include "core/clip/tamsel_doc.h"
#include "core/imaging/photo_metadata.h"
#include "core/imaging/picture.h"
#include "core/publish/copy_manifest.h"
#include "core/thumbnails/exif_thumbnail.h"
#include "core/util/file_io.h"
#include "core/util/memory_budget.h"
#include "core/util/new_file.h"
#include "core/util/ordered_work.h"
#include "core/util/path_parts.h"
#include "core/xml/xml_characters.h"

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

// What a worker makes of one file: the JPEG copy's bytes, or why not.
struct PreparedPicture {
    bool bDecoded = false;
    bool bEncoded = false;
    QString strError;
    QByteArray jpeg;
    QSize size;
    QString caption;
    QDateTime fileDate;
};

PreparedPicture Prepare(const QString& path, PhotoMetadataUse metadataUse)
{
    PreparedPicture prepared;
    CPicture picture;
    if (!picture.Load(path, PictureFormat::Unknown) || (!picture.IsGrayScale() && !picture.IncreaseBpp(24))) {
        prepared.strError = picture.GetLastError();
        return prepared;
    }
    prepared.bDecoded = true;
    prepared.size = picture.GetFullSize();
    picture.SetJpegQuality(90);
    prepared.bEncoded = picture.EncodeJpeg(prepared.jpeg);
    prepared.strError = picture.GetLastError();
    prepared.fileDate = QFileInfo(path).lastModified();
    // The picture is at hand now: its thumbnail costs little here and spares
    // decoding the copy whenever a light table or a file manager shows it.
    if (prepared.bEncoded)
        EmbedExifThumbnail(prepared.jpeg, MakeExifThumbnailJpeg(picture.MakeBitmap()));
    if (prepared.bEncoded && metadataUse == PhotoMetadataUse::Read) {
        const PhotoMetadata metadata = ReadPhotoMetadata(path);
        prepared.caption = StorableCaption(metadata.caption);
        // Sorting by date taken reads the copy, also once the clip is reopened.
        StampDateTaken(prepared.jpeg, metadata.dateTaken);
    }
    return prepared;
}

// The copy takes the original's file date, which Sort Pictures › By File
// Date orders by; a copy that cannot take it keeps its own.
void KeepFileDate(const QString& copyPath, const QDateTime& fileDate)
{
    QFile copy(copyPath);
    if (fileDate.isValid() && copy.open(QIODevice::ReadWrite | QIODevice::ExistingOnly))
        copy.setFileTime(fileDate, QFileDevice::FileModificationTime);
}

// A file of the selection that was not imported: the message it gets alone,
// and its line when several are listed.
struct ImportFailure {
    QString message;
    QString line;
};

// One message for every file of a selection that was not imported.
QString ImportFailuresMessage(const std::vector<ImportFailure>& failures, int total)
{
    if (failures.size() == 1)
        return failures.front().message;
    QString message = QStringLiteral("%1 of the %2 selected files could not be added:")
                          .arg(QString::number(failures.size()), QString::number(total));
    for (const ImportFailure& failure : failures)
        message += u'\n' + failure.line;
    return message;
}

// Names, writes and hands over one prepared picture, in the order of the
// selection, so that names and messages come as one worker would make them.
// Nothing when it was added, else why not.
std::optional<ImportFailure> AddPrepared(CTamselDoc& doc, const QString& path, const PreparedPicture& prepared,
                                         int targetIndex, const CarriedTexts* pCarried)
{
    if (!prepared.bDecoded) {
        // Refused by the picture object: the first line as ever, then the reason.
        const PictureLoadFailure failure{FileNamePart(path), path, ClassifyPictureFailure(path, prepared.strError),
                                         prepared.strError};
        return ImportFailure{
            QStringLiteral("Incorrect or unknown file format of file: \n") + path + u'\n' + prepared.strError,
            PictureLoadFailureLine(failure)};
    }
    const QString fileName = FileNamePart(path);
    const qsizetype dot = fileName.lastIndexOf(u'.');
    const QString baseName = dot < 0 ? fileName : fileName.left(dot);
    const QString extension = QStringLiteral("jpg");
    const QString workDir = WithTrailingSeparator(doc.GetWorkDir());
    ClipImage entry;
    entry.size = prepared.size;
    entry.strCaption = prepared.caption;
    if (pCarried) {
        entry.strCaption = CaptionRefusalReason(pCarried->caption).isEmpty() ? NormalizedCaption(pCarried->caption)
                                                                             : StorableCaption(pCarried->caption);
        entry.strLinkUrl = LinkRefusalReason(pCarried->linkUrl).isEmpty() ? pCarried->linkUrl : QString();
    }
    QString copyPath = workDir + CandidateName(baseName, extension, 0);
    QString writeError = prepared.strError;
    if (prepared.bEncoded) {
        // Never over another file: a clip sharing the folder may be making a
        // copy of the same name at this moment. Once there, the copy is
        // recorded as ours, so that a later clean-up knows it.
        NewFileHooks hooks;
        hooks.isTaken = [&doc](const QString& name) { return doc.HasImageFile(name); };
        hooks.made = [&workDir](const QString& name) { ClaimCopies(workDir, {name}); };
        try {
            entry.szFileName = WriteNewFile(
                workDir, [&](int counter) { return CandidateName(baseName, extension, counter); }, prepared.jpeg,
                hooks);
            copyPath = workDir + entry.szFileName;
            KeepFileDate(copyPath, prepared.fileDate);
        } catch (const CFileException& e) {
            copyPath = e.GetPath();
            writeError = e.GetReason();
        }
    }
    // A clip must never refer to a copy that does not exist.
    if (!prepared.bEncoded || !writeError.isEmpty()) {
        return ImportFailure{
            QStringLiteral("Cannot write the copy of the picture\n%1\nas\n%2:\n%3").arg(path, copyPath, writeError),
            QStringLiteral("%1: its copy %2 cannot be written — %3").arg(path, copyPath, writeError)};
    }
    // The view decodes the copy at the size it shows when it needs it.
    if (targetIndex == -1)
        doc.AddImage(entry);
    else
        doc.InsertImage(targetIndex, entry);
    return std::nullopt;
}

}  // namespace

QString MakeImageFileName(const CTamselDoc& doc, const QString& baseName, const QString& extension, QString& fileName)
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

int ImportImages(CTamselDoc& doc, const QStringList& paths, int targetIndex, IImportObserver& observer, int nWorkers,
                 PhotoMetadataUse metadata, const CarriedTextsByPath& carried)
{
    QStringList absolute;
    for (const QString& path : paths)
        absolute << QFileInfo(path).absoluteFilePath();
    const int total = int(absolute.size());
    int added = 0;
    std::vector<ImportFailure> failures;
    // One working-memory budget for all the pictures in flight, whatever the
    // number of workers: a picture that does not fit waits for the others.
    CMemoryBudget budget(CPicture::GetSizeLimits().nMaxBytes);
    const std::function<PreparedPicture(int)> work = [&absolute, &budget, metadata](int i) {
        const CMemoryBudget::Scope scope(budget);
        return Prepare(absolute.at(i), metadata);
    };
    const std::function<bool(int, PreparedPicture&&)> take = [&](int i, PreparedPicture&& prepared) {
        const auto found = carried.constFind(absolute.at(i));
        const CarriedTexts* pCarried = found == carried.constEnd() ? nullptr : &found.value();
        if (std::optional<ImportFailure> failure = AddPrepared(doc, absolute.at(i), prepared, targetIndex, pCarried))
            failures.push_back(std::move(*failure));
        else
            ++added;
        const bool bGoOn = observer.FileDone(i + 1, total);
        if (bGoOn && i + 1 < total)
            observer.WorkingOn(i + 1, total, absolute.at(i + 1));
        return bGoOn;
    };
    if (total > 0)
        observer.WorkingOn(0, total, absolute.front());
    RunInOrder<PreparedPicture>(total, nWorkers, work, take, [&observer] { observer.Waiting(); });
    if (!failures.empty())
        observer.ShowError(kAddingImage, ImportFailuresMessage(failures, total));
    return added;
}

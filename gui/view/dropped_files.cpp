/*
 * Sorts the URLs of dragged or pasted data into two lists of local files and derives the status
 * text and the cursor from them. SortDroppedFiles runs first; the other two functions work on its
 * result alone and do not ask the disk again.
 */
#include "gui/view/dropped_files.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QMimeData>
#include <QUrl>

#include "core/util/path_parts.h"

namespace {

// Goes by the last suffix, in any case, without opening the file: "trip.XML" is a clip.
bool IsClipFile(const QFileInfo& file)
{
    return file.suffix().compare(QStringLiteral("xml"), Qt::CaseInsensitive) == 0;
}

}  // namespace

DroppedFiles SortDroppedFiles(const QMimeData& data)
{
    DroppedFiles files;
    if (!data.hasUrls())
        return files;
    for (const QUrl& url : data.urls()) {
        if (!url.isLocalFile())
            continue;
        const QFileInfo file(url.toLocalFile());
        // Asks the file system, so folders and paths that do not exist drop out here.
        if (!file.isFile())
            continue;
        (IsClipFile(file) ? files.clipFiles : files.pictureFiles) << file.absoluteFilePath();
    }
    return files;
}

QString DropPrompt(const DroppedFiles& files, bool bNewClip)
{
    // Holds up to two phrases. Three pictures and two clips with bNewClip false give "Drop to add
    // 3 pictures to the clip and open 2 clips."
    QStringList actions;
    const auto nPictures = files.pictureFiles.size();
    const QString pictures = nPictures == 1 ? QCoreApplication::translate("DroppedFiles", "the picture %1")
                                                  .arg(FileNamePart(files.pictureFiles.first()))
                                            : QCoreApplication::translate("DroppedFiles", "%1 pictures").arg(nPictures);
    if (nPictures > 0)
        actions << (bNewClip ? QCoreApplication::translate("DroppedFiles", "make a new clip of %1").arg(pictures)
                             : QCoreApplication::translate("DroppedFiles", "add %1 to the clip").arg(pictures));
    if (files.clipFiles.size() == 1)
        actions << QCoreApplication::translate("DroppedFiles", "open the clip %1")
                       .arg(FileNamePart(files.clipFiles.first()));
    else if (files.clipFiles.size() > 1)
        actions << QCoreApplication::translate("DroppedFiles", "open %1 clips").arg(files.clipFiles.size());
    return actions.isEmpty() ? QString()
                             : QCoreApplication::translate("DroppedFiles", "Drop to %1.")
                                   .arg(actions.join(QCoreApplication::translate("DroppedFiles", " and ")));
}

Qt::DropAction DropActionFor(const DroppedFiles& files, Qt::DropActions possible)
{
    const Qt::DropAction wanted = files.pictureFiles.isEmpty() ? Qt::LinkAction : Qt::CopyAction;
    // The wanted action is tried first, the rest are fallbacks: a source that offers only a move
    // gets MoveAction.
    for (const Qt::DropAction action : {wanted, Qt::CopyAction, Qt::LinkAction, Qt::MoveAction}) {
        if (possible & action)
            return action;
    }
    return wanted;
}

#pragma once

#include <Qt>
#include <QString>
#include <QStringList>

class QMimeData;

// The local files a drop or the clipboard brings, sorted by what the program
// does with them: clip files are opened, all other files imported as
// pictures. Folders and addresses that are no local file are left out.
struct DroppedFiles {
    QStringList clipFiles;
    QStringList pictureFiles;

    bool IsEmpty() const { return clipFiles.isEmpty() && pictureFiles.isEmpty(); }
};

DroppedFiles SortDroppedFiles(const QMimeData& data);

// The status-bar text while the files hang over a window: what the drop does,
// the pictures added to the clip or made into a new one.
QString DropPrompt(const DroppedFiles& files, bool bNewClip);

// The drop's cursor: a copy where pictures are imported, a link where only
// clips are opened, as far as the source allows it.
Qt::DropAction DropActionFor(const DroppedFiles& files, Qt::DropActions possible);

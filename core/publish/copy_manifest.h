#pragma once

#include <QString>
#include <QStringList>

// The record of the picture copies VELLIX made in a folder: the file
// ".vellix-copies" beside the clips. Each line names a copy and the process
// that claimed it last (made it, or opened a clip that shows it). Only a file
// named here is ever removed by a clean-up, so a file VELLIX did not make is
// never touched.
inline const QString kCopyManifestName = QStringLiteral(".vellix-copies");

// Records that this process made, or relies on, these copies of folder.
// Throws CFileException with the system's reason.
void ClaimCopies(const QString& folder, const QStringList& names);

struct UnpublishedCopies {
    QStringList removed;  // full paths, removed or (dry run) to be removed
    QStringList failed;   // "path: reason" of those that could not be removed
    QString skipped;      // why nothing was looked at; empty when the folder was
};

// Removes the copies recorded in folder that nothing needs any more: no clip
// file of the folder names them, no open clip of this process holds them
// (CopiesInUse), and the process that claimed them last is this one or has
// ended (a claim from another computer counts for seven days). When a file of
// the folder that may be a clip file cannot be read, nothing is removed. A
// dry run only lists them.
UnpublishedCopies RemoveUnpublishedCopies(const QString& folder, bool bDryRun = false);

#pragma once

#include <functional>

#include <QByteArray>
#include <QString>

// What a caller of WriteNewFile learns and decides on the way.
struct NewFileHooks {
    // Names refused besides those of files already there (a picture of the
    // clip has it).
    std::function<bool(const QString& name)> isTaken;
    // The file is there, whole, under the name: the moment to record that it
    // is one of ours. A CFileException thrown here removes it again.
    std::function<void(const QString& name)> made;
};

// Writes bytes into a new file of folder under the first of the names
// candidate(0), candidate(1), ... that is free, and returns that name. The
// bytes go to a temporary file first (as WriteFilesAtomically names it), which
// is then linked under the name: the name never shows a file cut short, and
// never replaces a file, so one that appears meanwhile (another clip's copy
// made at the same moment) keeps its content and the next name is tried. On
// a failure nothing of the new file is left; throws CFileException with the
// system's reason.
QString WriteNewFile(const QString& folder, const std::function<QString(int)>& candidate, const QByteArray& bytes,
                     const NewFileHooks& hooks = {});

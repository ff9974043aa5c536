#pragma once

#include <functional>

#include <QByteArray>
#include <QString>

// What a caller of WriteNewFile learns and decides on the way.
struct NewFileHooks {
    // Names refused besides those of files already there (a picture of the
    // clip has it).
    std::function<bool(const QString& name)> isTaken;
    // The name is the caller's now and nothing is written yet: the moment to
    // record that the file is one of ours.
    std::function<void(const QString& name)> reserved;
    // Writing failed after reserved: the file is gone again.
    std::function<void(const QString& name)> abandoned;
};

// Writes bytes into a new file of folder under the first of the names
// candidate(0), candidate(1), ... that is free, and returns that name. It
// never replaces a file: the name is taken by an exclusive create, so a file
// that appears meanwhile (another clip's copy made at the same moment) keeps
// its content, and the next name is tried. On a failure nothing of the new
// file is left; throws CFileException with the system's reason.
QString WriteNewFile(const QString& folder, const std::function<QString(int)>& candidate, const QByteArray& bytes,
                     const NewFileHooks& hooks = {});

#pragma once

#include <vector>

#include <QString>

// A picture that a clip file names but an open could not load, and why.
struct PictureLoadFailure {
    enum class Kind {
        Missing,        // no file of that name in the work directory
        NotReadable,    // there, but not a regular file or not readable
        TooLarge,       // refused for its size; the detail gives the size
        NotAPicture,    // read, but no picture the kit can decode
        OutsideFolder,  // the name would reach outside the work directory
    };

    QString src;   // as the clip file names it
    QString path;  // where it was looked for
    Kind kind = Kind::NotAPicture;
    QString detail;  // the reader's own sentence; empty when the kind says it all
};

// Why the picture at the path could not be loaded, from the file as it is now
// and the picture kit's reason.
PictureLoadFailure::Kind ClassifyPictureFailure(const QString& path, const QString& reason);

// "path: kind — detail", one line of a message that lists several pictures.
QString PictureLoadFailureLine(const PictureLoadFailure& failure);

// One message for every picture left out: for a single picture the line
// "Incorrect or unknown file format of file: ", for several a count, then one
// line per picture.
QString PictureLoadFailuresMessage(const std::vector<PictureLoadFailure>& failures);

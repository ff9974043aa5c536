#pragma once

#include <optional>
#include <set>
#include <vector>

#include <QByteArray>
#include <QString>
#include <QStringList>

#include "core/clip/clip_parameters.h"
#include "core/publish/save_error.h"
#include "core/xml/slide_picture.h"

// What a save publishes in a clip's work directory, as names and bytes:
// built without a document or a user interface, written by the document.

// The player movie's name; one movie serves every clip of a work directory.
inline const QString kPlayerMovieName = QStringLiteral("xml.swf");

// One file of a package: its name in the work directory and its content.
struct PackageFile {
    QString name;
    QByteArray bytes;
};

// The files of a package, in the order they replace the old ones: the clip
// file comes last, so a save that fails on the way leaves it as it was. When
// the package cannot be built there are no files, only the error.
struct ClipPackage {
    std::vector<PackageFile> files;
    std::optional<SaveError> error;
};

// The package of the clip file clipName with these parameters and the
// pictures in playing order (src: the JPEG copy's name): the clip file (the slide XML
// in UTF-16 behind a byte-order mark), its player page "<clip file>.html",
// its web page "<clip file>.web.html" (showing the pictures' web copies,
// web_copies.h) and the player movie.
ClipPackage BuildClipPackage(const ClipParameters& parameters, const QString& clipName,
                             const std::vector<SlidePicture>& pictures);

// The names of the package's files in the order BuildClipPackage gives them.
QStringList ClipPackageNames(const QString& clipName);

// The web page as the package holds it: the pictures' web copies named
// relative to it, at the show's size and at twice that; a picture without
// web copies (in withoutWebCopies, or a show too small or large for them)
// by its JPEG copy. Empty when the program carries no web player.
QString BuildPublishedWebPage(const ClipParameters& parameters, const std::vector<SlidePicture>& pictures,
                              const QString& clipName, const std::set<QString>& withoutWebCopies = {});

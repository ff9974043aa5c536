#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

class CTamselDoc;

// What an import tells whoever started it: the program shows message boxes,
// the command-line companion prints.
class IImportObserver
{
public:
    virtual ~IImportObserver() = default;
    // The files that were not imported, with why, in one message once the
    // import has ended (the import goes on after a refused file).
    virtual void ShowError(const QString& caption, const QString& text) = 0;
    // After each file; false stops the import there: the pictures already
    // being read are still added (and reported here), no further one is begun.
    virtual bool FileDone(int done, int total) = 0;
    // The file the import waits for next, index counted from 0.
    virtual void WorkingOn(int /*index*/, int /*total*/, const QString& /*path*/) {}
    // Called every few milliseconds while the import waits for its workers.
    virtual void Waiting() {}
};

// A picture's caption and link as its clip kept them, carried with its copy
// into another clip by a paste or a drop. They take the place of the file's
// own description; a caption the clip cannot keep as it is is made keepable,
// a link it cannot keep is left out.
struct CarriedTexts {
    QString caption;
    QString linkUrl;
    bool operator==(const CarriedTexts&) const = default;
};
// By the absolute path of the file that carries them.
using CarriedTextsByPath = QHash<QString, CarriedTexts>;

// Whether an import takes the caption and the date taken from the files' own
// metadata (photo_metadata.h).
enum class PhotoMetadataUse { Read, Skip };

// Brings picture files into the clip: each is decoded by its content, copied as
// a quality-90 JPEG into the work directory under a name no picture of the clip
// and no file there has, and appended (targetIndex -1) or inserted before the
// picture at targetIndex. The copy keeps the original's file date and, read
// from its metadata, its date taken; the picture's caption is its description.
// Each copy carries its thumbnail in its EXIF (exif_thumbnail.h).
// The pictures are read and encoded on nWorkers threads (0: one per core) and
// added in the order of paths, with the same names and messages as one worker
// gives. A file that carries texts gets them (CarriedTexts). Returns how many
// pictures were added.
int ImportImages(CTamselDoc& doc, const QStringList& paths, int targetIndex, IImportObserver& observer,
                 int nWorkers = 0, PhotoMetadataUse metadata = PhotoMetadataUse::Read,
                 const CarriedTextsByPath& carried = {});

// Chooses the copy's file name for the base name and extension: "base.ext",
// else "base_0001.ext", "base_0002.ext", ... Stores it in fileName and returns
// the copy's full path in the work directory. Characters a clip file cannot
// store (see xml/xml_characters.h) become '_'; a base name too long for the
// file system is shortened at a character boundary.
QString MakeImageFileName(const CTamselDoc& doc, const QString& baseName, const QString& extension, QString& fileName);

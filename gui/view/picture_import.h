#pragma once

#include <functional>

#include <QString>
#include <QStringList>

#include "core/import/image_import.h"

class CTamselDoc;
class ITamselViewUi;
class QWidget;

// Imports the picture files into the clip, appended (nIndex -1) or before the
// picture at nIndex, as one step of its history named with the verb ("Add",
// "Paste", ...): with the wait cursor, a progress dialog with Cancel when it
// takes a while, and once done one message, owned by owner, for the files it
// could not bring in. Files that carry a caption and a link from another
// clip (texts) keep them. Returns how many pictures were added.
int ImportPictureFiles(CTamselDoc& doc, const QStringList& paths, int nIndex, const QString& verb, QWidget& owner,
                       ITamselViewUi& ui, const CarriedTextsByPath& texts = {});

// Whether a paste can import anything: picture files copied in a file
// manager, or picture data.
bool ClipboardHasPicture();

// Edit › Paste in a view of a clip: hands import the picture files on the
// clipboard (those copied in a file manager or in a clip, else the picture
// data stored as a file for the while), with the captions and links they
// carry; or tells the user, in a message owned by owner, why there is nothing
// to paste.
using PastedFilesImport = std::function<void(const QStringList& paths, const CarriedTextsByPath& texts)>;
void PasteClipboardPictures(QWidget& owner, ITamselViewUi& ui, const PastedFilesImport& import);

#pragma once

#include <QString>
#include <QStringList>

class CTamselDoc;
class ITamselViewUi;
class QTemporaryDir;
class QWidget;

// Imports the picture files into the clip, appended (nIndex -1) or before the
// picture at nIndex, as one step of its history named with the verb ("Add",
// "Paste", ...): with the wait cursor, a progress dialog with Cancel when it
// takes a while, and once done one message, owned by owner, for the files it
// could not bring in. Returns how many pictures were added.
int ImportPictureFiles(CTamselDoc& doc, const QStringList& paths, int nIndex, const QString& verb, QWidget& owner,
                       ITamselViewUi& ui);

// Whether a paste can import anything: picture files copied in a file
// manager, or picture data.
bool ClipboardHasPicture();

// The picture files a paste imports: those copied in a file manager, else the
// picture data stored as a file in folder. Empty, with why in error, when
// there is none or it cannot be stored.
QStringList ClipboardPictureFiles(const QTemporaryDir& folder, QString& error);

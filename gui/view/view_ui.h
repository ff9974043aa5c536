#pragma once

#include <QPoint>
#include <QString>
#include <QStringList>

class QAction;
class QMenu;
class QPrinter;
class QWidget;
struct PictureProperties;

// The dialogs and the popup menu of the clip view. The program's are Qt's
// (QtViewUi); the tests answer them without a modal loop.
class ITamselViewUi
{
public:
    virtual ~ITamselViewUi() = default;

    // The picture files to import, as full paths in the order the dialog gives
    // them; empty when the user cancels.
    virtual QStringList GetOpenImageFiles(QWidget* pOwner) = 0;
    // A message box with the error icon and an OK button, owned by pOwner.
    virtual void ShowError(QWidget* pOwner, const QString& caption, const QString& text) = 0;
    // The print dialog on the printer; false when the user cancels.
    virtual bool RunPrintDialog(QPrinter& printer, QWidget* pOwner) = 0;
    // Shows the popup with its right edge at the screen point until the user
    // chooses an item or leaves it; the chosen action or null.
    virtual QAction* TrackPopupMenu(QMenu& menu, QPoint screenPoint) = 0;
    // The Picture Properties dialog on the values; false when the user
    // cancels, else the values are what OK took.
    virtual bool RunPicturePropertiesDialog(QWidget* pOwner, PictureProperties& values) = 0;
};

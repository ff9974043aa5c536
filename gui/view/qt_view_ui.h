#pragma once

#include "gui/view/view_ui.h"

// The clip view's dialogs as the program shows them: Qt's file dialog with the
// import filter, message boxes, the print dialog and the popup menu.
class CQtViewUi : public ITamselViewUi
{
public:
    QStringList GetOpenImageFiles(QWidget* pOwner) override;
    void ShowError(QWidget* pOwner, const QString& caption, const QString& text) override;
    bool RunPrintDialog(QPrinter& printer, QWidget* pOwner) override;
    QAction* TrackPopupMenu(QMenu& menu, QPoint screenPoint) override;
    bool RunPicturePropertiesDialog(QWidget* pOwner, PictureProperties& values) override;
};

// The one the program's views share; it keeps no state.
ITamselViewUi& QtViewUi();

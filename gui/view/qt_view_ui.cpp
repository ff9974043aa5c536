#include "gui/view/qt_view_ui.h"

#include <QFileDialog>
#include <QGuiApplication>
#include <QMenu>
#include <QMessageBox>
#include <QPrintDialog>

#include "gui/framework/error_box.h"
#include "gui/view/image_file_filter.h"
#include "gui/view/picture_properties_dlg.h"

QStringList CQtViewUi::GetOpenImageFiles(QWidget* pOwner)
{
    QFileDialog dialog(pOwner ? pOwner->window() : nullptr);
    dialog.setFileMode(QFileDialog::ExistingFiles);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    const QStringList& nameFilters = ImageNameFilters();
    dialog.setNameFilters(nameFilters);
    // The list shows each display text as it is, without Qt's pattern part.
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    dialog.selectNameFilter(nameFilters.value(0));
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return dialog.selectedFiles();
}

void CQtViewUi::ShowError(QWidget* pOwner, const QString& caption, const QString& text)
{
    // The box is answered with the normal pointer, even inside a wait.
    QGuiApplication::setOverrideCursor(Qt::ArrowCursor);
    CreateErrorBox(caption, text, pOwner)->exec();
    QGuiApplication::restoreOverrideCursor();
}

bool CQtViewUi::RunPrintDialog(QPrinter& printer, QWidget* pOwner)
{
    QPrintDialog dialog(&printer, pOwner ? pOwner->window() : nullptr);
    return dialog.exec() == QDialog::Accepted;
}

QAction* CQtViewUi::TrackPopupMenu(QMenu& menu, QPoint screenPoint)
{
    // At the pointer, as every menu of the desktop opens; Qt moves it where
    // the screen's edge or a right-to-left language asks.
    return menu.exec(screenPoint);
}

bool CQtViewUi::RunPicturePropertiesDialog(QWidget* pOwner, PictureProperties& values)
{
    CPicturePropertiesDlg dialog(pOwner ? pOwner->window() : nullptr);
    dialog.SetValues(values);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    dialog.GetValues(values);
    return true;
}

ITamselViewUi& QtViewUi()
{
    static CQtViewUi ui;
    return ui;
}

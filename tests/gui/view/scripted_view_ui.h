#pragma once

#include <functional>
#include <optional>
#include <vector>

#include <QAction>
#include <QGuiApplication>
#include <QMenu>
#include <QPrinter>

#include "gui/view/picture_properties_dlg.h"
#include "gui/view/view_ui.h"

// The clip view's dialogs answered by the test, with what they were shown.
class ScriptedViewUi : public ITamselViewUi
{
public:
    struct MenuItem {
        int nID;  // 0 for a separator
        QString strText;
        bool bEnabled;
    };
    struct Error {
        QString strCaption;
        QString strText;
        bool bWaitCursor;  // shown while the wait (or busy) cursor was up
    };

    QStringList GetOpenImageFiles(QWidget*) override
    {
        ++nFileDialogs;
        return filesToOpen;
    }
    void ShowError(QWidget*, const QString& caption, const QString& text) override
    {
        const QCursor* pCursor = QGuiApplication::overrideCursor();
        // A long import turns the wait cursor into the busy one when its
        // progress dialog shows.
        errors.push_back(
            {caption, text, pCursor && (pCursor->shape() == Qt::WaitCursor || pCursor->shape() == Qt::BusyCursor)});
    }
    bool RunPrintDialog(QPrinter& printer, QWidget*) override
    {
        ++nPrintDialogs;
        return printDialog ? printDialog(printer) : false;
    }
    QAction* TrackPopupMenu(QMenu& menu, QPoint screenPoint) override
    {
        menuTitle = menu.title();
        menuPoint = screenPoint;
        menuItems.clear();
        QAction* pChosen = nullptr;
        for (QAction* pAction : menu.actions()) {
            const int nID = pAction->isSeparator() ? 0 : pAction->data().toInt();
            menuItems.push_back({nID, pAction->text(), pAction->isEnabled()});
            if (nID != 0 && nID == nChooseFromMenu)
                pChosen = pAction;
        }
        return pChosen;
    }

    bool RunPicturePropertiesDialog(QWidget*, PictureProperties& values) override
    {
        shownProperties.push_back(values);
        if (!pictureProperties)
            return false;
        values.caption = pictureProperties->caption;
        values.linkUrl = pictureProperties->linkUrl;
        return true;
    }

    // What the test lets the dialogs answer.
    QStringList filesToOpen;
    std::optional<PictureProperties> pictureProperties;  // none: Cancel
    std::function<bool(QPrinter&)> printDialog;
    int nChooseFromMenu = 0;

    // What the view showed.
    int nFileDialogs = 0;
    int nPrintDialogs = 0;
    std::vector<Error> errors;
    QString menuTitle;
    QPoint menuPoint;
    std::vector<MenuItem> menuItems;
    std::vector<PictureProperties> shownProperties;
};

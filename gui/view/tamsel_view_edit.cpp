// The clip view's editing: the Edit menu's commands, the keys of the film and
// the pictures and clips dropped on it.

#include <QClipboard>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMimeData>
#include <QTimer>

#include "core/clip/tamsel_doc.h"
#include "core/res/resource_ids.h"
#include "gui/framework/cmd_target.h"
#include "gui/framework/mdi_frame_wnd.h"
#include "gui/framework/win_app.h"
#include "gui/view/dropped_files.h"
#include "gui/view/picture_import.h"
#include "gui/view/picture_transfer.h"
#include "gui/view/tamsel_view.h"
#include "gui/view/view_ui.h"

namespace {

// The keys of the film: each runs a toolbar command.
int KeyCommand(int key)
{
    switch (key) {
        case Qt::Key_Left:
        case Qt::Key_PageUp:
            return ID_PREV_IMAGE;
        case Qt::Key_Right:
        case Qt::Key_PageDown:
            return ID_NEXT_IMAGE;
        case Qt::Key_Home:
            return ID_FIRST_IMAGE;
        case Qt::Key_End:
            return ID_LAST_IMAGE;
        case Qt::Key_Delete:
            return ID_REMOVE_IMAGE;
        case Qt::Key_Insert:
            return ID_INSERT_IMAGE;
        default:
            return 0;
    }
}

}  // namespace

void CTamselView::MapEditCommands()
{
    const auto hasImages = [this](CCmdUI& cmdUI) { OnUpdateHasImages(cmdUI); };
    MapCommand(
        ID_EDIT_UNDO, [this] { OnEditUndo(); }, [this](CCmdUI& cmdUI) { OnUpdateUndo(cmdUI); });
    MapCommand(
        ID_EDIT_REDO, [this] { OnEditRedo(); }, [this](CCmdUI& cmdUI) { OnUpdateRedo(cmdUI); });
    MapCommand(
        ID_EDIT_COPY, [this] { OnEditCopy(); }, hasImages);
    MapCommand(
        ID_EDIT_CUT, [this] { OnEditCut(); }, hasImages);
    MapCommand(
        ID_EDIT_PASTE, [this] { OnEditPaste(); }, [this](CCmdUI& cmdUI) { OnUpdatePaste(cmdUI); });
    MapCommand(
        ID_MOVE_IMAGE_LEFT, [this] { OnMoveImage(-1); }, [this](CCmdUI& cmdUI) { OnUpdateNotFirst(cmdUI); });
    MapCommand(
        ID_MOVE_IMAGE_RIGHT, [this] { OnMoveImage(+1); }, [this](CCmdUI& cmdUI) { OnUpdateNotLast(cmdUI); });

    // Asking the clipboard's owner at every update of the menus would cost a
    // round trip to the display server each time.
    m_bClipboardHasPicture = ClipboardHasPicture();
    connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this,
            [this] { m_bClipboardHasPicture = ClipboardHasPicture(); });
}

void CTamselView::OnEditUndo()
{
    GetDocument().GetHistory().undo();
    Repaint();
}

void CTamselView::OnEditRedo()
{
    GetDocument().GetHistory().redo();
    Repaint();
}

void CTamselView::OnUpdateUndo(CCmdUI& cmdUI) const
{
    const QUndoStack& history = GetDocument().GetHistory();
    cmdUI.Enable(history.canUndo());
    if (history.canUndo())
        cmdUI.SetText(QStringLiteral("&Undo %1\tCtrl+Z").arg(history.undoText()));
}

void CTamselView::OnUpdateRedo(CCmdUI& cmdUI) const
{
    const QUndoStack& history = GetDocument().GetHistory();
    cmdUI.Enable(history.canRedo());
    if (history.canRedo())
        cmdUI.SetText(QStringLiteral("&Redo %1\tCtrl+Y").arg(history.redoText()));
}

void CTamselView::OnEditCopy()
{
    // The picture itself, not the reduced one the view shows; its copy too,
    // for file managers and for pasting at full quality with its caption.
    const CTamselDoc& document = GetDocument();
    QGuiApplication::clipboard()->setMimeData(NewPicturesMimeData(document, {document.GetCurrentImage()}, true));
}

void CTamselView::OnEditCut()
{
    OnEditCopy();
    CTamselDoc& document = GetDocument();
    document.BeginEditGroup();
    document.RemoveImage(document.GetCurrentImage());
    document.EndEditGroup(QStringLiteral("Cut Picture"));
    Repaint();
}

void CTamselView::OnUpdatePaste(CCmdUI& cmdUI) const
{
    cmdUI.Enable(m_bClipboardHasPicture);
}

void CTamselView::OnEditPaste()
{
    // Before the current picture, as Insert image; into an empty clip at the end.
    PasteClipboardPictures(*this, m_ui, [this](const QStringList& paths, const CarriedTextsByPath& texts) {
        ImportFiles(paths, GetDocument().GetCurrentImage(), QStringLiteral("Paste"), texts);
    });
}

void CTamselView::AddPictureFiles(const QStringList& paths, const CarriedTextsByPath& texts)
{
    ImportFiles(paths, -1, QStringLiteral("Add"), texts);
}

void CTamselView::OnMoveImage(int nOffset)
{
    CTamselDoc& document = GetDocument();
    const int c = document.GetCurrentImage();
    document.MoveImage(c, c + nOffset);
    Repaint();
}

// Keys

void CTamselView::keyPressEvent(QKeyEvent* event)
{
    const int nID = KeyCommand(event->key());
    if (nID == 0 || (event->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
        CView::keyPressEvent(event);
        return;
    }
    RunCommand(nID);
    event->accept();
}

// Drop

void CTamselView::AcceptDrag(QDropEvent* event)
{
    const DroppedFiles files = SortDroppedFiles(*event->mimeData());
    const bool bOpens = !files.clipFiles.isEmpty() && GetMainFrame();
    if (files.pictureFiles.isEmpty() && !bOpens) {
        event->ignore();
        return;
    }
    // Pictures are copied into the clip; a clip file is opened where it is.
    event->setDropAction(DropActionFor(files, event->possibleActions()));
    event->accept();
    if (CMDIFrameWnd* pFrame = GetMainFrame())
        pFrame->SetMessageText(DropPrompt(files, false));
}

void CTamselView::dragEnterEvent(QDragEnterEvent* event)
{
    AcceptDrag(event);
}

void CTamselView::dragMoveEvent(QDragMoveEvent* event)
{
    AcceptDrag(event);
}

void CTamselView::dragLeaveEvent(QDragLeaveEvent* event)
{
    GetDocument().UpdateStatusText();
    CView::dragLeaveEvent(event);
}

void CTamselView::dropEvent(QDropEvent* event)
{
    AcceptDrag(event);
    if (!event->isAccepted())
        return;
    const DroppedFiles files = SortDroppedFiles(*event->mimeData());
    const CarriedTextsByPath texts = CarriedTextsOf(*event->mimeData());
    GetDocument().UpdateStatusText();
    // After the drop has ended: the source waits for its end, and the
    // import's messages and the opening may take a while.
    QTimer::singleShot(0, this, [this, files, texts] {
        if (!files.pictureFiles.isEmpty())
            AddPictureFiles(files.pictureFiles, texts);
        if (CMDIFrameWnd* pFrame = GetMainFrame()) {
            for (const QString& path : files.clipFiles)
                pFrame->GetApp().OpenDocumentFile(path);
        }
    });
}

#pragma once

#include <memory>

#include <QColor>
#include <QCursor>
#include <QImage>
#include <QPoint>
#include <QSize>

#include "core/import/image_import.h"
#include "gui/framework/view.h"
#include "gui/view/scaled_picture_cache.h"

class CCmdUI;
class CDocument;
class CMDIFrameWnd;
class CTamselDoc;
class ITamselViewUi;
class QPrinter;

// The clip view: the clip as a piece of film, with the current picture in the
// middle frame and its number on a badge, strips of its neighbours at the
// sides and perforated bands along the edges. It takes the picture commands,
// the Edit menu's, Save and Print, steps by dragging, by the wheel and by the
// keys, imports dropped pictures and offers a context menu. It reads and
// changes the clip only through the document.
class CTamselView : public CView
{
    Q_OBJECT

public:
    CTamselView(CTamselDoc& document, ITamselViewUi& ui, QWidget* parent = nullptr);
    ~CTamselView() override;

    CTamselDoc& GetDocument() const;

    void OnActivateView(bool bActivate, CView* pActivateView, CView* pDeactiveView) override;

    // Imports the picture files as Add image does, e.g. those dropped on the
    // view or on the main window, with the captions and links they carry
    // from another clip.
    void AddPictureFiles(const QStringList& paths, const CarriedTextsByPath& texts = {});

    // Where the last drag step of any view happened; (0, 0) before the first.
    static QPoint GetDragReference() { return s_ptDragRef; }

protected:
    void OnDraw(QPainter& painter) override;

    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void MapCommands();
    void MapEditCommands();
    void MapPictureCommands();

    // Command handlers
    void OnPlayClip();
    void OnNextImage();
    void OnFirstImage();
    void OnPrevImage();
    void OnLastImage();
    void OnAddImage();
    void OnRemoveImage();
    void OnInsertImage();
    void OnSaveClip();
    void OnFilePrint();
    void OnEditUndo();
    void OnEditRedo();
    void OnEditCopy();
    void OnEditCut();
    void OnEditPaste();
    void OnMoveImage(int nOffset);
    void OnPictureProperties();
    void OnSortPictures(int nKey);

    // Update rules and the context menu's greying
    bool HasImages() const;
    bool IsNotLast() const;
    bool IsNotFirst() const;
    void OnUpdateHasImages(CCmdUI& cmdUI) const;
    void OnUpdateNotLast(CCmdUI& cmdUI) const;
    void OnUpdateNotFirst(CCmdUI& cmdUI) const;
    void OnUpdateUndo(CCmdUI& cmdUI) const;
    void OnUpdateRedo(CCmdUI& cmdUI) const;
    void OnUpdatePaste(CCmdUI& cmdUI) const;
    bool IsEnabled(int nID) const;
    // Runs the command as its button would: not while its update rule greys it.
    void RunCommand(int nID);

    // Import through the file dialog; -1 appends, else inserts at the index.
    void ChooseAndImportImages(int nIndex);
    // Imports the files as Add image (-1) and Insert image (an index) do, as
    // one step of the clip's history named with the verb ("Add", "Paste").
    void ImportFiles(const QStringList& paths, int nIndex, const QString& verb, const CarriedTextsByPath& texts = {});
    // The main window holding the view; null outside one.
    CMDIFrameWnd* GetMainFrame() const;
    // Takes a drag that brings something to do, with the cursor and the
    // status-bar text saying what.
    void AcceptDrag(QDropEvent* event);
    void OnContextMenu(QPoint point);
    bool OnPreparePrinting(QPrinter& printer);
    QPrinter& GetPrinter();
    void Repaint() { update(); }

    // Drawing
    // The film art drawn for the screen's device pixel ratio.
    void LoadArt(qreal devicePixelRatio);
    int SeparatorBarWidth() const { return qRound(m_bmpSepBar.deviceIndependentSize().width()); }
    void DrawFilmStrip(QPainter& painter, CScaledPictureCache& cache);
    void DrawImageNumber(QPainter& painter, int nNumber, const QRect& badge);
    // The current picture's caption on the film under its frame, white on
    // black: on one line, cut short with an ellipsis where the box ends.
    void DrawCaption(QPainter& painter, const QString& caption, const QRect& box);

    QImage m_bmpTopBand;
    QImage m_bmpBottomBand;
    QImage m_bmpSepTop;
    QImage m_bmpSepBottom;
    QImage m_bmpSepBar;
    QSize m_sizeBand;
    QSize m_sizeSep;
    QColor m_crBackground;
    QImage m_hBadgeIcon;
    QCursor m_hDragCursor;
    qreal m_artRatio = 1;
    bool m_bDragging = false;
    bool m_bPrinting = false;
    bool m_bClipboardHasPicture = false;

    ITamselViewUi& m_ui;
    CScaledPictureCache m_pictureCache;
    QImage m_backBuffer;
    // Printing outside a main frame, which otherwise lends its printer.
    std::unique_ptr<QPrinter> m_pOwnPrinter;

    static QPoint s_ptDragRef;
};

// The view the clip template makes for a clip document, with Qt's dialogs.
CView* CreateTamselView(CDocument& document);

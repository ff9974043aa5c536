#pragma once

#include <QList>

#include "core/import/image_import.h"
#include "core/thumbnails/thumbnail_cache.h"
#include "gui/framework/view.h"

class CCmdUI;
class CLightTableGrid;
class CLightTableModel;
class CTamselDoc;
class ITamselViewUi;
class QSlider;

// The light table: every picture of the clip as a thumbnail in a grid, in
// playing order, in a window of its own beside the film. Its current picture
// is the clip's, so both views always show the same one. It takes the
// picture commands for its selection: Remove, Cut, Copy, Move Left/Right;
// Paste and Insert put pictures before the current one; pictures dragged to
// a new place move there, files dropped between pictures are imported there.
// Every change is one step of the clip's history. A slider and Ctrl with the
// wheel zoom the thumbnails from 64 to 256 pixels.
class CLightTableView : public CView
{
    Q_OBJECT

public:
    // Thumbnails are kept in cache (the user's thumbnail cache by default).
    CLightTableView(CTamselDoc& document, ITamselViewUi& ui, CThumbnailCache cache = CThumbnailCache(),
                    QWidget* parent = nullptr);
    ~CLightTableView() override;

    CTamselDoc& GetDocument() const;
    CLightTableGrid& GetGrid() const { return *m_pGrid; }
    CLightTableModel& GetModel() const { return *m_pModel; }
    QSlider& GetZoomSlider() const { return *m_pZoomSlider; }

    void OnActivateView(bool bActivate, CView* pActivateView, CView* pDeactiveView) override;

    void SetZoom(int nZoom);
    int GetZoom() const;
    // Imports the files before the picture at insertBefore (the picture count:
    // at the end) as one step named with the verb, with the captions and
    // links they carry from another clip.
    void ImportFiles(const QStringList& paths, int insertBefore, const QString& verb,
                     const CarriedTextsByPath& texts = {});
    // The pictures the selection commands act on: the selected rows, or the
    // current picture when nothing is selected.
    QList<int> GetTargetRows() const;

protected:
    // Follows the clip's current picture.
    void OnUpdate(const QObject* pSender) override;
    // The grid covers the view.
    void OnDraw(QPainter&) override {}

private:
    void MapCommands();
    void RunCommand(int nID);
    void SyncCurrentFromDocument();
    void OnGridCurrentChanged();

    void OnRemoveImages();
    void OnEditCopy();
    void OnEditCut();
    void OnEditPaste();
    void OnMoveImages(int nOffset);
    void ChooseAndImport(int insertBefore, const QString& verb);
    void OpenClipFiles(const QStringList& paths);

    bool HasImages() const;
    void OnUpdateHasTargets(CCmdUI& cmdUI) const;
    void OnUpdateMove(CCmdUI& cmdUI, int nOffset) const;

    ITamselViewUi& m_ui;
    CLightTableModel* m_pModel;
    CLightTableGrid* m_pGrid;
    QSlider* m_pZoomSlider;
    bool m_bSyncingCurrent = false;
    bool m_bClipboardHasPicture = false;
};

// The light table the program opens for a clip document, with Qt's dialogs.
CView* CreateLightTableView(CDocument& document);

// The clip view's commands for a picture's caption and link (Picture
// Properties) and for the order of the pictures (Sort Pictures).

#include <QCoreApplication>
#include <QMouseEvent>

#include "core/clip/tamsel_doc.h"
#include "core/res/resource_ids.h"
#include "gui/framework/cmd_target.h"
#include "gui/view/film_strip_geometry.h"
#include "gui/view/picture_properties_dlg.h"
#include "gui/view/tamsel_view.h"
#include "gui/view/view_ui.h"

void CTamselView::MapPictureCommands()
{
    MapCommand(
        ID_PICTURE_PROPERTIES, [this] { OnPictureProperties(); }, [this](CCmdUI& cmdUI) { OnUpdateHasImages(cmdUI); });
    // Two pictures at least have an order to change.
    const auto hasTwo = [this](CCmdUI& cmdUI) { cmdUI.Enable(GetDocument().GetImageCount() > 1); };
    const std::pair<int, CTamselDoc::PictureSortKey> sorts[] = {
        {ID_SORT_BY_DATE_TAKEN, CTamselDoc::PictureSortKey::DateTaken},
        {ID_SORT_BY_NAME, CTamselDoc::PictureSortKey::Name},
        {ID_SORT_BY_FILE_DATE, CTamselDoc::PictureSortKey::FileDate},
    };
    for (const auto& [nID, key] : sorts)
        MapCommand(
            nID, [this, key = key] { OnSortPictures(int(key)); }, hasTwo);
}

void CTamselView::OnPictureProperties()
{
    CTamselDoc& document = GetDocument();
    const int c = document.GetCurrentImage();
    if (c < 0 || c >= document.GetImageCount())
        return;
    PictureProperties values{c + 1, document.GetImageFileName(c), document.GetImageCaption(c),
                             document.GetImageLinkUrl(c)};
    if (!m_ui.RunPicturePropertiesDialog(this, values))
        return;
    // The dialog checks by the same rules, so only one that let something
    // through is refused here.
    if (const std::optional<SettingsRefusal> refusal =
            document.SetImageCaptionAndLink(c, values.caption, values.linkUrl))
        m_ui.ShowError(this, QCoreApplication::translate("TamselView", "Picture Properties"), refusal->reason);
    Repaint();
}

void CTamselView::OnSortPictures(int nKey)
{
    GetDocument().SortImages(static_cast<CTamselDoc::PictureSortKey>(nKey));
    Repaint();
}

void CTamselView::mouseDoubleClickEvent(QMouseEvent* event)
{
    const FilmStripLayout layout = LayoutFilmStrip(size(), {m_sizeBand, m_sizeSep, SeparatorBarWidth()});
    if (event->button() == Qt::LeftButton && layout.frame.contains(event->position().toPoint())) {
        RunCommand(ID_PICTURE_PROPERTIES);
        event->accept();
        return;
    }
    CView::mouseDoubleClickEvent(event);
}

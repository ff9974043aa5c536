// The clip document's pictures beyond their order and files: captions, links
// and sorting.

#include <QCoreApplication>
#include <QFileInfo>

#include "core/clip/clip_settings_rules.h"
#include "core/clip/picture_order.h"
#include "core/clip/picture_text_rules.h"
#include "core/clip/tamsel_doc.h"
#include "core/imaging/photo_metadata.h"

QString CTamselDoc::GetImageCaption(int index) const
{
    return IsValidIndex(index) ? m_images[static_cast<size_t>(index)].strCaption : QString();
}

QString CTamselDoc::GetImageLinkUrl(int index) const
{
    return IsValidIndex(index) ? m_images[static_cast<size_t>(index)].strLinkUrl : QString();
}

// Builds a fresh list in clip order. The texts are copied as they stand, so later edits to the
// clip do not reach a list already handed out.
std::vector<SlidePicture> CTamselDoc::GetSlidePictures() const
{
    std::vector<SlidePicture> pictures;
    pictures.reserve(m_images.size());
    for (const ClipImage& image : m_images)
        pictures.push_back({image.szFileName, image.strCaption, image.strLinkUrl});
    return pictures;
}

// Checks both texts before it touches the picture, so a refused link also leaves the caption as it
// was. An empty result means success, including the case where nothing differed and no history
// step was made.
std::optional<SettingsRefusal> CTamselDoc::SetImageCaptionAndLink(int index, const QString& caption,
                                                                  const QString& linkUrl)
{
    // The message counts from one: index 4 is reported as picture 5.
    if (!IsValidIndex(index))
        return SettingsRefusal{QCoreApplication::translate("TamselDoc", "The clip has no picture %1.").arg(index + 1)};
    // The normalized form is what gets compared, checked and stored; the link is taken exactly as
    // given.
    const QString newCaption = NormalizedCaption(caption);
    const QString oldCaption = GetImageCaption(index);
    const QString oldLink = GetImageLinkUrl(index);
    const bool bCaptionChanges = newCaption != oldCaption;
    const bool bLinkChanges = linkUrl != oldLink;
    // Only what changes is checked: a clip file may carry a text entered
    // under other rules, and it stays until it is changed.
    if (bCaptionChanges) {
        if (const QString reason = CaptionRefusalReason(newCaption); !reason.isEmpty())
            return SettingsRefusal{
                QCoreApplication::translate("TamselDoc", "The caption cannot be saved in the clip file. ") + reason};
    }
    if (bLinkChanges) {
        if (const QString reason = LinkRefusalReason(linkUrl); !reason.isEmpty())
            return SettingsRefusal{
                QCoreApplication::translate("TamselDoc", "The link cannot be saved in the clip file. ") + reason};
    }
    if (!bCaptionChanges && !bLinkChanges)
        return std::nullopt;
    // The change is made here and not left to RecordStep, which merely sets the modified flag
    // while the history is suspended.
    PutImageTexts(index, newCaption, linkUrl);
    const QString text = bCaptionChanges && bLinkChanges
                             ? QCoreApplication::translate("History", "Change Picture Properties")
                         : bCaptionChanges ? QCoreApplication::translate("History", "Change Caption")
                                           : QCoreApplication::translate("History", "Change Link");
    // Both steps hold the index, not the picture. Undo and redo run in order, so the list is
    // arranged as it is now whenever either runs. Old and new texts are captured by value and
    // outlive this call.
    RecordStep(
        text, [this, index, newCaption, linkUrl] { PutImageTexts(index, newCaption, linkUrl); },
        [this, index, oldCaption, oldLink] { PutImageTexts(index, oldCaption, oldLink); });
    return std::nullopt;
}

// Does not check the index; SetImageCaptionAndLink has done so before it calls this or records it.
void CTamselDoc::PutImageTexts(int index, const QString& caption, const QString& linkUrl)
{
    ClipImage& image = m_images[static_cast<size_t>(index)];
    image.strCaption = caption;
    image.strLinkUrl = linkUrl;
    UpdateAllViews();
}

// Works out the new order as a list of old indexes, then applies it and records it with its
// inverse. Gives false, with no history step, when the pictures already lie in that order.
bool CTamselDoc::SortImages(PictureSortKey key)
{
    std::vector<int> order;
    QString text;
    switch (key) {
        case PictureSortKey::DateTaken: {
            std::vector<QDateTime> dates;
            for (const ClipImage& image : m_images)
                dates.push_back(ReadDateTaken(CopyPathOf(image.szFileName)));
            order = OrderByDate(dates);
            text = QCoreApplication::translate("History", "Sort Pictures by Date Taken");
            break;
        }
        case PictureSortKey::Name:
            order = OrderByName(GetImageFileNames());
            text = QCoreApplication::translate("History", "Sort Pictures by Name");
            break;
        case PictureSortKey::FileDate: {
            std::vector<QDateTime> dates;
            for (const ClipImage& image : m_images) {
                const QFileInfo copy(CopyPathOf(image.szFileName));
                // A missing copy still adds an entry, an invalid date, because dates must line up
                // with the pictures index by index.
                dates.push_back(copy.exists() ? copy.lastModified() : QDateTime());
            }
            order = OrderByDate(dates);
            text = QCoreApplication::translate("History", "Sort Pictures by File Date");
            break;
        }
    }
    // The order holds each old index once, so ascending means every picture stays where it is. An
    // empty clip ends here too.
    if (std::is_sorted(order.begin(), order.end()))
        return false;
    // order[i] is the old index of the picture that goes to place i; inverse[k] is the new place
    // of old picture k. For order 2, 0, 1 the inverse is 1, 2, 0, and arranging by it restores the
    // old list.
    std::vector<int> inverse(order.size());
    for (size_t i = 0; i < order.size(); ++i)
        inverse[size_t(order[i])] = int(i);
    const int nBefore = m_nCurrentImage;
    // The same picture stays current: with order 2, 0, 1 a current index of 2 becomes 0. An index
    // that names no picture is kept.
    const int nAfter = IsValidIndex(nBefore) ? inverse[size_t(nBefore)] : nBefore;
    ArrangeImages(order, nAfter);
    RecordStep(
        text, [this, order, nAfter] { ArrangeImages(order, nAfter); },
        [this, inverse, nBefore] { ArrangeImages(inverse, nBefore); });
    return true;
}

void CTamselDoc::ArrangeImages(const std::vector<int>& order, int current)
{
    std::vector<ClipImage> arranged;
    arranged.reserve(m_images.size());
    // Entries are moved out of the old list, so the order must name every index exactly once: a
    // repeated one would yield an emptied entry, an omitted one would drop its picture.
    for (const int index : order)
        arranged.push_back(std::move(m_images[size_t(index)]));
    m_images = std::move(arranged);
    m_nCurrentImage = current;
    UpdateNearImages();
    UpdateStatusText();
    UpdateAllViews();
}

/*
 * Shows the clip's pictures to Qt's views as a flat list and keeps a copy of their names, against
 * which a change of the document is compared. The document's change signal runs SyncWithDocument,
 * which looks for the narrowest notice that fits: rows inserted or removed, one row moved, a new
 * order, and a reset when none does. Thumbnails are asked of the loader by data() or
 * PrepareThumbnails; its ready signal stores the image or the error text and announces the rows
 * that show it. Drags carry row numbers marked with the document they belong to, so that a drop
 * can recognise its own clip.
 */
#include "gui/view/light_table_model.h"

#include <QCoreApplication>
#include <QMimeData>

#include "core/clip/picture_block_move.h"
#include "core/clip/tamsel_doc.h"
#include "gui/view/picture_transfer.h"

const QString CLightTableModel::kPictureRowsMimeType = QStringLiteral("application/x-vellix-picture-rows");

namespace {

// The size is part of the key, so that both sizes of one picture can be held side by side and one
// can stand in for the other.
QString ThumbnailKey(ThumbnailSize size, const QString& path)
{
    return QString::number(ThumbnailPixels(size)) + u':' + path;
}

ThumbnailSize OtherSize(ThumbnailSize size)
{
    return size == ThumbnailSize::Large ? ThumbnailSize::Normal : ThumbnailSize::Large;
}

}  // namespace

// The names are taken before the signals are connected, so the first change already has a full
// list to be compared with. The cache counts in KiB: the budget of 12 << 20 bytes becomes a
// maximum cost of 12288.
CLightTableModel::CLightTableModel(CTamselDoc& document, CThumbnailCache cache, QObject* parent)
    : QAbstractListModel(parent),
      m_doc(document),
      m_names(document.GetImageFileNames()),
      m_strWorkDir(document.GetWorkDir()),
      m_loader(std::move(cache)),
      m_thumbnails(int(kThumbnailBudget >> 10))
{
    connect(&m_doc, &CDocument::contentChanged, this, &CLightTableModel::SyncWithDocument);
    connect(&m_loader, &CThumbnailLoader::ready, this, &CLightTableModel::OnThumbnailReady);
}

CLightTableModel::~CLightTableModel() = default;

int CLightTableModel::rowCount(const QModelIndex& parent) const
{
    // Rows have no children; a count for a valid parent would make the flat list look like a tree.
    return parent.isValid() ? 0 : int(m_names.size());
}

QVariant CLightTableModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return QVariant();
    const int row = index.row();
    switch (role) {
        case Qt::DisplayRole:
            return m_names[row];
        case NumberRole:
            return row + 1;
        case CopyPathRole:
            return m_doc.GetImageCopyPath(row);
        case Qt::ToolTipRole: {
            // A path without a failure gives an empty reason, and the tip falls back to number and
            // name: row 0 with a.jpg shows "1. a.jpg".
            const QString reason = m_failures.value(m_doc.GetImageCopyPath(row));
            return reason.isEmpty() ? QStringLiteral("%1. %2").arg(row + 1).arg(m_names[row]) : reason;
        }
        case Qt::DecorationRole: {
            const QString path = m_doc.GetImageCopyPath(row);
            const QImage held = HeldThumbnail(path);
            // A failed path is not asked for again, or each repaint would start the same load
            // anew. When the other size is held it is returned without a request;
            // PrepareThumbnails asks for the wanted size.
            if (held.isNull() && !m_failures.contains(path))
                RequestThumbnail(path);
            return held;
        }
        case ThumbnailStateRole: {
            const QString path = m_doc.GetImageCopyPath(row);
            if (m_failures.contains(path))
                return int(ThumbnailState::Failed);
            return int(m_thumbnails.contains(ThumbnailKey(m_size, path)) ? ThumbnailState::Ready
                                                                         : ThumbnailState::Loading);
        }
        default:
            return QVariant();
    }
}

Qt::ItemFlags CLightTableModel::flags(const QModelIndex& index) const
{
    // Pictures are dropped between pictures, never onto one.
    if (!index.isValid())
        return Qt::ItemIsDropEnabled;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDragEnabled | Qt::ItemNeverHasChildren;
}

Qt::DropActions CLightTableModel::supportedDragActions() const
{
    return Qt::MoveAction | Qt::CopyAction;
}

Qt::DropActions CLightTableModel::supportedDropActions() const
{
    return Qt::MoveAction | Qt::CopyAction;
}

QStringList CLightTableModel::mimeTypes() const
{
    return {kPictureRowsMimeType, QStringLiteral("text/uri-list")};
}

// The address tells documents apart within one process, the process number tells processes apart.
// The text holds no space, because PictureRows splits the data at spaces.
QByteArray CLightTableModel::DocumentId() const
{
    return QByteArray::number(QCoreApplication::applicationPid()) + ':'
           + QByteArray::number(reinterpret_cast<quintptr>(&m_doc), 16);
}

QMimeData* CLightTableModel::mimeData(const QModelIndexList& indexes) const
{
    QList<int> rows;
    for (const QModelIndex& index : indexes) {
        if (index.isValid() && index.row() < rowCount())
            rows << index.row();
    }
    // A selection comes in no fixed order, so rows 5, 2, 5 become 2, 5 and the pictures travel in
    // playing order.
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    if (rows.isEmpty())
        return nullptr;
    // The copies themselves with their captions, for a file manager or
    // another clip.
    QMimeData* pData = NewPicturesMimeData(m_doc, rows, false);
    QByteArray encoded = DocumentId();
    for (int row : rows)
        encoded += ' ' + QByteArray::number(row);
    pData->setData(kPictureRowsMimeType, encoded);
    return pData;
}

QList<int> CLightTableModel::PictureRows(const QMimeData& data) const
{
    // Data without this format splits into fewer than two parts and so ends in the empty list, as
    // does the mark of another document.
    const QList<QByteArray> parts = data.data(kPictureRowsMimeType).split(' ');
    if (parts.size() < 2 || parts.first() != DocumentId())
        return {};
    QList<int> rows;
    for (qsizetype i = 1; i < parts.size(); ++i) {
        bool bOk = false;
        const int row = parts[i].toInt(&bOk);
        // One bad number rejects the whole list, so that a drag is never carried out in part. A
        // row can be out of range when the clip has become shorter since the drag began.
        if (!bOk || row < 0 || row >= rowCount())
            return {};
        rows << row;
    }
    return rows;
}

bool CLightTableModel::canDropMimeData(const QMimeData* data, Qt::DropAction, int, int, const QModelIndex&) const
{
    return data && !PictureRows(*data).isEmpty();
}

bool CLightTableModel::dropMimeData(const QMimeData* data, Qt::DropAction action, int row, int,
                                    const QModelIndex& parent)
{
    if (!data || action == Qt::IgnoreAction)
        return false;
    const QList<int> rows = PictureRows(*data);
    if (rows.isEmpty())
        return false;
    // Qt reports a drop on an item as a valid parent, which is taken here as a place before that
    // item. A row still negative after that means the end.
    int insertBefore = row;
    if (parent.isValid())
        insertBefore = parent.row();
    if (insertBefore < 0)
        insertBefore = rowCount();
    return MovePictures(rows, insertBefore);
}

bool CLightTableModel::MovePictures(const QList<int>& rows, int insertBefore)
{
    const QString text =
        rows.size() == 1 ? QStringLiteral("Move Picture") : QStringLiteral("Move %1 Pictures").arg(rows.size());
    // The leading :: is needed, as the plain name would find this member again. The model's rows
    // are not touched here; they follow in SyncWithDocument.
    return ::MovePictures(m_doc, std::vector<int>(rows.begin(), rows.end()), insertBefore, text);
}

// Following the document

void CLightTableModel::SyncWithDocument()
{
    const QStringList names = m_doc.GetImageFileNames();
    if (m_doc.GetWorkDir() != m_strWorkDir) {
        // Copies may now be read from elsewhere: every row's path may differ.
        m_strWorkDir = m_doc.GetWorkDir();
        beginResetModel();
        m_names = names;
        // Failures are kept by path and belong to the old directory, so the pictures may be asked
        // for again.
        m_failures.clear();
        endResetModel();
        return;
    }
    // A change that leaves the names and their order alone needs no notice to the views.
    if (names == m_names)
        return;
    const int nOld = int(m_names.size());
    const int nNew = int(names.size());
    int first = 0;
    while (first < nOld && first < nNew && m_names[first] == names[first])
        ++first;
    int nSame = 0;  // rows alike at the end
    // The limits keep the tail from overlapping the head already matched. From A A to A A A, first
    // is 2 and nSame must stay 0, which gives one row inserted at 2; without them oldEnd would
    // fall below first.
    while (nSame < nOld - first && nSame < nNew - first && m_names[nOld - 1 - nSame] == names[nNew - 1 - nSame])
        ++nSame;
    const int oldEnd = nOld - nSame;  // the rows that differ: [first, oldEnd) before, [first, newEnd) after
    const int newEnd = nNew - nSame;
    if (oldEnd == first) {
        beginInsertRows(QModelIndex(), first, newEnd - 1);
        // The names change between begin and end in each branch, because rowCount() reads them and
        // Qt expects the old count before and the new one after.
        m_names = names;
        endInsertRows();
    } else if (newEnd == first) {
        beginRemoveRows(QModelIndex(), first, oldEnd - 1);
        m_names = names;
        endRemoveRows();
    } else if (!(nOld == nNew && SyncAsMove(names, first, oldEnd)) && !SyncAsRelayout(names)) {
        beginResetModel();
        m_names = names;
        endResetModel();
    }
}

// Expects equal counts and names that differ at both first and end - 1. From A B C D to A C D B,
// first is 1 and end is 4: B went from row 1 to row 3 while C and D moved up by one. A single
// renamed row fails both tests, and nothing has been announced when false is returned.
bool CLightTableModel::SyncAsMove(const QStringList& names, int first, int end)
{
    const int last = end - 1;
    const auto sameShifted = [&](int oldFrom, int newFrom, int count) {
        for (int i = 0; i < count; ++i) {
            if (m_names[oldFrom + i] != names[newFrom + i])
                return false;
        }
        return true;
    };
    // One picture taken from first down to last, or from last up to first.
    if (m_names[first] == names[last] && sameShifted(first + 1, first, last - first)) {
        // Qt counts the destination in the old numbering, as the row to insert before. Row 1 moved
        // to place 3 therefore has destination 4, which is end and not last.
        beginMoveRows(QModelIndex(), first, first, QModelIndex(), end);
    } else if (m_names[last] == names[first] && sameShifted(first, first + 1, last - first)) {
        beginMoveRows(QModelIndex(), last, last, QModelIndex(), first);
    } else {
        return false;
    }
    m_names = names;
    endMoveRows();
    return true;
}

// Handles any new order of the same names, such as a block of pictures moved together, and keeps
// selection and current row on their pictures through the persistent indexes. It gives up before
// any signal when a name is missing from the new list.
bool CLightTableModel::SyncAsRelayout(const QStringList& names)
{
    if (names.size() != m_names.size())
        return false;
    // Where each name stands now, its n-th place for its n-th old place.
    QHash<QString, QList<int>> newRows;
    for (int row = 0; row < names.size(); ++row)
        newRows[names[row]] << row;
    QHash<QString, int> used;
    QList<int> rowFor(m_names.size());
    for (int row = 0; row < m_names.size(); ++row) {
        const QList<int> places = newRows.value(m_names[row]);
        int& nUsed = used[m_names[row]];
        if (nUsed >= places.size())
            return false;
        // From A B C D to C D A B this gives 2, 3, 0, 1. Equal names are paired in order, so no
        // two old rows get the same new one.
        rowFor[row] = places[nUsed++];
    }
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    // Read only after the signal, since views and proxies may create persistent indexes in answer
    // to it.
    const QModelIndexList before = persistentIndexList();
    QModelIndexList after;
    for (const QModelIndex& index : before)
        after << index.sibling(rowFor[index.row()], 0);
    m_names = names;
    changePersistentIndexList(before, after);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
    return true;
}

// Thumbnails

void CLightTableModel::SetThumbnailSize(ThumbnailSize size)
{
    if (size == m_size)
        return;
    m_size = size;
    if (rowCount() > 0)
        emit dataChanged(index(0), index(rowCount() - 1), {Qt::DecorationRole, ThumbnailStateRole});
}

QImage CLightTableModel::HeldThumbnail(const QString& path) const
{
    // The cache owns the image and may delete it at a later insert, so a QImage sharing its pixels
    // is returned, not the pointer. object() also marks the entry as used most recently.
    if (const QImage* pImage = m_thumbnails.object(ThumbnailKey(m_size, path)))
        return *pImage;
    if (const QImage* pImage = m_thumbnails.object(ThumbnailKey(OtherSize(m_size), path)))
        return *pImage;
    return QImage();
}

void CLightTableModel::RequestThumbnail(const QString& path) const
{
    if (!path.isEmpty())
        m_loader.Request(path, m_size);
}

void CLightTableModel::PrepareThumbnails(int first, int last)
{
    // In an empty model last becomes -1: the loop does not run and all waiting requests are
    // dropped.
    first = qMax(0, first);
    last = qMin(last, rowCount() - 1);
    m_nPreparedFirst = first;
    m_nPreparedLast = last;
    // The budget holds at least the rows prepared, with room to spare, or a
    // grid of small pictures would drop thumbnails it still shows.
    const qint64 nSide = ThumbnailPixels(m_size);
    const qint64 nNeeded = qint64(qMax(0, last - first + 1)) * nSide * nSide * 3 * 3
                           / 2;  // 4 bytes a pixel, 3/4 as high, half again around
    // 4 bytes times 3/4 times 3/2 is the 9/2 above. For example, 100 rows with a side of 256 need
    // 29491200 bytes, so the maximum becomes 28800 KiB; with a side of 128 they need 7200 KiB and
    // the budget of 12288 stands.
    m_thumbnails.setMaxCost(int(qMax(kThumbnailBudget, nNeeded) >> 10));
    QSet<QString> wanted;
    for (int row = first; row <= last; ++row) {
        const QString path = m_doc.GetImageCopyPath(row);
        wanted.insert(path);
        if (!m_thumbnails.contains(ThumbnailKey(m_size, path)) && !m_failures.contains(path))
            RequestThumbnail(path);
    }
    m_loader.DropWaitingExcept(wanted);
}

qint64 CLightTableModel::GetHeldThumbnailBytes() const
{
    return qint64(m_thumbnails.totalCost()) << 10;
}

void CLightTableModel::OnThumbnailReady(const QString& path, ThumbnailSize size, const QImage& image,
                                        const QString& error)
{
    // A null image is the sign of failure. The failure is kept by path alone, so it holds back
    // requests for both sizes until an image arrives.
    if (image.isNull()) {
        m_failures.insert(path, error);
    } else {
        m_failures.remove(path);
        // The cache takes ownership. An image of 196608 bytes costs 192, and one below 1 KiB still
        // costs 1, so that no entry is free.
        m_thumbnails.insert(ThumbnailKey(size, path), new QImage(image),
                            int(qMax<qint64>(1, image.sizeInBytes() >> 10)));
    }
    // The rows that show it: first those prepared, which are near the view.
    const auto changeRowsIn = [this, &path](int from, int to) {
        bool bFound = false;
        for (int row = from; row <= to; ++row) {
            if (m_doc.GetImageCopyPath(row) == path) {
                emit dataChanged(index(row), index(row), {Qt::DecorationRole, ThumbnailStateRole, Qt::ToolTipRole});
                bFound = true;
            }
        }
        return bFound;
    };
    // Rows may have gone since they were prepared, hence the limit. Before the first
    // PrepareThumbnails the range is empty and the whole list is searched.
    const int last = qMin(m_nPreparedLast, rowCount() - 1);
    if (!changeRowsIn(m_nPreparedFirst, last))
        changeRowsIn(0, rowCount() - 1);
}

#pragma once

#include <QAbstractListModel>
#include <QCache>
#include <QHash>
#include <QImage>
#include <QList>
#include <QStringList>

#include "core/thumbnails/thumbnail_loader.h"

class CTamselDoc;
class QMimeData;

// The clip's pictures as rows of a list model, in playing order, for the light
// table: each row gives its copy's file name, its number and its thumbnail.
// Thumbnails come from the loader when a row is first shown or prepared and
// are kept in memory within a budget, those used longest ago going first.
// The model follows every change of the document as it happens, telling its
// views only what changed: a moved picture is one moved row.
class CLightTableModel : public QAbstractListModel
{
    Q_OBJECT

public:
    enum Role {
        NumberRole = Qt::UserRole + 1,  // int, from 1
        ThumbnailStateRole,             // ThumbnailState as int
        CopyPathRole,                   // the full path of the picture's copy
    };
    enum class ThumbnailState { Loading, Ready, Failed };

    // What a drag of pictures carries besides their copies' URLs: which
    // document and which rows, so that a drop into the same clip moves them.
    static const QString kPictureRowsMimeType;
    // The thumbnails held in memory, in bytes, at most; more while more are
    // in and near the grid's viewport.
    static constexpr qint64 kThumbnailBudget = qint64(12) << 20;

    CLightTableModel(CTamselDoc& document, CThumbnailCache cache, QObject* parent = nullptr);
    ~CLightTableModel() override;

    CTamselDoc& GetDocument() const { return m_doc; }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    Qt::DropActions supportedDragActions() const override;
    Qt::DropActions supportedDropActions() const override;
    QStringList mimeTypes() const override;
    QMimeData* mimeData(const QModelIndexList& indexes) const override;
    bool canDropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                         const QModelIndex& parent) const override;
    // Moves the pictures that data names in this clip before row (-1 or the
    // row count: to the end) as one step; files are imported by the view.
    bool dropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                      const QModelIndex& parent) override;

    // The rows of this clip that data names; empty for another clip's drag
    // and anything else.
    QList<int> PictureRows(const QMimeData& data) const;
    // Moves the pictures at rows, in their order, before the picture at
    // insertBefore (the row count: to the end) as one step of the clip's
    // history; false when nothing moved.
    bool MovePictures(const QList<int>& rows, int insertBefore);

    // Thumbnails of the size ask for that size from now on; those of the
    // other size stand in meanwhile.
    void SetThumbnailSize(ThumbnailSize size);
    ThumbnailSize GetThumbnailSize() const { return m_size; }
    // Asks for the thumbnails of rows first to last, in that order, and drops
    // every waiting request for other rows.
    void PrepareThumbnails(int first, int last);
    CThumbnailLoader& GetLoader() { return m_loader; }
    qint64 GetHeldThumbnailBytes() const;

    // Brings the rows in line with the document's pictures, telling the
    // views what changed; done on every change of the document.
    void SyncWithDocument();

private:
    bool SyncAsMove(const QStringList& names, int first, int oldEnd);
    bool SyncAsRelayout(const QStringList& names);
    void OnThumbnailReady(const QString& path, ThumbnailSize size, const QImage& image, const QString& error);
    // The row's thumbnail in memory, of the size asked for or else the other;
    // null when none is held.
    QImage HeldThumbnail(const QString& path) const;
    void RequestThumbnail(const QString& path) const;
    QByteArray DocumentId() const;

    CTamselDoc& m_doc;
    QStringList m_names;  // the copies' names, row by row, as last seen
    QString m_strWorkDir;
    ThumbnailSize m_size = ThumbnailSize::Normal;
    mutable CThumbnailLoader m_loader;
    // Keyed by size and path; costs in KiB.
    QCache<QString, QImage> m_thumbnails;
    QHash<QString, QString> m_failures;  // why a copy has no thumbnail, by path
    int m_nPreparedFirst = 0;
    int m_nPreparedLast = -1;
};

#pragma once

#include <optional>

#include <QByteArray>
#include <QString>

// What a clip file on disk held when the program read or wrote it last: its
// size, modification time and a hash of its content. Another editor's save
// since then shows as a different stamp.
struct DiskStamp {
    qint64 nSize = -1;  // -1: not known (the file was never read or written)
    qint64 nModifiedNs = 0;
    QByteArray hash;

    bool IsKnown() const { return nSize >= 0; }
};

// Size and time of the file now, without its hash; not known when it is gone.
DiskStamp StatStamp(const QString& path);
QByteArray ContentHash(const QByteArray& bytes);

// The file's stamp now when its content differs from the stamp's: same size
// and time count as unchanged, else the content is read and hashed (a file
// only touched is unchanged). Nothing when it is unchanged or gone.
std::optional<DiskStamp> ChangedOnDisk(const DiskStamp& stamp, const QString& path);

#pragma once

#include <atomic>
#include <functional>
#include <cstdint>
#include <future>
#include <map>
#include <memory>
#include <set>

#include <QImage>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QThreadPool>

// The bitmaps a clip view draws its pictures from. A clip of hundreds of
// photos cannot keep them all at full size, so only the pictures near the
// current one are held: each is decoded from its JPEG copy straight to the
// size the view's frame needs (DCT scaling), in the background where a step
// can be foreseen, and the one out of use longest goes first. Without a
// display size nobody shows the clip, and nothing decoded is kept.
// Used from the user-interface thread only; the decodes run on a pool of their own.
class CDisplayBitmaps
{
public:
    // At most this many bitmaps are held: the current picture, its two
    // neighbours, the two decoded ahead and a few for stepping back.
    static constexpr int kMaxHeld = 8;

    CDisplayBitmaps();
    ~CDisplayBitmaps();
    CDisplayBitmaps(const CDisplayBitmaps&) = delete;
    CDisplayBitmaps& operator=(const CDisplayBitmaps&) = delete;

    // The frame the view stretches pictures into; empty when none is shown.
    void SetDisplaySize(QSize size);
    QSize GetDisplaySize() const { return m_displaySize; }

    // A bitmap a picture came with, held as any other (it counts as full size).
    void Hold(const QString& name, const QImage& bitmap);
    void Forget(const QString& name);

    // The picture named name, whose copy is at path, as the view needs it:
    // held, awaited from the background or decoded now. Null when the copy
    // cannot be read.
    QImage Get(const QString& name, const QString& path);
    // Whether Get would answer at once; when the picture is neither held nor
    // being decoded, its decode begins in the background.
    bool IsReady(const QString& name, const QString& path);
    // The pictures in near stay held; those in ahead, and near ones not held,
    // are decoded in the background in the order given. Names map to paths
    // through pathOf.
    void SetNear(const QStringList& near, const QStringList& ahead,
                 const std::function<QString(const QString&)>& pathOf);

    // The picture at its full size for printing; nothing is kept.
    QImage DecodeFullSize(const QString& name, const QString& path) const;
    // The picture's own size, when a bitmap of it is held; else empty.
    QSize GetKnownSize(const QString& name) const;

    int GetHeldCount() const { return int(m_entries.size()); }
    bool IsHeld(const QString& name) const { return m_entries.count(name) != 0; }

private:
    struct Decoded {
        QImage bitmap;
        QSize fullSize;
    };
    struct Entry {
        std::shared_future<Decoded> bitmap;
        std::shared_ptr<std::atomic<bool>> pDropped;  // a decode not begun yet skips its work
        QSize madeFor;                                // empty: full size
        std::uint64_t nLastUse = 0;
    };
    static Decoded Decode(const QString& path, QSize atLeast);
    static std::shared_future<Decoded> Ready(const Decoded& decoded);
    bool Covers(const Entry& entry) const;
    void Store(const QString& name, Entry entry);
    void StartDecode(const QString& name, const QString& path);
    void Trim();

    QSize m_displaySize;
    std::map<QString, Entry> m_entries;
    std::set<QString> m_near;
    std::uint64_t m_nClock = 0;
    QThreadPool m_pool;
};

#include "core/clip/picture_block_move.h"

#include <algorithm>

#include "core/clip/tamsel_doc.h"

std::vector<PictureMove> PlanBlockMove(std::vector<int> rows, int insertBefore)
{
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    const auto firstAfter = std::lower_bound(rows.begin(), rows.end(), insertBefore);
    std::vector<PictureMove> moves;
    // Those before the insertion point, last first, each just before the
    // block gathered so far: the pictures above them do not shift meanwhile.
    int nBlockStart = insertBefore;
    for (auto it = std::make_reverse_iterator(firstAfter); it != rows.rend(); ++it) {
        --nBlockStart;
        if (*it != nBlockStart)
            moves.push_back({*it, nBlockStart});
    }
    // Those after it, first first, each just after the block: moving one
    // down leaves the ones further on where they were.
    int nBlockEnd = insertBefore;
    for (auto it = firstAfter; it != rows.end(); ++it, ++nBlockEnd) {
        if (*it != nBlockEnd)
            moves.push_back({*it, nBlockEnd});
    }
    return moves;
}

bool MovePictures(CTamselDoc& doc, const std::vector<int>& rows, int insertBefore, const QString& text)
{
    const int nCount = doc.GetImageCount();
    if (rows.empty() || insertBefore < 0 || insertBefore > nCount
        || std::any_of(rows.begin(), rows.end(), [nCount](int row) { return row < 0 || row >= nCount; }))
        return false;
    const std::vector<PictureMove> moves = PlanBlockMove(rows, insertBefore);
    if (moves.empty())
        return false;
    doc.BeginEditGroup();
    for (const PictureMove& move : moves)
        doc.MoveImage(move.index, move.newIndex);
    doc.EndEditGroup(text);
    return true;
}

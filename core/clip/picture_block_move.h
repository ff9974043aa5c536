#pragma once

#include <vector>

#include <QString>

class CTamselDoc;

// One step of a move: the picture at index goes to newIndex, as
// CTamselDoc::MoveImage takes it.
struct PictureMove {
    int index;
    int newIndex;
    bool operator==(const PictureMove&) const = default;
};

// The moves that take the pictures at rows (any order, no duplicates) out of
// a clip and put them, in their order, before the picture that stood at
// insertBefore (the count of pictures: at the end), the others closing up.
// At most one move per picture; none for pictures already in place.
std::vector<PictureMove> PlanBlockMove(std::vector<int> rows, int insertBefore);

// Makes that move in the document as one step of its history named text;
// false, with nothing changed, when a row or insertBefore is outside the clip
// or nothing would move.
bool MovePictures(CTamselDoc& doc, const std::vector<int>& rows, int insertBefore, const QString& text);

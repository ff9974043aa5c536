#pragma once

#include <QList>

#include "core/import/image_import.h"

class CTamselDoc;
class QMimeData;

// What a copied or dragged picture takes along: its copy, as a file for file
// managers and other programs, and its caption and link for the clip it is
// pasted or dropped into.

// The type under which the captions and links travel.
extern const QString kPictureTextsMimeType;

// The copies of the pictures at rows as files (also marked as copied, for
// file managers), with their captions and links; with bWithBitmap and one
// picture, the picture itself too, for programs that take only pictures. A
// picture whose copy is missing is left out.
QMimeData* NewPicturesMimeData(const CTamselDoc& doc, const QList<int>& rows, bool bWithBitmap);

// The captions and links the data carries, by the copies' absolute paths;
// empty when it carries none, as files from a file manager.
CarriedTextsByPath CarriedTextsOf(const QMimeData& data);

#pragma once

#include <QByteArrayView>
#include <QString>

#include "core/imaging/picture_limits.h"

// What Qt's readers leave unchecked, checked before they run. Each answers
// empty when the file may be read, else why not.

// A bitmap's declared size against the limits, and whether an uncompressed
// bitmap holds all its rows: Qt's reader shows a cut file's missing rows as
// black without a word.
QString PrecheckBmp(QByteArrayView bytes, const PictureSizeLimits& limits);

// A PNM file's declared size against the limits, with our reason rather than
// Qt's "unable to read".
QString PrecheckPnm(QByteArrayView bytes, const PictureSizeLimits& limits);

// A PNG file's chunks, walked to the end: each whole, of a well-formed type
// and with its checksum right, IHDR first and IEND last. libpng writes such
// faults to standard error itself before Qt's reader fails on them.
QString PrecheckPng(QByteArrayView bytes);

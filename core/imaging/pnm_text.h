#pragma once

#include <QByteArrayView>
#include <QtGlobal>

// The text of a PNM header (and of a plain PBM's pixels), with blanks and
// comments (from '#' to the line's end) passed over.
class PnmText
{
public:
    explicit PnmText(QByteArrayView bytes) : m_bytes(bytes) {}

    // The next character that is neither blank nor comment, or 0 at the end.
    char Next();
    // A decimal number of at most nine digits ended by a blank or a comment,
    // or -1.
    qint64 Number();

private:
    QByteArrayView m_bytes;
    qsizetype m_nPos = 0;
};

// The width and height a PNM header of any kind declares; false when it
// cannot be read.
bool ReadPnmSize(QByteArrayView bytes, qint64* width, qint64* height);

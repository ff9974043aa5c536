#pragma once

#include <utility>

#include <QCoreApplication>
#include <QImage>
#include <QSize>
#include <QString>

// What a decoder hands back: the pixels, or a null image and the reason.
struct DecodeResult {
    QImage image;
    QString strError;
    // The colour table as read gave entry i as (i, i, i), whatever its alpha.
    bool bGreyTable = false;
    // The size the file declares, when the decoder made the picture smaller.
    QSize fullSize = QSize();
};

inline DecodeResult DecodeFailure(QString why)
{
    return DecodeResult{QImage(), std::move(why)};
}

// The picture a decoder fills, its size already checked against the limits;
// a failure when there is not enough memory for it.
inline DecodeResult NewPicture(int width, int height, QImage::Format format)
{
    QImage image(width, height, format);
    if (image.isNull())
        return DecodeFailure(QCoreApplication::translate("Picture", "Not enough memory for the picture."));
    return DecodeResult{std::move(image), QString()};
}

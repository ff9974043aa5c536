#pragma once

#include <utility>

#include <QImage>
#include <QString>

// What a decoder hands back: the pixels, or a null image and the reason.
struct DecodeResult {
    QImage image;
    QString strError;
};

inline DecodeResult DecodeFailure(QString why)
{
    return DecodeResult{QImage(), std::move(why)};
}

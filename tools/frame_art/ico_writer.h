#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>

// An icon file holding the images in 16 colours (the standard palette of 16
// colours, nearest colour), with a mask where a pixel is less than half opaque.
QByteArray WriteSixteenColourIcon(const QList<QImage>& images);

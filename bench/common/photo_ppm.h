/*
 * Writes the picture row by row from a fixed noise seed, so equal sizes give equal files.
 */
#pragma once

#include <algorithm>

#include <QByteArray>
#include <QFile>
#include <QString>

// A photo-like picture as binary PPM: smooth colour gradients with fine
// noise, so neither encoder finds it unusually easy.
inline bool WritePhotoPpm(const QString& path, int width, int height)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(QByteArray("P6\n") + QByteArray::number(width) + ' ' + QByteArray::number(height) + "\n255\n");
    QByteArray row(width * 3, '\0');
    quint32 noise = 12345;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            noise = noise * 1664525u + 1013904223u;
            // The top four bits, 0 to 15, become a jitter of -8 to 7.
            const int jitter = static_cast<int>(noise >> 28) - 8;
            // Without the clamp, jitter at the dark or bright end would wrap round in the byte.
            row[3 * x] = char(std::clamp(x * 255 / width + jitter, 0, 255));
            row[3 * x + 1] = char(std::clamp(y * 255 / height - jitter, 0, 255));
            // Diagonal bands: x + y = 511 gives 255, 512 starts again at 0.
            row[3 * x + 2] = char(std::clamp((x + y) % 512 / 2 + jitter, 0, 255));
        }
        if (file.write(row) != row.size())
            return false;
    }
    return true;
}

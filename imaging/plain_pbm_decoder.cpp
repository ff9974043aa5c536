/*
 * Decodes a PBM picture written as text into a 1-bit image. PlainText walks the bytes once with a
 * single position, shared by the signature, the two header numbers and the pixels, so they must be
 * read in file order. The size is checked before the image is allocated, and a failure at any
 * later pixel drops the whole picture.
 */
#include "imaging/plain_pbm_decoder.h"

namespace {

// Nine digits stay below the largest int, so the casts of width and height in DecodePlainPbm
// cannot overflow.
constexpr int kMaxDigits = 9;

// Characters of the file with blanks and comments (from '#' to the line's
// end) passed over.
class PlainText
{
public:
    explicit PlainText(QByteArrayView bytes) : m_bytes(bytes) {}

    // The next character that is neither blank nor comment, or 0 at the end.
    char Next()
    {
        while (m_nPos < m_bytes.size()) {
            const char c = m_bytes[m_nPos++];
            if (c == '#') {
                while (m_nPos < m_bytes.size() && m_bytes[m_nPos] != '\n' && m_bytes[m_nPos] != '\r')
                    ++m_nPos;
            } else if (c != ' ' && c != '\t' && c != '\n' && c != '\r' && c != '\v' && c != '\f') {
                return c;
            }
        }
        return 0;
    }

    // A decimal number of at most nine digits, or -1.
    qint64 Number()
    {
        char c = Next();
        qint64 value = 0;
        int digits = 0;
        while (c >= '0' && c <= '9' && digits < kMaxDigits) {
            value = value * 10 + (c - '0');
            ++digits;
            // A number that ends with the data is complete and needs no character after it.
            if (m_nPos >= m_bytes.size())
                return value;
            c = m_bytes[m_nPos++];
        }
        // A tenth digit also lands here, and since it is no separator the number is refused
        // instead of being cut short.
        const bool ended = c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '#';
        // Puts the '#' back so that the next call of Next sees it and skips the comment; otherwise
        // the comment's text would be read as data.
        if (c == '#')
            --m_nPos;
        return digits > 0 && ended ? value : -1;
    }

private:
    QByteArrayView m_bytes;
    qsizetype m_nPos = 0;
};

}  // namespace

DecodeResult DecodePlainPbm(QByteArrayView bytes, const PictureSizeLimits& limits)
{
    PlainText text(bytes);
    if (text.Next() != 'P' || text.Next() != '1')
        return DecodeFailure(QStringLiteral("Not a plain PBM file."));
    const qint64 width = text.Number();
    const qint64 height = text.Number();
    if (width < 0 || height < 0)
        return DecodeFailure(QStringLiteral("The plain PBM header cannot be read."));
    if (const QString error = CheckPictureSize(width, height, 1, limits); !error.isEmpty())
        return DecodeFailure(error);

    QImage image(static_cast<int>(width), static_cast<int>(height), QImage::Format_Mono);
    if (image.isNull())
        return DecodeFailure(QStringLiteral("Not enough memory for the picture."));
    image.setColorTable({qRgb(255, 255, 255), qRgb(0, 0, 0)});
    // The loop below only sets bits for black pixels, so all must start as 0.
    image.fill(0);
    for (int y = 0; y < image.height(); ++y) {
        uchar* line = image.scanLine(y);
        for (int x = 0; x < image.width(); ++x) {
            // One character is one pixel, so "0110" is four pixels with or without blanks between
            // them.
            const char c = text.Next();
            if (c != '0' && c != '1')
                return DecodeFailure(c == 0 ? QStringLiteral("The plain PBM file ends too early.")
                                            : QStringLiteral("The plain PBM file holds a character that is no pixel."));
            // The leftmost pixel is the highest bit. Pixel 10 goes to byte 10 >> 3 = 1 with the
            // mask 0x80 >> 2 = 0x20.
            if (c == '1')
                line[x >> 3] |= static_cast<uchar>(0x80 >> (x & 7));
        }
    }
    return DecodeResult{image, QString()};
}

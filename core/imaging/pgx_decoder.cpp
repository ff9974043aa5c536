/*
 * Turns a PGX file into an 8-bit grey image. ParseHeader walks the text header with a HeaderParser
 * and notes where the samples begin; DecodePgx then checks depth, dimensions and data length
 * before it allocates the image. Each sample is read in the header's byte order, moved to an
 * unsigned range if signed, and scaled to 0 to 255.
 */
#include "core/imaging/pgx_decoder.h"

#include <QCoreApplication>

#include "core/imaging/byte_reader.h"

namespace {

constexpr int kMaxDepth = 16;
constexpr qsizetype kMaxHeaderLength = 256;

struct PgxHeader {
    bool bigEndian = true;
    bool isSigned = false;
    int depth = 0;
    qint64 width = 0;
    qint64 height = 0;
    qsizetype dataOffset = 0;
};

// A cursor that only moves forward. A failed step may leave it part-way through a token, so the
// caller has to give up rather than try another reading.
class HeaderParser
{
public:
    // The limit bounds how far a long run of blanks can be followed in a file that is no PGX.
    explicit HeaderParser(QByteArrayView bytes) : m_bytes(bytes.first(qMin(bytes.size(), kMaxHeaderLength))) {}

    bool Literal(const char* text)
    {
        for (; *text; ++text, ++m_nPos) {
            if (m_nPos >= m_bytes.size() || m_bytes[m_nPos] != *text)
                return false;
        }
        return true;
    }
    void Blanks()
    {
        while (m_nPos < m_bytes.size() && (m_bytes[m_nPos] == ' ' || m_bytes[m_nPos] == '\t'))
            ++m_nPos;
    }
    bool Peek(char c) const { return m_nPos < m_bytes.size() && m_bytes[m_nPos] == c; }
    void Advance() { ++m_nPos; }
    // A decimal number of at most nine digits.
    bool Number(qint64* value)
    {
        Blanks();
        int digits = 0;
        *value = 0;
        // Nine digits keep the value below 10^9, so it fits an int, and width * height * 2 stays
        // within 64 bits.
        while (m_nPos < m_bytes.size() && m_bytes[m_nPos] >= '0' && m_bytes[m_nPos] <= '9' && digits < 9) {
            *value = *value * 10 + (m_bytes[m_nPos++] - '0');
            ++digits;
        }
        // A tenth digit is a failure; otherwise it would be taken as the start of the next number.
        return digits > 0 && !(m_nPos < m_bytes.size() && m_bytes[m_nPos] >= '0' && m_bytes[m_nPos] <= '9');
    }
    // The single line end before the samples.
    bool LineEnd()
    {
        Blanks();
        if (Peek('\r'))
            ++m_nPos;
        if (!Peek('\n'))
            return false;
        // Nothing after the line feed is skipped, since a first sample may have the value of a
        // blank or a line end.
        ++m_nPos;
        return true;
    }
    qsizetype Position() const { return m_nPos; }

private:
    QByteArrayView m_bytes;
    qsizetype m_nPos = 0;
};

bool ParseHeader(QByteArrayView bytes, PgxHeader* h)
{
    HeaderParser p(bytes);
    if (!p.Literal("PG"))
        return false;
    p.Blanks();
    // Peek chooses the branch without moving, because Literal does not step back after a mismatch.
    if (p.Peek('M')) {
        if (!p.Literal("ML"))
            return false;
    } else if (!p.Literal("LM")) {
        return false;
    } else {
        h->bigEndian = false;
    }
    p.Blanks();
    if (p.Peek('+') || p.Peek('-')) {
        h->isSigned = p.Peek('-');
        p.Advance();
    }
    qint64 depth = 0;
    if (!p.Number(&depth) || !p.Number(&h->width) || !p.Number(&h->height) || !p.LineEnd())
        return false;
    h->depth = static_cast<int>(depth);
    h->dataOffset = p.Position();
    return true;
}

}  // namespace

DecodeResult DecodePgx(QByteArrayView bytes, const PictureSizeLimits& limits)
{
    PgxHeader h;
    if (!ParseHeader(bytes, &h))
        return DecodeFailure(QCoreApplication::translate("Picture", "The PGX header cannot be read."));
    if (h.depth < 1 || h.depth > kMaxDepth)
        return DecodeFailure(
            QCoreApplication::translate("Picture", "PGX samples of %1 bits are not read.").arg(h.depth));
    if (const QString error = CheckPictureSize(h.width, h.height, 1, limits); !error.isEmpty())
        return DecodeFailure(error);
    // Depths 9 to 16 take two bytes per sample.
    const int sampleSize = h.depth <= 8 ? 1 : 2;
    // Checked once here, so the loops below need no end test.
    if (bytes.size() - h.dataOffset < h.width * h.height * sampleSize)
        return DecodeFailure(QCoreApplication::translate("Picture", "The PGX file ends too early."));

    QImage image(static_cast<int>(h.width), static_cast<int>(h.height), QImage::Format_Grayscale8);
    if (image.isNull())
        return DecodeFailure(QCoreApplication::translate("Picture", "Not enough memory for the picture."));
    ByteReader reader(bytes, h.dataOffset);
    const quint32 mask = (1u << h.depth) - 1;
    // Half the range: at 8 bits, -128 is stored as 0x80 and becomes (128 + 128) & 255 = 0, while 0
    // becomes 128 and 127 becomes 255.
    const quint32 offset = h.isSigned ? 1u << (h.depth - 1) : 0;
    for (int y = 0; y < image.height(); ++y) {
        uchar* line = image.scanLine(y);
        for (int x = 0; x < image.width(); ++x) {
            quint32 raw = sampleSize == 1 ? reader.U8() : h.bigEndian ? reader.Be16() : reader.Le16();
            // Signed samples are shifted so the most negative one shows black.
            const quint32 value = ((raw & mask) + offset) & mask;
            // Deep samples keep their top eight bits: at 12 bits, 4095 >> 4 = 255. Shallow ones
            // are stretched so that the largest shows white: at 4 bits, 7 gives 7 * 255 / 15 =
            // 119.
            line[x] = static_cast<uchar>(h.depth >= 8 ? value >> (h.depth - 8) : value * 255 / mask);
        }
    }
    return DecodeResult{image, QString()};
}

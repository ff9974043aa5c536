/*
 * Reads characters and numbers from a PNM header through one position that moves forward, so each
 * call goes on where the last one stopped.
 */
#include "core/imaging/pnm_text.h"

namespace {

// Keeps a value at 999,999,999 or less, which fits an int too.
constexpr int kMaxDigits = 9;

bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

}  // namespace

char PnmText::Next()
{
    while (m_nPos < m_bytes.size()) {
        const char c = m_bytes[m_nPos++];
        if (c == '#') {
            while (m_nPos < m_bytes.size() && m_bytes[m_nPos] != '\n' && m_bytes[m_nPos] != '\r')
                ++m_nPos;
        } else if (!IsBlank(c)) {
            return c;
        }
    }
    return 0;
}

qint64 PnmText::Number()
{
    char c = Next();
    qint64 value = 0;
    int digits = 0;
    while (c >= '0' && c <= '9' && digits < kMaxDigits) {
        value = value * 10 + (c - '0');
        ++digits;
        // Digits that reach the end of the data count as a whole number.
        if (m_nPos >= m_bytes.size())
            return value;
        c = m_bytes[m_nPos++];
    }
    if (c == '#')
        --m_nPos;  // left for Next() to pass over
    // A tenth digit stops the loop without being a blank, so it gives -1, as "12x" does.
    return digits > 0 && (IsBlank(c) || c == '#') ? value : -1;
}

bool ReadPnmSize(QByteArrayView bytes, qint64* width, qint64* height)
{
    PnmText text(bytes);
    const char p = text.Next();
    const char kind = text.Next();
    if (p != 'P' || kind < '1' || kind > '6')
        return false;
    *width = text.Number();
    *height = text.Number();
    return *width >= 0 && *height >= 0;
}

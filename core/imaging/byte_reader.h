#pragma once

#include <QByteArrayView>
#include <QtGlobal>

// Bounds-checked reading of a file held in memory, for our own decoders:
// a read past the end yields zeros and marks the reader as overrun, so a
// decoder checks Overrun() once after a batch of reads.
class ByteReader
{
public:
    explicit ByteReader(QByteArrayView bytes, qsizetype position = 0) : m_bytes(bytes), m_nPosition(position) {}

    quint8 U8()
    {
        if (m_nPosition >= m_bytes.size()) {
            m_bOverrun = true;
            return 0;
        }
        return static_cast<quint8>(m_bytes[m_nPosition++]);
    }
    quint16 Le16()
    {
        const quint16 lo = U8();
        return static_cast<quint16>(lo | (U8() << 8));
    }
    quint32 Le32()
    {
        const quint32 lo = Le16();
        return lo | (quint32(Le16()) << 16);
    }
    quint16 Be16()
    {
        const quint16 hi = U8();
        return static_cast<quint16>((hi << 8) | U8());
    }
    quint32 Be32()
    {
        const quint32 hi = Be16();
        return (hi << 16) | Be16();
    }
    void Skip(qsizetype count)
    {
        if (count < 0 || count > Remaining()) {
            m_bOverrun = true;
            m_nPosition = m_bytes.size();
            return;
        }
        m_nPosition += count;
    }
    // The next bytes without copying; empty and overrun when fewer remain.
    QByteArrayView Take(qsizetype count)
    {
        if (count < 0 || count > Remaining()) {
            m_bOverrun = true;
            m_nPosition = m_bytes.size();
            return {};
        }
        const QByteArrayView view = m_bytes.sliced(m_nPosition, count);
        m_nPosition += count;
        return view;
    }

    qsizetype Position() const { return m_nPosition; }
    qsizetype Remaining() const { return m_bytes.size() - m_nPosition; }
    bool AtEnd() const { return m_nPosition >= m_bytes.size(); }
    bool Overrun() const { return m_bOverrun; }

private:
    QByteArrayView m_bytes;
    qsizetype m_nPosition;
    bool m_bOverrun = false;
};

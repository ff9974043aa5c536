#pragma once

#include <cstring>

#include <QByteArray>

#include "core/imaging/byte_reader.h"

// One packet of run-length coded data, as the format's packet reader sees it.
struct RunPacket {
    int count = 0;        // units it stands for; a format may allow none
    bool repeat = false;  // one unit, count times; else count units follow it
};

// Run-length coded data read as units of a fixed size: bytes, or whole
// pixels where a format codes pixels. Only the packet header differs
// between formats, so readPacket(reader, unit) reads one and, for a repeat,
// stores the repeated unit. A packet may run on from one row into the next;
// data that is not encoded is all units.
template <typename ReadPacket>
class RunLengthStream
{
public:
    RunLengthStream(ByteReader& reader, int unitSize, bool encoded, ReadPacket readPacket)
        : m_reader(reader),
          m_nUnitSize(unitSize),
          m_bEncoded(encoded),
          m_readPacket(readPacket)
    {
        Q_ASSERT(unitSize >= 1 && unitSize <= int(sizeof(m_unit)));
    }

    // The next row's units (its size a whole number of units); false when
    // the data ends too early.
    bool Fill(QByteArray& row)
    {
        char* const end = row.data() + row.size();
        for (char* out = row.data(); out < end; out += m_nUnitSize) {
            if (m_bEncoded) {
                while (m_packet.count == 0) {
                    m_packet = m_readPacket(m_reader, m_unit);
                    if (m_reader.Overrun())
                        return false;
                }
                --m_packet.count;
                if (m_packet.repeat) {
                    std::memcpy(out, m_unit, static_cast<size_t>(m_nUnitSize));
                    continue;
                }
            }
            const QByteArrayView unit = m_reader.Take(m_nUnitSize);
            if (unit.isEmpty())
                return false;
            std::memcpy(out, unit.data(), static_cast<size_t>(m_nUnitSize));
        }
        return true;
    }

private:
    ByteReader& m_reader;
    int m_nUnitSize;
    bool m_bEncoded;
    ReadPacket m_readPacket;
    RunPacket m_packet;
    quint8 m_unit[4] = {};  // the largest unit: a 32-bit pixel
};

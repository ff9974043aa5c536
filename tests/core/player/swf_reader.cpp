/*
 * Turns an SWF movie and blocks of AVM1 actions into plain structs for tests to compare. ReadSwf
 * unpacks the body, reads the frame rectangle bit by bit, then goes on by whole bytes through the
 * header fields and the tags. ReadActions cuts a block into records, and the data of a Push or
 * function record can then go to ReadPushValues or ReadFunctionRecord. The readers share no state:
 * each moves its own position through the bytes and throws unless it stops exactly at their end.
 */
#include "tests/core/player/swf_reader.h"

#include <stdexcept>

#include <zlib.h>

namespace {

[[noreturn]] void Fail(const QString& message)
{
    throw std::runtime_error(message.toStdString());
}

quint32 LittleEndian(const QByteArray& bytes, qsizetype at, int size)
{
    // Checked before the loop, so a field cut short by the end throws instead of giving a partial
    // value.
    if (at < 0 || at + size > bytes.size())
        Fail(QStringLiteral("a field at %1 runs past the end").arg(at));
    quint32 value = 0;
    // Starts at the last byte, the most significant one: 2C 01 gives 0x01, then 0x012C, which is
    // 300.
    for (int i = size - 1; i >= 0; --i)
        value = (value << 8) | quint8(bytes.at(at + i));
    return value;
}

QByteArray Inflate(const QByteArray& compressed, quint32 expectedSize)
{
    QByteArray out(qsizetype(expectedSize), '\0');
    uLongf size = expectedSize;
    // On entry size is the room in the buffer, on return the bytes written. A stream longer than
    // the header declares fails here, while a shorter one passes and is trimmed below, so that
    // ReadSwf's actualLength shows the difference.
    const int result = uncompress(reinterpret_cast<Bytef*>(out.data()), &size,
                                  reinterpret_cast<const Bytef*>(compressed.constData()), uLong(compressed.size()));
    if (result != Z_OK)
        Fail(QStringLiteral("zlib could not inflate the movie (%1)").arg(result));
    out.resize(qsizetype(size));
    return out;
}

// Bit fields, most significant bit first.
class BitReader
{
public:
    // Only a reference to the bytes is kept, so they must outlive the reader.
    BitReader(const QByteArray& bytes, qsizetype at) : m_bytes(bytes), m_bit(at * 8) {}

    quint32 Unsigned(int count)
    {
        quint32 value = 0;
        for (int i = 0; i < count; ++i, ++m_bit) {
            if (m_bit / 8 >= m_bytes.size())
                Fail(QStringLiteral("a bit field runs past the end"));
            value = (value << 1) | ((quint8(m_bytes.at(m_bit / 8)) >> (7 - m_bit % 8)) & 1u);
        }
        return value;
    }
    int Signed(int count)
    {
        const quint32 value = Unsigned(count);
        // The top bit of the field is its sign. Five bits 11110 read as 30, and 30 - 32 gives -2.
        // The test of count keeps a field of no bits, which is 0, from shifting by -1.
        const bool negative = count > 0 && (value >> (count - 1)) & 1u;
        return negative ? int(value) - int(1u << count) : int(value);
    }
    // Rounds up to a whole byte, since the fields after the bit fields start on one: after 9 bits
    // the next byte is 2, after 8 it is 1.
    qsizetype NextByte() const { return (m_bit + 7) / 8; }

private:
    const QByteArray& m_bytes;
    qsizetype m_bit;
};

// A NUL-terminated string at `at`, which moves past it.
QString CString(const QByteArray& bytes, qsizetype& at)
{
    const qsizetype end = bytes.indexOf('\0', at);
    if (end < 0)
        Fail(QStringLiteral("a string at %1 has no end").arg(at));
    const QString text = QString::fromUtf8(bytes.mid(at, end - at));
    at = end + 1;
    return text;
}

}  // namespace

SwfMovie ReadSwf(const QByteArray& file)
{
    SwfMovie movie;
    if (file.size() < 8)
        Fail(QStringLiteral("shorter than a header"));
    movie.signature = file.left(3);
    movie.version = quint8(file.at(3));
    movie.declaredLength = LittleEndian(file, 4, 4);
    QByteArray body;
    if (movie.signature == "CWS")
        body = Inflate(file.mid(8), movie.declaredLength - 8);
    else if (movie.signature == "FWS")
        body = file.mid(8);
    else
        Fail(QStringLiteral("not a SWF signature"));
    movie.actualLength = quint32(body.size() + 8);

    BitReader bits(body, 0);
    const int size = int(bits.Unsigned(5));
    // The braces matter: they guarantee evaluation from left to right, so the four reads take
    // xMin, xMax, yMin and yMax in stream order.
    movie.frameSize = {bits.Signed(size), bits.Signed(size), bits.Signed(size), bits.Signed(size)};
    qsizetype at = bits.NextByte();
    // Fixed point with eight fraction bits: the bytes 00 0C are 3072, or 12 frames per second.
    movie.frameRate = LittleEndian(body, at, 2) / 256.0;
    movie.frameCount = int(LittleEndian(body, at + 2, 2));
    at += 4;
    while (true) {
        const quint32 header = LittleEndian(body, at, 2);
        at += 2;
        // The low six bits hold the length and the rest the tag code: 0x0043 is code 1 with 3
        // bytes. A length of 0x3F means that the real one follows in four bytes.
        quint32 length = header & 0x3F;
        if (length == 0x3F) {
            length = LittleEndian(body, at, 4);
            at += 4;
        }
        // mid() would quietly return fewer bytes, so a tag that is cut short has to be caught
        // first.
        if (at + qsizetype(length) > body.size())
            Fail(QStringLiteral("tag at %1 runs past the end").arg(at));
        movie.tags.push_back({int(header >> 6), body.mid(at, length)});
        at += length;
        // Only the End tag leaves the loop. Without one, the next header read runs past the body
        // and throws.
        if (movie.tags.back().code == 0)
            break;
    }
    if (at != body.size())
        Fail(QStringLiteral("%1 bytes after the End tag").arg(body.size() - at));
    return movie;
}

std::vector<ActionRecord> ReadActions(const QByteArray& block)
{
    std::vector<ActionRecord> records;
    qsizetype at = 0;
    while (at < block.size()) {
        ActionRecord record;
        record.offset = int(at);
        record.code = quint8(block.at(at));
        // Codes from 0x80 up carry a two-byte length and data; lower ones are a single byte, as
        // Size() also assumes when the position advances.
        if (record.code >= 0x80) {
            const quint32 length = LittleEndian(block, at + 1, 2);
            if (at + 3 + qsizetype(length) > block.size())
                Fail(QStringLiteral("action at %1 runs past the end").arg(at));
            record.data = block.mid(at + 3, length);
        }
        at += record.Size();
        records.push_back(record);
        if (record.code == 0)
            break;
    }
    // Refuses an empty block, one that runs out before an End record, and one with bytes left
    // after it.
    if (records.empty() || records.back().code != 0 || at != block.size())
        Fail(QStringLiteral("the block does not close with an End record"));
    return records;
}

std::vector<PushedValue> ReadPushValues(const QByteArray& data)
{
    std::vector<PushedValue> values;
    qsizetype at = 0;
    while (at < data.size()) {
        PushedValue value;
        value.type = quint8(data.at(at++));
        switch (value.type) {
            case 0:
                value.text = CString(data, at);
                break;
            // The types whose value is not kept are stepped over without a bounds check; the
            // comparison after the loop catches a step past the end.
            case 1:
                at += 4;
                break;  // float
            case 2:
            case 3:
                break;  // null, undefined
            case 4:
            case 8:
                at += 1;
                break;  // register, constant
            case 5:
                value.integer = qint32(LittleEndian(data, at, 1));
                at += 1;
                break;
            case 6:
                at += 8;
                break;  // double
            case 7:
                value.integer = qint32(LittleEndian(data, at, 4));
                at += 4;
                break;
            case 9:
                at += 2;
                break;  // long constant
            default:
                Fail(QStringLiteral("push type %1").arg(value.type));
        }
        values.push_back(value);
    }
    if (at != data.size())
        Fail(QStringLiteral("a push value runs past its record"));
    return values;
}

FunctionRecord ReadFunctionRecord(const QByteArray& data)
{
    FunctionRecord function;
    qsizetype at = 0;
    function.name = CString(data, at);
    const quint32 count = LittleEndian(data, at, 2);
    at += 2;
    for (quint32 i = 0; i < count; ++i)
        function.params << CString(data, at);
    // The body is not in this data: it follows the record in the block, where ReadActions lists
    // its actions as ordinary records.
    function.bodySize = int(LittleEndian(data, at, 2));
    if (at + 2 != data.size())
        Fail(QStringLiteral("a function record is longer than its fields"));
    return function;
}

#pragma once

#include <cstdint>
#include <vector>

#include <QByteArray>
#include <QString>
#include <QStringList>

// An independent reader of what the player's SWF writer and AVM1 emitter
// produce, written from the file format alone, so the tests never read the
// writer's output with the writer's own code. Every reader throws
// std::runtime_error on bytes that do not follow the format.

struct SwfRect {
    int xMin = 0;
    int xMax = 0;
    int yMin = 0;
    int yMax = 0;
};

struct SwfTag {
    int code = -1;
    QByteArray body;
};

struct SwfMovie {
    QByteArray signature;  // "FWS" or "CWS"
    int version = 0;
    quint32 declaredLength = 0;  // the header's length of the uncompressed file
    quint32 actualLength = 0;    // what the file is once inflated
    SwfRect frameSize;
    double frameRate = 0;
    int frameCount = 0;
    std::vector<SwfTag> tags;  // up to and including End
};

SwfMovie ReadSwf(const QByteArray& file);

struct ActionRecord {
    int offset = 0;  // within the block
    int code = 0;
    QByteArray data;
    int Size() const { return code >= 0x80 ? 3 + int(data.size()) : 1; }
};

// The records of one block of actions, End included.
std::vector<ActionRecord> ReadActions(const QByteArray& block);

// One value of a Push record. Integers and booleans keep their value, strings
// their text; the other types only their type.
struct PushedValue {
    int type = 0;  // 0 string, 1 float, 2 null, 3 undefined, 4 register, 5 boolean, 6 double, 7 integer, ...
    QString text;
    qint32 integer = 0;
};

// The values of a Push record's data, in the order they are pushed.
std::vector<PushedValue> ReadPushValues(const QByteArray& data);

struct FunctionRecord {
    QString name;  // empty for a function value
    QStringList params;
    int bodySize = 0;
};

// A DefineFunction record's data.
FunctionRecord ReadFunctionRecord(const QByteArray& data);

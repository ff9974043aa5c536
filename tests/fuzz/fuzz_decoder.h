#pragma once

#include <cstdint>
#include <cstdlib>

#include <QByteArrayView>

#include "core/imaging/decode_result.h"
#include "core/imaging/picture_limits.h"

// What every fuzz target shares: smaller limits than the program's, so that
// each input decodes in a moment, and the one promise every decoder keeps
// besides not crashing: a picture or a reason, never both, never neither.
inline PictureSizeLimits FuzzLimits()
{
    return PictureSizeLimits{1024, 1024, qint64(4) << 20};
}

inline QByteArrayView FuzzBytes(const uint8_t* data, size_t size)
{
    return QByteArrayView(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
}

inline void CheckFuzzResult(const DecodeResult& result)
{
    if (result.image.isNull() == result.strError.isEmpty())
        std::abort();
}

// libFuzzer target for our PCX decoder and its DCX container.
#include "core/imaging/pcx_decoder.h"
#include "fuzz_decoder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    CheckFuzzResult(DecodePcx(FuzzBytes(data, size), FuzzLimits()));
    CheckFuzzResult(DecodeDcx(FuzzBytes(data, size), FuzzLimits()));
    return 0;
}

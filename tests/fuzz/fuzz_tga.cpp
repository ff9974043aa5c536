// libFuzzer target for our Targa decoder.
#include "core/imaging/tga_decoder.h"
#include "fuzz_decoder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    CheckFuzzResult(DecodeTga(FuzzBytes(data, size), FuzzLimits()));
    return 0;
}

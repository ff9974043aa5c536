// libFuzzer target for our Sun raster decoder.
#include "core/imaging/sun_raster_decoder.h"
#include "fuzz_decoder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    CheckFuzzResult(DecodeSunRaster(FuzzBytes(data, size), FuzzLimits()));
    return 0;
}

// libFuzzer target for our PGX decoder.
#include "core/imaging/pgx_decoder.h"
#include "fuzz_decoder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    CheckFuzzResult(DecodePgx(FuzzBytes(data, size), FuzzLimits()));
    return 0;
}

// One libFuzzer executable per target; SW_FUZZ_TARGET names the entry point.
#include "fuzz_targets.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return sw::fuzz::SW_FUZZ_TARGET(data, size);
}

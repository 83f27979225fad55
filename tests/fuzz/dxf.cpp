// Whole DXF files: read, drawn and written again.
#include "support/ReadDrawing.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    readDrawAndSave(fuzzBytes(data, size));
    return 0;
}

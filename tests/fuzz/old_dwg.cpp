// DWG files before R13: read, drawn and written again. The first byte picks R10 or R11/12, and the rest follows the
// version tag, so that every input reaches that reader.
#include "support/ReadDrawing.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 1)
        return 0;
    QByteArray bytes = data[0] & 1 ? QByteArray("AC1006") : QByteArray("AC1009");
    bytes += fuzzBytes(data + 1, size - 1);
    readDrawAndSave(bytes);
    return 0;
}

// The two decompressors of DWG pages, on streams that no checksum has vouched for. The first byte picks the one, the
// next two the size of the page it fills, as a section map would give it.
#include "drawing/formats/dwg/container/Lz2004.h"
#include "drawing/formats/dwg/container/Lz2007.h"
#include "support/FuzzSupport.h"

#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 3)
        return 0;
    const bool is2007 = data[0] & 1;
    const std::size_t pageSize = 8 + (std::size_t(data[1]) << 8 | data[2]) * 4;
    const QByteArray stream = fuzzBytes(data + 3, size - 3);
    std::vector<char> page(pageSize);
    try {
        if (is2007)
            decompress2007(stream, page);
        else
            decompress2004(stream, page);
    } catch (const std::exception&) {
    }
    return 0;
}

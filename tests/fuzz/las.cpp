// LAS and LAZ point clouds, read point by point as the import does.
#include "cloudex/LasFile.h"
#include "support/FuzzSupport.h"

#include <algorithm>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    startFuzzing();
    const QString path = fuzzFile(fuzzBytes(data, size), ".las");
    try {
        LasFile file(path.toLocal8Bit().constData());
        // A damaged header may claim any count; what matters is that reading past the data fails cleanly.
        const std::uint64_t count = std::min<std::uint64_t>(file.pointCount(), 100000);
        for (std::uint64_t index = 0; index < count; ++index)
            file.positionOf(file.next());
    } catch (const std::exception&) {
    }
    return 0;
}

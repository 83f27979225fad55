// Hatch pattern files: every pattern read, and each of its lines turned as a hatch turns them.
#include "drawing/entities/hatch/HatchPattern.h"
#include "support/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString contents = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    try {
        for (HatchPattern& pattern : readPatternFile(contents)) {
            for (HatchPatternLine& line : pattern.lines)
                line.transformBy(OdGeMatrix3d::rotation(0.5, OdGeVector3d::kZAxis) * OdGeMatrix3d::scaling(3));
        }
    } catch (const std::exception&) {
    }
    return 0;
}

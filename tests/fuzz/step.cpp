// The data section of STEP files, as the IFC reader scans it before IFC++ sees what is sound: the instances cover the
// file in order, and a sound one runs from its number to its ";".
#include "drawing/formats/ifc/StepData.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view file(reinterpret_cast<const char*>(data), size);
    const StepData scanned = scanStepData(file);
    const char* end = file.data() + scanned.header.size();
    for (const StepInstance& instance : scanned.instances) {
        const bool isInOrder = instance.text.data() >= end && instance.text.data() + instance.text.size() <= file.end();
        const bool isWhole = !instance.isSound || (instance.text.front() == '#' && instance.text.back() == ';');
        if (!isInOrder || instance.text.empty() || !isWhole)
            std::abort();
        end = instance.text.data() + instance.text.size();
    }
    return 0;
}

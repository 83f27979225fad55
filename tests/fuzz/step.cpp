// The data section of STEP files, as the IFC reader scans it before IFC++ sees what is sound: the instances cover the
// file in order, and a sound one runs from its number to its ";". What a relation joins is among what it names.
#include "drawing/formats/ifc/IfcRelations.h"
#include "drawing/formats/ifc/StepData.h"

#include <algorithm>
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
        for (const auto& [number, related] : relatedOf(instance)) {
            if (std::none_of(instance.references.begin(), instance.references.end(),
                             [&](const auto& named) { return named.second == number; }))
                std::abort();
        }
    }
    // The end of the data section lies after its last instance.
    if (scanned.isEnded && file.substr(std::size_t(end - file.data())).find("ENDSEC") == std::string_view::npos)
        std::abort();
    return 0;
}

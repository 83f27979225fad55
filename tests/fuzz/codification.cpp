// The codification file of the terrain: any text gives a tree, which is then searched as a terrain does.
#include "support/FuzzSupport.h"
#include "terrain/engine/Ressources.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const Ressources codification = Ressources::parse(fuzzBytes(data, size));
    codification.FindByName("POINTS");
    codification.valueAt({"POINTS", "1", "INTEGRE"});
    for (const int code : {0, 1, 2, 99, -1})
        codification.integratesPoints(code);
    return 0;
}

// Colour gradients (.grd): read, sampled, written and read again.
#include "support/FuzzSupport.h"
#include "terrain/gradient/CTsGradient.h"

// Parses the input as a gradient, then exercises the result through its colours, its pegs and both
// forms it can be written to; a standard exception just ends the input.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    try {
        const CTsGradient gradient = CTsGradient::fromBytes(fuzzBytes(data, size));
        // Includes positions below 0 and above 1.
        for (const float position : {-1.0f, 0.0f, 0.25f, 0.5f, 1.0f, 2.0f})
            gradient.ColourAt(position);
        for (int index = 0; index < gradient.GetPegCount(); ++index)
            gradient.GetPeg(index);
        CTsGradient::fromBytes(gradient.toBytes());
        CTsGradient(gradient.toLists());
    } catch (const std::exception&) {
    }
    return 0;
}

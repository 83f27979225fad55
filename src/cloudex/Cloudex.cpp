/*
 * Keeps the open file and its colour factor between calls and turns exceptions into a result of 0,
 * so that none of those caught crosses the C interface. `openLas` sets both, and `getPoint` then
 * uses them for each point.
 */
#include "cloudex/Cloudex.h"

#include "cloudex/LasFile.h"

#include <algorithm>

namespace {

std::unique_ptr<LasFile> openFile;
int colorFactor = 1;

/// Many files hold 8-bit colours in their 16-bit fields.
bool hasEightBitColors(const char* path)
{
    constexpr std::uint64_t kPointsTried = 5000;
    // A file of its own, so that the one kept open still starts at its first point.
    LasFile file(path);
    for (std::uint64_t left = std::min(file.pointCount(), kPointsTried); left > 0; --left) {
        if (std::ranges::max(file.next().color) > UINT8_MAX)
            return false;
    }
    return true;
}

} // namespace

std::uint8_t openLas(const char* path)
{
    closeLas();
    try {
        // The factor is 257, which takes 255 to 65535.
        colorFactor = hasEightBitColors(path) ? UINT16_MAX / UINT8_MAX : 1;
        openFile = std::make_unique<LasFile>(path);
    } catch (const std::exception&) {
        return false;
    }
    // The count is handed out as a signed 32-bit number.
    if (openFile->pointCount() > INT32_MAX)
        closeLas();
    return openFile != nullptr;
}

void closeLas()
{
    openFile.reset();
}

std::int32_t getNumberPoint()
{
    return openFile ? std::int32_t(openFile->pointCount()) : 0;
}

std::uint8_t getPoint(double* x, double* y, double* z, double* intensity, std::int32_t* red, std::int32_t* green,
                      std::int32_t* blue)
{
    if (!openFile)
        return false;
    try {
        const LasPoint point = openFile->next();
        std::tie(*x, *y, *z) = std::tuple_cat(openFile->positionOf(point));
        *intensity = point.intensity;
        for (int channel = 0; std::int32_t * value : {red, green, blue})
            *value = std::min(point.color[channel++] * colorFactor, UINT16_MAX);
        return true;
    } catch (const std::exception&) {
        // Reading past the last point ends here too, and `getNumberPoint` gives 0 from then on.
        closeLas();
        return false;
    }
}

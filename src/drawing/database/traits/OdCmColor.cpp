/*
 * Converts between the stored forms of colours, transparency and lineweights and the values used
 * for drawing or choosing. Index colours come from a palette computed at compile time; true
 * colours and odd weights go the other way by a search for the nearest entry. Values out of range
 * fall back to a default instead of failing.
 */
#include "drawing/database/traits/OdCmColor.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

constexpr int kForegroundIndex = 7;

/// Colours 10 to 249 are 24 hues, each in five shades, each shade full and then pale.
constexpr QRgb wheelColor(int index)
{
    constexpr int kShades[] = {255, 204, 153, 127, 76};
    const int hue = index / 10 - 1;
    const int shade = kShades[index % 10 / 2];
    // Full strength lasts for four hue steps around the pure hue, then fades over four more. Index
    // 30 is hue 2: red is 2 steps away and gives 255, green 6 steps and gives 127, blue 10 steps
    // and gives 0. The odd index 11 starts from half strength and gives 255, 127, 127.
    const auto channel = [&](int pureHue) {
        // The shorter way round the wheel; adding 24 keeps the remainder from going negative. Hue
        // 23 is 1 step from hue 0, not 23.
        const int distance = std::min((hue - pureHue + 24) % 24, (pureHue - hue + 24) % 24);
        const int quarters = std::clamp(8 - distance, 0, 4);
        return index % 2 ? shade * (4 + quarters) / 8 : shade * quarters / 4;
    };
    return qRgb(channel(0), channel(8), channel(16));
}

constexpr auto kPalette = [] {
    std::array<QRgb, 256> palette = {0xFF000000, 0xFFFF0000, 0xFFFFFF00, 0xFF00FF00, 0xFF00FFFF,
                                     0xFF0000FF, 0xFFFF00FF, 0xFFFFFFFF, 0xFF808080, 0xFFC0C0C0};
    for (int index = 10; index < 250; ++index)
        palette[index] = wheelColor(index);
    for (int index = 250; int grey : {51, 91, 132, 173, 214, 255})
        palette[index++] = qRgb(grey, grey, grey);
    return palette;
}();

int nearestIndex(QRgb rgb)
{
    const auto distance = [rgb](QRgb other) {
        const int red = qRed(rgb) - qRed(other);
        const int green = qGreen(rgb) - qGreen(other);
        const int blue = qBlue(rgb) - qBlue(other);
        return red * red + green * green + blue * blue;
    };
    // Entry 0 is skipped because index 0 means by block. The first of equal distances wins, so
    // pure red gives 1 rather than 10, and white 7 rather than 255.
    return int(std::ranges::min_element(kPalette.begin() + 1, kPalette.end(), {}, distance) - kPalette.begin());
}

// The position in this table is the index stored in DWG, so reordering it would change the weights
// read from files.
constexpr std::int16_t kLineWeights[] = {0,  5,  9,  13, 15, 18,  20,  25,  30,  35,  40,  50,
                                         53, 60, 70, 80, 90, 100, 106, 120, 140, 158, 200, 211};
/// The indexes 29, 30 and 31 stand for -1, -2 and -3.
constexpr int kSpecialWeightBase = 28;

} // namespace

QRgb odIndexColor(int index, bool onLightBackground)
{
    if (index < 1 || index > 255 || index == kForegroundIndex)
        return onLightBackground ? qRgb(0, 0, 0) : qRgb(255, 255, 255);
    return kPalette[index];
}

OdCmEntityColor OdCmEntityColor::fromIndex(int index)
{
    if (index == kIndexByBlock)
        return byBlock();
    if (index == kIndexNone)
        return fromPacked(kNone << 24);
    // The sign is dropped, so -3 gives colour 3. Index 256 also ends up here and yields by layer,
    // while 257 has to be caught above.
    if (index < -255 || index > 255)
        return {};
    return fromPacked(kByACI << 24 | std::abs(index));
}

int OdCmEntityColor::colorIndex() const
{
    switch (colorMethod()) {
    case kByBlock:
        return kIndexByBlock;
    case kByColor:
        return nearestIndex(m_packed);
    case kByACI:
        return std::min<int>(m_packed & 0xFFFF, kIndexNone);
    case kForeground:
        return kForegroundIndex;
    case kNone:
        return kIndexNone;
    default:
        return kIndexByLayer;
    }
}

QRgb OdCmEntityColor::rgb(bool onLightBackground) const
{
    // The OR turns the method byte into full opacity: 0xC2112233 becomes 0xFF112233.
    return isByColor() ? m_packed | 0xFF000000 : odIndexColor(colorIndex(), onLightBackground);
}

bool OdCmColor::operator==(const OdCmColor& other) const
{
    return packed() == other.packed() && colorName() == other.colorName() && bookName() == other.bookName();
}

void OdCmColor::setNames(const QString& colorName, const QString& bookName)
{
    const bool isNamed = !colorName.isEmpty() || !bookName.isEmpty();
    // Copies of a colour share the pair, so a new one is made rather than the old one changed; the
    // copies keep their names.
    m_names = isNamed ? std::make_shared<std::pair<QString, QString>>(colorName, bookName) : nullptr;
}

OdCmTransparency OdCmTransparency::fromPercent(double percent)
{
    // The fraction is cut off: 50 percent gives 127, and percent() rounds 50.2 back to 50.
    return fromAlpha(std::uint8_t(255 * (100 - std::clamp(percent, 0.0, 100.0)) / 100));
}

int OdCmTransparency::percent() const
{
    return int(std::lround((255 - alpha()) * 100.0 / 255));
}

std::span<const std::int16_t> OdDb::standardLineWeights()
{
    return kLineWeights;
}

int OdDb::lineWeightIndex(LineWeight weight)
{
    // By layer, -1, becomes 28 + 1 = 29; anything below -3 is stored as 31.
    if (weight < 0)
        return kSpecialWeightBase - std::max(weight, kLnWtByLwDefault);
    const auto distance = [weight](int standard) { return std::abs(standard - weight); };
    // A weight halfway between two standards takes the thinner: 7 lies 2 from both 5 and 9, and
    // gives index 1.
    return int(std::ranges::min_element(kLineWeights, {}, distance) - kLineWeights);
}

OdDb::LineWeight OdDb::lineWeightFromIndex(int index)
{
    if (index >= 0 && index < std::ssize(kLineWeights))
        return LineWeight(kLineWeights[index]);
    // Index 31 and the unassigned indexes all read as the default weight.
    return index == 29 || index == 30 ? LineWeight(kSpecialWeightBase - index) : kLnWtByLwDefault;
}

/*
 * Mixes two packed colours at a place in a span, either channel by channel or by way of hue,
 * saturation and lightness. The functions are reached through the table kMethods and share one
 * signature, so some ignore arguments. Unpacked channels are floats from 0 to 255, and mixed ones
 * go back through packed, where they are truncated. Blends that divide by the span's length first
 * give the first colour for a span of no length.
 */
#include "terrain/gradient/ColorBlend.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

using Channels = std::array<float, 3>;

Channels channelsOf(ColorRef color)
{
    return {float(color & 0xFF), float(color >> 8 & 0xFF), float(color >> 16 & 0xFF)};
}

ColorRef packed(const Channels& channels)
{
    // The cast drops the fraction, so 63.75 becomes 63. The mask wraps instead of clamping, so a
    // mix must stay below 256.
    const auto byte = [&](int channel) { return ColorRef(int(channels[channel]) & 0xFF); };
    return byte(0) | byte(1) << 8 | byte(2) << 16;
}

template <class Mix>
ColorRef byChannel(ColorRef first, ColorRef second, Mix mix)
{
    Channels mixed;
    std::ranges::transform(channelsOf(first), channelsOf(second), mixed.begin(), mix);
    return packed(mixed);
}

ColorRef linear(ColorRef first, ColorRef second, float t, float a, float b)
{
    // The ends give their colours untouched by rounding. In between, each colour weighs more the
    // nearer t is to its end: 0 to 255 at a quarter of the span gives 63.75.
    if (a == b || t == a)
        return first;
    if (t == b)
        return second;
    return byChannel(first, second, [=](float from, float to) { return (to * (t - a) + from * (b - t)) / (b - a); });
}

ColorRef reverse(ColorRef first, ColorRef second, float t, float a, float b)
{
    // Tested here because linear would return its own first argument, which is the second colour
    // after the swap.
    return a == b ? first : linear(second, first, t, a, b);
}

ColorRef cosine(ColorRef first, ColorRef second, float t, float a, float b)
{
    if (a == b)
        return first;
    // Eases in and out: the share is 0 at a, about 0.146 after a quarter of the span, 0.5 halfway
    // and 1 at b.
    const float share = (1 - std::cos(3.1415927f * (t - a) / (b - a))) * 0.5f;
    return byChannel(first, second, [=](float from, float to) { return from * (1 - share) + to * share; });
}

ColorRef flatMiddle(ColorRef first, ColorRef second, float, float, float)
{
    return byChannel(first, second, [](float from, float to) { return (from + to) / 2; });
}

struct Hsl {
    float hue = 0;
    float saturation = 0;
    float lightness = 0;
};

float fraction(float value)
{
    return value - std::floor(value);
}

Hsl RgbToHsl(ColorRef color)
{
    const Channels bytes = channelsOf(color);
    const float r = bytes[0] / 255;
    const float g = bytes[1] / 255;
    const float b = bytes[2] / 255;
    const auto [low, high] = std::minmax({r, g, b});
    const float lightness = (high + low) * 0.5f;
    const float delta = high - low;
    // A grey would make delta a zero divisor below. Its hue stays 0, so a hue blend treats it like
    // red.
    if (delta <= 0)
        return {.lightness = lightness};

    const auto lack = [=](float channel) { return (high - channel) / delta; };
    // Counts sixths of a turn from red: yellow gives 1, green 2, blue 4. Pure red gives 5 + 1 = 6,
    // which fraction turns into 0.
    const float sextants = r == high   ? (g == low ? 5 + lack(b) : 1 - lack(g))
                           : g == high ? (b == low ? 1 + lack(r) : 3 - lack(b))
                                       : (r == low ? 3 + lack(g) : 5 - lack(r));
    return {fraction(sextants / 6), delta / (lightness <= 0.5f ? high + low : 2 - high - low), lightness};
}

ColorRef HslToRgb(const Hsl& color)
{
    const auto [hue, saturation, lightness] = color;
    const float high =
        lightness <= 0.5f ? lightness * (1 + saturation) : lightness + saturation - lightness * saturation;
    if (high <= 0)
        return 0;
    const float low = 2 * lightness - high;
    const float along = high * ((high - low) / high) * fraction(6 * hue);
    const float rising = low + along;
    const float falling = high - along;
    const Channels bySextant[] = {{high, rising, low},  {falling, high, low}, {low, high, rising},
                                  {low, falling, high}, {rising, low, high},  {high, low, falling}};
    // The hue must not be negative. The remainder catches a hue of 1, which fraction can yield by
    // rounding a tiny negative value. Hue 0.25 gives 1.5, so row 1, halfway along.
    const auto [r, g, b] = bySextant[int(6 * hue) % 6];
    return packed({r * 255, g * 255, b * 255});
}

enum class HueWay { Rising, Falling, Shortest, Longest };

bool passesThroughRed(HueWay way, float from, float to)
{
    const float rise = fraction(to - from);
    switch (way) {
    case HueWay::Rising:
        return to < from;
    case HueWay::Falling:
        return to > from;
    case HueWay::Shortest:
        // A rise above half a turn makes falling the shorter way, and falling crosses red when
        // from is below to. From 0.9 to 0.1 the rise is 0.2, so the way goes up through red.
        return (rise > 0.5f) != (from > to);
    default:
        // Equal hues have a rise of 0 and so take a whole turn here.
        return (rise < 0.5f) != (from > to);
    }
}

template <HueWay Way>
ColorRef byHue(ColorRef first, ColorRef second, float t, float a, float b)
{
    if (a == b)
        return first;
    const Hsl from = RgbToHsl(first);
    Hsl to = RgbToHsl(second);
    // Shifting the target by a whole turn lets a plain mix cross red: 0.9 to 0.1 becomes 0.9 to
    // 1.1, whose middle, 1.0, fraction brings back to 0.
    if (passesThroughRed(Way, from.hue, to.hue))
        to.hue += from.hue > to.hue ? 1 : -1;
    const auto mix = [&](float Hsl::*part) { return (from.*part * (b - t) + to.*part * (t - a)) / (b - a); };
    return HslToRgb({fraction(mix(&Hsl::hue)), mix(&Hsl::saturation), mix(&Hsl::lightness)});
}

// The order must stay, and new entries go at the end; the default method of GradientLists, 4, is
// Cosine.
constexpr BlendMethod kMethods[] = {
    {"Linear", linear},
    {"Flat Start", [](ColorRef first, ColorRef, float, float, float) { return first; }},
    {"Flat Middle", flatMiddle},
    {"Flat End", [](ColorRef, ColorRef second, float, float, float) { return second; }},
    {"Cosine", cosine},
    {"HSL Clockwise", byHue<HueWay::Rising>},
    {"HSL Anti-Clockwise", byHue<HueWay::Falling>},
    {"HSL Shortest", byHue<HueWay::Shortest>},
    {"HSL Longest", byHue<HueWay::Longest>},
    {"Reverse", reverse},
};

} // namespace

QColor toQColor(ColorRef color)
{
    return {int(color & 0xFF), int(color >> 8 & 0xFF), int(color >> 16 & 0xFF)};
}

ColorRef toColorRef(const QColor& color)
{
    return color.red() | color.green() << 8 | color.blue() << 16;
}

std::span<const BlendMethod> blendMethods()
{
    return kMethods;
}

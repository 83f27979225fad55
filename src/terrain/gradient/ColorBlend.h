// The ten ways in which a gradient colours the span between two pegs. All arithmetic is in single precision and
// truncates, as it did for the colours that drawings already hold.
#pragma once

#include <QColor>

#include <cstdint>
#include <span>

/// Red in the low byte, as settings and gradient files hold colours.
using ColorRef = std::uint32_t;

QColor toQColor(ColorRef color);
ColorRef toColorRef(const QColor& color);

/// The colour at `t` in the span from `a` to `b`.
using InterpolateFn = ColorRef (*)(ColorRef first, ColorRef second, float t, float a, float b);

struct BlendMethod {
    const char* name;
    InterpolateFn blend;
};

/// Their indexes are stored.
std::span<const BlendMethod> blendMethods();

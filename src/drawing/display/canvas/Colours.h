// Arithmetic on screen colours, which are Qt's 0xAARRGGBB, not premultiplied.
#pragma once

#include <QRgb>

inline constexpr int kOpaque = 255;

constexpr QRgb withAlpha(QRgb colour, int alpha)
{
    return (colour & RGB_MASK) | QRgb(alpha) << 24;
}

constexpr QRgb opaque(QRgb colour)
{
    return withAlpha(colour, kOpaque);
}

/// `from` at a share of 0, `to` at `kOpaque`.
constexpr QRgb mixed(QRgb from, QRgb to, int share)
{
    // Two channels at a time, each with eight spare bits above it.
    constexpr QRgb kAlternateChannels = 0x00FF00FF;
    const QRgb weight = share + (share >> 7);
    const auto mix = [weight](QRgb a, QRgb b) {
        return ((a & kAlternateChannels) * (256 - weight) + (b & kAlternateChannels) * weight) >> 8 &
               kAlternateChannels;
    };
    return mix(from, to) | mix(from >> 8, to >> 8) << 8;
}

constexpr bool isDark(QRgb colour)
{
    return qRed(colour) < 128 && qGreen(colour) < 128 && qBlue(colour) < 128;
}

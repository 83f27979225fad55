// Which pixel a coordinate falls in. Pixel n covers n to n + 1 and is sampled at its centre. These run for every
// vertex, where a call of the library's `floor` would cost more than the drawing.
#pragma once

template <class Real>
constexpr int pixelAt(Real coordinate)
{
    const int truncated = int(coordinate);
    return truncated - (coordinate < truncated);
}

constexpr double centreOfPixelAt(double coordinate)
{
    return pixelAt(coordinate) + 0.5;
}

/// The first pixel whose centre is not before the coordinate.
template <class Real>
constexpr int firstPixelFrom(Real coordinate)
{
    return -pixelAt(Real(0.5) - coordinate);
}

// The one export of the image outline library. It reads the picture named by the setting "ImageOutlinePath" of the
// photovoltaic settings ("D:\Projets\Contour\IMAGE.png" when there is none), finds the edges of what it shows and
// writes their outlines into the caller's buffer as JSON:
//
//     {"contours":[{"points":[{"x":10,"y":4},{"x":10,"y":9}]}]}
//
// x is the pixel column, y the pixel row counted upwards from the bottom row, so that y grows as in a drawing.
// The text is UTF-16 and null-terminated. When the buffer cannot hold it, the buffer receives
// "Buffer too small. Required size: N", and a call with N units succeeds.
#pragma once

#include <cstdint>

extern "C" {
/// 1 when `outText` holds the outlines, 0 when it holds an error text. `outChars` counts UTF-16 units, the null
/// included. With `maskColours`, greens and blues to magentas turn black before the edges are looked for.
__attribute__((visibility("default"))) std::int32_t ImgOutLine(char16_t* outText, std::int32_t outChars,
                                                               std::int32_t blurSize, double blurSigma,
                                                               std::int32_t cannyLow, std::int32_t cannyHigh,
                                                               std::int32_t dilateIterations,
                                                               std::int32_t erodeIterations, std::int32_t maskColours);
}

/// The type of the export, for binding it by name.
using ImgOutLineFunction = decltype(&ImgOutLine);

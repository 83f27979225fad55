// The four exports of the LAS reader library. It has one file open at a time. A result of 0 is a refusal.
#pragma once

#include <cstdint>

extern "C" {
/// LAS 1.0 to 1.4, and LAZ with the point formats 0 to 3 and 6 to 8.
std::uint8_t openLas(const char* path);
void closeLas();
std::int32_t getNumberPoint();
/// The next point. Its intensity and colour run from 0 to 65535.
std::uint8_t getPoint(double* x, double* y, double* z, double* intensity, std::int32_t* red, std::int32_t* green,
                      std::int32_t* blue);
}

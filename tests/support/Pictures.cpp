/*
 * Compares pictures by their dark pixels, those with a grey value below the threshold, and allows
 * ink to shift by a few pixels.
 */
#include "support/Pictures.h"

#include <algorithm>

QRect inkBounds(const QImage& picture, int threshold)
{
    // Starts null, so the first dark pixel sets the bounds; a blank picture returns it null.
    QRect ink;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if (qGray(picture.pixel(x, y)) < threshold)
                ink |= QRect(x, y, 1, 1);
        }
    }
    return ink;
}

namespace {

bool isInked(const QImage& picture, int x, int y, int threshold)
{
    return qGray(picture.pixel(x, y)) < threshold;
}

int inkMissingFrom(const QImage& inked, const QImage& other, int reach, int threshold)
{
    int missing = 0;
    for (int y = 0; y < inked.height(); ++y) {
        for (int x = 0; x < inked.width(); ++x) {
            if (!isInked(inked, x, y, threshold))
                continue;
            bool isNear = false;
            // The window is clipped to the other picture: at y = 1 with reach 2, rows 0 to 3 are
            // searched.
            for (int v = std::max(0, y - reach); v <= std::min(other.height() - 1, y + reach) && !isNear; ++v) {
                for (int u = std::max(0, x - reach); u <= std::min(other.width() - 1, x + reach) && !isNear; ++u)
                    isNear = isInked(other, u, v, threshold);
            }
            missing += !isNear;
        }
    }
    return missing;
}

} // namespace

int inkApart(const QImage& one, const QImage& other, int reach, int threshold)
{
    // Counted both ways, since ink that only one picture has is missed when starting from the
    // other.
    return inkMissingFrom(one, other, reach, threshold) + inkMissingFrom(other, one, reach, threshold);
}

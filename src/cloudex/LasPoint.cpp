/*
 * Finds the wanted fields by a table indexed with the point format's number, 0 to 10, so `isValid`
 * must have accepted a format before `decode` is used.
 */
#include "cloudex/LasPoint.h"

namespace {

constexpr struct {
    int length;
    /// 0 without colours.
    int colorOffset;
} kLayouts[] = {{20, 0}, {28, 0},  {26, 20}, {34, 28}, {57, 0}, {63, 28},
                {30, 0}, {36, 30}, {38, 30}, {59, 0},  {67, 30}};

} // namespace

bool LasPointFormat::isValid() const
{
    // Records may be longer than their format needs: format 2 with 30 bytes has 4 extra ones.
    return number < std::ssize(kLayouts) && recordLength >= kLayouts[number].length;
}

LasPoint LasPointFormat::decode(QByteArrayView record) const
{
    ByteCursor cursor(record);
    LasPoint point{cursor.read<decltype(LasPoint::position)>(), cursor.read<std::uint16_t>()};
    if (const int offset = kLayouts[number].colorOffset) {
        cursor.seek(offset);
        point.color = cursor.read<LasColor>();
    }
    return point;
}

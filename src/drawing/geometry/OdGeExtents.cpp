/*
 * Lists a box's corners and transforms a box by growing a new one round its moved corners; an
 * empty box stays empty.
 */
#include "drawing/geometry/OdGeExtents.h"

std::array<OdGePoint3d, 8> OdGeExtents3d::corners() const
{
    std::array<OdGePoint3d, 8> result;
    // Bits 0, 1 and 2 choose x, y and z: corner 5 is (max, min, max).
    for (int i = 0; i < 8; ++i)
        result[i] = {(i & 1 ? max : min).x, (i & 2 ? max : min).y, (i & 4 ? max : min).z};
    return result;
}

OdGeExtents3d OdGeExtents3d::transformedBy(const OdGeMatrix3d& matrix) const
{
    OdGeExtents3d result;
    if (isValid()) {
        for (const OdGePoint3d& corner : corners())
            result.addPoint(matrix * corner);
    }
    return result;
}

// What all entities that show text share: finding their font, and following a transform with their size and slant.
#pragma once

#include "drawing/database/OdDbObjectId.h"
#include "drawing/geometry/OdGeExtents.h"

#include <optional>

class Font;
class OdDbDxfFiler;
class OdDbEntity;

/// Of the drawing's standard style if there is no such style. The drawing may be null.
const Font& fontOfStyle(OdDbObjectId styleId, const OdDbDatabase* database);
/// Code 7, which is left out for the standard style.
void fileDxfTextStyle(OdDbDxfFiler& file, OdDbObjectId& styleId);
/// As the drawing's MIRRTEXT says.
bool staysReadableInMirrors(const OdDbEntity& entity);
/// Top left, top right, bottom left, bottom right.
std::array<OdGePoint3d, 4> cornersOf(const OdGeExtents2d& box, const OdGeMatrix3d& placement);
/// Throws eInvalidInput unless the value is positive and finite.
double checkedSize(double value);

/// How letters lie in space.
struct LetterFrame {
    OdGeVector3d normal = OdGeVector3d::kZAxis;
    /// From the X axis of the plane.
    double rotation = 0;
    double height = 1;
    /// Negative for letters that run backwards.
    double widthFactor = 1;
    double oblique = 0;

    /// From glyph space.
    OdGeMatrix3d placement(const OdGePoint3d& origin) const;
    /// A mirror within the plane keeps the normal and makes the letters run backwards. Nothing if they are flattened.
    std::optional<LetterFrame> transformedBy(const OdGeMatrix3d& matrix) const;
};

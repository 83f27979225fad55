/*
 * Resolves a text's style to a font and carries the frame of its letters through a transform. A
 * frame is held as plain numbers rather than a matrix: `transformedBy` works out new numbers from
 * a matrix, and `placement` turns them back into one.
 */
#include "drawing/entities/text/Lettering.h"

#include "drawing/database/OdDbDatabase.h"
#include "drawing/database/OdDbEntity.h"
#include "drawing/database/OdDbHeaderVariables.h"
#include "drawing/database/tables/OdDbTextStyleTableRecord.h"
#include "drawing/entities/curves/PlaneMapping.h"
#include "drawing/text/Font.h"
#include "drawing/text/TextRun.h"

namespace {

OdDbObjectId standardStyleOf(const OdDbDatabase* database)
{
    return database ? database->findSymbol(OdDb::kTextStyleTable, QStringLiteral("Standard")) : OdDbObjectId();
}

} // namespace

const Font& fontOfStyle(OdDbObjectId styleId, const OdDbDatabase* database)
{
    // The font is sought in the given style, then in the drawing's Standard, then in a bare "txt",
    // so there is a font even without a drawing.
    auto style = styleId.open<OdDbTextStyleTableRecord>();
    if (!style)
        style = standardStyleOf(database).open<OdDbTextStyleTableRecord>();
    return style ? Font::of(style->font(), style->database()) : Font::of({.fileName = QStringLiteral("txt")});
}

void fileDxfTextStyle(OdDbDxfFiler& file, OdDbObjectId& styleId)
{
    const OdDbObjectId standard = standardStyleOf(&file.database());
    if (file.isReading() || (styleId.isValid() && styleId != standard))
        file.symbol(7, styleId, OdDb::kTextStyleTable);
    // A text read without a style gets Standard, which is added if the drawing lacks it.
    if (file.isReading() && !styleId)
        styleId = standard ? standard : file.database().findOrAddSymbol(OdDb::kTextStyleTable, "Standard");
}

bool staysReadableInMirrors(const OdDbEntity& entity)
{
    return !entity.contextDatabase() || !entity.contextDatabase()->header().mirrtext;
}

std::array<OdGePoint3d, 4> cornersOf(const OdGeExtents2d& box, const OdGeMatrix3d& placement)
{
    const auto at = [&](double x, double y) { return placement * OdGePoint3d{x, y, 0}; };
    return {at(box.min.x, box.max.y), at(box.max.x, box.max.y), at(box.min.x, box.min.y), at(box.max.x, box.min.y)};
}

double checkedSize(double value)
{
    // Written as a negation so that NaN, which fails every comparison, is refused too.
    if (!(value > 0) || !std::isfinite(value))
        throw OdError(eInvalidInput);
    return value;
}

OdGeMatrix3d LetterFrame::placement(const OdGePoint3d& origin) const
{
    const OdGeVector3d right = normal.perpVector().rotatedBy(rotation, normal);
    const double slant = widthFactor < 0 ? -oblique : oblique;
    return OdGeMatrix3d::coordSystem(origin, right, normal.crossProduct(right), normal) *
           glyphPlacement({}, height, widthFactor, slant);
}

std::optional<LetterFrame> LetterFrame::transformedBy(const OdGeMatrix3d& matrix) const
{
    // A pure move returns the same numbers, untouched by rounding.
    if (OdGeMatrix3d::translation(matrix.origin().asVector()) == matrix)
        return *this;
    const PlaneMapping plane(matrix, normal);
    if (plane.isDegenerate())
        return std::nullopt;
    const double sense = plane.isMirrored ? -1 : 1;
    const OdGeVector2d oldRight = OdGeVector2d::fromAngle(rotation);
    // For a mirror the mapped direction is turned round and the width factor changes sign instead.
    // This also keeps `rise` positive below.
    const OdGeVector2d right = plane.map(oldRight) * sense;
    LetterFrame frame{plane.normal, right.angle(), height * plane.scale, widthFactor * sense, oblique};
    if (!plane.isConformal) {
        // The stem is the slanted upright of a letter. Stretching X by 2 at rotation 0 and a slant
        // of 45° maps it from (1, 1) to (2, 1): rise 1 keeps the height, the width factor doubles
        // and the slant becomes atan(2), about 63°.
        const OdGeVector2d stem =
            plane.map(oldRight.perpVector() + oldRight * std::tan(widthFactor < 0 ? -oblique : oblique));
        const double rise = right.normal().crossProduct(stem);
        frame.height = height * rise;
        frame.widthFactor *= right.length() / rise;
        frame.oblique = std::atan(right.normal().dotProduct(stem) / rise) * (frame.widthFactor < 0 ? -1 : 1);
    }
    return frame;
}

/*
 * Turns the stored camera into a coordinate system and back, packs switches into bits, and files
 * the parts that the kinds of view share. The filing methods cover only fragments of a record, and
 * the caller places them among its own fields. In DWG the order of the values is the format.
 */
#include "drawing/database/views/OdDbViewSettings.h"

#include "drawing/database/filing/OdDbDwgFiler.h"
#include "drawing/database/filing/OdDbDxfFiler.h"

OdGeMatrix3d OdDbCamera::displayToWorld() const
{
    // A zero direction counts as looking straight down, so the axes are defined for any camera.
    const OdGeVector3d toEye = direction.isZeroLength() ? OdGeVector3d::kZAxis : direction.normal();
    // The picture turns counter-clockwise when the axes turn clockwise, hence the minus sign.
    const OdGeVector3d right = toEye.perpVector().rotatedBy(-twist, toEye);
    return OdGeMatrix3d::coordSystem(target, right, toEye.crossProduct(right), toEye);
}

void OdDbCamera::lookAt(const OdGePoint3d& eye, const OdGePoint3d& point, const OdGeVector3d& up)
{
    target = point;
    direction = eye - point;
    center = {};
    twist = 0;
    // The twist must be 0 here, as the angle of `up` is measured against the untwisted axes. If
    // `up` lies along the untwisted X axis, atan2(1, 0) gives a quarter turn. The part of `up`
    // along the line of sight drops out.
    const OdGeMatrix3d untwisted = displayToWorld();
    twist = normalizedAngle(std::atan2(up.dotProduct(untwisted.xAxis()), up.dotProduct(untwisted.yAxis())));
}

int OdDbCamera::viewMode() const
{
    // The last switch is stored inverted: 16 means that the front clip is not at the eye.
    // Perspective, back clip and a front clip away from the eye give 1 + 4 + 16 = 21.
    return int(isPerspective) | isFrontClipOn << 1 | isBackClipOn << 2 | !isFrontClipAtEye << 4;
}

void OdDbCamera::setViewMode(int bits)
{
    isPerspective = bits & 1;
    isFrontClipOn = bits & 2;
    isBackClipOn = bits & 4;
    isFrontClipAtEye = !(bits & 16);
}

void OdDbCamera::fileInRecord(OdDbDwgFiler& file)
{
    file(height, width);
    file.rawPoint(center);
    file(target, direction, twist, lensLength, frontClip, backClip);
    file(isPerspective, isFrontClipOn, isBackClipOn, isFrontClipAtEye);
}

void OdDbCamera::fileLens(OdDbDxfFiler& file)
{
    file(42, lensLength);
    file(43, frontClip);
    file(44, backClip);
}

void OdDbViewAppearance::fileLighting(OdDbDwgFiler& file)
{
    // For an older version nothing is filed, and the fields keep their values.
    if (file.since(OdDb::kR2007))
        file(usesDefaultLights, defaultLightingType, brightness, contrast, ambientColor);
}

void OdDbViewAppearance::fileInRecord(OdDbDwgFiler& file)
{
    if (file.since(OdDb::kR2000))
        file(renderMode);
    fileLighting(file);
    if (file.since(OdDb::kR2007)) {
        file.softPointer(background);
        file.hardPointer(visualStyle);
        file.hardOwner(sun);
    }
}

void OdDbViewAppearance::fileLighting(OdDbDxfFiler& file)
{
    file(292, usesDefaultLights);
    file(282, defaultLightingType);
    file(141, brightness);
    file(142, contrast);
    file.color(ambientColor, 63, 421, 431);
    file.optional(361, sun);
}

// Neither this nor the DXF fileLighting() files renderMode.
void OdDbViewAppearance::fileStyle(OdDbDxfFiler& file)
{
    file.optional(332, background);
    file.optional(348, visualStyle);
}

void OdDbDraftingAids::setUcsIcon(int bits)
{
    isUcsIconVisible = bits & 1;
    isUcsIconAtOrigin = bits & 2;
}

void OdDbViewSettings::fileUcs(OdDbDwgFiler& file)
{
    // The named and base ids and hasOwnUcs are not filed here, so a DWG caller has to handle them
    // itself.
    file(ucs.origin, ucs.xAxis, ucs.yAxis, ucs.elevation, ucs.orthographicType);
}

void OdDbViewSettings::fileUcs(OdDbDxfFiler& file)
{
    file(110, ucs.origin);
    file(111, ucs.xAxis);
    file(112, ucs.yAxis);
    file.optional(345, ucs.namedId);
    file.optional(346, ucs.baseId);
    file(79, ucs.orthographicType);
    file(146, ucs.elevation);
}

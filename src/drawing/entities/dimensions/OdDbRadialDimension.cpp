/*
 * Swings the chord point round the centre after the text and files the radius dimension's points.
 */
#include "drawing/entities/dimensions/OdDbRadialDimension.h"

ODRX_DEFINE(OdDbRadialDimension, OdDbDimension,
            {.name = "AcDbRadialDimension", .dxfName = "DIMENSION", .dwgType = 25, .matchesDxf = isDxfKind<kRadial>})

void OdDbRadialDimension::followText(const OdGeVector3d&)
{
    // The offset itself is not needed: with centre (0,0), measurement 5 and text at (6,8), the
    // chord point becomes (3,4). Text on the centre gives no direction, so nothing moves.
    if (const OdGeVector2d outwards = inPlane(textPosition()) - inPlane(center()); !outwards.isZeroLength())
        m_chordPoint = inWorld(inPlane(center()) + outwards.normal() * measurement());
}

void OdDbRadialDimension::fileDwg(OdDbDwgFiler& file)
{
    OdDbDimension::fileDwg(file);
    file(m_definitionPoint, m_chordPoint, m_leaderLength);
}

void OdDbRadialDimension::fileDxf(OdDbDxfFiler& file)
{
    OdDbDimension::fileDxf(file);
    file.subclass("AcDbRadialDimension");
    fileDxfChord(file);
}

/*
 * Draws a radius line that starts at a substitute centre and jogs across to the true radius, and
 * files the two extra points this takes. The real centre still fixes the direction of the line.
 */
#include "drawing/entities/dimensions/OdDbRadialDimensionLarge.h"

#include "drawing/entities/dimensions/picture/DimensionDrafter.h"

ODRX_DEFINE(
    OdDbRadialDimensionLarge, OdDbDimension,
    {.name = "AcDbRadialDimensionLarge", .dxfName = "LARGE_RADIAL_DIMENSION", .proxyFlags = 1025, .since = OdDb::kR13})

int OdDbRadialDimensionLarge::dxfFlags() const
{
    constexpr int kJogged = 9;
    return kJogged;
}

void OdDbRadialDimensionLarge::draft(DimensionDrafter& drafter) const
{
    // Going through the angle yields a unit vector, which joggedRadial() relies on when it
    // projects points onto it.
    const OdGeVector2d outwards = OdGeVector2d::fromAngle((inPlane(m_chordPoint) - inPlane(center())).angle());
    drafter.joggedRadial(inPlane(m_overrideCenter), inPlane(m_jogPoint), inPlane(m_chordPoint), outwards);
}

void OdDbRadialDimensionLarge::fileDwg(OdDbDwgFiler& file)
{
    OdDbDimension::fileDwg(file);
    file(m_definitionPoint, m_chordPoint, m_leaderLength, m_overrideCenter, m_jogPoint);
}

void OdDbRadialDimensionLarge::fileDxf(OdDbDxfFiler& file)
{
    OdDbDimension::fileDxf(file);
    file.subclass("AcDbRadialDimensionLarge");
    file(13, m_overrideCenter);
    file(14, m_jogPoint);
    // The chord fields come last, after the points of this class.
    fileDxfChord(file);
}

/*
 * Measures, drafts and files the length of an arc, with a symbol before the text, above it or not
 * at all. The inherited sector gives the radius and the sweep. DIMARCSYM decides both the room
 * kept free at the text and the symbol drawn there, so the two must be read from the same style.
 */
#include "drawing/entities/dimensions/OdDbArcDimension.h"

#include "drawing/database/tables/OdDbDimVars.h"
#include "drawing/entities/dimensions/picture/DimensionDrafter.h"
#include "drawing/entities/dimensions/picture/DimensionSector.h"

ODRX_DEFINE(OdDbArcDimension, OdDbDimension,
            {.name = "AcDbArcDimension", .dxfName = "ARC_DIMENSION", .proxyFlags = 1025, .since = OdDb::kR13})

namespace {

// These are compared with the numbers in DIMARCSYM, so their order is fixed.
enum ArcSymbol { kBeforeText, kAboveText, kNoSymbol };

} // namespace

void OdDbArcDimension::setArcSymbolType(int type)
{
    OdDbDimVars variables = dimVars();
    variables.dimarcsym = std::int16_t(type);
    setDimVars(variables);
}

double OdDbArcDimension::measurement() const
{
    const DimensionSector arc = sector();
    // The near end of a side serves as the radius, and the sweep is in radians: radius 2 over a
    // quarter turn gives about 3.14.
    return arc.sides[0].nearEnd * arc.sweep;
}

OdGeVector2d OdDbArcDimension::roomForSymbol(const OdDbDimVars& style) const
{
    // Measured in text heights: with a DIMTXT of 2.5, a symbol before the text takes 3.125 in
    // width, one above it 1.875 in height.
    return OdGeVector2d{style.dimarcsym == kBeforeText ? 1.25 : 0, style.dimarcsym == kAboveText ? 0.75 : 0} *
           style.dimtxt;
}

void OdDbArcDimension::draft(DimensionDrafter& drafter) const
{
    OdDbSectorDimension::draft(drafter);
    if (drafter.style().dimarcsym != kNoSymbol)
        drafter.arcSymbol(drafter.style().dimarcsym == kAboveText);
}

void OdDbArcDimension::tidyPoints()
{
    const DimensionSector arc = sector();
    m_startAngle = arc.startAngle;
    // The start plus the sweep can pass a full turn, so the sum is normalised again.
    m_endAngle = normalizedAngle(arc.startAngle + arc.sweep);
    m_hasLeader = false;
}

void OdDbArcDimension::fileDwg(OdDbDwgFiler& file)
{
    OdDbSectorDimension::fileDwg(file);
    file(m_isPartial, m_startAngle, m_endAngle, m_hasLeader, m_leaderStart, m_leaderEnd);
}

void OdDbArcDimension::fileDxf(OdDbDxfFiler& file)
{
    OdDbDimension::fileDxf(file);
    file.subclass("AcDbArcDimension");
    fileDxfPoints(file);
    file(70, m_isPartial);
    file(40, m_startAngle);
    file(41, m_endAngle);
    file(71, m_hasLeader);
    file(16, m_leaderStart);
    file(17, m_leaderEnd);
}

/*
 * Measures from the definition point to the chord point in the dimension's plane, and drafts the
 * result as a radius or a diameter, depending on measureKind().
 */
#include "drawing/entities/dimensions/OdDbChordDimension.h"

#include "drawing/entities/curves/PlaneMapping.h"
#include "drawing/entities/dimensions/picture/DimensionDrafter.h"

double OdDbChordDimension::measurement() const
{
    return inPlane(m_definitionPoint).distanceTo(inPlane(m_chordPoint));
}

void OdDbChordDimension::draft(DimensionDrafter& drafter) const
{
    drafter.radial(inPlane(m_definitionPoint), inPlane(m_chordPoint), m_leaderLength,
                   measureKind() == MeasureKind::Diameter);
}

void OdDbChordDimension::mapFields(const PlaneMapping& plane)
{
    // The base class has already moved the points; this length is no point, so it must be scaled
    // here.
    m_leaderLength *= plane.scale;
}

void OdDbChordDimension::fileDxfChord(OdDbDxfFiler& file)
{
    file(15, m_chordPoint);
    file(40, m_leaderLength);
}

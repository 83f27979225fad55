/*
 * Files both ends of a diameter, and turns it about its centre to follow a dragged text.
 */
#include "drawing/entities/dimensions/OdDbDiametricDimension.h"

ODRX_DEFINE(
    OdDbDiametricDimension, OdDbDimension,
    {.name = "AcDbDiametricDimension", .dxfName = "DIMENSION", .dwgType = 26, .matchesDxf = isDxfKind<kDiametric>})

void OdDbDiametricDimension::followText(const OdGeVector3d&)
{
    const OdGePoint2d centre = inPlane(m_chordPoint.midpointTo(m_definitionPoint));
    // The offset is not needed, because the text is already in its new place. With centre (0, 0),
    // diameter 4 and the text at (0, 5), the chord point becomes (0, 2) and the far one (0, -2).
    const OdGeVector2d spoke = (inPlane(textPosition()) - centre).normal() * (measurement() / 2);
    // Without a direction or a length the points stay as they are.
    if (spoke.isZeroLength())
        return;
    m_chordPoint = inWorld(centre + spoke);
    m_definitionPoint = inWorld(centre - spoke);
}

void OdDbDiametricDimension::fileDwg(OdDbDwgFiler& file)
{
    OdDbDimension::fileDwg(file);
    file(m_chordPoint, m_definitionPoint, m_leaderLength);
}

void OdDbDiametricDimension::fileDxf(OdDbDxfFiler& file)
{
    OdDbDimension::fileDxf(file);
    file.subclass("AcDbDiametricDimension");
    fileDxfChord(file);
}

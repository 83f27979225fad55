/*
 * Measures how far a feature lies from an origin along one axis of the dimension's own horizontal,
 * and draws the leader to it. axis() turns the X or Y choice into a direction that both
 * measurement() and draft() use. That choice is a flag bit in both file formats, with a different
 * value in each.
 */
#include "drawing/entities/dimensions/OdDbOrdinateDimension.h"

#include "drawing/entities/curves/PlaneMapping.h"
#include "drawing/entities/dimensions/picture/DimensionDrafter.h"

ODRX_DEFINE(
    OdDbOrdinateDimension, OdDbDimension,
    {.name = "AcDbOrdinateDimension", .dxfName = "DIMENSION", .dwgType = 20, .matchesDxf = isDxfKind<kOrdinate>})

namespace {

constexpr int kDxfMeasuresX = 64;
constexpr int kDwgMeasuresX = 1;

} // namespace

int OdDbOrdinateDimension::dxfFlags() const
{
    return kOrdinate | (m_isUsingXAxis ? kDxfMeasuresX : 0);
}

OdGeVector2d OdDbOrdinateDimension::axis() const
{
    return OdGeVector2d::fromAngle(horizontalAngle() + (m_isUsingXAxis ? 0 : kHalfPi));
}

double OdDbOrdinateDimension::measurement() const
{
    // From origin (1,1) to feature (4,6), unrotated, X gives 3 and Y gives 5.
    return std::abs(axis().dotProduct(inPlane(m_feature) - inPlane(origin())));
}

void OdDbOrdinateDimension::draft(DimensionDrafter& drafter) const
{
    drafter.ordinate(inPlane(m_feature), inPlane(m_leaderEnd), axis().perpVector());
}

void OdDbOrdinateDimension::mapFields(const PlaneMapping& plane)
{
    // A half turn reverses axis() but leaves the absolute value in measurement() as it was.
    setHorizontalAngle(plane.mapAngle(horizontalAngle()) + (plane.isMirrored ? kPi : 0));
}

void OdDbOrdinateDimension::fileDwg(OdDbDwgFiler& file)
{
    OdDbDimension::fileDwg(file);
    // The local serves both directions: filled before writing, decoded after reading.
    std::uint8_t flags = m_isUsingXAxis ? kDwgMeasuresX : 0;
    file(m_definitionPoint, m_feature, m_leaderEnd, flags);
    m_isUsingXAxis = flags & kDwgMeasuresX;
}

void OdDbOrdinateDimension::fileDxf(OdDbDxfFiler& file)
{
    OdDbDimension::fileDxf(file);
    // The bit shares group 70 with the dimension kind, so it is peeked at; without that group the
    // current choice stays.
    if (file.isReading() && file.peek(70))
        m_isUsingXAxis = file.peek(70)->integer() & kDxfMeasuresX;
    file.subclass("AcDbOrdinateDimension");
    file(13, m_feature);
    file(14, m_leaderEnd);
}

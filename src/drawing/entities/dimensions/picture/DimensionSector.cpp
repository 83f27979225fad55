/*
 * Picks the arc between two sides that an angular dimension measures, then has the drafter draw an
 * extension line along each side and the dimension line along the arc.
 */
#include "drawing/entities/dimensions/picture/DimensionSector.h"

#include "drawing/entities/dimensions/picture/DimensionDrafter.h"

DimensionSector::DimensionSector(const OdGePoint2d& centre, const Side& first, const Side& second,
                                 const OdGePoint2d& arcPoint)
    : centre(centre),
      sides{first, second},
      radius(centre.distanceTo(arcPoint)),
      startAngle(first.angle),
      sweep(normalizedAngle(second.angle - first.angle))
{
    // With sides at 0° and 90° and the point at 180°, 180 exceeds the sweep of 90, so the arc
    // starts at 90° and sweeps 270°.
    if (normalizedAngle((arcPoint - centre).angle() - startAngle) > sweep) {
        startAngle = second.angle;
        sweep = normalizedAngle(-sweep);
    }
}

OdGePoint2d DimensionSector::arcPointAfter(const OdGePoint2d& text, const OdGeVector2d& offset) const
{
    // Only the change in distance from the centre counts; dragging around it leaves the radius
    // alone.
    const double growth = centre.distanceTo(text) - centre.distanceTo(text - offset);
    return centre + OdGeVector2d::fromAngle(startAngle + sweep / 2) * std::abs(radius + growth);
}

void DimensionSector::draft(DimensionDrafter& drafter) const
{
    for (const int end : {0, 1}) {
        const Side& side = sides[end];
        const OdGeVector2d spoke = OdGeVector2d::fromAngle(side.angle);
        // Clamped to the measured stretch, so no extension line is needed where the arc crosses
        // it.
        const double origin = std::max(side.nearEnd, std::min(radius, side.farEnd));
        drafter.extensionLine(end, centre + spoke * origin, centre + spoke * radius);
    }
    drafter.span(DimensionTrack::curved(centre, radius, startAngle, sweep), centre);
}

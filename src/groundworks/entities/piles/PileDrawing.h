// How piles show their path: as an axis line, as a column of filled discs each raised to the next point, or as a
// faceted solid coloured by point. The double pile draws the same shapes for its two columns.
#pragma once

#include "groundworks/entities/piles/PileRecord.h"

#include <functional>

class OdGiWorldDraw;

/// Where a column puts a path point.
using PilePlacement = std::function<OdGePoint3d(const OdGePoint3d& offset)>;

/// Nothing for fewer than two points.
void drawPileAxis(OdGiWorldDraw& sink, const PileRecord& pile, const PilePlacement& place);
void drawPileDiscs(OdGiWorldDraw& sink, const PileRecord& pile, const PilePlacement& place);

/// The cross-section at a path point: closed rings in the world, about the point where the path passes.
struct PileSection {
    OdGePoint3d centre;
    std::vector<OdGePoint3dArray> rings;
};
using PileSections = std::vector<PileSection>;
/// The ring of `facets` corners round a centre, in a horizontal plane.
OdGePoint3dArray pileRing(const OdGePoint3d& centre, double radius, int facets);
/// Caps at the first and the last point, then the sides, each ring moved as its centre moves to the next point. With
/// `fanCaps` a cap is a fan of triangles from the centre, whose spokes do not show; otherwise each ring is cut into
/// triangles, all of whose edges show.
void drawPileSolid(OdGiWorldDraw& sink, const PileRecord& pile, const PileSections& sections, bool fanCaps);

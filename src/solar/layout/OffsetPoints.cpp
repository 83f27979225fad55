/*
 * Moves a polygon to its first point, scales it to the integers that Clipper works in, offsets it,
 * and brings each resulting loop back to drawing units and to its place.
 */
#include "solar/layout/OffsetPoints.h"

#include "drawing/database/runtime/OdError.h"

#include <clipper.hpp>

namespace {

constexpr double kScale = 1e7;
// Clipper reads this as a multiple of the offset distance; so high a limit leaves sharp corners
// pointed instead of cutting them square.
constexpr double kMitreLimit = 2e7;
constexpr double kArcTolerance = 0.025;
/// In drawing units: a sum of two of them still fits Clipper's integers.
constexpr double kLargest = 2e11;

double scaled(double length)
{
    // Written as a negated comparison so that NaN, which fails every comparison, is refused too.
    if (!(std::abs(length) < kLargest))
        throw OdError(eInvalidInput, "Le contour ou la distance de décalage est trop grand.");
    return length * kScale;
}

} // namespace

std::vector<OdGePoint2dArray> OffsetPoints(std::span<const OdGePoint2d> polygon, double distance, OffsetJoin join)
{
    if (polygon.empty())
        return {};
    // From the first point, since a far site would leave no digits for the scale.
    const OdGePoint2d origin = polygon.front();
    // A point 2.5 units from the first is stored as 25000000, and dividing by kScale at the end
    // gives 2.5 again.
    ClipperLib::Path path;
    for (const OdGePoint2d& point : polygon)
        path.emplace_back(ClipperLib::cInt(scaled(point.x - origin.x)), ClipperLib::cInt(scaled(point.y - origin.y)));

    ClipperLib::ClipperOffset offsetter(kMitreLimit, kArcTolerance * kScale);
    // Two points enclose no area, so they are offset as a line, on both sides.
    offsetter.AddPath(path, join == OffsetJoin::Round ? ClipperLib::jtRound : ClipperLib::jtMiter,
                      path.size() == 2 ? ClipperLib::etClosedLine : ClipperLib::etClosedPolygon);
    ClipperLib::Paths paths;
    offsetter.Execute(paths, scaled(distance));

    std::vector<OdGePoint2dArray> results;
    for (const ClipperLib::Path& result : paths) {
        OdGePoint2dArray& points = results.emplace_back();
        for (const ClipperLib::IntPoint& point : result)
            points.push_back(origin + OdGeVector2d{double(point.X), double(point.Y)} / kScale);
    }
    return results;
}

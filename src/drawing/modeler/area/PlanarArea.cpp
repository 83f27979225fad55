/*
 * Combines areas by rounding their loops to whole numbers, letting Clipper work on those and
 * scaling the result back. combineAreas makes one Grid from the box of both areas, so that their
 * points land on the same steps, and the same Grid turns the contours into loops again.
 */
#include "drawing/modeler/area/PlanarArea.h"

#include <polyclipping/clipper.hpp>

namespace {

/// Of an arc's radius.
constexpr double kChordDeviation = 1e-4;

/// Whole numbers about a corner of both areas. The step is a power of two, so round coordinates come back exactly.
class Grid {
public:
    explicit Grid(const OdGeExtents2d& box)
    {
        constexpr int kBits = 40;
        // A diagonal of 100 gives a step of 2^-34. Coordinates stay below 2^41 steps, which 64-bit
        // integers hold with ample room.
        m_step = std::ldexp(1, std::ilogb(box.diagonal().length()) - kBits);
        m_origin = {std::round(box.min.x / m_step) * m_step, std::round(box.min.y / m_step) * m_step};
    }

    ClipperLib::Paths paths(const PlanarArea& area) const
    {
        ClipperLib::Paths paths;
        for (const PlanarFace& face : area) {
            for (const OdGePolyline2d& loop : face.loops)
                paths.push_back(path(loop));
        }
        return paths;
    }

    /// Without the slivers that rounding leaves where two edges lay on each other.
    OdGePolyline2d loop(ClipperLib::Path path) const
    {
        constexpr double kNoiseSteps = 256;
        ClipperLib::CleanPolygon(path, kNoiseSteps);
        OdGePolyline2d loop{.closed = true};
        for (const ClipperLib::IntPoint& point : path)
            loop.vertices.push_back({m_origin + OdGeVector2d{double(point.X), double(point.Y)} * m_step});
        // A long strip has about half its length round as its long side, so this drops strips
        // narrower than some 512 steps. An empty loop tells the caller that nothing is left.
        if (path.size() < 3 || std::abs(loop.signedArea()) < loop.length() * kNoiseSteps * m_step)
            return {};
        return loop;
    }

private:
    ClipperLib::Path path(const OdGePolyline2d& loop) const
    {
        OdGePoint2dArray points;
        for (size_t i = 0; i < loop.numSegments(); ++i) {
            const OdGeSegment2d segment = loop.segmentAt(i);
            // Each segment adds its points without its start, so every corner comes once and the
            // closing segment supplies the first one. An arc of radius 5 may deviate by 0.0005.
            segment.appendPointsAfterStart(segment.isArc() ? segment.radius() * kChordDeviation : 0, points);
        }
        ClipperLib::Path path;
        for (const OdGePoint2d& point : points)
            path.emplace_back(std::llround((point.x - m_origin.x) / m_step),
                              std::llround((point.y - m_origin.y) / m_step));
        return path;
    }

    OdGePoint2d m_origin;
    double m_step;
};

ClipperLib::ClipType clipType(BooleanOperation operation)
{
    if (operation == BooleanOperation::kUnite)
        return ClipperLib::ctUnion;
    return operation == BooleanOperation::kIntersect ? ClipperLib::ctIntersection : ClipperLib::ctDifference;
}

} // namespace

// Holes run clockwise and count as negative: a square of 100 with a hole of 4 gives 96.
double areaOf(const PlanarArea& area)
{
    double sum = 0;
    for (const PlanarFace& face : area) {
        for (const OdGePolyline2d& loop : face.loops)
            sum += loop.signedArea();
    }
    return sum;
}

PlanarArea combineAreas(BooleanOperation operation, const PlanarArea& first, const PlanarArea& second)
{
    OdGeExtents2d box;
    for (const PlanarArea* area : {&first, &second}) {
        for (const PlanarFace& face : *area)
            box.addExt(face.loops.front().extents());
    }
    // Two empty areas leave the box invalid, and a box without size has no exponent from which
    // Grid could take its step.
    if (!box.isValid() || !std::isnormal(box.diagonal().length()))
        return {};

    const Grid grid(box);
    ClipperLib::Clipper clipper;
    clipper.AddPaths(grid.paths(first), ClipperLib::ptSubject, true);
    clipper.AddPaths(grid.paths(second), ClipperLib::ptClip, true);
    ClipperLib::PolyTree tree;
    // The non-zero rule relies on the direction of the loops: a clockwise hole brings the count
    // from 1 back to 0, while one that ran counter-clockwise would be filled.
    clipper.Execute(clipType(operation), tree, ClipperLib::pftNonZero, ClipperLib::pftNonZero);

    PlanarArea result;
    // GetNext visits the whole tree, so an island inside a hole becomes a face of its own.
    for (const ClipperLib::PolyNode* node = tree.GetFirst(); node; node = node->GetNext()) {
        if (node->IsHole())
            continue;
        PlanarFace face{{grid.loop(node->Contour)}};
        if (face.loops.front().vertices.empty())
            continue;
        for (const ClipperLib::PolyNode* hole : node->Childs)
            face.loops.push_back(grid.loop(hole->Contour));
        // The outline is known to have points, so it stays in front and only vanished holes go.
        std::erase_if(face.loops, [](const OdGePolyline2d& loop) { return loop.vertices.empty(); });
        result.push_back(std::move(face));
    }
    return result;
}

/*
 * Finds where a line segment meets the faces of an entity. `collect` explodes block references
 * down to entities with faces and lets these draw into a `FaceCrossingSink`, which cuts the faces
 * into triangles. `IntersectTriangleSegment` tests a triangle close to the origin and appends the
 * point unless the list has it already. The list is shared by the whole walk and is not cleared
 * first, so points that the caller left in it take part in that comparison.
 */
#include "app/geometry/SegmentIntersections.h"

#include "drawing/database/sink/OdGiWorldDraw.h"
#include "drawing/entities/blocks/OdDbBlockReference.h"
#include "drawing/entities/curves/OdDbLine.h"
#include "drawing/geometry/curves/OdGeLineSeg3d.h"
#include "drawing/geometry/polygons/Triangulation.h"

namespace {

using Triangle = std::array<OdGePoint3d, 3>;

std::optional<OdGePoint3d> meetingPoint(const OdGeLineSeg3d& segment, const OdGeLineSeg3d& edge, const OdGeTol& tol)
{
    const auto params = segment.nearestParams(edge);
    if (!params)
        return std::nullopt;
    // The clamp keeps the point on the segment. It counts as a meeting only if the edge comes
    // within the tolerance of it.
    const OdGePoint3d point = segment.evalPoint(std::clamp(params->first, 0., 1.));
    return point.isEqualTo(edge.closestPointTo(point), tol) ? std::optional(point) : std::nullopt;
}

std::optional<OdGePoint3d> meetingPoint(const Triangle& triangle, const OdGeLineSeg3d& segment, const OdGeTol& tol)
{
    const auto& [a, b, c] = triangle;
    // Coinciding corners would leave the triangle without a normal, and a segment this short has
    // no direction.
    if (a.isEqualTo(b, tol) || b.isEqualTo(c, tol) || c.isEqualTo(a, tol) || segment.start.isEqualTo(segment.end, tol))
        return std::nullopt;
    for (const OdGePoint3d& end : {segment.start, segment.end}) {
        if (end.isEqualTo(a, tol) || end.isEqualTo(b, tol) || end.isEqualTo(c, tol))
            return end;
    }

    // With a unit normal the two products are signed distances of the segment's ends from the
    // triangle's plane.
    const OdGeVector3d normal = (b - a).crossProduct(c - a).normal();
    const double startHeight = normal.dotProduct(segment.start - a);
    const double endHeight = normal.dotProduct(segment.end - a);
    // Equal heights mean a segment parallel to the plane, or lying in it. Leaving here also keeps
    // the division below from having a zero divisor.
    if (startHeight == endHeight)
        return std::nullopt;

    // The edges are tried before the interior, because the inside test below turns away points
    // that lie on an edge.
    const OdGeLineSeg3d edges[] = {{a, b}, {b, c}, {c, a}};
    for (const OdGeLineSeg3d& edge : edges) {
        if (const auto point = meetingPoint(segment, edge, tol))
            return point;
    }
    // The product is negative when the ends lie on opposite sides of the plane; a clearly positive
    // one means that the segment does not reach it.
    if (startHeight * endHeight >= tol.equalVector)
        return std::nullopt;

    // Heights of 3 and -1 give 3 / 4, so the crossing lies three quarters of the way to the end.
    const OdGePoint3d crossing = segment.evalPoint(startHeight / (startHeight - endHeight));
    for (const OdGeLineSeg3d& edge : edges) {
        // The normal crossed with an edge points into the triangle, whichever way the corners run,
        // since the normal is built from the same order. A crossing must lie on the inner side of
        // all three edges.
        if (normal.crossProduct(edge.end - edge.start).dotProduct(crossing - edge.start) < tol.equalPoint)
            return std::nullopt;
    }
    return crossing;
}

/// Takes the faces that an entity draws, and nothing else.
class FaceCrossingSink : public OdGiWorldDraw {
public:
    FaceCrossingSink(const OdDbDatabase* database, const OdDbLine& segment, OdGePoint3dArray& points)
        : OdGiWorldDraw(database), m_segment(segment), m_points(points)
    {}

    void shell(const OdGiShell& shell) override
    {
        // A face is a count followed by that many vertex indices, and a negative count adds a hole
        // to the face before it. {4, 0, 1, 2, 3, -3, 4, 5, 6} is one face with seven corners,
        // whose hole starts at corner 4.
        for (size_t at = 0; at < shell.faces.size();) {
            OdGePoint3dArray corners;
            std::vector<int> holeStarts;
            do {
                if (!corners.empty())
                    holeStarts.push_back(static_cast<int>(corners.size()));
                for (int count = std::abs(shell.faces[at++]); count > 0; --count)
                    corners.push_back(m_transforms.back() * shell.vertices[shell.faces[at++]]);
            } while (at < shell.faces.size() && shell.faces[at] < 0);
            crossFace(corners, holeStarts);
        }
    }

    // The top of the stack is the product of the open transforms, so one multiplication takes a
    // vertex all the way out. The identity at the bottom serves shells drawn outside any
    // transform.
    void pushTransform(const OdGeMatrix3d& matrix) override { m_transforms.push_back(m_transforms.back() * matrix); }
    void popTransform() override { m_transforms.pop_back(); }

    void polyline(std::span<const OdGePoint3d>, bool) override {}
    void arc(const OdGiArc&) override {}
    void ray(const OdGePoint3d&, const OdGeVector3d&, bool) override {}
    void points(std::span<const OdGePoint3d>) override {}
    void fill(std::span<const OdGePoint3dArray>) override {}
    void mask(std::span<const OdGePoint3dArray>) override {}
    void text(const OdGiText&) override {}
    void image(const OdGiImage&) override {}
    void pushClip(const OdGiClip&) override {}
    void popClip() override {}

private:
    void crossFace(const OdGePoint3dArray& corners, const std::vector<int>& holeStarts)
    {
        // A mesh's quadrilateral need not be flat, so it matters along which diagonal it is cut.
        const bool isQuadrilateral = corners.size() == 4 && holeStarts.empty();
        // Both halves share the diagonal from corner 1 to corner 3. A crossing on that diagonal is
        // found twice but stored once, thanks to the comparison in `IntersectTriangleSegment`.
        const std::vector<OdGeTriangleIndices> halves{{1, 0, 3}, {1, 2, 3}};
        for (const auto& [a, b, c] :
             isQuadrilateral&& isConvex(corners) ? halves : triangulatePolygon(corners, holeStarts))
            IntersectTriangleSegment({corners[a], corners[b], corners[c]}, m_segment.startPoint(), m_segment.endPoint(),
                                     m_points);
    }

    /// At corners 0 and 2, so that the diagonal between the other two lies inside.
    static bool isConvex(const OdGePoint3dArray& corners)
    {
        const OdGeVector3d diagonal = corners[3] - corners[1];
        // The two cross products point in opposite directions when corners 0 and 2 lie on
        // different sides of the diagonal, which makes their dot product negative. For the unit
        // square they are 1 and -1 along z.
        return diagonal.crossProduct(corners[0] - corners[1])
                   .dotProduct(diagonal.crossProduct(corners[2] - corners[1])) < 0;
    }

    const OdDbLine& m_segment;
    OdGePoint3dArray& m_points;
    std::vector<OdGeMatrix3d> m_transforms{OdGeMatrix3d::kIdentity};
};

bool hasFacesToCross(const OdDbEntity& entity)
{
    static const QStringList names{"AcDb3dSolid", "AcDbSurface", "AcDbPolyFaceMesh"};
    // Climbing to the parent classes lets a class derived from one of the named ones count as
    // well.
    for (const OdRxClass* kind = entity.isA(); kind; kind = kind->parent()) {
        if (names.contains(kind->name()))
            return true;
    }
    return false;
}

void collect(const OdDbEntity& entity, const OdDbLine& segment, OdGePoint3dArray& points, OdDbObjectIdArray openBlocks)
{
    if (const auto* reference = dynamic_cast<const OdDbBlockReference*>(&entity)) {
        OdDbEntityPtrArray parts;
        const OdDbObjectId block = reference->blockTableRecord();
        // Stops at a block that is already being exploded further up, which would otherwise
        // recurse without end. The list is passed by value, so a block that is used twice side by
        // side is still visited both times.
        if (std::count(openBlocks.begin(), openBlocks.end(), block) > 0 || reference->explode(parts) != eOk)
            return;
        openBlocks.push_back(block);
        for (const OdDbEntityPtr& part : parts)
            collect(*part, segment, points, openBlocks);
    } else if (hasFacesToCross(entity)) {
        FaceCrossingSink sink(entity.contextDatabase(), segment, points);
        entity.subWorldDraw(sink);
    }
}

} // namespace

void CollectSegmentIntersections(const OdDbEntity& entity, const OdDbLine& segment, OdGePoint3dArray& points)
{
    collect(entity, segment, points, {});
}

bool IntersectTriangleSegment(Triangle triangle, OdGePoint3d start, OdGePoint3d end, OdGePoint3dArray& points,
                              const OdGeTol& tolerance)
{
    // Far from the origin, doubles are coarser than the tolerance.
    OdGeExtents3d box;
    for (const OdGePoint3d& point : {triangle[0], triangle[1], triangle[2], start, end})
        box.addPoint(point);
    // Moves the lowest corner of the common box to the origin: x values of 1,000,000 and 1,000,010
    // become 0 and 10. The triangle is a parameter by value, so the caller's corners stay where
    // they are.
    const OdGeVector3d shift = box.min.asVector();
    for (OdGePoint3d& corner : triangle)
        corner -= shift;

    const std::optional<OdGePoint3d> shifted = meetingPoint(triangle, {start - shift, end - shift}, tolerance);
    if (!shifted)
        return false;
    const OdGePoint3d found = *shifted + shift;
    // Compared after shifting back, as the known points are in the caller's coordinates.
    if (std::none_of(points.begin(), points.end(),
                     [&](const OdGePoint3d& known) { return known.isEqualTo(found, tolerance); }))
        points.push_back(found);
    // True means that the two meet, even when the point was already known and nothing was added.
    return true;
}

// Cuts a facet body by a plane. A vertex on the plane counts as beyond it, as if the plane lay a hair further in, so
// every edge either crosses or does not, and faces and edges that lie in the plane need no case of their own.
#include "drawing/geometry/polygons/Polygon.h"
#include "drawing/modeler/facet/FacetBody.h"

#include <map>

namespace FacetModeler {

namespace {

/// From each vertex to the next of its loop.
using Links = std::map<std::int32_t, std::int32_t>;

// Seen against the normal, so that a loop counter-clockwise about it has a positive area.
OdGePoint2dArray flattened(const Body::Loop& loop, const OdGePoint3dArray& points, const OdGeVector3d& normal)
{
    const OdGeMatrix3d toPlane = OdGeMatrix3d::worldToPlane(normal);
    OdGePoint2dArray flat;
    for (const std::int32_t vertex : loop)
        flat.push_back((toPlane * points[vertex]).convert2d());
    return flat;
}

// Cuts one body once. The part on the side to which the plane's normal points is removed.
// `cutFace` trims each face and notes in `m_capLinks` the edges left open along the plane;
// `addFaces` then joins those into the cap. Loops index `m_points`, old vertices first and
// crossings after them, until `withoutUnusedVertices` renumbers them.
class Cutter {
public:
    Cutter(const Body& body, const OdGePlane& plane) : m_body(body), m_plane(plane), m_points(body.vertices())
    {
        const OdGeExtents3d box = extentsOf(m_points);
        // Part for the size of the body and part for its distance from the origin, where
        // coordinates lose precision: a diagonal of 100 at a distance of 1e6 gives 1e-8 + 1e-8.
        m_tolerance = box.diagonal().length() * 1e-10 + box.center().asVector().length() * 1e-14;
        for (const OdGePoint3d& point : m_points) {
            const double height = plane.signedDistanceTo(point);
            // Snapped to exactly 0, which `isKept` counts as beyond and `crossing` compares with.
            m_heights.push_back(std::abs(height) <= m_tolerance ? 0 : height);
        }
    }

    Body cut(int cutColor)
    {
        // A body that only touches the plane stays as it is. Without this a face lying in the
        // plane would be dropped and made anew in the cut colour.
        if (std::ranges::none_of(m_heights, [](double height) { return height > 0; }))
            return m_body;
        for (const Body::Face& face : m_body.faces())
            cutFace(face);
        // Only after all faces, since each gives just its own pieces of the cap's border. The cap
        // looks towards the removed side.
        addFaces(m_capLinks, m_plane.normal, std::int16_t(cutColor));
        return withoutUnusedVertices();
    }

private:
    bool isKept(std::int32_t vertex) const { return m_heights[vertex] < 0; }

    /// Each crossing is a vertex of its own while loops are linked, even where it falls on an old one.
    std::int32_t crossing(std::int32_t kept, std::int32_t beyond)
    {
        // The kept vertex comes first in the key whichever way the edge is run, so the two faces
        // that share an edge get the same crossing and stay joined.
        const auto [entry, isNew] = m_crossings.try_emplace({kept, beyond}, int(m_points.size()));
        if (isNew) {
            // The fraction of the way from the kept vertex: heights of -1 and 3 give -1 / -4 =
            // 0.25.
            const double share = m_heights[kept] / (m_heights[kept] - m_heights[beyond]);
            m_points.push_back(m_points[kept] + (m_points[beyond] - m_points[kept]) * share);
            // Several edges can end at one vertex on the plane, but `Links` holds a single
            // successor for each, so the crossings stay apart here and `takeLoop` merges them.
            if (m_heights[beyond] == 0)
                m_sameAs[entry->second] = beyond;
        }
        return entry->second;
    }

    void cutFace(const Body::Face& face)
    {
        Links links;
        Body::Loop exits, entries;
        for (const Body::Loop& loop : face.loops) {
            for (size_t i = 0; i < loop.size(); ++i) {
                const std::int32_t from = loop[i], to = loop[(i + 1) % loop.size()];
                // An edge between kept vertices is copied, one that leaves ends at its crossing,
                // one that returns starts there, and one wholly beyond leaves no link. A closed
                // loop leaves as often as it returns, so `exits` and `entries` are equally long.
                if (isKept(from))
                    links[from] = isKept(to) ? to : exits.emplace_back(crossing(from, to));
                else if (isKept(to))
                    links[entries.emplace_back(crossing(to, from))] = to;
            }
        }
        // Along the cut, each way out is followed by a way back in.
        const OdGeVector3d normal = polygonAreaVector(m_body.pointsOf(face.loops.front())).normal();
        // The way the kept part's border runs along the cut. With a face normal of Z and a plane
        // normal of X this is Y: the kept left part, run counter-clockwise, goes up its right
        // side.
        const OdGeVector3d along = normal.crossProduct(m_plane.normal);
        const auto position = [&](std::int32_t vertex) { return along.dotProduct(m_points[vertex] - m_points[0]); };
        std::ranges::sort(exits, {}, position);
        std::ranges::sort(entries, {}, position);
        // Paired by rank: exits at 0 and 5 with entries at 2 and 7 give the edges 0 to 2 and 5 to
        // 7.
        for (size_t i = 0; i < exits.size(); ++i) {
            links[exits[i]] = entries[i];
            // The other way round, because two faces that meet at an edge run along it in opposite
            // directions.
            m_capLinks[entries[i]] = exits[i];
        }
        addFaces(links, normal, face.color);
    }

    // Takes one loop out of `links`, which must not be empty. Each link is removed as it is
    // followed, so the walk stops when it is back at its start.
    Body::Loop takeLoop(Links& links) const
    {
        Body::Loop loop;
        for (auto link = links.extract(links.begin()); link; link = links.extract(link.mapped())) {
            const auto same = m_sameAs.find(link.key());
            const std::int32_t vertex = same == m_sameAs.end() ? link.key() : same->second;
            // Crossings replaced by the same old vertex become neighbours here and count once; the
            // check after the loop does the same for its two ends.
            if (loop.empty() || loop.back() != vertex)
                loop.push_back(vertex);
        }
        if (loop.front() == loop.back())
            loop.pop_back();
        return loop;
    }

    /// Loops that run counter-clockwise about the normal are outlines; each of the others is a hole in the smallest
    /// outline round it.
    void addFaces(Links links, const OdGeVector3d& normal, std::int16_t color)
    {
        struct FlatLoop {
            Body::Loop loop;
            OdGePoint2dArray points;
            double area;
        };
        std::vector<FlatLoop> outlines, holes;
        while (!links.empty()) {
            const Body::Loop loop = takeLoop(links);
            if (loop.size() < 3)
                continue;
            const OdGePoint2dArray points = flattened(loop, m_points, normal);
            const double area = polygonArea(points);
            // Drops slivers, whose area is no more than a strip as wide as the tolerance along the
            // loop's diagonal.
            if (std::abs(area) > m_tolerance * extentsOf(points).diagonal().length())
                (area > 0 ? outlines : holes).push_back({loop, points, area});
        }
        // Smallest first, so the first outline found round a hole is the innermost.
        std::ranges::sort(outlines, {}, &FlatLoop::area);
        // `m_faces` already holds the faces of earlier calls; the new ones follow in the order of
        // `outlines`, which lets a hole find its owner's face by position.
        const size_t first = m_faces.size();
        for (const FlatLoop& outline : outlines)
            m_faces.push_back({{outline.loop}, color});
        for (const FlatLoop& hole : holes) {
            const auto owner = std::ranges::find_if(outlines, [&](const FlatLoop& outline) {
                // The middle of a side rather than a corner, since a corner of a hole may touch
                // the outline, where inside and outside are hard to tell.
                return polygonContains(outline.points, hole.points[0].midpointTo(hole.points[1]));
            });
            if (owner != outlines.end())
                m_faces[first + (owner - outlines.begin())].loops.push_back(hole.loop);
        }
    }

    // Numbers the vertices in the order the loops first meet them, with -1 for those not met yet.
    // Moves the faces out, so it has to come last.
    Body withoutUnusedVertices()
    {
        OdGePoint3dArray used;
        std::vector<std::int32_t> newIndex(m_points.size(), -1);
        for (Body::Face& face : m_faces) {
            for (Body::Loop& loop : face.loops) {
                for (std::int32_t& vertex : loop) {
                    if (newIndex[vertex] < 0) {
                        newIndex[vertex] = int(used.size());
                        used.push_back(m_points[vertex]);
                    }
                    vertex = newIndex[vertex];
                }
            }
        }
        return {std::move(used), std::move(m_faces)};
    }

    const Body& m_body;
    OdGePlane m_plane;
    double m_tolerance = 0;
    OdGePoint3dArray m_points;
    // For the body's own vertices only; crossings have no height and must not be passed to
    // `isKept`.
    std::vector<double> m_heights;
    std::map<std::pair<std::int32_t, std::int32_t>, std::int32_t> m_crossings;
    // From a crossing to the old vertex on the plane with which it coincides.
    std::map<std::int32_t, std::int32_t> m_sameAs;
    Links m_capLinks;
    std::vector<Body::Face> m_faces;
};

} // namespace

Body Body::cutBy(const OdGePlane& plane, int cutColor) const
{
    return Cutter(*this, plane).cut(cutColor);
}

} // namespace FacetModeler

/*
 * Builds hatch loops from drawing entities, turns them back into curves, checks them against their
 * sources, and transforms and files them. Entities are flattened into the hatch's plane; closed
 * curves become loops at once, while open ones wait as links until takeChain() has joined them end
 * to end. A loop is kept as a polyline where its pieces allow it and as edges otherwise, and the
 * kPolyline bit of `type` must agree with that choice, because curve(), transformBy() and both
 * filing methods branch on it.
 */
#include "drawing/entities/hatch/HatchLoop.h"

#include "drawing/entities/curves/OdDbCurve.h"

namespace {

/// Of a loop's size: ends nearer than this are joined.
constexpr double kRelativeGap = 1e-6;

double gapTolerance(const OdGeExtents3d& extents)
{
    // A loop 1000 across joins ends within 0.001. The global tolerance is the floor for very small
    // loops.
    return std::max(extents.diagonal().length() * kRelativeGap, OdGeTol::global.equalPoint);
}

OdGeMatrix3d flattened(const OdGeMatrix3d& worldToPlane)
{
    // The scaling acts last, so heights are dropped only once the curve is in the hatch's own
    // axes.
    return OdGeMatrix3d::scaling(OdGeVector3d{1, 1, 0}) * worldToPlane;
}

bool hasBulges(const OdGePolyline2d& polyline)
{
    return std::ranges::any_of(polyline.vertices, [](const auto& vertex) { return vertex.bulge != 0; });
}

/// Nothing when it has pieces that a polyline cannot hold.
std::optional<OdGePolyline2d> asPolyline(const OdGeCurve3d& curve)
{
    OdGePolyline2d polyline{{}, true};
    for (size_t i = 0; i < curve.pieces().size(); ++i) {
        const OdGeCurve3d::Piece& piece = curve.pieces()[i];
        const auto* arc = std::get_if<OdGeEllipArc3d>(&piece);
        // Only straight segments and open circular arcs pass. A full circle is refused because it
        // starts and ends at one point, and its bulge would be the tangent of a right angle.
        if (arc ? !arc->isCircular() || arc->isClosed() : !std::holds_alternative<OdGeLineSeg3d>(piece))
            return std::nullopt;
        // The bulge is the tangent of a quarter of the sweep, negative for an arc that runs
        // clockwise seen from above: a half circle gives 1 or -1.
        const double bulge = arc ? std::copysign(std::tan(arc->sweep() / 4), arc->normal().z) : 0;
        polyline.vertices.push_back({curve.evalPoint(double(i)).convert2d(), bulge});
    }
    // The polyline is closed, so an end that meets the start is left out as a repeated vertex. An
    // end further off becomes a vertex, and the closing side bridges the gap.
    if (curve.endPoint().distanceTo(curve.startPoint()) > gapTolerance(curve.extents()))
        polyline.vertices.push_back({curve.endPoint().convert2d()});
    return polyline;
}

void setEdges(HatchLoop& loop, const OdGeCurve3d& curve)
{
    // The type bit, the polyline and the edges change together, so that the loop never claims a
    // form it does not hold.
    loop.type &= ~HatchLoop::kPolyline;
    loop.polyline = {};
    loop.edges = std::vector<HatchEdge>(curve.pieces().begin(), curve.pieces().end());
}

HatchLoop loopAlong(const OdGeCurve3d& curve, OdDbObjectIdArray sources)
{
    HatchLoop loop{.type = HatchLoop::kPolyline, .sources = std::move(sources)};
    if (const std::optional<OdGePolyline2d> polyline = asPolyline(curve))
        loop.polyline = *polyline;
    else
        setEdges(loop, curve);
    return loop;
}

HatchLoop boxRound(const OdDbEntity& entity, const OdGeMatrix3d& worldToPlane)
{
    const auto [min, max] = entity.getGeomExtents().transformedBy(worldToPlane).convert2d();
    return {.type = HatchLoop::kPolyline | HatchLoop::kTextbox,
            .polyline = {{{min}, {{max.x, min.y}}, {max}, {{min.x, max.y}}}, true},
            .sources = {entity.objectId()}};
}

/// An entity's curve in the plane, waiting to be chained.
struct Link {
    OdGeCurve3d curve;
    OdDbObjectId id;
};

/// Takes the first link and, until the chain closes, the one that ends nearest to its end.
HatchLoop takeChain(std::vector<Link>& links, double tolerance)
{
    // `links` must not be empty. The links that are used are removed, so the caller's repeated
    // calls come to an end.
    OdGeCurve3d chain = links.front().curve;
    OdDbObjectIdArray sources{links.front().id};
    links.erase(links.begin());
    while (!links.empty()) {
        const OdGePoint3d end = chain.endPoint();
        const auto gapTo = [&](const Link& link) {
            // Either end of a link will do, since a curve may have been drawn in the opposite
            // direction.
            return std::min(end.distanceTo(link.curve.startPoint()), end.distanceTo(link.curve.endPoint()));
        };
        const auto next = std::ranges::min_element(links, {}, gapTo);
        // The chain closes when its own start is at least as near as any other link. With its
        // start 5 away and the nearest link 7 away it stops, and that link is left for a later
        // chain.
        if (end.distanceTo(chain.startPoint()) <= std::max(tolerance, gapTo(*next)))
            break;
        chain.join(next->curve);
        sources.push_back(next->id);
        links.erase(next);
    }
    return loopAlong(chain, sources);
}

} // namespace

std::vector<HatchLoop> HatchLoop::fromEntities(const OdDbObjectIdArray& ids, const OdGeMatrix3d& worldToPlane)
{
    std::vector<HatchLoop> loops;
    std::vector<Link> links;
    OdGeExtents3d extents;
    for (const OdDbObjectId id : ids) {
        const auto entity = id.safeOpen<OdDbEntity>();
        const auto source = odCast<OdDbCurve>(entity);
        if (!source) {
            // A non-curve without valid extents adds no loop, since there is nothing to put a box
            // round.
            if (entity->getGeomExtents().isValid())
                loops.push_back(boxRound(*entity, worldToPlane));
        } else if (OdGeCurve3d curve = source->geometry().transformedBy(flattened(worldToPlane)); curve.isClosed()) {
            loops.push_back(loopAlong(curve, {id}));
        } else if (!curve.isEmpty()) {
            // Only the open curves count towards the size that sets the joining tolerance. Empty
            // curves are dropped.
            extents.addExt(curve.extents());
            links.push_back({std::move(curve), id});
        }
    }
    // The chains come after all the closed curves and boxes, whatever the order of the ids.
    while (!links.empty())
        loops.push_back(takeChain(links, gapTolerance(extents)));
    return loops;
}

OdGeCurve3d HatchLoop::curve() const
{
    // The outline is closed here even if the stored `closed` flag is false.
    if (type & kPolyline)
        return OdGePolyline2d{polyline.vertices, true}.asCurve();
    std::vector<OdGeCurve3d> parts;
    for (const HatchEdge& edge : edges) {
        // Empty parts are left out first, because the steps below measure from the ends of each
        // part.
        if (OdGeCurve3d part(edge.piece()); !part.isEmpty())
            parts.push_back(std::move(part));
    }
    if (parts.empty())
        return {};
    const auto gapToSecond = [&](const OdGePoint3d& point) {
        return std::min(point.distanceTo(parts[1].startPoint()), point.distanceTo(parts[1].endPoint()));
    };
    // The first part has no predecessor to follow, so it is turned by looking ahead. If it runs
    // from (0, 0) to (1, 0) and the second part touches (0, 0), it is reversed. With just two
    // parts both ends may meet, and the direction does not matter.
    const bool startsBackwards =
        parts.size() > 2 && gapToSecond(parts[0].startPoint()) < gapToSecond(parts[0].endPoint());
    OdGeCurve3d chain = startsBackwards ? parts.front().reversed() : parts.front();
    for (size_t i = 1; i < parts.size(); ++i)
        chain.join(parts[i]);
    return chain;
}

bool HatchLoop::liesOnSources(const OdGeMatrix3d& worldToPlane) const
{
    std::vector<OdGeCurve3d> tracks;
    for (const OdDbObjectId id : sources) {
        const auto source = id.open<OdDbCurve>();
        // A text or a block gives nothing to compare with.
        if (!source)
            return id.isValid();
        if (OdGeCurve3d track = source->geometry().transformedBy(flattened(worldToPlane)); !track.isEmpty())
            tracks.push_back(std::move(track));
    }
    // A few probes tell a loop that has moved, at a cost that does not grow with the square of its edges.
    constexpr int kProbes = 16;
    // The comparison is looser than the joining: one ten-thousandth of the loop's size.
    constexpr double kSlack = 100;
    const OdGeCurve3d own = curve();
    const double tolerance = gapTolerance(own.extents()) * kSlack;
    for (int probe = 0; probe < kProbes && !own.isEmpty() && !sources.empty(); ++probe) {
        // With several pieces the probes fall on whole parameters, where pieces start: for 40
        // pieces, probe 5 gives 12.5 and so 12. Points inside a line that bridges a gap would lie
        // on no source. A single piece is probed at sixteenths of its length in parameter.
        const OdGePoint3d point = own.evalPoint(own.pieces().size() > 1 ? std::floor(own.endParam() * probe / kProbes)
                                                                        : double(probe) / kProbes);
        const auto passes = [&](const OdGeCurve3d& track) {
            return track.closestPointTo(point).distanceTo(point) <= tolerance;
        };
        // One probe that is near none of the sources is enough to fail. A loop without sources is
        // not probed and passes.
        if (std::ranges::none_of(tracks, passes))
            return false;
    }
    return true;
}

void HatchLoop::transformBy(const OdGeMatrix3d& matrix)
{
    // A bulge can only describe a circular arc, and an uneven stretch makes that an ellipse. The
    // loop therefore changes to edges first, which leaves no vertices for the code below, and the
    // edges are then transformed.
    if ((type & kPolyline) && hasBulges(polyline) && !matrix.isConformalInPlane(OdGeVector3d::kZAxis))
        setEdges(*this, curve());
    const bool isMirrored = matrix.xAxis().crossProduct(matrix.yAxis()).z < 0;
    for (auto& [point, bulge] : polyline.vertices) {
        point = (matrix * point.atHeight()).convert2d();
        // A mirror reverses the sense of each arc. Subtracting from 0 keeps a straight side at 0,
        // where a plain minus would give -0.
        bulge = isMirrored ? 0 - bulge : bulge;
    }
    for (HatchEdge& edge : edges)
        edge.transformBy(matrix);
}

void HatchLoop::fileDwg(OdDbDwgFiler& file)
{
    // The type goes first because a reader needs it to choose the branch.
    file(type);
    if (type & kPolyline) {
        bool isBulged = hasBulges(polyline);
        file(isBulged, polyline.closed);
        file.list(polyline.vertices, [&](OdGePolyline2d::Vertex& vertex) {
            file.rawPoint(vertex.point);
            if (isBulged)
                file(vertex.bulge);
        });
    } else {
        file.list(edges, [&](HatchEdge& edge) { edge.fileDwg(file); });
    }
    file.references(sources, OdDb::kSoftPointer);
}

void HatchLoop::fileDxf(OdDbDxfFiler& file)
{
    file(92, type);
    if (type & kPolyline) {
        const bool isBulged = hasBulges(polyline);
        file.constant(72, isBulged);
        file(73, polyline.closed);
        file.constant(93, polyline.vertices.size());
        file.list(10, polyline.vertices, [&](OdGePolyline2d::Vertex& vertex) {
            file(10, vertex.point);
            // When reading, `isBulged` was worked out before any vertex had arrived, so it cannot
            // tell whether bulges follow.
            if (isBulged || file.isReading())
                file(42, vertex.bulge);
        });
    } else {
        file.constant(93, edges.size());
        file.list(72, edges, [&](HatchEdge& edge) { edge.fileDxf(file); });
    }
    file.constant(97, liveIds(sources).size());
    file.references(330, sources);
}

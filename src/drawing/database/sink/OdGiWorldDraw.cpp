/*
 * Breaks the richer things that can be drawn into the few primitives that each consumer supplies,
 * and holds the geometry of wide lines. A block pushes its placement and hands its entities to
 * `draw`, which settles their traits and lets them draw back into the same sink, perhaps with
 * further blocks. The traits are restored after each drawable; the nesting count and the list of
 * open blocks keep this recursion finite. A band is cut into chords, then outlined, then filled.
 */
#include "drawing/database/sink/OdGiWorldDraw.h"

#include "drawing/database/OdDbDatabase.h"
#include "drawing/database/OdDbHeaderVariables.h"
#include "drawing/database/tables/OdDbBlockTableRecord.h"
#include "drawing/geometry/curves/OdGeEllipArc3d.h"

#include <QScopeGuard>
#include <QScopedValueRollback>

namespace {

/// How far the chords of a bend may stray, as a share of its outer radius, for a consumer that has no scale.
constexpr double kOwnDeviation = 1e-3;
/// Corners of an outline that lie closer than this share of the width there are one.
constexpr double kSameCorner = 1e-9;

// Replaces what is "by block" with the value of the container. "By layer" is left as it is, for
// the consumer to resolve.
void inherit(OdGiTraits& traits, const OdGiTraits& outer, const OdDbDatabase* database)
{
    if (traits.color.isByBlock())
        traits.color = outer.color;
    if (traits.transparency.isByBlock())
        traits.transparency = outer.transparency;
    if (traits.lineWeight == OdDb::kLnWtByBlock)
        traits.lineWeight = outer.lineWeight;
    if (database && traits.linetype && traits.linetype == database->header().linetypeByBlock)
        traits.linetype = outer.linetype;
    // An entity on layer "0" in a reference on layer "Walls" is drawn as if on "Walls". Without an
    // outer layer it keeps its own.
    if (!traits.layer || symbolName(traits.layer) == QLatin1Char('0'))
        traits.layer = outer.layer ? outer.layer : traits.layer;
}

} // namespace

OdDbObjectId OdGiWorldDraw::layoutId() const
{
    const auto space = m_database ? m_database->getActiveLayoutBTRId().open<OdDbBlockTableRecord>() : nullptr;
    return space ? space->getLayoutId() : OdDbObjectId();
}

std::array<OdGiArc, 2> OdGiBand::edgeArcs(const Bend& bend) const
{
    // Each edge lies as far from the centre as the middle, give or take the share of it that the side is.
    double widest = 0;
    // The wider end sets both arcs, so they enclose a tapering bend too. With a radius of 10 and
    // sides of 2 and 1, the share is 0.2 and the arcs have radii 12 and 8.
    for (const std::size_t i : {bend.from, bend.from + 1})
        widest = std::max(widest, std::abs(reachOf(bend, i)));
    const OdGiArc& arc = bend.arc;
    const auto scaled = [&](double factor) {
        return OdGiArc{arc.center, arc.xAxis * factor, arc.yAxis * factor, arc.start, arc.sweep};
    };
    return {scaled(1 + widest), scaled(1 - widest)};
}

OdGeExtents3d OdGiBand::extents() const
{
    OdGeExtents3d box;
    for (std::size_t i = 0; i < points.size(); ++i) {
        box.addPoint(points[i] - sides[i]);
        box.addPoint(points[i] + sides[i]);
    }
    for (const Bend& bend : bends) {
        for (const OdGiArc& edge : edgeArcs(bend))
            box.addExt(edge.extents());
    }
    return box;
}

double OdGiBand::reachOf(const Bend& bend, std::size_t point) const
{
    // A bend that starts at the last point has no end point.
    if (point >= points.size())
        return 0;
    const OdGeVector3d spoke = points[point] - bend.arc.center;
    // The part of the side along the spoke, over the spoke's length: a side of 2 outwards on a
    // spoke of 10 gives 20 / 100 = 0.2. Negative if the side points to the centre.
    return spoke.isZeroLength() ? 0 : sides[point].dotProduct(spoke) / spoke.lengthSqrd();
}

OdGiBand OdGiBand::flattened(const std::function<std::span<const double>(const OdGiArc& outer)>& cut) const
{
    if (bends.empty())
        return *this;
    OdGiBand flat;
    flat.points.reserve(points.size());
    flat.sides.reserve(sides.size());
    auto bend = bends.begin();
    for (std::size_t i = 0; i < points.size(); ++i) {
        flat.points.push_back(points[i]);
        flat.sides.push_back(sides[i]);
        // Moves forward only, which is why the bends must be in the order of their points.
        while (bend != bends.end() && bend->from < i)
            ++bend;
        if (bend == bends.end() || bend->from != i || i + 1 == points.size())
            continue;
        const OdGiArc& arc = bend->arc;
        const double startReach = reachOf(*bend, i);
        const double endReach = reachOf(*bend, i + 1);
        const std::span<const double> angles = cut(edgeArcs(*bend)[0]);
        // The first and last angles are skipped, as the band's own points stand there. Five angles
        // add three points.
        for (std::size_t k = 1; k + 1 < angles.size(); ++k) {
            const OdGePoint3d point = arc.pointAt(angles[k]);
            flat.points.push_back(point);
            // The side lies along the spoke, and its share changes evenly: from 0.2 to 0.1 it is
            // 0.15 halfway, a side of 1.5 at radius 10.
            flat.sides.push_back((point - arc.center) *
                                 std::lerp(startReach, endReach, (angles[k] - arc.start) / arc.sweep));
        }
    }
    return flat;
}

OdGiBand OdGiBand::flattened(double deviation) const
{
    // Shared by all bends: each call overwrites the angles of the last, which have been used by
    // then.
    std::vector<double> angles;
    return flattened([&](const OdGiArc& outer) {
        // The longer axis stands for the radius, so that an ellipse is cut finely enough.
        const double radius = std::sqrt(std::max(outer.xAxis.lengthSqrd(), outer.yAxis.lengthSqrd()));
        const int count = arcChordCount(radius, outer.sweep, deviation > 0 ? deviation : radius * kOwnDeviation);
        angles.clear();
        for (int k = 0; k <= count; ++k)
            angles.push_back(outer.start + outer.sweep * k / count);
        return std::span<const double>(angles);
    });
}

std::vector<OdGePoint3dArray> OdGiBand::outlines() const
{
    // The flattened band has no bends, so this goes one level deep.
    if (!bends.empty())
        return flattened(0.).outlines();
    std::vector<OdGePoint3dArray> result;
    // Finds runs without a repeated point: A, B, B, C gives the pieces A-B and B-C.
    for (std::size_t first = 0, end = 1; first < points.size(); first = end++) {
        while (end < points.size() && points[end] != points[end - 1])
            ++end;
        if (sides[first] == OdGeVector3d{} && sides[end - 1] == OdGeVector3d{})
            continue;
        OdGePoint3dArray& outline = result.emplace_back();
        // An edge that a bend draws into its centre, as a solid round pad has, is a single corner.
        const auto append = [&](const OdGePoint3d& corner, const OdGeVector3d& side) {
            if (outline.empty() || outline.back().distanceTo(corner) > side.length() * kSameCorner)
                outline.push_back(corner);
        };
        // Out along one edge and back along the other, which makes a loop. Points (0,0) and (10,0)
        // with sides (0,1) give (0,-1), (10,-1), (10,1), (0,1).
        for (std::size_t i = first; i < end; ++i)
            append(points[i] - sides[i], sides[i]);
        for (std::size_t i = end; i-- > first;)
            append(points[i] + sides[i], sides[i]);
    }
    return result;
}

void OdGiWorldDraw::band(const OdGiBand& band)
{
    // Named with its class so that the cut band stays here, and does not go back to a consumer's
    // override.
    if (!band.bends.empty())
        return OdGiWorldDraw::band(band.flattened(deviation()));
    for (const OdGePoint3dArray& outline : band.outlines())
        polygon(outline);
    // The middle is drawn as well, so pieces without width still show.
    polyline(band.points);
}

void OdGiWorldDraw::lines(std::span<const OdGePoint3d> ends)
{
    // A last point without a partner is left out.
    for (std::size_t i = 0; i + 1 < ends.size(); i += 2)
        polyline(ends.subspan(i, 2));
}

void OdGiWorldDraw::pointBatch(const std::shared_ptr<const OdGiPointBatch>& batch)
{
    OdGePoint3dArray positions;
    positions.reserve(batch->points.size());
    // The small offsets are floats; adding them to the origin gives positions in the drawing.
    // Their colours are not passed on.
    for (const OdGiPointBatch::Point& point : batch->points)
        positions.push_back(batch->origin + OdGeVector3d{point.x, point.y, point.z});
    points(positions);
}

void OdGiWorldDraw::draw(const OdGiDrawable& drawable)
{
    // Starts from the current traits, so whatever the drawable does not set is taken from its
    // container.
    OdGiTraits traits = m_traits;
    if (m_nesting >= kMaxNesting || drawable.subSetAttributes(traits) & OdGiDrawable::kDrawableIsInvisible)
        return;
    // Must follow `subSetAttributes`, which is what may set "by block" values.
    inherit(traits, m_traits, m_database);
    // Put back even if drawing throws, so changes that the drawable makes to the traits end with
    // it.
    const QScopedValueRollback ownTraits(m_traits, traits);
    const QScopedValueRollback deeper(m_nesting, m_nesting + 1);
    drawable.subWorldDraw(*this);
}

void OdGiWorldDraw::block(OdDbObjectId blockId, const OdGeMatrix3d& placement)
{
    const auto definition = blockId.open<OdDbBlockTableRecord>();
    // A block that is still being drawn is not entered again, whether it holds itself directly or
    // through another. Two references side by side both show, as the first is closed by then.
    if (!definition || std::ranges::count(m_openBlocks, blockId) > 0)
        return;
    m_openBlocks.push_back(blockId);
    // Declared before the transform scope, so the transform is popped first and the block closed
    // after it.
    const auto close = qScopeGuard([this] { m_openBlocks.pop_back(); });

    const OdGiTransformScope placed(*this, placement);
    for (OdDbObjectId id : definition->entityIdsInDrawOrder()) {
        const auto entity = id.open<OdDbEntity>();
        // Asked here only for the attribute; `draw` asks again with the traits that count.
        if (OdGiTraits unused; entity && !(entity->subSetAttributes(unused) & OdGiDrawable::kDrawableIsHiddenInBlocks))
            draw(*entity);
    }
}

void OdGiWorldDraw::line(const OdGePoint3d& start, const OdGePoint3d& end)
{
    const OdGePoint3d ends[] = {start, end};
    polyline(ends);
}

void OdGiWorldDraw::circle(const OdGePoint3d& center, double radius, const OdGeVector3d& normal)
{
    arc(OdGiArc::circular(center, radius, normal));
}

// Taken by value, so that it can be passed on as a list of one loop.
void OdGiWorldDraw::polygon(OdGePoint3dArray outline)
{
    fill({&outline, 1});
}

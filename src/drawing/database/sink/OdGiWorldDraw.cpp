#include "drawing/database/sink/OdGiWorldDraw.h"

#include "drawing/database/OdDbDatabase.h"
#include "drawing/database/OdDbHeaderVariables.h"
#include "drawing/database/tables/OdDbBlockTableRecord.h"

#include <QScopeGuard>
#include <QScopedValueRollback>

namespace {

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
    if (!traits.layer || symbolName(traits.layer) == QLatin1Char('0'))
        traits.layer = outer.layer ? outer.layer : traits.layer;
}

} // namespace

OdDbObjectId OdGiWorldDraw::layoutId() const
{
    const auto space = m_database ? m_database->getActiveLayoutBTRId().open<OdDbBlockTableRecord>() : nullptr;
    return space ? space->getLayoutId() : OdDbObjectId();
}

std::vector<OdGePoint3dArray> OdGiBand::outlines() const
{
    std::vector<OdGePoint3dArray> result;
    for (std::size_t first = 0, end = 1; first < points.size(); first = end++) {
        while (end < points.size() && points[end] != points[end - 1])
            ++end;
        if (sides[first] == OdGeVector3d{} && sides[end - 1] == OdGeVector3d{})
            continue;
        OdGePoint3dArray& outline = result.emplace_back();
        for (std::size_t i = first; i < end; ++i)
            outline.push_back(points[i] - sides[i]);
        for (std::size_t i = end; i-- > first;)
            outline.push_back(points[i] + sides[i]);
    }
    return result;
}

void OdGiWorldDraw::band(const OdGiBand& band)
{
    for (const OdGePoint3dArray& outline : band.outlines())
        polygon(outline);
    polyline(band.points);
}

void OdGiWorldDraw::lines(std::span<const OdGePoint3d> ends)
{
    for (std::size_t i = 0; i + 1 < ends.size(); i += 2)
        polyline(ends.subspan(i, 2));
}

void OdGiWorldDraw::pointBatch(const std::shared_ptr<const OdGiPointBatch>& batch)
{
    OdGePoint3dArray positions;
    positions.reserve(batch->points.size());
    for (const OdGiPointBatch::Point& point : batch->points)
        positions.push_back(batch->origin + OdGeVector3d{point.x, point.y, point.z});
    points(positions);
}

void OdGiWorldDraw::draw(const OdGiDrawable& drawable)
{
    OdGiTraits traits = m_traits;
    if (m_nesting >= kMaxNesting || drawable.subSetAttributes(traits) & OdGiDrawable::kDrawableIsInvisible)
        return;
    inherit(traits, m_traits, m_database);
    const QScopedValueRollback ownTraits(m_traits, traits);
    const QScopedValueRollback deeper(m_nesting, m_nesting + 1);
    drawable.subWorldDraw(*this);
}

void OdGiWorldDraw::block(OdDbObjectId blockId, const OdGeMatrix3d& placement)
{
    const auto definition = blockId.open<OdDbBlockTableRecord>();
    if (!definition || std::ranges::count(m_openBlocks, blockId) > 0)
        return;
    m_openBlocks.push_back(blockId);
    const auto close = qScopeGuard([this] { m_openBlocks.pop_back(); });

    const OdGiTransformScope placed(*this, placement);
    for (OdDbObjectId id : definition->entityIdsInDrawOrder()) {
        const auto entity = id.open<OdDbEntity>();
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

void OdGiWorldDraw::polygon(OdGePoint3dArray outline)
{
    fill({&outline, 1});
}

/*
 * Grows one box around everything drawn, in the coordinates outside all pushed transforms.
 * Transforms and clips are stacks, so each pop needs its push; a clip sets the box aside and
 * merges it back when it ends. The outermost block is measured entity by entity, while blocks
 * within it are measured once in their own coordinates and then placed as boxes.
 */
#include "drawing/database/sink/OdGiExtentsSink.h"

#include <QScopedValueRollback>

void OdGiExtentsSink::arc(const OdGiArc& arc)
{
    // Transformed before it is measured: turning a finished box would give a larger one.
    m_extents.addExt(arc.transformedBy(m_transform).extents());
}

void OdGiExtentsSink::band(const OdGiBand& band)
{
    // Both edges at each point, then the arcs that the edges follow in the bends, which can reach
    // beyond those points.
    for (std::size_t i = 0; i < band.points.size(); ++i)
        points(std::array{band.points[i] - band.sides[i], band.points[i] + band.sides[i]});
    for (const OdGiBand::Bend& bend : band.bends) {
        for (const OdGiArc& edge : band.edgeArcs(bend))
            arc(edge);
    }
}

void OdGiExtentsSink::points(std::span<const OdGePoint3d> points)
{
    for (const OdGePoint3d& point : points)
        m_extents.addPoint(m_outerTransforms.empty() ? point : m_transform * point);
}

void OdGiExtentsSink::fill(std::span<const OdGePoint3dArray> loops)
{
    for (const OdGePoint3dArray& loop : loops)
        points(loop);
}

void OdGiExtentsSink::text(const OdGiText& text)
{
    const OdGeExtents3d box{text.box.min.atHeight(), text.box.max.atHeight()};
    m_extents.addExt(box.transformedBy(m_transform * text.placement));
}

void OdGiExtentsSink::image(const OdGiImage& image)
{
    const OdGePoint3d& origin = image.origin;
    points(std::array{origin, origin + image.width, origin + image.height, origin + image.width + image.height});
}

void OdGiExtentsSink::pushTransform(const OdGeMatrix3d& matrix)
{
    // The new matrix goes on the right, so it acts on a point before the outer ones do.
    m_outerTransforms.push_back(std::exchange(m_transform, m_transform * matrix));
}

void OdGiExtentsSink::popTransform()
{
    m_transform = m_outerTransforms.back();
    m_outerTransforms.pop_back();
}

void OdGiExtentsSink::pushClip(const OdGiClip& clip)
{
    const OdGeMatrix3d placement = m_transform * clip.placement;
    OdGeExtents2d bound;
    // Only an upright prism that keeps its inside limits x and y in plan. For others the bound
    // stays invalid and `popClip` trims nothing.
    if (!clip.isInverted && placement.zAxis().isParallelTo(OdGeVector3d::kZAxis)) {
        for (const OdGePoint2d& corner : clip.boundary)
            bound.addPoint((placement * corner.atHeight()).convert2d());
    }
    // Measuring starts from an empty box, so that the clip trims only what is drawn within it.
    m_clips.push_back({std::exchange(m_extents, {}), bound});
}

void OdGiExtentsSink::popClip()
{
    const auto [outside, bound] = m_clips.back();
    m_clips.pop_back();
    OdGeExtents3d inside = std::exchange(m_extents, outside);
    if (bound.isValid()) {
        // Height is not trimmed. Contents from x = 0 to 10 in a bound from 4 to 6 leave 4 to 6.
        inside.min = {std::max(inside.min.x, bound.min.x), std::max(inside.min.y, bound.min.y), inside.min.z};
        inside.max = {std::min(inside.max.x, bound.max.x), std::min(inside.max.y, bound.max.y), inside.max.z};
    }
    if (inside.isValid())
        m_extents.addExt(inside);
}

void OdGiExtentsSink::block(OdDbObjectId blockId, const OdGeMatrix3d& placement)
{
    const QScopedValueRollback deeper(m_blockDepth, m_blockDepth + 1);
    if (m_blockDepth == 1) {
        OdGiWorldDraw::block(blockId, placement);
        return;
    }
    // Nested blocks are measured once each, or a few dozen that each hold the next twice would take for ever.
    if (m_blockExtents.try_emplace(blockId).second) {
        const QScopedValueRollback ownExtents(m_extents, OdGeExtents3d());
        const QScopedValueRollback ownTransform(m_transform, OdGeMatrix3d());
        OdGiWorldDraw::block(blockId, {});
        m_blockExtents[blockId] = m_extents;
    }
    // The caller's transform is back in force here. A turned box may come out larger than its
    // contents.
    m_extents.addExt(m_blockExtents[blockId].transformedBy(m_transform * placement));
}

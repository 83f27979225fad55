/*
 * Collects the entities that together picture an annotation, then draws them or hands them out.
 * The add functions build a line, text, solid, block reference or spline and pass it to `add`,
 * which gives it the pen's look and appends it. `addLeader` rests on the others: it places an
 * arrowhead, shortens the line behind it and adds lines or one spline. What the pen leaves by
 * block is settled in `explode`.
 */
#include "drawing/entities/annotation/PartList.h"

#include "drawing/database/OdDbDatabase.h"
#include "drawing/database/OdDbHeaderVariables.h"
#include "drawing/database/sink/OdGiWorldDraw.h"
#include "drawing/database/tables/OdDbSymbolTableRecord.h"
#include "drawing/entities/blocks/OdDbBlockReference.h"
#include "drawing/entities/curves/OdDbLine.h"
#include "drawing/entities/curves/OdDbSpline.h"
#include "drawing/entities/meshes/OdDbFilledQuad.h"
#include "drawing/entities/text/OdDbMText.h"

namespace {

/// Half the width of the closed arrow, in lengths.
constexpr double kArrowHalfWidth = 1.0 / 6;

OdDbEntityPtr closedArrow(const OdGePoint3d& tip, const OdGeVector3d& shaft, const OdGeVector3d& normal)
{
    // With a unit normal at right angles to the shaft, a shaft of 3 gives a wing of 0.5 to either
    // side, so a base of 1.
    const OdGeVector3d wing = normal.crossProduct(shaft) * kArrowHalfWidth;
    const auto solid = OdDbSolid::createObject();
    solid->setNormal(normal);
    // The tip is given twice, which closes the four-cornered solid to a triangle.
    solid->setCorners({tip - shaft + wing, tip - shaft - wing, tip, tip});
    return solid;
}

} // namespace

void PartList::add(const OdDbEntityPtr& part, const Pen& pen)
{
    part->setColor(pen.color);
    part->setLineWeight(pen.weight);
    part->setTransparency(OdCmTransparency::byBlock());
    // Without a database there is no header to name the by-block linetype, so the part keeps the
    // one it was created with.
    if (m_database)
        part->setLinetype(pen.linetype.isValid() ? pen.linetype : m_database->header().linetypeByBlock);
    m_parts.push_back(part);
}

void PartList::addLines(const OdGePoint3dArray& points, const Pen& pen)
{
    for (std::size_t i = 1; i < points.size(); ++i) {
        if (points[i - 1].isEqualTo(points[i]))
            continue;
        const auto line = OdDbLine::createObject();
        line->setStartPoint(points[i - 1]);
        line->setEndPoint(points[i]);
        add(line, pen);
    }
}

void PartList::addText(const MTextBody& text, const OdCmColor& color)
{
    if (text.contents.isEmpty())
        return;
    const auto part = OdDbMText::createObject();
    part->edit() = text;
    add(part, {color});
}

void PartList::addArrowhead(OdDbObjectId blockId, const OdGePoint3d& tip, const OdGeVector3d& direction,
                            const OdGeVector3d& normal, double size, const Pen& pen)
{
    // Put this way round, the test turns away NaN as well as zero and negative sizes.
    if (!(size > 0))
        return;
    if (!blockId.isValid())
        return add(closedArrow(tip, direction * size, normal), pen);
    const auto reference = OdDbBlockReference::createObject();
    reference->setBlockTableRecord(blockId);
    reference->setNormal(normal);
    reference->setPosition(tip);
    // Counted about the normal from the x axis that the normal implies: with the normal along z, a
    // direction along y is a quarter turn.
    reference->setRotation(normal.perpVector().angleTo(direction, normal));
    reference->setScaleFactors({size, size, size});
    add(reference, pen);
}

void PartList::addLeader(OdGePoint3dArray points, bool isSmooth, const OdGeVector3d& endTangent,
                         OdDbObjectId arrowBlockId, double arrowSize, const OdGeVector3d& normal, const Pen& pen)
{
    // Neighbouring duplicates go first, or the first leg could have no length and so no direction.
    points.erase(std::unique(points.begin(), points.end()), points.end());
    if (points.size() < 2)
        return;
    const OdGeVector3d firstLeg = points[1] - points[0];
    // By custom, a leg that the arrow would all but fill has none.
    if (arrowSize > 0 && firstLeg.length() >= 2 * arrowSize) {
        addArrowhead(arrowBlockId, points[0], -firstLeg.normal(), normal, arrowSize, pen);
        // The line starts at the back of the arrow: a leg of 5 with an arrow of 1 keeps 4. The
        // test above leaves at least half of the leg.
        if (!isTickLike(arrowBlockId))
            points[0] += firstLeg.normal() * arrowSize;
    }
    if (!isSmooth)
        return addLines(points, pen);
    const auto spline = OdDbSpline::createObject();
    // The start has moved along `firstLeg` at most, so that is still the tangent there.
    spline->setFitData(points, firstLeg.normal(), endTangent);
    add(spline, pen);
}

void PartList::draw(OdGiWorldDraw& sink) const
{
    for (const OdDbEntityPtr& part : m_parts)
        sink.draw(*part);
}

OdResult PartList::explode(const OdDbEntity& annotation, OdDbEntityPtrArray& parts) const
{
    for (const OdDbEntityPtr& part : m_parts) {
        // Taken before the next line overwrites them. Transparency is not put back, since `add`
        // made it by block.
        const OdDbEntity::Properties own = part->properties();
        part->setPropertiesFrom(annotation);
        if (!own.color.isByBlock())
            part->setColor(own.color);
        if (own.lineWeight != OdDb::kLnWtByBlock)
            part->setLineWeight(own.lineWeight);
        if (m_database && own.linetype != m_database->header().linetypeByBlock)
            part->setLinetype(own.linetype);
        if (m_database && own.layer && own.layer != m_database->getLayerZeroId())
            part->setLayer(own.layer);
        // These are the list's own objects, changed in place, not copies.
        parts.push_back(part);
    }
    return eOk;
}

bool isTickLike(OdDbObjectId arrowBlockId)
{
    // `_None` belongs here too: with no arrow to cover it, a shortened line would leave a gap.
    static const QStringList kNames{"_Oblique", "_ArchTick", "_DotSmall", "_Small", "_Integral", "_None"};
    return kNames.contains(symbolName(arrowBlockId), Qt::CaseInsensitive);
}

/*
 * Collects the grip points of the shown entities, finds the one under the cursor, and moves the
 * hot ones by one common offset. The list is a cache of the drawing: painting and hit testing
 * first call followDrawing, which reads it again when the database revision has changed. Reading
 * also clears the hot marks and the hover. The entities are taken to share one database, as only
 * the first one's revision is compared.
 */
#include "drawing/editor/grips/GripManager.h"

#include "drawing/database/undo/OdDbTransaction.h"
#include "drawing/display/OdGsView.h"
#include "drawing/editor/ActiveSpace.h"
#include "drawing/editor/input/OdDbUserIO.h"
#include "drawing/editor/trackers/OdEdInputTracker.h"

#include <QPainter>
#include <QScopeGuard>

namespace {

// Grips are painted and searched at every mouse move.
constexpr size_t kMaxEntities = 100;
constexpr size_t kMaxGrips = 20000;

constexpr int kHalfSize = 4;
constexpr QColor kCold(0, 127, 255);
constexpr QColor kHovered(255, 127, 127);
constexpr QColor kHot(220, 0, 0);

// Gives nothing for a point whose w is zero or less, as it has no place on the device.
std::optional<QPointF> pixelOf(const Projection& projection, const OdGePoint3d& point)
{
    const ClipPoint projected = projection * point;
    if (projected.w <= 0)
        return std::nullopt;
    const OdGePoint3d pixel = projected.onDevice();
    return QPointF(pixel.x, pixel.y);
}

} // namespace

void GripManager::show(const OdDbObjectIdArray& ids)
{
    m_entities = ids.size() <= kMaxEntities ? ids : OdDbObjectIdArray();
    readGrips();
}

void GripManager::readGrips()
{
    m_grips.clear();
    m_hovered.reset();
    for (OdDbObjectId id : m_entities) {
        m_revision = id.database()->revision();
        const auto entity = id.open<OdDbEntity>();
        if (!entity || !entity->isVisible() || isOnLockedLayer(*entity) || isOnFrozenLayer(*entity))
            continue;
        const OdGePoint3dArray points = entity->getGripPoints();
        // An entity that would pass the limit is left out whole, and later ones may still fit:
        // with 19,990 grips held, one with 20 points is skipped and one with 10 is taken.
        if (m_grips.size() + points.size() > kMaxGrips)
            continue;
        for (int index = 0; index < int(points.size()); ++index)
            m_grips.push_back({id, index, points[index]});
    }
}

void GripManager::followDrawing()
{
    if (!m_entities.empty() && m_entities.front().database()->revision() != m_revision)
        readGrips();
}

std::optional<OdGePoint3d> GripManager::gripAt(const OdGsView& view, const QPointF& pixel)
{
    followDrawing();
    const Projection projection = view.projection();
    std::optional<OdGePoint3d> nearest;
    // Half the square plus a margin, 5.5 pixels. The larger of the two axis distances counts, so
    // the hit area is square like the grip.
    double reach = kHalfSize + 1.5;
    for (const Grip& grip : m_grips) {
        const auto centre = pixelOf(projection, grip.point);
        const double distance =
            centre ? std::max(std::abs(centre->x() - pixel.x()), std::abs(centre->y() - pixel.y())) : kInfinity;
        if (distance < reach) {
            reach = distance;
            nearest = grip.point;
        }
    }
    return nearest;
}

bool GripManager::hoverAt(const OdGsView& view, const QPointF& pixel)
{
    const auto hovered = gripAt(view, pixel);
    // Stores the new grip and compares it with the one it replaces.
    return std::exchange(m_hovered, hovered) != hovered;
}

bool GripManager::click(OdDbUserIO& io, const QPointF& pixel, bool onlyMarks)
{
    const auto point = gripAt(*io.activeView(), pixel);
    if (!point)
        return false;
    // Grips on the same spot act together. Marking toggles them; a plain click makes them hot even
    // if they were marked before.
    for (Grip& grip : m_grips)
        if (grip.point.isEqualTo(*point))
            grip.isHot = !onlyMarks || !grip.isHot;
    if (!onlyMarks)
        drag(io, *point);
    return true;
}

void GripManager::drag(OdDbUserIO& io, const OdGePoint3d& base)
{
    // Runs after a cancelled prompt too; reading the grips anew is what makes them cold.
    const auto coolDown = qScopeGuard([this] { readGrips(); });
    IndexesByEntity hotGrips;
    for (const Grip& grip : m_grips)
        if (grip.isHot)
            hotGrips[grip.entity].push_back(grip.index);

    OdEdPointPreview preview({}, [&](const OdGePoint3d& cursor) {
        // The copies are made afresh at each move, because the offset counts from the base and not
        // from the previous cursor position.
        OdDbEntityPtrArray copies;
        for (const auto& [id, indexes] : hotGrips) {
            copies.push_back(cloneOf(*id.safeOpen<OdDbEntity>()));
            copies.back()->moveGripPointsAt(indexes, cursor - base);
        }
        preview.showOnly(std::move(copies));
    });
    io.setLastPoint(base);
    const OdGePoint3d target = io.getPoint("Specify stretch point:", kRubberBand, &preview);

    // Comes after the prompt, so a cancelled drag starts no undo record.
    io.database().startUndoRecord();
    OdDbTransaction change(io.database());
    for (const auto& [id, indexes] : hotGrips)
        id.safeOpenForWrite<OdDbEntity>()->moveGripPointsAt(indexes, target - base);
    change.commit();
}

void GripManager::paint(QPainter& painter, const OdGsView& view)
{
    followDrawing();
    const Projection projection = view.projection();
    const QRectF visible = view.screenRect();
    for (const Grip& grip : m_grips) {
        const auto centre = pixelOf(projection, grip.point);
        if (!centre || !visible.contains(*centre))
            continue;
        // One pixel grown by 4 on each side gives 9 by 9; the inner fill of 7 by 7 leaves a border
        // of one pixel.
        const QRect square =
            QRect(centre->toPoint(), QSize(1, 1)).adjusted(-kHalfSize, -kHalfSize, kHalfSize, kHalfSize);
        painter.fillRect(square, Qt::darkGray);
        painter.fillRect(square.adjusted(1, 1, -1, -1), grip.isHot ? kHot : grip.point == m_hovered ? kHovered : kCold);
    }
}

// The grips of the selected entities. A click on one lets it be dragged, along with all that lie on the same spot and
// those marked before with Shift. The drag is previewed on copies and is one undo step.
#pragma once

#include "drawing/database/OdDbObjectId.h"
#include "drawing/geometry/OdGePoint.h"

#include <QPointF>

#include <map>
#include <optional>

class OdDbUserIO;
class OdGsView;
class QPainter;

class GripManager {
public:
    /// Entities on locked layers get none, and nor does a very large selection.
    void show(const OdDbObjectIdArray& ids);

    /// Whether another grip, or none any more, is under the cursor.
    bool hoverAt(const OdGsView& view, const QPointF& pixel);
    bool isHovering() const { return m_hovered.has_value(); }
    /// Whether a grip was hit. Returns when its drag has ended; throws what the prompt throws.
    bool click(OdDbUserIO& io, const QPointF& pixel, bool onlyMarks);

    void paint(QPainter& painter, const OdGsView& view);

private:
    struct Grip {
        OdDbObjectId entity;
        int index;
        OdGePoint3d point;
        bool isHot = false;
    };
    using IndexesByEntity = std::map<OdDbObjectId, std::vector<int>>;

    void readGrips();
    void followDrawing();
    std::optional<OdGePoint3d> gripAt(const OdGsView& view, const QPointF& pixel);
    void drag(OdDbUserIO& io, const OdGePoint3d& base);

    OdDbObjectIdArray m_entities;
    std::vector<Grip> m_grips;
    std::uint64_t m_revision = 0;
    std::optional<OdGePoint3d> m_hovered;
};

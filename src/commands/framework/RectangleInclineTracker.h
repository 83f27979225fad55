// The rubber band of a rectangle that is drawn from one of its sides. Its width is the cursor's distance from that
// base, and it lies to the left of the base wherever the cursor is. Roofs, buildings and safety volumes use it too.
#pragma once

#include "drawing/editor/trackers/OdEdInputTracker.h"
#include "drawing/entities/polylines/OdDbPolyline.h"

namespace TsCmd {

class RectangleInclineTracker : public OdEdPointTracker {
public:
    /// Makes the polyline a closed rectangle of no width on that base, in the plane through `first` that has the
    /// polyline's normal.
    RectangleInclineTracker(OdSmartPtr<OdDbPolyline> polyline, const OdGePoint3d& first, const OdGePoint3d& second);

    void setValue(const OdGePoint3d& cursor) override;

private:
    OdSmartPtr<OdDbPolyline> m_polyline;
};

} // namespace TsCmd

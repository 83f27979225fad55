// Shows a selection once more, under a matrix that follows the cursor. Nothing is copied or tessellated: the view
// draws the geometry that it has cached. The same matrix then makes the result:
//
//     OdEdDragTracker drag(selection, [&](const OdGePoint3d& to) { return OdGeMatrix3d::translation(to - base); });
//     io.getPoint("Specify second point:", kRubberBand, &drag);
//     ... entity->transformBy(drag.matrix());
#pragma once

#include "drawing/editor/selection/OdDbSelectionSet.h"
#include "drawing/editor/trackers/OdEdInputTracker.h"

class OdEdDragTracker : public OdEdPointTracker {
public:
    using MatrixAt = std::function<OdGeMatrix3d(const OdGePoint3d&)>;

    OdEdDragTracker(const OdDbSelectionSet& selection, MatrixAt matrixAt)
        : m_ids(selection.objectIdArray()), m_matrixAt(std::move(matrixAt))
    {}

    /// For the last point.
    const OdGeMatrix3d& matrix() const { return m_matrix; }

    void setValue(const OdGePoint3d& point) override;
    void addDrawables(OdGsView& view) override;
    void removeDrawables(OdGsView& view) override;

private:
    OdDbObjectIdArray m_ids;
    MatrixAt m_matrixAt;
    OdGeMatrix3d m_matrix;
};

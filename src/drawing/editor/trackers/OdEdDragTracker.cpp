/*
 * Keeps the matrix for the last point and has the view show the dragged entities under it until
 * the drawables are removed.
 */
#include "drawing/editor/trackers/OdEdDragTracker.h"

#include "drawing/display/OdGsView.h"

void OdEdDragTracker::setValue(const OdGePoint3d& point)
{
    m_matrix = m_matrixAt(point);
    // Without a view the matrix is still updated.
    if (view())
        view()->setDragMatrix(m_matrix);
}

void OdEdDragTracker::addDrawables(OdGsView& view)
{
    OdEdPointTracker::addDrawables(view);
    view.setDragged(m_ids, m_matrix);
}

void OdEdDragTracker::removeDrawables(OdGsView& view)
{
    view.setDragged({});
    OdEdPointTracker::removeDrawables(view);
}

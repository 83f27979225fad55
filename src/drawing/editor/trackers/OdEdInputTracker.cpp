/*
 * Puts the tracker into a view as a drawable and remembers that view until removal, so that labels
 * can ask it how long a pixel is.
 */
#include "drawing/editor/trackers/OdEdInputTracker.h"

#include "drawing/database/sink/OdGiWorldDraw.h"
#include "drawing/display/OdGsView.h"

void OdEdInputTracker::addDrawables(OdGsView& view)
{
    m_view = &view;
    view.add(this);
}

void OdEdInputTracker::removeDrawables(OdGsView& view)
{
    view.erase(this);
    m_view = nullptr;
}

double OdEdInputTracker::pixelSize(const OdGePoint3d& point) const
{
    return m_view ? m_view->pixelSize(point) : 1;
}

bool OdEdInputTracker::subWorldDraw(OdGiWorldDraw& sink) const
{
    for (const OdDbEntityPtr& entity : m_entities)
        sink.draw(*entity);
    return true;
}

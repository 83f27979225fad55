/*
 * Turns Qt's mouse events into picks, answers, camera moves and menus. handle() sorts them by
 * type; a press may set a Drag, move() applies the step since m_lastPosition to it, and a release
 * ends it. A left press selects when neither a prompt nor a command is active, and otherwise tries
 * to answer a waiting point prompt. The wheel has no release, so a timer restarted by every step
 * decides when its zoom is over.
 */
#include "view/input/ViewMouse.h"

#include "app/CTessarIVApp.h"
#include "app/CTessarIVDoc.h"
#include "drawing/database/views/OdDbViewport.h"
#include "drawing/display/OdGsLayoutHelper.h"
#include "drawing/editor/navigation/CameraDrag.h"
#include "view/CTessarIVView.h"
#include "view/commands/ViewMenus.h"
#include "view/input/ViewInput.h"
#include "view/picture/ViewDevice.h"

#include <QApplication>
#include <QMouseEvent>

namespace {

constexpr std::chrono::milliseconds kWheelRest{100};
/// What one step of the wheel, away from the user, leaves of the field.
constexpr double kWheelStep = 0.95;
constexpr double kWheelStepWithShift = 0.9;

using Gesture = OdExEditorObject::Gesture;

} // namespace

ViewMouse::ViewMouse(CTessarIVView& view) : m_view(view)
{
    m_wheelTimer.setSingleShot(true);
    m_wheelTimer.callOnTimeout([this] { m_view.RunGuarded([this] { EndWheelZoom(); }); });
}

bool ViewMouse::handle(QEvent& event)
{
    switch (event.type()) {
    case QEvent::MouseButtonPress:
        press(static_cast<QMouseEvent&>(event));
        return true;
    case QEvent::MouseButtonRelease:
        release(static_cast<QMouseEvent&>(event));
        return true;
    case QEvent::MouseButtonDblClick:
        doubleClick(static_cast<QMouseEvent&>(event));
        return true;
    case QEvent::MouseMove:
        move(static_cast<QMouseEvent&>(event));
        return true;
    case QEvent::Wheel:
        wheel(static_cast<QWheelEvent&>(event));
        return true;
    case QEvent::Leave:
        leave();
        return true;
    default:
        return false;
    }
}

void ViewMouse::endNavigation()
{
    m_drag = Drag::None;
    if (isWheelZooming())
        EndWheelZoom();
}

void ViewMouse::press(const QMouseEvent& event)
{
    m_lastPosition = event.position();
    if (event.button() == Qt::LeftButton)
        pressLeft(event);
    else if (event.button() == Qt::RightButton)
        pressRight(event.position());
    else if (event.button() == Qt::MiddleButton)
        m_drag = Drag::Pan;
}

void ViewMouse::pressLeft(const QMouseEvent& event)
{
    if (isIdle()) {
        const unsigned keyState = (event.modifiers() & Qt::ShiftModifier ? OdEdBaseIO::kShiftIsDown : 0u) |
                                  (event.modifiers() & Qt::ControlModifier ? OdEdBaseIO::kControlIsDown : 0u);
        m_view.editor().PickAt(event.position(), keyState);
        m_view.document().UpdateAllViews();
    } else if (answerAt(event.position()) && (m_view.input().options() & kBeginDrag)) {
        // The press gave one point; the release will offer another to the prompt that waits by
        // then.
        m_drag = Drag::Answer;
    }
}

void ViewMouse::pressRight(const QPointF& position)
{
    // Set in either case below, so a right click in another tile activates it and still opens the
    // menu on release.
    m_menuPosition = position;
    const OdGsLayoutHelper& layout = m_view.device().layout();
    OdGsView& tile = layout.viewUnder(position);
    if (!layout.isPaperLayout() && &tile != &layout.activeView())
        m_view.ActivateView(tile);
    else
        m_drag = Drag::Orbit;
}

void ViewMouse::release(const QMouseEvent& event)
{
    // While an answer is dragged, other buttons do not end it; a pan or an orbit ends with the
    // release of any button.
    if (m_drag == Drag::Answer && event.button() != Qt::LeftButton)
        return;
    if (std::exchange(m_drag, Drag::None) == Drag::Answer)
        answerAt(event.position());
    if (event.button() == Qt::RightButton && std::exchange(m_menuPosition, std::nullopt))
        showContextMenu(m_view, event.globalPosition().toPoint());
}

void ViewMouse::doubleClick(const QMouseEvent& event)
{
    // Qt sends the second press of a quick pair as a double click, so without this it would not
    // start a pan.
    if (event.button() == Qt::MiddleButton)
        press(event);
    else if (event.button() == Qt::LeftButton && isIdle())
        m_view.editor().Unselect();
    else if (event.button() == Qt::RightButton && isIdle())
        m_view.ActivateView(m_view.device().layout().viewUnder(event.position()));
}

void ViewMouse::move(const QMouseEvent& event)
{
    const QPointF position = event.position();
    const QPointF step = position - std::exchange(m_lastPosition, position);
    // Past the drag distance the press no longer counts as a click, and its release opens no menu.
    // With a distance of 10, 6 across and 4 down is enough.
    if (m_menuPosition && (position - *m_menuPosition).manhattanLength() >= QApplication::startDragDistance())
        m_menuPosition.reset();
    // A menu or a dialog may have taken the release.
    if (event.buttons() == Qt::NoButton)
        m_drag = Drag::None;
    if (step.isNull())
        return;

    // Navigation goes before the prompt, so the view can be panned or orbited while a point is
    // awaited. Hovering comes last and needs an idle view.
    if (m_drag == Drag::Pan) {
        navigatedView().pan(step);
    } else if (m_drag == Drag::Orbit) {
        orbitByPixels(navigatedView(), step);
    } else if (m_view.input().isWaitingForPoint()) {
        if (const auto point = m_view.editor().PointAt(position, Gesture::Move, theApp().orthoConstraint()))
            m_view.editor().TrackPoint(*point);
    } else if (!isIdle() || !m_view.editor().HoverAt(position)) {
        return;
    }
    m_view.canvas().update();
}

void ViewMouse::wheel(const QWheelEvent& event)
{
    // A usual notch is 120 and counts as 1, a finer wheel's 60 as 0.5; dividing as double keeps
    // that half.
    const double steps = double(event.angleDelta().y()) / int(QWheelEvent::DefaultDeltasPerStep);
    const double share = event.modifiers() & Qt::ShiftModifier ? kWheelStepWithShift : kWheelStep;
    m_wheelTimer.start(kWheelRest);
    // One step away from the user gives 0.95 to the power -1, about 1.053; one step back gives
    // 0.95. Factors multiply, so the same steps back restore the scale.
    navigatedView().zoomAt(event.position(), std::pow(share, -steps));
    m_view.SyncViewportFromView();
    m_view.canvas().update();
}

void ViewMouse::EndWheelZoom()
{
    // endNavigation() comes here before the time is up; left running, the timer would end the same
    // zoom twice.
    m_wheelTimer.stop();
    // Entities that drew themselves cheaply meanwhile are drawn in full.
    m_view.device().layout().invalidate();
    m_view.canvas().update();
}

void ViewMouse::leave()
{
    if (m_view.GetActiveGsView().setHovered({}))
        m_view.canvas().update();
}

bool ViewMouse::answerAt(const QPointF& position)
{
    if (!m_view.input().isWaitingForPoint())
        return false;
    const auto point = m_view.editor().PointAt(position, Gesture::Click, theApp().orthoConstraint());
    if (point)
        m_view.input().answer(*point);
    return point.has_value();
}

bool ViewMouse::isIdle() const
{
    // A command may be running with no prompt open, so both are asked.
    return !m_view.input().isWaiting() && !m_view.document().isCommandRunning();
}

/// A locked viewport keeps its scale: the sheet moves instead.
OdGsView& ViewMouse::navigatedView() const
{
    OdGsView& active = m_view.GetActiveGsView();
    const auto viewport = active.viewportObjectId().open<OdDbViewport>();
    // Where no viewport opens, the active view itself is moved.
    return viewport && viewport->data().isLocked ? m_view.device().layout().viewAt(0) : active;
}

// The mouse over a view. The left button selects, or answers the waiting prompt; the middle one pans; the right one
// orbits, changes viewport, or opens a menu; the wheel zooms about the cursor.
#pragma once

#include <QPointF>
#include <QTimer>

#include <optional>

class CTessarIVView;
class OdGsView;
class QMouseEvent;
class QWheelEvent;

class ViewMouse {
public:
    explicit ViewMouse(CTessarIVView& view);

    /// False for an event that is not the mouse's.
    bool handle(QEvent& event);

    /// From a step of the wheel until it has rested for a moment.
    bool isWheelZooming() const { return m_wheelTimer.isActive(); }
    /// Stops a pan, an orbit or a wheel zoom where it is.
    void endNavigation();

private:
    enum class Drag { None, Pan, Orbit, Answer };

    void press(const QMouseEvent& event);
    void pressLeft(const QMouseEvent& event);
    void pressRight(const QPointF& position);
    void release(const QMouseEvent& event);
    void doubleClick(const QMouseEvent& event);
    void move(const QMouseEvent& event);
    void wheel(const QWheelEvent& event);
    void leave();
    void EndWheelZoom();

    bool answerAt(const QPointF& position);
    bool isIdle() const;
    OdGsView& navigatedView() const;

    CTessarIVView& m_view;
    Drag m_drag = Drag::None;
    QPointF m_lastPosition;
    /// Where the right button went down, for as long as its release may still open a menu.
    std::optional<QPointF> m_menuPosition;
    QTimer m_wheelTimer;
};

/*
 * Ties the mouse and the painter to the grips, the snaps, the selection and the tracker of the
 * prompt that is running. Initialize comes first, since much of the rest reads m_device or the
 * active view, and Uninitialize undoes it. A prompt installs its options and tracker with
 * SetTracking; PointAt then turns a pixel into a point, TrackPoint or TrackString hands the value
 * to the tracker, and Paint draws the overlay. showSelection keeps the highlights, the grips and
 * the working set in step.
 */
#include "drawing/editor/OdExEditorObject.h"

#include "drawing/database/OdDbHeaderVariables.h"
#include "drawing/database/views/OdAbstractViewPE.h"
#include "drawing/display/OdGsLayoutHelper.h"
#include "drawing/display/OdGsModel.h"
#include "drawing/display/canvas/Colours.h"
#include "drawing/editor/commands/OdEdCommandContext.h"
#include "drawing/editor/grips/GripManager.h"
#include "drawing/editor/navigation/NavigationCommands.h"
#include "drawing/editor/selection/SelectionPrompt.h"
#include "drawing/editor/snap/SnapManager.h"
#include "drawing/editor/trackers/OdEdInputTracker.h"

#include <QPainter>

namespace {

// The alpha of 40 out of 255 lets the drawing show through the fill.
constexpr QColor kWindowFill(0, 90, 255, 40);
constexpr QColor kCrossingFill(0, 200, 60, 40);

/// Along the world's X or Y axis, whichever is nearer; a tie is vertical.
OdGePoint3d bentByOrtho(OdGePoint3d point, const OdGePoint3d& from)
{
    // From (0, 0), the point (5, 3) becomes (5, 0), (3, 5) becomes (0, 5), and the tie (4, 4)
    // becomes (0, 4).
    if (std::abs(point.x - from.x) > std::abs(point.y - from.y))
        point.y = from.y;
    else
        point.x = from.x;
    return point;
}

} // namespace

OdExEditorObject::OdExEditorObject(OdEdCommandContext& context)
    : m_context(context), m_grips(std::make_unique<GripManager>()), m_snaps(std::make_unique<SnapManager>())
{}

OdExEditorObject::~OdExEditorObject()
{
    // Detaching a tracker goes through the device, so the device has to be alive still if one is
    // attached.
    Uninitialize();
}

void OdExEditorObject::Initialize(OdGsLayoutHelper& device)
{
    Uninitialize();
    m_device = &device;
    // Has to come before attachTracker and RefreshSelection, which both ask userIO for the active
    // view.
    m_context.userIO().setDevice(m_device);
    attachTracker();
    RefreshSelection();
}

void OdExEditorObject::Uninitialize()
{
    // Needs m_device to find the view, so it comes before the pointer is cleared.
    detachTracker();
    *m_snaps = {};
    m_device = nullptr;
    m_context.userIO().setDevice(nullptr);
}

OdGsView& OdExEditorObject::activeView() const
{
    return *m_context.userIO().activeView();
}

const OdDbSelectionSet& OdExEditorObject::GetWorkingSelectionSet() const
{
    return m_context.workingSelectionSet();
}

void OdExEditorObject::SetWorkingSelectionSet(OdDbSelectionSet selection)
{
    // Changes the set alone. The highlights and grips catch up at the next RefreshSelection, which
    // sees that they differ.
    m_context.workingSelectionSet() = std::move(selection);
}

void OdExEditorObject::SelectObjects(const OdDbObjectIdArray& ids)
{
    showSelection(OdDbSelectionSet(validIds(ids)));
}

bool OdExEditorObject::Unselect()
{
    const bool hadSelection = !GetWorkingSelectionSet().isEmpty() || !m_device->highlighted().empty();
    // With nothing to clear, selectionChanged is not called.
    if (hadSelection)
        showSelection({});
    return hadSelection;
}

void OdExEditorObject::RefreshSelection()
{
    const OdDbObjectId spaceId = activeView().spaceId();
    OdDbObjectIdArray ids = GetWorkingSelectionSet().objectIdArray();
    // Drops what is no longer valid and what belongs to another space than the one in view.
    // Validity is tested first, as the id is opened next.
    std::erase_if(ids, [&](OdDbObjectId id) { return !id.isValid() || id.open()->ownerId() != spaceId; });
    // The device is compared too: a newly attached one may not highlight a selection that is
    // itself unchanged.
    if (ids != GetWorkingSelectionSet().objectIdArray() || ids != m_device->highlighted())
        showSelection(OdDbSelectionSet(ids));
}

void OdExEditorObject::showSelection(OdDbSelectionSet selection)
{
    m_device->setHighlighted(selection.objectIdArray());
    m_grips->show(selection.objectIdArray());
    SetWorkingSelectionSet(std::move(selection));
    // Called last, so that a listener finds the device, the grips and the set in agreement.
    if (selectionChanged)
        selectionChanged();
}

void OdExEditorObject::PickAt(const QPointF& pixel, unsigned keyState)
{
    OdDbUserIO& io = m_context.userIO();
    activeView().setHovered({});
    try {
        // Grips have the first claim on a click, and one that they take leaves the selection as it
        // is.
        if (m_grips->click(io, pixel, keyState & OdEdBaseIO::kShiftIsDown))
            return;
        const auto isSelected = [this](OdDbObjectId id) { return GetWorkingSelectionSet().isMember(id); };
        const bool isOnSelection =
            keyState == 0 && std::ranges::any_of(activeView().pick(pixel, SelectionPrompt::kPickAperture), isSelected);
        // Has to follow the test above, which reads the set that this empties. A plain click on
        // something selected therefore ends with nothing selected, while any other goes on to
        // select afresh.
        Unselect();
        if (!isOnSelection)
            showSelection(io.selectAt(activeView().deviceToWorld(pixel), kSelectLocked));
    } catch (const OdEdCancel&) {
        // The grip or the rectangle was given up, which changes nothing.
    }
}

bool OdExEditorObject::HoverAt(const QPointF& pixel)
{
    OdGsView& view = activeView();
    const bool hasGripChanged = m_grips->hoverAt(view, pixel);
    // Over a grip no entity is picked, so the one hovered before is let go.
    const OdDbObjectIdArray hits =
        m_grips->isHovering() ? OdDbObjectIdArray() : view.pick(pixel, SelectionPrompt::kPickAperture);
    // setHovered stands on the left of the || so that it runs even when the grip has changed
    // already.
    return view.setHovered(hits.empty() ? OdDbObjectId() : hits.front()) || hasGripChanged;
}

void OdExEditorObject::SetSnap(bool isOn, unsigned modes)
{
    m_isSnapOn = isOn;
    m_snapModes = modes;
    m_snaps->hideMarker();
}

OdExEditorObject::Tracking OdExEditorObject::SetTracking(const Tracking& tracking)
{
    // Has to come before the exchange: detachTracker asks tracker(), which would by then name the
    // new one.
    detachTracker();
    const Tracking previous = std::exchange(m_tracking, tracking);
    // Hides the rubber band until the next TrackPoint.
    m_cursor.reset();
    m_snaps->reset();
    activeView().setHovered({});
    attachTracker();
    // Lets the caller put the former tracking back when a nested prompt ends.
    return previous;
}

OdEdInputTracker* OdExEditorObject::tracker() const
{
    if (m_tracking.pointTracker)
        return m_tracking.pointTracker;
    return m_tracking.stringTracker;
}

/// Also follows the user into another viewport.
void OdExEditorObject::attachTracker()
{
    OdGsView& view = activeView();
    // Makes repeated calls cheap: while the viewport stays the same, nothing is added twice.
    if (!tracker() || m_trackedViewport == view.viewportObjectId())
        return;
    detachTracker();
    tracker()->addDrawables(view);
    m_trackedViewport = view.viewportObjectId();
}

void OdExEditorObject::detachTracker()
{
    // The exchange makes a second call do nothing. A set value also means that there is a tracker
    // to remove.
    if (const auto viewportId = std::exchange(m_trackedViewport, std::nullopt)) {
        OdGsView* view = m_device->viewOf(*viewportId);
        // The viewport's view may be gone by now, in which case the active one serves for the
        // removal.
        tracker()->removeDrawables(view ? *view : m_device->activeView());
    }
}

std::optional<OdGePoint3d> OdExEditorObject::PointAt(const QPointF& pixel, Gesture gesture, bool allowsOrtho)
{
    const OdGsView& view = activeView();
    const OdEdOptions options = m_tracking.options;
    std::optional point = view.deviceToWorld(pixel);
    if (options & kScreenPick)
        return point;

    if (!(options & kNoUcsProjection)) {
        const OdDbUcs ucs = workingUcs(m_context.database());
        // Slides the point along the line of sight onto the XY plane of the working UCS. There is
        // no point to give when the projection fails.
        point = OdGePlane{ucs.origin, ucs.zAxis()}.project(*point, view.directionToEye(*point));
        if (!point)
            return std::nullopt;
    }
    const OdGePoint3d& lastPoint = m_context.userIO().lastPoint();
    // kNoSnap silences snapping while the cursor moves, but not on a click. If nothing is near
    // enough to snap to, the point stays.
    if (m_isSnapOn && m_snapModes && (gesture == Gesture::Click || !(options & kNoSnap)))
        point = m_snaps->snap(view, pixel, m_snapModes, lastPoint).value_or(*point);
    // Comes after snapping, so a snapped point is bent as well: with the last point at (0, 0), a
    // snap to (10, 2) gives (10, 0).
    if (allowsOrtho && m_context.database().header().orthomode)
        point = bentByOrtho(*point, lastPoint);
    return point;
}

void OdExEditorObject::TrackPoint(const OdGePoint3d& point)
{
    // Set outside the try, so the rubber band follows the cursor even where the tracker refuses
    // the point.
    m_cursor = point;
    attachTracker();
    try {
        if (m_tracking.pointTracker)
            m_tracking.pointTracker->setValue(point);
    } catch (const OdError&) {
        // The cursor passes through places where the shape is degenerate; the last good one stays.
    }
}

void OdExEditorObject::TrackString(const QString& text, bool isCaretShown)
{
    if (!m_tracking.stringTracker)
        return;
    attachTracker();
    try {
        m_tracking.stringTracker->setValue(text);
        // Skipped when setValue throws, so a refused text leaves the caret as it was.
        m_tracking.stringTracker->setCursor(isCaretShown);
    } catch (const OdError&) {
        // The text is not finished yet.
    }
}

void OdExEditorObject::Paint(QPainter& painter)
{
    const OdGsView& view = activeView();
    painter.save();
    // Keeps the overlay from spilling into neighbouring viewports; restore() lifts the clip again.
    painter.setClipRect(view.screenRect());
    if (!m_context.isCommandRunning())
        m_grips->paint(painter, view);
    paintRubberBand(painter);
    m_snaps->paint(painter, view);
    painter.restore();
}

void OdExEditorObject::paintRubberBand(QPainter& painter) const
{
    const OdGsView& view = activeView();
    // A point behind the eye has no place on the device to draw a line to or from.
    if (!m_cursor || !view.isInFront(*m_cursor) || !view.isInFront(m_tracking.base))
        return;
    const QPointF from = view.worldToDevice(m_tracking.base);
    const QPointF to = view.worldToDevice(*m_cursor);
    QPen pen(isDark(m_device->backgroundColor()) ? Qt::white : Qt::black, 0);
    if (m_tracking.options & kRectFrame) {
        // After a deep zoom the first corner may lie millions of pixels away.
        const QRectF frame = QRectF(from, to).normalized() & view.screenRect().adjusted(-1, -1, 1, 1);
        const bool isSelecting = m_tracking.options & kScreenPick;
        // Read from the two points, because the normalised frame has lost the direction. Dragging
        // from x = 300 to x = 200 is a crossing, dashed and green.
        const bool isCrossing = isSelecting && to.x() < from.x();
        pen.setStyle(isCrossing ? Qt::DashLine : Qt::SolidLine);
        painter.setPen(pen);
        painter.setBrush(!isSelecting ? QBrush() : isCrossing ? kCrossingFill : kWindowFill);
        painter.drawRect(frame);
    } else if (m_tracking.options & kRubberBand) {
        painter.setPen(pen);
        painter.drawLine(from, to);
    }
}

const OdEdCommand* OdExEditorObject::FindCommand(const QString& name)
{
    const auto& commands = navigationCommands();
    const auto command = std::ranges::find(commands, name, &OdEdCommand::globalName);
    // The match is exact, case included; an unknown name gives null.
    return command == commands.end() ? nullptr : &*command;
}

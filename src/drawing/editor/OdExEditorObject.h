// The editor of one view, without its window: the working selection with its highlight and grips, object snaps, what
// follows the cursor during a prompt, and the navigation commands. The view hands it the mouse, in pixels of the
// device, and lets it paint over the device's picture.
#pragma once

#include "drawing/editor/commands/OdEdCommand.h"
#include "drawing/editor/input/OdEdOptions.h"
#include "drawing/editor/selection/OdDbSelectionSet.h"

#include <QPointF>

#include <memory>
#include <optional>

class GripManager;
class OdEdPointTracker;
class OdEdStringTracker;
class OdEdInputTracker;
class OdGsLayoutHelper;
class OdGsView;
class QPainter;
class SnapManager;

class OdExEditorObject {
public:
    /// What the waiting prompt wants shown. At most one of the trackers is set.
    struct Tracking {
        OdEdOptions options = 0;
        OdEdPointTracker* pointTracker = nullptr;
        OdEdStringTracker* stringTracker = nullptr;
        /// Where a rubber band or a frame starts.
        OdGePoint3d base = {};
    };

    /// The context must outlive the editor.
    explicit OdExEditorObject(OdEdCommandContext& context);
    ~OdExEditorObject();

    /// All that follows needs a device. A waiting prompt and the selection carry over to a new one.
    void Initialize(OdGsLayoutHelper& device);
    /// Must be called before the device goes.
    void Uninitialize();

    // The working selection set
    const OdDbSelectionSet& GetWorkingSelectionSet() const;
    /// Shows nothing of it: see `RefreshSelection`.
    void SetWorkingSelectionSet(OdDbSelectionSet selection);
    void SelectObjects(const OdDbObjectIdArray& ids);
    void SelectObject(OdDbObjectId id) { SelectObjects({id}); }
    /// Whether anything was selected.
    bool Unselect();
    /// Highlights the working set and shows its grips, after dropping what has been erased or is in another space.
    void RefreshSelection();
    /// Called when the working set has changed through this editor.
    std::function<void()> selectionChanged;

    // The mouse, while no prompt waits. Key states are those of OdEdBaseIO.
    /// Takes a grip, selects an entity, or opens a rectangle; it returns when the drag or the rectangle has ended.
    void PickAt(const QPointF& pixel, unsigned keyState = 0);
    /// Lights up what lies under the cursor, and answers whether the picture changes.
    bool HoverAt(const QPointF& pixel);

    // Snaps. Bit n of the modes stands for the OdDb::OsnapMode of that number.
    void SetSnap(bool isOn, unsigned modes);
    bool IsSnapOn() const { return m_isSnapOn; }
    unsigned GetSnapModes() const { return m_snapModes; }

    // Prompts
    /// Gives back what was tracked before, for when this prompt ends.
    Tracking SetTracking(const Tracking& tracking);
    enum class Gesture { Move, Click };
    /// The point that the waiting prompt means by that pixel: on the UCS plane, snapped, and bent by ortho if the
    /// command allows that. Nothing when the view looks along the plane.
    std::optional<OdGePoint3d> PointAt(const QPointF& pixel, Gesture gesture, bool allowsOrtho);
    void TrackPoint(const OdGePoint3d& point);
    void TrackString(const QString& text, bool isCaretShown);

    /// Grips, the rubber band and the snap marker.
    void Paint(QPainter& painter);

    /// "ZOOM", "3DORBIT", "DOLLY", "INTERACTIVITY", "COLLIDE" or "COLLIDEALL", exactly; null for any other name.
    static const OdEdCommand* FindCommand(const QString& name);

private:
    OdGsView& activeView() const;
    OdEdInputTracker* tracker() const;
    void attachTracker();
    void detachTracker();
    void showSelection(OdDbSelectionSet selection);
    void paintRubberBand(QPainter& painter) const;

    OdEdCommandContext& m_context;
    OdGsLayoutHelper* m_device = nullptr;
    std::unique_ptr<GripManager> m_grips;
    std::unique_ptr<SnapManager> m_snaps;
    bool m_isSnapOn = false;
    unsigned m_snapModes = 0;
    Tracking m_tracking;
    /// The viewport whose view shows the tracker. Views come and go, so none is kept.
    std::optional<OdDbObjectId> m_trackedViewport;
    std::optional<OdGePoint3d> m_cursor;
};

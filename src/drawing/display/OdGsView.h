// One window onto a space of a drawing: a tile of the model layout, the sheet of a paper layout, or a floating viewport
// on that sheet. It has a camera and a style, converts between the world and the device, finds what lies under the
// cursor, and holds what is shown for a moment over the cached picture.
//
// Device coordinates are those of the widget: logical pixels from its top left corner.
#pragma once

#include "drawing/display/OdGsStyle.h"
#include "drawing/display/camera/Projection.h"
#include "drawing/display/scene/RenderOptions.h"
#include "drawing/display/selection/Selection.h"

#include <QPolygonF>

class OdGiDrawable;
class OdGsDevice;

class OdGsView {
public:
    using RenderMode = OdGsRenderMode;
    static constexpr double kZoomMargin = 1.02;

    /// Where the view lies and what it shows; its layout helper keeps this in step with the drawing.
    struct Setup {
        /// The viewport record or entity that it stands for.
        OdDbObjectId viewport;
        /// The block whose entities it shows.
        OdDbObjectId space;
        /// Fractions of the device from its lower left corner or, for a floating view, paper coordinates.
        OdGeExtents2d frame{{0, 0}, {1, 1}};
        /// For a floating view, the view of its sheet.
        const OdGsView* paperView = nullptr;
        /// In paper coordinates; empty when the frame alone clips.
        OdGePoint2dArray clip;
        std::optional<OdGsGradient> gradient;

        bool operator==(const Setup&) const = default;
    };

    OdGsView(OdGsDevice& device, Setup setup);
    OdGsView(const OdGsView&) = delete;

    OdGsDevice& device() const { return m_device; }
    const Setup& setup() const { return m_setup; }
    void setSetup(Setup setup);
    OdDbObjectId viewportObjectId() const { return m_setup.viewport; }
    OdDbObjectId spaceId() const { return m_setup.space; }
    bool isFloating() const { return m_setup.paperView; }
    QRectF screenRect() const;
    /// Its edge on the device, clipping included.
    QPolygonF outline() const;

    // The camera. Changing it asks for a new picture, but leaves the drawing alone: see OdGsLayoutHelper::storeView.
    /// With its field widened to the shape of the view.
    OdGsCamera camera() const;
    /// The camera with the field that it was given, not widened to the shape of the view: of a view read from a
    /// viewport, what was displayed when the viewport was stored.
    OdGsCamera givenCamera() const;
    void setCamera(const OdGsCamera& camera);
    /// A field width of 0 follows the height.
    void setView(const OdGePoint3d& position, const OdGePoint3d& target, const OdGeVector3d& upVector,
                 double fieldWidth, double fieldHeight, bool isPerspective = false);
    OdGePoint3d position() const { return camera().position; }
    OdGePoint3d target() const { return camera().target; }
    OdGeVector3d upVector() const { return camera().upVector; }
    double fieldWidth() const { return camera().fieldWidth; }
    double fieldHeight() const { return camera().fieldHeight; }
    bool isPerspective() const { return m_camera.isPerspective; }
    /// From the world to eye coordinates.
    OdGeMatrix3d viewingMatrix() const { return camera().worldToEye(); }

    /// By a vector in eye coordinates.
    void dolly(const OdGeVector3d& offset);
    /// The drawing follows a mouse that moved by so many pixels.
    void pan(const QPointF& pixels);
    /// Above 1 magnifies.
    void zoom(double factor);
    /// The point under that pixel stays there.
    void zoomAt(const QPointF& pixel, double factor);
    void orbit(double aboutX, double aboutY);
    /// Does nothing, and says so, when the corners are level or plumb on screen.
    bool zoomWindow(const OdGePoint3d& corner, const OdGePoint3d& oppositeCorner);
    /// Shows all that is drawn; if nothing is, the layout's sheet or a default one.
    void zoomExtents(double margin = kZoomMargin);
    /// Shows a box of the world.
    void zoomExtents(const OdGeExtents3d& box, double margin = kZoomMargin);
    /// Round what is shown, in eye coordinates: on layers that are on and thawed, whether they plot or not. Not valid
    /// when nothing is. Zooming to the extents goes by this.
    OdGeExtents3d viewExtents() const;
    /// Round what plots, in eye coordinates: not what lies on layers that do not plot. Every plot and export of the
    /// extents goes by this.
    OdGeExtents3d plotExtents() const;

    // Conversions
    Projection projection() const;
    /// Meaningless for a point behind the eye: see `isInFront`.
    QPointF worldToDevice(const OdGePoint3d& point) const;
    bool isInFront(const OdGePoint3d& point) const;
    /// On the plane through the target that faces the viewer.
    OdGePoint3d deviceToWorld(const QPointF& pixel) const;
    /// The unit vector from that point towards the eye: the line along which it is seen.
    OdGeVector3d directionToEye(const OdGePoint3d& point) const;
    /// The length that one pixel covers at the target, or at that point.
    double pixelSize() const;
    double pixelSize(const OdGePoint3d& point) const;

    // Style
    RenderMode mode() const { return m_mode; }
    /// A mode that is not the visual style's own overrules it.
    void setMode(RenderMode mode);
    OdDbObjectId visualStyle() const { return m_visualStyle; }
    /// Also takes the style's render mode.
    void setVisualStyle(OdDbObjectId visualStyleId);
    /// How its entities are to be drawn, on a surface with that many pixels to one of the device's.
    RenderOptions renderOptions(double pixelRatio = 1) const;

    // Picking. It follows what is drawn, and what it costs does not depend on the size of the drawing.
    /// The entities of the space within `aperture` pixels, each way, of that pixel; the likeliest meant comes first.
    OdDbObjectIdArray pick(const QPointF& pixel, double aperture) const;
    /// The same, with the entities inside blocks too, for snapping.
    std::vector<NestedEntity> entitiesNear(const QPointF& pixel, double aperture) const;
    /// In database order. Two points are the corners of a rectangle, except for a fence.
    OdDbObjectIdArray select(const QPolygonF& pixels, SelectionMode mode) const;

    // What is shown over the cached picture. None of this has the scene drawn again.
    /// The drawable is drawn as it then is at every paint, until it is erased from the view; it must live until then.
    void add(const OdGiDrawable* drawable);
    void erase(const OdGiDrawable* drawable);
    const std::vector<const OdGiDrawable*>& temporaries() const { return m_temporaries; }
    /// Shows those entities of the space once more, from their cached geometry, under the matrix. No ids end it.
    void setDragged(OdDbObjectIdArray ids, const OdGeMatrix3d& matrix = {});
    void setDragMatrix(const OdGeMatrix3d& matrix) { m_dragMatrix = matrix; }
    const OdDbObjectIdArray& dragged() const { return m_dragged; }
    const OdGeMatrix3d& dragMatrix() const { return m_dragMatrix; }
    /// Lights up the entity under the cursor; null for none. Returns whether that is a change.
    bool setHovered(OdDbObjectId id);
    OdDbObjectId hovered() const { return m_hovered; }

private:
    friend class OdGsLayoutHelper;

    template <class Change>
    void changeCamera(Change change);
    OdGeExtents3d fallbackExtents() const;
    OdGeExtents3d extentsOf(const RenderOptions& options) const;
    Selector selector() const;

    OdGsDevice& m_device;
    Setup m_setup;
    OdGsCamera m_camera;
    RenderMode m_mode = RenderMode::k2DOptimized;
    OdDbObjectId m_visualStyle;
    std::vector<const OdGiDrawable*> m_temporaries;
    OdDbObjectIdArray m_dragged;
    OdGeMatrix3d m_dragMatrix;
    OdDbObjectId m_hovered;
};

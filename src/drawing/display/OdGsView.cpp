/*
 * Places a view on its device, moves its camera, converts between pixels and the world, and
 * gathers what drawing and picking need. m_camera keeps the field it was given, while the
 * conversions go through camera(), which fits that field to the view's present shape. A floating
 * view is placed through the view of its sheet, so it moves and scales with that one. Changes to
 * setup, camera or style invalidate the device; the temporaries, the dragged entities and the
 * hover do not.
 */
#include "drawing/display/OdGsView.h"

#include "drawing/database/OdDbHeaderVariables.h"
#include "drawing/display/OdGsDevice.h"
#include "drawing/display/OdGsModel.h"
#include "drawing/display/render/SceneRenderer.h"
#include "drawing/display/selection/ProbeCanvas.h"

namespace {

/// In model space, pixels to a hundredth of a millimetre: 0.25 mm is the widest thin line.
constexpr double kScreenLineweightScale = 0.052;
constexpr OdGePoint3d kMetricSheet{297, 210, 0};
constexpr OdGePoint3d kImperialSheet{11, 8.5, 0};

OdGePoint2d toPoint(const QPointF& pixel)
{
    return {pixel.x(), pixel.y()};
}

} // namespace

OdGsView::OdGsView(OdGsDevice& device, Setup setup) : m_device(device), m_setup(std::move(setup)) {}

void OdGsView::setSetup(Setup setup)
{
    if (setup != m_setup)
        m_device.invalidate();
    m_setup = std::move(setup);
}

QRectF OdGsView::screenRect() const
{
    const OdGeExtents2d& frame = m_setup.frame;
    if (const OdGsView* paper = m_setup.paperView) {
        // Paper units divided by paper units per pixel: a frame 200 wide at 0.5 units per pixel
        // covers 400 pixels.
        const OdGeVector2d size = frame.diagonal() / paper->pixelSize();
        return {paper->worldToDevice(frame.center().atHeight()) - QPointF(size.x, size.y) / 2, QSizeF(size.x, size.y)};
    }
    const QSizeF size = m_device.size();
    // Frames count upward and pixels downward, hence the 1 - y. On a device of 800 by 600, the
    // frame (0, 0.5) to (0.5, 1) becomes x 0 to 400 and y 0 to 300, the upper left quarter.
    return {QPointF(frame.min.x * size.width(), (1 - frame.max.y) * size.height()),
            QPointF(frame.max.x * size.width(), (1 - frame.min.y) * size.height())};
}

QPolygonF OdGsView::outline() const
{
    if (m_setup.clip.empty())
        return screenRect();
    QPolygonF polygon;
    for (const OdGePoint2d& point : m_setup.clip)
        polygon << m_setup.paperView->worldToDevice(point.atHeight());
    return polygon;
}

OdGsCamera OdGsView::camera() const
{
    const OdGeVector2d size = m_setup.frame.diagonal();
    // A tile's frame is in fractions, so its shape depends on the device too: half the width of an
    // 800 by 400 device gives 0.5 * 2 = 1. A floating frame is in paper units and has its true
    // shape already.
    const double deviceAspect = isFloating() ? 1 : double(m_device.size().width()) / m_device.size().height();
    return m_camera.fittedTo(size.x / size.y * deviceAspect);
}

OdGsCamera OdGsView::givenCamera() const
{
    const bool hasField = m_camera.fieldWidth > 0 && m_camera.fieldHeight > 0;
    return m_camera.fittedTo(hasField ? m_camera.fieldWidth / m_camera.fieldHeight : 1);
}

void OdGsView::setCamera(const OdGsCamera& camera)
{
    if (std::exchange(m_camera, camera) != camera)
        m_device.invalidate();
}

template <class Change>
void OdGsView::changeCamera(Change change)
{
    // The change starts from the fitted camera, so the widened field is stored with it and is what
    // givenCamera() returns from then on.
    OdGsCamera changed = camera();
    change(changed);
    setCamera(changed);
}

void OdGsView::setView(const OdGePoint3d& position, const OdGePoint3d& target, const OdGeVector3d& upVector,
                       double fieldWidth, double fieldHeight, bool isPerspective)
{
    setCamera({position, target, upVector, fieldWidth, fieldHeight, isPerspective, m_camera.lensLength});
}

void OdGsView::dolly(const OdGeVector3d& offset)
{
    changeCamera([&](OdGsCamera& camera) { camera.dolly(offset); });
}

void OdGsView::pan(const QPointF& pixels)
{
    // The camera moves against the mouse, and pixels count downward while eye coordinates count
    // upward. At 0.5 units per pixel, a move by (10, 5) shifts the camera by (-5, 2.5).
    dolly(OdGeVector3d{-pixels.x(), pixels.y(), 0} * pixelSize());
}

void OdGsView::zoom(double factor)
{
    changeCamera([&](OdGsCamera& camera) { camera.zoom(factor); });
}

void OdGsView::zoomAt(const QPointF& pixel, double factor)
{
    const QPointF offset = pixel - screenRect().center();
    // The point goes to the centre, which zooming keeps in place, and then back. The second pan()
    // uses the new pixel size: for a point 100 pixels to the right at 1 unit per pixel and a
    // factor of 2, the camera moves 100 units right, then 50 left, and the point is again 100
    // pixels from the centre.
    pan(-offset);
    zoom(factor);
    pan(offset);
}

void OdGsView::orbit(double aboutX, double aboutY)
{
    changeCamera([&](OdGsCamera& camera) { camera.orbit(aboutX, aboutY); });
}

bool OdGsView::zoomWindow(const OdGePoint3d& corner, const OdGePoint3d& oppositeCorner)
{
    const OdGePoint3d a = viewingMatrix() * corner;
    const OdGePoint3d b = viewingMatrix() * oppositeCorner;
    const OdGeVector2d size{std::abs(b.x - a.x), std::abs(b.y - a.y)};
    if (std::min(size.x, size.y) <= OdGeTol::global.equalPoint)
        return false;
    dolly(a.midpointTo(b).asVector());
    // The smaller ratio keeps the whole window in sight: a window of 50 by 50 in a field of 200 by
    // 100 gives 4 and 2, so the factor is 2.
    zoom(std::min(fieldWidth() / size.x, fieldHeight() / size.y));
    return true;
}

OdGeExtents3d OdGsView::viewExtents() const
{
    // A title or a legend on a layer that does not plot is on the screen, and zooming must not cut it off.
    return extentsOf(renderOptions());
}

OdGeExtents3d OdGsView::plotExtents() const
{
    // Not what lies on layers that do not plot, such as the frame of a viewport kept on a layer of its own.
    RenderOptions plotted = renderOptions();
    plotted.isPlotting = true;
    // The device may be showing layers that are off; they do not count towards the plot either
    // way.
    plotted.showsOffLayers = false;
    return extentsOf(plotted);
}

OdGeExtents3d OdGsView::extentsOf(const RenderOptions& options) const
{
    m_device.prepare();
    OdGsModel& model = m_device.gsModel();
    ProbeCanvas nowhere({}, SelectionMode::Fence);
    // Layers that are off or frozen hide what lies on them; the sheet's own viewport draws nothing.
    SceneRenderer renderer(model, nowhere, camera(), screenRect(), screenRect(), options);
    const OdGeMatrix3d toEye = viewingMatrix();
    OdGeExtents3d extents;
    for (const SceneNode* node : model.scene(spaceId()).nodes()) {
        if (node->bounds.isValid() && renderer.shows(*node))
            extents.addExt(node->bounds.transformedBy(toEye));
    }
    return extents;
}

OdGeExtents3d OdGsView::fallbackExtents() const
{
    if (m_device.m_sheet && !isFloating())
        return {m_device.m_sheet->paper.min.atHeight(), m_device.m_sheet->paper.max.atHeight()};
    const bool isMetric = m_device.gsModel().database().header().measurement == OdDbHeaderVariables::kMetric;
    return {{}, isMetric ? kMetricSheet : kImperialSheet};
}

void OdGsView::zoomExtents(double margin)
{
    // These extents are in eye coordinates and can be framed directly. The fallback is in world
    // coordinates, so it goes through the other overload, which transforms it first.
    const OdGeExtents3d extents = viewExtents();
    if (extents.isValid())
        changeCamera([&](OdGsCamera& camera) { camera.frame(extents, margin); });
    else
        zoomExtents(fallbackExtents(), margin);
}

void OdGsView::zoomExtents(const OdGeExtents3d& box, double margin)
{
    if (box.isValid())
        changeCamera([&](OdGsCamera& camera) { camera.frame(box.transformedBy(camera.worldToEye()), margin); });
}

Projection OdGsView::projection() const
{
    return {camera(), screenRect()};
}

QPointF OdGsView::worldToDevice(const OdGePoint3d& point) const
{
    const OdGePoint3d onDevice = (projection() * point).onDevice();
    return {onDevice.x, onDevice.y};
}

bool OdGsView::isInFront(const OdGePoint3d& point) const
{
    return (projection() * point).w > 0;
}

OdGePoint3d OdGsView::deviceToWorld(const QPointF& pixel) const
{
    // The reverse of the y axis again: 20 pixels right of the centre and 10 below it, at 0.5 units
    // each, is (10, -5, 0) in eye coordinates.
    const QPointF offset = (pixel - screenRect().center()) * pixelSize();
    return camera().eyeToWorld() * OdGePoint3d{offset.x(), -offset.y(), 0};
}

OdGeVector3d OdGsView::directionToEye(const OdGePoint3d& point) const
{
    const OdGsCamera fitted = camera();
    if (!fitted.isPerspective)
        return fitted.direction();
    return (fitted.target - point + fitted.direction() * fitted.eyeDistance()).normal();
}

double OdGsView::pixelSize() const
{
    return fieldHeight() / screenRect().height();
}

double OdGsView::pixelSize(const OdGePoint3d& point) const
{
    // Where w is 2, a pixel covers twice the length that it does at the target. The absolute value
    // keeps the result from being negative behind the eye.
    return pixelSize() * std::abs((projection() * point).w);
}

void OdGsView::setMode(RenderMode mode)
{
    if (std::exchange(m_mode, mode) != mode)
        m_device.invalidate();
}

void OdGsView::setVisualStyle(OdDbObjectId visualStyleId)
{
    if (std::exchange(m_visualStyle, visualStyleId) != visualStyleId)
        m_device.invalidate();
    setMode(renderModeOf(visualStyleId).value_or(m_mode));
}

RenderOptions OdGsView::renderOptions(double pixelRatio) const
{
    const OdDbHeaderVariables& header = m_device.gsModel().database().header();
    RenderOptions options{.background = m_device.backgroundColor(),
                          .style = OdGsStyle::of(m_mode, m_visualStyle),
                          .viewport = isFloating() ? m_setup.viewport : OdDbObjectId(),
                          .isPlotting = m_device.m_plotLineweightScale.has_value(),
                          .showsOffLayers = m_device.m_showsOffLayers,
                          .restyle = m_device.m_restyle,
                          .linetypeScale = header.ltscale};
    options.style.overhang *= pixelRatio;
    options.style.jitter *= pixelRatio;
    // Model units per paper unit: a viewport 100 high that shows 5000 units makes the pattern 50
    // times longer, so that dashes look the same on the sheet at any zoom of the viewport.
    if (isFloating() && header.psltscale)
        options.linetypeScale *= fieldHeight() / m_setup.frame.diagonal().y;

    if (options.isPlotting) {
        options.lineweightScale = *m_device.m_plotLineweightScale;
    } else if (header.lwdisplay && m_device.m_sheet) {
        // On a sheet, a line is as wide as it will print.
        const double unitsPerHundredth = m_device.m_sheet->unitsPerMillimetre / 100;
        // View 0 is the sheet, whose pixel size also serves the floating views. With 1 unit per
        // millimetre and 0.5 units per pixel this gives 0.02 pixels per hundredth, so a 0.25 mm
        // line is 0.5 pixels wide.
        options.lineweightScale = unitsPerHundredth / m_device.viewAt(0).pixelSize() * pixelRatio;
    } else if (header.lwdisplay) {
        options.lineweightScale = kScreenLineweightScale * pixelRatio;
    }
    return options;
}

Selector OdGsView::selector() const
{
    m_device.prepare();
    return {m_device.gsModel(), spaceId(), camera(), screenRect(), renderOptions()};
}

OdDbObjectIdArray OdGsView::pick(const QPointF& pixel, double aperture) const
{
    return selector().pick(toPoint(pixel), aperture);
}

std::vector<NestedEntity> OdGsView::entitiesNear(const QPointF& pixel, double aperture) const
{
    return selector().entitiesNear(toPoint(pixel), aperture);
}

OdDbObjectIdArray OdGsView::select(const QPolygonF& pixels, SelectionMode mode) const
{
    OdGePoint2dArray points(pixels.size());
    std::ranges::transform(pixels, points.begin(), toPoint);
    return selector().select(std::move(points), mode);
}

void OdGsView::add(const OdGiDrawable* drawable)
{
    // A drawable added twice is held once, so a single erase() is enough before it is destroyed.
    if (std::ranges::find(m_temporaries, drawable) == m_temporaries.end())
        m_temporaries.push_back(drawable);
}

void OdGsView::erase(const OdGiDrawable* drawable)
{
    std::erase(m_temporaries, drawable);
}

void OdGsView::setDragged(OdDbObjectIdArray ids, const OdGeMatrix3d& matrix)
{
    m_dragged = std::move(ids);
    m_dragMatrix = matrix;
}

bool OdGsView::setHovered(OdDbObjectId id)
{
    if (std::exchange(m_hovered, id) == id)
        return false;
    // Only m_withHover is reset; calling invalidate() here would ask for a new picture at each
    // move onto another entity.
    m_device.m_withHover = {};
    return true;
}

/*
 * Keeps the views of a layout in step with the viewports stored in the drawing, in both
 * directions. When the model's revision has moved, synchronise builds the list of views again, for
 * tiles or for a sheet, and keepView takes over those whose viewport is still there. In the other
 * direction, storeView writes a view's camera, mode and style back. Both rely on m_stored, which
 * remembers for each viewport what the drawing held and what the view showed, so that a change on
 * one side can be told from one on the other.
 */
#include "drawing/display/OdGsLayoutHelper.h"

#include "drawing/database/layouts/OdDbLayout.h"
#include "drawing/database/tables/OdDbBlockTableRecord.h"
#include "drawing/database/views/OdAbstractViewPE.h"
#include "drawing/database/views/OdDbBackground.h"
#include "drawing/database/views/OdDbViewport.h"
#include "drawing/database/views/OdDbViewportTableRecord.h"
#include "drawing/display/OdGsModel.h"
#include "drawing/display/scene/Scene.h"

namespace {

constexpr int kChordsPerClipArc = 180;

OdGsCamera cameraOf(const OdDbCamera& stored)
{
    const OdGePoint3d target = stored.lookedAt();
    // With a target 1,000,000 from the origin, a unit direction is lengthened to 1000. In a
    // parallel view the eye's distance does not alter the picture; in perspective it does, so
    // there the direction stays as it is.
    OdGeVector3d direction = stored.direction;
    // Far from the origin, a unit vector added to the target would keep only a few of its digits.
    if (!stored.isPerspective)
        direction = direction.normal() * std::max(direction.length(), target.asVector().length() * 1e-3);
    return {target + direction,   target,           stored.upVector(), stored.width, stored.height,
            stored.isPerspective, stored.lensLength};
}

OdDbCamera withCamera(OdDbCamera stored, const OdGsCamera& camera)
{
    const OdGeMatrix3d eye = camera.eyeToWorld();
    const OdGeMatrix3d display = stored.displayToWorld();
    const OdGeTol rounding{.equalVector = 1e-9};
    const OdGePoint3d centre = display.inverse() * camera.target;
    // A pan or a zoom moves the centre alone, as in other programs: a viewport's target is where it was set up.
    if (!camera.isPerspective && !stored.isPerspective && eye.zAxis().isEqualTo(display.zAxis(), rounding) &&
        eye.yAxis().isEqualTo(display.yAxis(), rounding)) {
        // The camera's target in display coordinates gives the new centre by x and y. Its z is the
        // depth, and moves the stored target along the line of sight alone.
        stored.center = centre.convert2d();
        stored.target += display.zAxis() * centre.z;
    } else {
        const double distance = camera.isPerspective ? camera.eyeDistance() : camera.position.distanceTo(camera.target);
        stored.lookAt(camera.target + eye.zAxis() * distance, camera.target, eye.yAxis());
    }
    stored.width = camera.fieldWidth;
    stored.height = camera.fieldHeight;
    stored.isPerspective = camera.isPerspective;
    stored.lensLength = camera.lensLength;
    return stored;
}

std::optional<OdGsGradient> gradientOf(OdDbObjectId backgroundId)
{
    // A solid background becomes a gradient of three equal colours, so the painter needs one path
    // for both. An id that opens as neither kind gives no gradient.
    if (const auto solid = backgroundId.open<OdDbSolidBackground>())
        return OdGsGradient{solid->color().rgb(), solid->color().rgb(), solid->color().rgb()};
    const auto background = backgroundId.open<OdDbGradientBackground>();
    if (!background)
        return std::nullopt;
    const OdDbGradientBackground::Data& data = background->data();
    return OdGsGradient{data.top.rgb(), data.middle.rgb(), data.bottom.rgb(), data.horizon, data.rotation};
}

bool hasArea(const OdGeExtents2d& frame)
{
    const OdGeVector2d size = frame.diagonal();
    // Sizes above zero are not enough: 1e300 by 1e-300 has a ratio that overflows to infinity, and
    // isnormal turns it down.
    return size.x > 0 && size.y > 0 && std::isnormal(size.x / size.y);
}

/// The lines and arcs of a closed entity, end to end.
OdGePoint2dArray outlineOf(const SceneNode& node)
{
    OdGePoint2dArray outline;
    for (const Primitive& primitive : node.primitives) {
        if (const auto* polyline = std::get_if<Primitive::Polyline>(&primitive.shape)) {
            for (const OdGePoint3d& point : polyline->points)
                outline.push_back(point.convert2d());
        } else if (const auto* arc = std::get_if<OdGiArc>(&primitive.shape)) {
            // Both ends are included, which makes 181 points. A full circle has one every 2
            // degrees, and its last point falls on its first.
            for (int i = 0; i <= kChordsPerClipArc; ++i)
                outline.push_back(arc->pointAt(arc->start + arc->sweep * i / kChordsPerClipArc).convert2d());
        }
    }
    // Fewer than three points enclose nothing. With an empty outline the view is not clipped to a
    // shape.
    return outline.size() < 3 ? OdGePoint2dArray() : outline;
}

} // namespace

OdGsLayoutHelper::OdGsLayoutHelper(const OdDbDatabase& database, Driver driver, OdDbObjectId layoutBlockId)
    : OdGsDevice(database, driver), m_blockId(layoutBlockId ? layoutBlockId : database.getActiveLayoutBTRId())
{
    m_layoutId = m_blockId.safeOpen<OdDbBlockTableRecord>()->getLayoutId();
    // The base constructor cannot reach this override, so the views are first read here.
    // m_layoutId must be set by now, as readViews opens the layout through it.
    OdGsLayoutHelper::synchronise();
}

OdGsView* OdGsLayoutHelper::viewOf(OdDbObjectId viewportId) const
{
    const auto found = std::ranges::find(m_views, viewportId, &OdGsView::viewportObjectId);
    return found == m_views.end() ? nullptr : found->get();
}

OdGsView& OdGsLayoutHelper::viewUnder(const QPointF& pixel) const
{
    // Later viewports are painted over earlier ones, so the search runs backwards and finds the
    // topmost. Index 0 is left out as the answer when no other view is hit.
    for (int i = numViews() - 1; i > 0; --i) {
        if (viewAt(i).outline().containsPoint(pixel, Qt::OddEvenFill))
            return viewAt(i);
    }
    return viewAt(0);
}

void OdGsLayoutHelper::makeViewActive(OdGsView& view)
{
    if (view.viewportObjectId().isValid())
        setActiveViewport(view.viewportObjectId());
    // The border of the active view is part of the scene's picture, so a change of view needs a
    // new one.
    if (std::exchange(m_activeView, &view) != &view)
        invalidate();
}

OdGsLayoutHelper::Stored OdGsLayoutHelper::storedIn(OdDbObjectId viewportId)
{
    const OdDbViewSettings settings = OdAbstractViewPE(viewportId).settings();
    const int mode = settings.appearance.renderMode;
    const bool isKnown = mode <= int(OdGsRenderMode::kGouraudShadedWithWireframe);
    return {cameraOf(settings.camera), OdGsRenderMode(isKnown ? mode : 0), settings.appearance.visualStyle};
}

void OdGsLayoutHelper::storeView(const OdGsView& view, bool force)
{
    const OdDbObjectId id = view.viewportObjectId();
    if (!id.isValid())
        return;
    const OdAbstractViewPE viewport(id);
    OdDbViewSettings settings = viewport.settings();
    const OdGsCamera camera = view.camera();
    // A view that merely has another shape than the window it was saved from is no change to the drawing.
    const bool isUntouched = m_stored[id].shown == view.m_camera && m_stored[id].camera == storedIn(id).camera;
    if (force || !isUntouched)
        settings.camera = withCamera(settings.camera, camera);
    // Compared with the mode the view showed after reading, not with the number in the drawing.
    // The two can differ, and that alone is no reason to write.
    if (force || view.mode() != m_stored[id].shownMode)
        settings.appearance.renderMode = std::uint8_t(view.mode());
    if (view.visualStyle())
        settings.appearance.visualStyle = view.visualStyle();
    viewport.setSettings(settings);
    // Reading the settings back records them as the drawing now gives them, so the next
    // synchronise sees no change and leaves the camera alone. This replaces the whole entry, so
    // the two shown values must be set after it.
    m_stored[id] = storedIn(id);
    m_stored[id].shown = view.m_camera;
    m_stored[id].shownMode = view.mode();
}

void OdGsLayoutHelper::synchronise()
{
    OdGsDevice::synchronise();
    if (std::exchange(m_readRevision, gsModel().revision()) != gsModel().revision())
        readViews();
}

void OdGsLayoutHelper::readViews()
{
    // keepView moves the views it reuses out of this list and leaves null in their place. What is
    // not null afterwards has lost its viewport, and its entry in m_stored goes with it.
    m_formerViews = std::exchange(m_views, {});
    if (m_blockId == gsModel().database().getModelSpaceId())
        readTiles();
    else
        readSheet();
    for (const std::unique_ptr<OdGsView>& gone : std::exchange(m_formerViews, {})) {
        if (gone)
            m_stored.erase(gone->viewportObjectId());
    }
    const auto layout = m_layoutId.open<OdDbLayout>();
    OdGsView* active = layout ? viewOf(layout->activeViewportId()) : nullptr;
    // The former active view may just have been destroyed, so the pointer is set anew each time.
    // Index 0 exists, as both readers keep at least one view.
    m_activeView = active ? active : &viewAt(0);
}

void OdGsLayoutHelper::readTiles()
{
    for (const OdDbObjectId id : tiledViewportIds(gsModel().database())) {
        const auto tile = id.safeOpen<OdDbViewportTableRecord>();
        const OdGeExtents2d frame{tile->lowerLeftCorner(), tile->upperRightCorner()};
        keepView({.viewport = id, .space = m_blockId, .frame = hasArea(frame) ? frame : OdGsView::Setup().frame});
    }
    // A drawing without tiles still gets one view, tied to no viewport.
    if (m_views.empty())
        keepView({.space = m_blockId});
}

void OdGsLayoutHelper::readSheet()
{
    const auto layout = m_layoutId.open<OdDbLayout>();
    const OdSmartPtr<const OdDbPlotSettings> page =
        layout ? layout : OdSmartPtr<const OdDbLayout>(OdDbLayout::createObject());
    // Measured once: a sheet without paper is measured by what plots on it.
    const OdDbPlotSettings::Data settings = page->shownSettings();
    m_sheet = {OdDbPlotSettings::paperAreaOf(settings), OdDbPlotSettings::printableAreaOf(settings),
               settings.drawsViewportsFirst, OdDbPlotSettings::unitsPerMillimetreOf(settings)};

    const OdDbObjectId overallId = layout ? layout->overallVportId() : OdDbObjectId();
    // The sheet's view must come first, since painting and viewUnder take index 0 for it. The
    // reference holds while more views are added, because the list owns them by pointer.
    const OdGsView& paper = keepView({.viewport = overallId, .space = m_blockId});
    for (const OdDbObjectId id : layout ? layout->viewportIds() : OdDbObjectIdArray()) {
        const auto viewport = id.open<OdDbViewport>();
        if (id == overallId || !viewport || !viewport->data().isOn || !hasArea(viewport->frame()))
            continue;
        // The clip entity is looked up in the sheet's scene, not in that of model space. Without a
        // node for it, the viewport keeps its plain frame.
        const SceneNode* clip =
            viewport->data().isNonRectClipOn ? gsModel().scene(m_blockId).nodeOf(viewport->data().clipEntity) : nullptr;
        keepView({id, gsModel().database().getModelSpaceId(), viewport->frame(), &paper,
                  clip ? outlineOf(*clip) : OdGePoint2dArray()});
    }
}

OdGsView& OdGsLayoutHelper::keepView(OdGsView::Setup setup)
{
    const OdDbObjectId id = setup.viewport;
    if (id)
        setup.gradient = gradientOf(OdAbstractViewPE(id).background());
    const auto former =
        std::ranges::find_if(m_formerViews, [id](const auto& view) { return view && view->viewportObjectId() == id; });
    const bool isNew = former == m_formerViews.end();
    OdGsView& view = *m_views.emplace_back(isNew ? std::make_unique<OdGsView>(*this, setup) : std::move(*former));
    view.setSetup(std::move(setup));
    if (!id) {
        if (isNew)
            view.zoomExtents(view.fallbackExtents());
        return view;
    }

    const Stored now = storedIn(id);
    Stored& known = m_stored[id];
    // The view follows the drawing only if the stored camera is new or has changed. Otherwise a
    // pan that has not been stored yet survives the reading of some other change.
    if (isNew || now.camera != known.camera) {
        view.setCamera(now.camera);
        known.camera = known.shown = now.camera;
    }
    if (isNew || now.mode != known.mode || now.visualStyle != known.visualStyle) {
        // Newer files go by the visual style, and older ones by the mode.
        view.setMode(now.mode);
        view.setVisualStyle(now.visualStyle);
        // Set again after the style, so that a mode other than k2DOptimized has the last word.
        // With k2DOptimized the style has it.
        if (now.mode != OdGsRenderMode::k2DOptimized)
            view.setMode(now.mode);
        known.mode = now.mode;
        known.visualStyle = now.visualStyle;
        // Taken from the view, since the style may have led to another mode than the stored one.
        // storeView compares with this.
        known.shownMode = view.mode();
    }
    return view;
}

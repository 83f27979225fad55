/*
 * Paints the views of a device on a canvas that may show just a part of the device's surface, at
 * another scale. Positions reach the canvas through onCanvas, which scales first and then shifts
 * by the part's corner. Work inside a view goes through inView, which sets projection, area and
 * clip, calls the given draw function and takes the clip off again. Later painting covers earlier,
 * so the order of calls in drawScene matters: sheet, views, borders.
 */
#include "drawing/display/LayoutPainter.h"

#include "drawing/display/OdGsModel.h"
#include "drawing/display/render/SceneRenderer.h"

namespace {

constexpr QRgb kRoundTheSheet = qRgb(194, 154, 141);
constexpr QRgb kSheetShadow = qRgb(70, 56, 52);
constexpr QRgb kMarginColour = qRgb(150, 150, 150);
constexpr QRgb kSelectedColour = qRgb(40, 140, 255);
constexpr QRgb kHoveredOnDark = qRgb(170, 215, 255);
constexpr QRgb kHoveredOnLight = qRgb(90, 180, 255);
// In pixels.
constexpr double kShadowOffset = 4;
constexpr double kMarginDash = 4;
constexpr double kBorderWidth = 2;
constexpr double kHighlightWidth = 2;
/// Geometry is cut this far outside a view, and more for wide lines, so that no cut shows at the seam of two tiles.
constexpr double kOverscan = 16;
constexpr double kWidestOverscan = 4096;

OdGePoint3d toPoint(const QPointF& pixel)
{
    return {pixel.x(), pixel.y(), 0};
}

/// Draws in the canvas's own coordinates, however far outside they lie.
class FlatProjector : private Projector::Workspace, public Projector {
public:
    // Workspace stands before Projector in the list of bases, so it is already built when
    // Projector is handed a reference to it here.
    FlatProjector(Canvas& canvas, const QRectF& within)
        : Projector(canvas, {{}, within.adjusted(-kOverscan, -kOverscan, kOverscan, kOverscan)}, *this)
    {}
};

} // namespace

LayoutPainter::LayoutPainter(const OdGsDevice& device, Canvas& canvas, const QRect& part, double pixelRatio)
    : m_device(device), m_canvas(canvas), m_part(part), m_pixelRatio(pixelRatio)
{}

QRgb LayoutPainter::surroundOf(const OdGsDevice& device)
{
    return device.m_sheet && !device.m_plotLineweightScale ? kRoundTheSheet : opaque(device.backgroundColor());
}

QRectF LayoutPainter::rectOf(const OdGsView& view) const
{
    // With a pixel ratio of 2 and a part that starts at (100, 0), device pixel (300, 50) lands on
    // canvas pixel (500, 100). The result can reach past the canvas.
    return {onCanvas(view.screenRect().topLeft()), onCanvas(view.screenRect().bottomRight())};
}

Loops LayoutPainter::loopsOf(const QPolygonF& pixels) const
{
    Loops loops;
    for (const QPointF& pixel : pixels)
        loops.points.push_back(toPoint(onCanvas(pixel)));
    loops.closeLoop();
    return FlatProjector(m_canvas, wholeCanvas()).project(loops);
}

template <class Draw>
void LayoutPainter::inView(const OdGsView& view, const RenderOptions& options, Draw draw)
{
    const QRectF shown = rectOf(view) & wholeCanvas();
    if (shown.isEmpty())
        return;
    // A line spreads half its width to either side, so half the widest is added. If the last
    // standard weight were 200 and the scale 0.1, that is 20 pixels wide, and the overscan is 16 +
    // 10 = 26.
    const double widest = OdDb::standardLineWeights().back() * options.lineweightScale;
    const double overscan = std::min(kOverscan + widest / 2, kWidestOverscan);
    const bool isClipped = !view.setup().clip.empty();
    OdGsModel& model = m_device.gsModel();
    Scene& scene = model.scene(view.spaceId());
    // The camera is fitted to the view's full rectangle. Fitted to `shown`, each tile would hold
    // the whole view instead of its own piece of it.
    SceneRenderer renderer(model, m_canvas, view.camera(), rectOf(view),
                           shown.adjusted(-overscan, -overscan, overscan, overscan), options);
    m_canvas.setViewProjection(Projection(view.camera(), rectOf(view)));
    m_canvas.beginView(shown, options.style.hidesByDepth);
    if (isClipped)
        m_canvas.pushClip(loopsOf(view.outline()));
    draw(renderer, scene);
    if (isClipped)
        m_canvas.popClip();
}

void LayoutPainter::drawScene()
{
    const std::optional<OdGsDevice::Sheet>& sheet = m_device.m_sheet;
    const bool isOnScreen = !m_device.m_plotLineweightScale;
    if (sheet && isOnScreen)
        drawSheet(*sheet);
    // The sheet's own view has index 0. Starting at 1 and wrapping round paints it last: three
    // views go 1, 2, 0, and a single one still gives 1 % 1 = 0.
    const int first = sheet && sheet->drawsViewportsFirst ? 1 : 0;
    for (int i = 0; i < m_device.numViews(); ++i)
        drawView(m_device.viewAt((first + i) % m_device.numViews()));
    if (isOnScreen && m_device.numViews() > 1)
        drawBorders();
}

void LayoutPainter::drawView(const OdGsView& view)
{
    RenderOptions options = view.renderOptions(m_pixelRatio);
    // The gradient gets a pass of its own before the scene. The entities' options take one
    // background colour, so the middle one stands for the whole gradient.
    if (const std::optional<OdGsGradient>& gradient = view.setup().gradient) {
        inView(view, {}, [&](SceneRenderer&, Scene&) { drawGradient(*gradient, rectOf(view)); });
        options.background = gradient->middle;
    }
    inView(view, options, [](SceneRenderer& renderer, Scene& scene) { renderer.drawScene(scene); });
}

void LayoutPainter::drawGradient(const OdGsGradient& gradient, const QRectF& rectangle)
{
    const FlatProjector projector(m_canvas, wholeCanvas());
    // Canvas y grows downwards, hence the minus signs: with rotation 0, `across` is (1, 0) and
    // `up` is (0, -1), towards the top.
    const OdGeVector2d across = OdGeVector2d::fromAngle(-gradient.rotation);
    const OdGeVector2d up = -across.perpVector();
    // How far the rectangle reaches along `up`, so that shares 0 and 1 just touch its outermost
    // corners at any rotation. Sideways, width plus height is more than enough at any angle, and
    // the view's area cuts off the rest.
    const double height = std::abs(up.x) * rectangle.width() + std::abs(up.y) * rectangle.height();
    const auto corner = [&](double share, int side) {
        const OdGeVector2d offset =
            up * ((share - 0.5) * height) + across * (side * (rectangle.width() + rectangle.height()));
        return ClipPoint{rectangle.center().x() + offset.x, rectangle.center().y() + offset.y};
    };
    const auto band = [&](double from, QRgb lower, double to, QRgb upper) {
        projector.triangle({corner(from, -1), corner(from, 1), corner(to, 1)}, {lower, lower, upper});
        projector.triangle({corner(from, -1), corner(to, 1), corner(to, -1)}, {lower, upper, upper});
    };
    // In a view 200 pixels high without rotation, a horizon of 0.25 puts the middle colour 50
    // pixels above the bottom. At 0 or 1, one band has no height.
    const double horizon = std::clamp(gradient.horizon, 0.0, 1.0);
    band(0, opaque(gradient.bottom), horizon, opaque(gradient.middle));
    band(horizon, opaque(gradient.middle), 1, opaque(gradient.top));
}

void LayoutPainter::drawSheet(const OdGsDevice::Sheet& sheet)
{
    // Paper coordinates go through the view at index 0, which has to be the sheet's. The result is
    // in device pixels, so the shadow's offset grows with the pixel ratio in onCanvas, while the
    // dash length below is multiplied here.
    const auto onDevice = [&](const OdGeExtents2d& box) {
        const OdGsView& view = m_device.viewAt(0);
        return QPolygonF(QRectF(view.worldToDevice(box.min.atHeight()), view.worldToDevice(box.max.atHeight())));
    };
    m_canvas.beginView(wholeCanvas(), false);
    const QPolygonF paper = onDevice(sheet.paper);
    m_canvas.fill(loopsOf(paper.translated(kShadowOffset, kShadowOffset)), kSheetShadow, FillKind::Mask);
    m_canvas.fill(loopsOf(paper), opaque(m_device.backgroundColor()), FillKind::Mask);

    const FlatProjector projector(m_canvas, wholeCanvas());
    const DashPattern dashes{{{1, true}, {1, false}}, 2};
    const QPolygonF margins = onDevice(sheet.printable);
    // A polygon made from a QRectF repeats its first corner at the end, so its five points give
    // four edges.
    for (qsizetype i = 1; i < margins.size(); ++i) {
        const OdGePoint3d ends[] = {toPoint(onCanvas(margins[i - 1])), toPoint(onCanvas(margins[i]))};
        const double distances[] = {0, ends[0].distanceTo(ends[1])};
        drawDashed(projector, {ends, distances}, {kMarginColour}, dashes, kMarginDash * m_pixelRatio, 1);
    }
}

void LayoutPainter::drawBorders()
{
    m_canvas.beginView(wholeCanvas(), false);
    const QRgb colour = opaque(odIndexColor(7, !isDark(m_device.backgroundColor())));
    for (const std::unique_ptr<OdGsView>& view : m_device.m_views) {
        // With a sheet, just the active view gets a border, and then only if it is floating.
        // Without one, every view does.
        if (m_device.m_sheet && !(view->isFloating() && view.get() == m_device.m_activeView))
            continue;
        loopsOf(view->outline()).forEachEdge([&](const OdGePoint3d& from, const OdGePoint3d& to) {
            m_canvas.polyline(std::array{from, to}, {colour, kBorderWidth * m_pixelRatio});
        });
    }
}

void LayoutPainter::drawEntities(const OdGsView& view, const OdDbObjectIdArray& ids, const RenderOptions& options,
                                 const OdGeMatrix3d& transform)
{
    const Scene& scene = m_device.gsModel().scene(view.spaceId());
    std::vector<SceneNode*> nodes;
    nodes.reserve(ids.size());
    for (const OdDbObjectId id : ids) {
        // An id without a node in this view's scene is passed over, so one highlighted list can
        // serve all views.
        if (SceneNode* node = scene.nodeOf(id))
            nodes.push_back(node);
    }
    if (!nodes.empty())
        inView(view, options,
               [&](SceneRenderer& renderer, Scene& scene) { renderer.drawNodes(scene, nodes, transform); });
}

RenderOptions LayoutPainter::highlightOptions(const OdGsView& view, QRgb colour) const
{
    RenderOptions options = view.renderOptions(m_pixelRatio);
    options.style.hidesByDepth = false;
    options.highlight = colour;
    options.highlightWidth = kHighlightWidth * m_pixelRatio;
    return options;
}

void LayoutPainter::drawHighlighted()
{
    for (const std::unique_ptr<OdGsView>& view : m_device.m_views)
        drawEntities(*view, m_device.highlighted(), highlightOptions(*view, kSelectedColour));
}

void LayoutPainter::drawHovered()
{
    const QRgb colour = isDark(m_device.backgroundColor()) ? kHoveredOnDark : kHoveredOnLight;
    for (const std::unique_ptr<OdGsView>& view : m_device.m_views)
        drawEntities(*view, {view->hovered()}, highlightOptions(*view, colour));
}

void LayoutPainter::drawTemporaries()
{
    for (const std::unique_ptr<OdGsView>& view : m_device.m_views) {
        RenderOptions options = view->renderOptions(m_pixelRatio);
        if (view->setup().gradient)
            options.background = view->setup().gradient->middle;
        // Dragged entities are drawn in the view's own style, so this has to come before the style
        // is reset for the temporaries.
        drawEntities(*view, view->dragged(), options, view->dragMatrix());
        // A rubber band lies over all else, and a face of it must not hide the drawing.
        options.style = {};
        if (view->temporaries().empty())
            continue;
        inView(*view, options, [&](SceneRenderer& renderer, Scene&) {
            for (const OdGiDrawable* drawable : view->temporaries())
                renderer.drawTemporary(*drawable);
        });
    }
}

/*
 * Turns a layout's page set-up into a placed plot and draws it through a display device of its
 * own. The constructor picks the camera and the plotted area, then has placePlot lay that area on
 * the sheet. Each drawing method first calls prepare, which sizes the device for the resolution,
 * empties the frames of the views that are not plotted and aims the plotted one so that the area
 * lands where the placement says. The area is in eye coordinates of m_camera, so the two have to
 * change together.
 */
#include "drawing/plot/LayoutPlot.h"

#include "drawing/database/InsertUnits.h"
#include "drawing/database/OdDbDatabase.h"
#include "drawing/database/layouts/OdDbLayout.h"
#include "drawing/database/runtime/OdError.h"
#include "drawing/database/views/OdDbViewTableRecord.h"
#include "drawing/plot/StandardScales.h"

#include <cmath>

namespace {

constexpr double kMillimetresPerInch = 25.4;
// Millimetres in one unit of lineweight: at 10 dots per millimetre and a lineweight scale of 1, a
// weight of 25 comes out 2.5 dots wide.
constexpr double kLineweightUnit = 0.01;

// The box round the corners as the camera sees them. Under a twisted view two opposite corners are
// not enough: a unit square turned by 45 degrees can put them one above the other, which gives a
// box without width. Callers therefore pass all four where the view may be twisted.
OdGeExtents2d eyeArea(const OdGsCamera& camera, std::initializer_list<OdGePoint3d> corners)
{
    OdGeExtents2d area;
    const OdGeMatrix3d toEye = camera.worldToEye();
    for (const OdGePoint3d& corner : corners) {
        const OdGePoint3d eye = toEye * corner;
        area.addPoint({eye.x, eye.y});
    }
    return area;
}

// An empty box stays empty, which the constructor's fallback relies on.
OdGeExtents2d flat(const OdGeExtents3d& box)
{
    return box.isValid() ? OdGeExtents2d{{box.min.x, box.min.y}, {box.max.x, box.max.y}} : OdGeExtents2d();
}

// Paper units for one drawn unit: 1:50 gives 0.02. Type 0 and types beyond the table use the
// custom ratio, and a ratio with a part that is not positive counts as 1.
double scaleOf(const OdDbPlotSettings::Data& page)
{
    if (page.usesStandardScale) {
        const auto scales = standardScales();
        if (page.standardScaleType > 0 && page.standardScaleType < std::int16_t(scales.size()))
            return scales[page.standardScaleType].numerator / scales[page.standardScaleType].denominator;
    }
    return page.scaleNumerator > 0 && page.scaleDenominator > 0 ? page.scaleNumerator / page.scaleDenominator : 1;
}

/// Millimetres in a unit of a sheet.
double sheetMillimetres(const OdDbPlotSettings::Data& page)
{
    return page.paperUnits == OdDbPlotSettings::kInches ? kMillimetresPerInch : 1;
}

} // namespace

LayoutPlot::LayoutPlot(const OdDbDatabase& database, OdDbObjectId layoutId, PlotOverrides overrides)
{
    const auto layout = layoutId.safeOpen<OdDbLayout>();
    m_device =
        std::make_unique<OdGsLayoutHelper>(database, OdGsDevice::Driver::Painter, layout->getBlockTableRecordId());
    m_device->synchronise();
    OdGsView& view = plottedView();
    // "Display" plots what the window showed, whatever the shape of this device's views.
    m_camera = view.givenCamera();
    const std::optional<OdDbPlotSettings::Data> plotted = layout->plottedSettings();
    // The fallback settings serve only a plot of the extents on a given paper; the other branch
    // throws without plotted ones.
    const OdDbPlotSettings::Data& page = plotted ? *plotted : layout->plotSettings();
    m_printsLineweights = page.printsLineweights;
    m_hidesLines = overrides.hidesLines;

    PageSetup setup;
    PlotRequest request;
    const OdGeExtents3d extents = view.plotExtents();
    // Margins and rotation keep their zero defaults, and the scale stays unset so that placePlot
    // fits the extents to the sheet.
    if (overrides.extentsOnPaper) {
        setup.paper = {overrides.extentsOnPaper->width(), overrides.extentsOnPaper->height()};
        request.area = flat(extents);
        request.isCentred = true;
        m_printsLineweights = true;
    } else {
        if (!plotted)
            throw OdError(eNotApplicable,
                          QStringLiteral("La mise en page de %1 n'a pas de papier").arg(layout->getLayoutName()));
        setup = {page.paperSize, page.leftMargin, page.bottomMargin, page.rightMargin, page.topMargin, page.rotation};
        const int insunits = database.header().insunits;
        // On a sheet, or in a drawing without units, one unit is a unit of the paper. Otherwise
        // the drawing's own unit counts: a model in metres at 1:100 gives 0.01 * 1000 = 10 mm for
        // each metre.
        const double unitMillimetres =
            isPaperLayout() || !insunits ? sheetMillimetres(page) : millimetresPerDrawingUnit(insunits);
        const bool fits = page.usesStandardScale && page.standardScaleType == OdDbPlotSettings::kScaleToFit;
        // Left unset, the scale is worked out by placePlot from the printable part.
        if (!fits)
            request.millimetresPerUnit = scaleOf(page) * unitMillimetres;
        request.isCentred = page.isCentered;
        request.origin = page.plotOrigin;

        const double halfWidth = m_camera.fieldWidth / 2;
        const double halfHeight = m_camera.fieldHeight / 2;
        switch (page.plotType) {
        case OdDbPlotSettings::kView:
            if (const auto named = database.findSymbol(OdDb::kViewTable, page.viewName).open<OdDbViewTableRecord>()) {
                const OdDbCamera stored = named->view().camera;
                // The camera is replaced along with the area. Eye x and y are measured from the
                // point looked at, so the stored width and height lie evenly about zero.
                m_camera = {stored.lookedAt() + stored.direction.normal(),
                            stored.lookedAt(),
                            stored.upVector(),
                            stored.width,
                            stored.height,
                            stored.isPerspective,
                            stored.lensLength};
                request.area = {{-stored.width / 2, -stored.height / 2}, {stored.width / 2, stored.height / 2}};
                break;
            }
            // A view that is gone plots what is displayed.
            [[fallthrough]];
        case OdDbPlotSettings::kDisplay:
            request.area = {{-halfWidth, -halfHeight}, {halfWidth, halfHeight}};
            break;
        case OdDbPlotSettings::kLimits: {
            const OdDbSpaceVariables& header = isPaperLayout() ? database.header().paper : database.header().model;
            request.area = eyeArea(m_camera, {{header.limmin.x, header.limmin.y, 0},
                                              {header.limmax.x, header.limmax.y, 0},
                                              {header.limmin.x, header.limmax.y, 0},
                                              {header.limmax.x, header.limmin.y, 0}});
            break;
        }
        case OdDbPlotSettings::kWindow:
            request.area = eyeArea(m_camera, {{page.windowMin.x, page.windowMin.y, 0},
                                              {page.windowMax.x, page.windowMax.y, 0},
                                              {page.windowMin.x, page.windowMax.y, 0},
                                              {page.windowMax.x, page.windowMin.y, 0}});
            break;
        case OdDbPlotSettings::kLayout:
            if (isPaperLayout()) {
                // The printable part of the sheet lands on that of the paper: origins are in the sheet already.
                const OdGeExtents2d printable = OdDbPlotSettings::printableAreaOf(page);
                request.area =
                    eyeArea(m_camera, {{printable.min.x, printable.min.y, 0}, {printable.max.x, printable.max.y, 0}});
                // The area already holds its offset on the sheet; centring or an origin would move
                // it a second time.
                request.isCentred = false;
                request.origin = {};
                break;
            }
            // The model has no sheet to plot, so its extents are taken.
            [[fallthrough]];
        case OdDbPlotSettings::kExtents:
            request.area = flat(extents);
            break;
        }
    }
    // Catches an empty area and one that is a single point. A straight line passes, since its
    // diagonal has a length, and placePlot copes with its missing width or height.
    if (!request.area.isValid() || request.area.diagonal().length() <= 0) {
        const OdGeExtents2d sheet = layout->paperArea();
        request.area = isPaperLayout()
                           ? eyeArea(m_camera, {{sheet.min.x, sheet.min.y, 0}, {sheet.max.x, sheet.max.y, 0}})
                           : OdGeExtents2d{{-0.5, -0.5}, {0.5, 0.5}};
    }
    m_area = request.area;
    m_placement = placePlot(setup, request);
    // A sheet's lineweights are millimetres of the sheet; they shrink and grow with it only when its page set-up
    // says so. The model's are millimetres of paper whatever the scale.
    if (isPaperLayout() && page.scalesLineweights)
        m_lineweightScale = m_placement.millimetresPerUnit / sheetMillimetres(page);
}

OdGsView& LayoutPlot::plottedView() const
{
    return m_device->isPaperLayout() ? *m_device->overallView() : m_device->activeView();
}

// Works from the stored placement, area and camera, not from the view's current aim, so it can be
// called again for another resolution.
void LayoutPlot::prepare(double dotsPerMillimetre, const Restyle& restyle, bool withLineweights, bool showsOffLayers)
{
    const QSizeF page = m_placement.page * dotsPerMillimetre;
    // Rounded up so that a last, partly covered dot still belongs to the page.
    m_device->onSize(QSize(int(std::ceil(page.width())), int(std::ceil(page.height()))));
    m_device->setBackgroundColor(qRgb(255, 255, 255));
    const bool lineweights = withLineweights && m_printsLineweights;
    m_device->setPlotting(lineweights ? dotsPerMillimetre * kLineweightUnit * m_lineweightScale : 0, restyle,
                          showsOffLayers);

    OdGsView& plotted = plottedView();
    // Only the view that is plotted shows: in the model layout the other tiles stay on the screen.
    for (int index = 0; index < m_device->numViews(); ++index) {
        OdGsView& view = m_device->viewAt(index);
        if (m_hidesLines)
            view.setMode(OdGsRenderMode::kHiddenLine);
        // Floating views are left alone: they are part of the sheet that is plotted.
        if (&view != &plotted && !view.isFloating()) {
            OdGsView::Setup hidden = view.setup();
            hidden.frame = {{0, 0}, {0, 0}};
            view.setSetup(hidden);
        }
    }
    const QSizeF size = m_placement.page;
    // A dot more all round: a line on the edge of the printable part, such as that of an area fitted to it, is drawn
    // in the dot that holds it, which may lie just outside.
    const double dot = 1 / dotsPerMillimetre;
    // The intersection keeps the added dot from reaching past the edge of the sheet.
    const QRectF printable = m_placement.printable.adjusted(-dot, -dot, dot, dot) & QRectF(QPointF(), m_placement.page);
    OdGsView::Setup setup = plotted.setup();
    // Upside down, the printable part lies round the other way on the sheet, and the picture turns about its middle.
    const QRectF onSheet = m_placement.isUpsideDown
                               ? QRectF(size.width() - printable.right(), size.height() - printable.bottom(),
                                        printable.width(), printable.height())
                               : printable;
    // The frame is in fractions of the sheet, with Y up, so top() gives its lower edge.
    setup.frame = {{onSheet.left() / size.width(), onSheet.top() / size.height()},
                   {onSheet.right() / size.width(), onSheet.bottom() / size.height()}};
    plotted.setSetup(setup);

    // The eye point that lands in the middle of the printable part.
    const double scale = m_placement.millimetresPerUnit;
    // Millimetres from the plot's lower left corner, turned into drawing units: with the centre at
    // 105, the plot starting at 5 and a scale of 2, this is 50.
    const QPointF middle = (printable.center() - m_placement.plotted.topLeft()) / scale;
    const OdGePoint3d target =
        m_camera.eyeToWorld() * OdGePoint3d{m_area.min.x + middle.x(), m_area.min.y + middle.y(), 0};
    const OdGeVector3d toEye = m_camera.position - m_camera.target;
    OdGeVector3d up = m_camera.upVector;
    if (m_placement.isUpsideDown)
        up = -up;
    // The field is the frame's size divided by the scale, which is what makes the plot true to
    // scale. Both have to come from the same widened rectangle. Adding toEye keeps the direction
    // and distance of the camera.
    plotted.setView(target + toEye, target, up, printable.width() / scale, printable.height() / scale,
                    m_camera.isPerspective);
}

void LayoutPlot::render(Canvas& canvas, double dotsPerMillimetre, const Restyle& restyle, bool withLineweights,
                        bool showsOffLayers)
{
    prepare(dotsPerMillimetre, restyle, withLineweights, showsOffLayers);
    m_device->render(canvas);
}

QImage LayoutPlot::renderImage(const QSize& pixels, const Restyle& restyle)
{
    // The width alone sets the resolution: 2100 pixels across 210 mm give 10 dots per millimetre.
    const double dotsPerMillimetre = pixels.width() / m_placement.page.width();
    prepare(dotsPerMillimetre, restyle, true);
    // Has to follow prepare, which sets a size rounded from the page that may differ from the one
    // asked for.
    m_device->onSize(pixels);
    return m_device->renderImage();
}

QImage LayoutPlot::renderPart(const QRect& part, double dotsPerMillimetre, const Restyle& restyle)
{
    // The device keeps the size of the whole page, so parts drawn at the same resolution fit
    // together.
    prepare(dotsPerMillimetre, restyle, true);
    return m_device->renderImage(part);
}

// One layout laid on its sheet and drawn for paper: the page transform applied to a device of the layout's own, so
// that a PDF page, a printed page, the print preview and a raster export show the same thing in the same place.
#pragma once

#include "drawing/display/OdGsLayoutHelper.h"
#include "drawing/plot/PageTransform.h"

#include <QSizeF>

class Canvas;

struct PlotOverrides {
    /// Plots the extents of the layout, fitted and centred, on a sheet of that size without margins, in place of
    /// what its page set-up says.
    std::optional<QSizeF> extentsOnPaper;
    /// Every view hides the lines that lie behind faces.
    bool hidesLines = false;
};

class LayoutPlot {
public:
    /// Throws OdError(eNotApplicable) for a page set-up without paper, unless its extents are plotted.
    LayoutPlot(const OdDbDatabase& database, OdDbObjectId layoutId, PlotOverrides overrides = {});

    const PagePlacement& placement() const { return m_placement; }
    /// What is plotted, in the units of the drawing, on the plane of the view.
    const OdGeExtents2d& plottedArea() const { return m_area; }
    bool isPaperLayout() const { return m_device->isPaperLayout(); }
    const OdGsLayoutHelper& device() const { return *m_device; }

    /// Draws the page on a canvas whose units are dots, from the page's top left corner and Y down. `restyle`
    /// applies the plot style and the colour policy.
    void render(Canvas& canvas, double dotsPerMillimetre, const Restyle& restyle = {}, bool withLineweights = true,
                bool showsOffLayers = false);
    /// The page as a picture, white where nothing is drawn.
    QImage renderImage(const QSize& pixels, const Restyle& restyle = {});
    /// A part of the page drawn at that resolution, in dots from the page's top left corner: pages too large for
    /// one picture are drawn piece by piece.
    QImage renderPart(const QRect& part, double dotsPerMillimetre, const Restyle& restyle = {});

private:
    void prepare(double dotsPerMillimetre, const Restyle& restyle, bool withLineweights, bool showsOffLayers = false);
    OdGsView& plottedView() const;

    std::unique_ptr<OdGsLayoutHelper> m_device;
    PagePlacement m_placement;
    /// The plotted area in eye coordinates of the view's camera as it was.
    OdGeExtents2d m_area;
    OdGsCamera m_camera;
    bool m_printsLineweights = true;
    /// Millimetres of paper for a millimetre of lineweight.
    double m_lineweightScale = 1;
    bool m_hidesLines = false;
};

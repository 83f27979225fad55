// Where a plot lands on its sheet: the one placement that the PDF, the printer, the print preview and the raster
// export share. Plain data, in millimetres, the sheet seen the way round that the plot reads, Y up from its lower
// left corner.
#pragma once

#include "drawing/geometry/OdGeExtents.h"

#include <QRectF>

#include <optional>

struct PageSetup {
    /// The paper as the device holds it, before it is turned.
    OdGeVector2d paper{210, 297};
    double leftMargin = 0;
    double bottomMargin = 0;
    double rightMargin = 0;
    double topMargin = 0;
    /// Quarter turns: 1 and 3 read the paper across.
    int rotation = 0;
};

struct PlotRequest {
    /// What is plotted, in the units of the drawing, on the plane of the view.
    OdGeExtents2d area;
    /// Millimetres of paper to one unit of the drawing; none fits the area into the printable part.
    std::optional<double> millimetresPerUnit;
    bool isCentred = false;
    /// From the lower left corner of the printable part, as the paper holds it before it is turned.
    OdGePoint2d origin;
};

struct PagePlacement {
    /// The sheet as it is read.
    QSizeF page;
    /// Y up, so `top()` is the lower edge.
    QRectF printable;
    /// Where the area lands; it may reach out of the printable part, which cuts it.
    QRectF plotted;
    double millimetresPerUnit = 1;
    /// Plots turned by 180 and 270 degrees read upside down.
    bool isUpsideDown = false;
};

PagePlacement placePlot(const PageSetup& setup, const PlotRequest& request);
/// The sheet as it is read: a quarter turn, one way or the other, puts the paper across.
QSizeF pageAsRead(const OdGeVector2d& paper, int rotation);

/*
 * Works out, in millimetres, where a plotted area lands on a sheet. placePlot turns the paper and
 * its margins, settles the scale, then places the area centred or from an origin.
 */
#include "drawing/plot/PageTransform.h"

#include <algorithm>
#include <array>

PagePlacement placePlot(const PageSetup& setup, const PlotRequest& request)
{
    // Brings any rotation into 0 to 3: 4 becomes 0 and -1 becomes 3.
    const int turns = setup.rotation & 3;
    const bool isAcross = turns % 2;
    // The margins follow the paper round: a quarter turn puts its top edge on the left of the plot.
    std::array margins{setup.leftMargin, setup.bottomMargin, setup.rightMargin, setup.topMargin};
    // Left, bottom, right, top of 1, 2, 3, 4 become 4, 1, 2, 3 after one turn.
    std::ranges::rotate(margins, margins.end() - turns);
    const auto [left, bottom, right, top] = margins;

    PagePlacement result;
    result.page = pageAsRead(setup.paper, turns);
    result.printable = QRectF(left, bottom, std::max(0.0, result.page.width() - left - right),
                              std::max(0.0, result.page.height() - bottom - top));
    result.isUpsideDown = turns >= 2;

    const OdGeVector2d size = request.area.isValid() ? request.area.diagonal() : OdGeVector2d();
    double scale = request.millimetresPerUnit.value_or(0);
    if (!request.millimetresPerUnit) {
        const double across = size.x > 0 ? result.printable.width() / size.x : 0;
        const double up = size.y > 0 ? result.printable.height() / size.y : 0;
        // The tighter direction wins: 200 x 100 mm for 50 x 50 units gives min(4, 2) = 2. A flat
        // line has one ratio of 0, so the other is used; with neither, the scale is 1.
        scale = across > 0 && up > 0 ? std::min(across, up) : std::max(across, up);
        if (scale <= 0)
            scale = 1;
    }
    result.millimetresPerUnit = scale;

    const QSizeF plotted(size.x * scale, size.y * scale);
    QPointF corner = result.printable.topLeft();
    if (request.isCentred) {
        corner += QPointF((result.printable.width() - plotted.width()) / 2,
                          (result.printable.height() - plotted.height()) / 2);
    } else {
        // The origin belongs to the unturned paper, so across it (10, 5) becomes (5, 10).
        corner += isAcross ? QPointF(request.origin.y, request.origin.x) : QPointF(request.origin.x, request.origin.y);
    }
    result.plotted = QRectF(corner, plotted);
    return result;
}

QSizeF pageAsRead(const OdGeVector2d& paper, int rotation)
{
    return rotation % 2 ? QSizeF(paper.y, paper.x) : QSizeF(paper.x, paper.y);
}

#include "io/print/LayoutPrinting.h"

#include "drawing/database/layouts/OdDbLayout.h"
#include "drawing/plot/LayoutPlot.h"
#include "drawing/plot/PainterCanvas.h"
#include "drawing/plot/PlotSettingsValidator.h"
#include "drawing/plot/PlotStyleTable.h"
#include "drawing/plot/pdf/PdfExporter.h"

#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

#include <cmath>

namespace {

/// Pieces of the page are drawn this large, in printer dots.
constexpr int kTileSide = 1000;
/// A finer picture costs memory and time and shows nothing more.
constexpr double kFinestDpi = 600;
constexpr double kMillimetresPerInch = 25.4;

} // namespace

std::optional<QString> printerProblem(const OdDbLayout& layout)
{
    const QString name = layout.plotSettings().deviceName;
    if (name == QLatin1String(kNoDevice) || name.isEmpty() || name == QLatin1String("none_device"))
        return QStringLiteral(
            "No plotter is assigned. Use Page Setup Dialog to assign a plotter to the current Layout.");
    if (name != QLatin1String(kPdfDevice) && QPrinterInfo::printerInfo(name).isNull())
        return name + QStringLiteral(": This printer configuraion cannot be used. Use Page Setup Dialog to assign a "
                                     "plotter to the current Layout.");
    return {};
}

bool configurePrinter(QPrinter& printer, const OdDbLayout& layout)
{
    // A sheet without paper prints on its own.
    const OdDbPlotSettings::Data page = layout.shownSettings();
    if (page.deviceName == QLatin1String(kPdfDevice)) {
        printer.setOutputFormat(QPrinter::PdfFormat);
    } else {
        if (QPrinterInfo::printerInfo(page.deviceName).isNull())
            return false;
        printer.setPrinterName(page.deviceName);
    }
    const QSizeF paper = pageAsRead(page.paperSize, page.rotation);
    const QSizeF portrait(std::min(paper.width(), paper.height()), std::max(paper.width(), paper.height()));
    printer.setPageSize(QPageSize(portrait, QPageSize::Millimeter));
    printer.setPageOrientation(paper.width() > paper.height() ? QPageLayout::Landscape : QPageLayout::Portrait);
    printer.setPageMargins({}, QPageLayout::Millimeter);
    printer.setFullPage(true);
    return true;
}

int printLayoutToPdf(const OdDbDatabase& database, OdDbObjectId layoutId, const QString& path, QString* failure)
{
    PdfExportParams params;
    params.flags &= ~PdfExportParams::kZoomToExtents;
    params.pages = {{&database, layoutId.safeOpen<OdDbLayout>()->getLayoutName()}};
    return exportPdf(database, params, path, failure);
}

void printLayout(QPainter& painter, QPrinter& printer, const OdDbDatabase& database, OdDbObjectId layoutId,
                 bool viaPictures, std::optional<double> dotsPerInch)
{
    const auto layout = layoutId.safeOpen<OdDbLayout>();
    LayoutPlot plot(database, layoutId);
    Restyle restyle;
    const OdDbPlotSettings::Data& settings = layout->plotSettings();
    if (settings.plotsPlotStyles && !settings.styleSheet.isEmpty()) {
        try {
            restyle = PlotSettingsValidator::instance().loadPlotStyleTable(settings.styleSheet).restyle();
        } catch (const OdError&) {
            // Without its table the layout prints its own colours, as on the screen.
        }
    }
    const double dpi = std::min(dotsPerInch.value_or(printer.resolution()), kFinestDpi);
    const double dotsPerMillimetre = dpi / kMillimetresPerInch;
    const QSizeF page = plot.placement().page;
    const QSize dots(int(std::ceil(page.width() * dotsPerMillimetre)),
                     int(std::ceil(page.height() * dotsPerMillimetre)));
    // The painter's units are the printer's dots, from the corner of the paper as the page is read. The plot keeps
    // its size in millimetres: the printer's paper is a whole number of points, and stretching the plot onto it
    // would move what lies far from the corner by a dot or more from where the PDF puts it.
    const double scale = printer.resolution() / dpi;
    painter.save();
    painter.scale(scale, scale);
    if (!viaPictures) {
        painter.fillRect(QRect(QPoint(), dots), Qt::white);
        PainterCanvas canvas(painter);
        plot.render(canvas, dotsPerMillimetre, restyle);
        painter.restore();
        return;
    }
    for (int top = 0; top < dots.height(); top += kTileSide) {
        for (int left = 0; left < dots.width(); left += kTileSide) {
            const QRect part = QRect(left, top, kTileSide, kTileSide) & QRect(QPoint(), dots);
            painter.drawImage(part.topLeft(), plot.renderPart(part, dotsPerMillimetre, restyle));
        }
    }
    painter.restore();
}

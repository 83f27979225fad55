#include "io/pdf/PdfExportRun.h"

#include "drawing/database/OdDbDatabase.h"
#include "drawing/database/layouts/LayoutManager.h"
#include "drawing/database/tables/OdDbBlockTableRecord.h"
#include "drawing/plot/PlotSettingsValidator.h"
#include "drawing/plot/pdf/PdfExporter.h"

#include <QFileInfo>

namespace {

constexpr double kPreviewDpi = 72;
constexpr int kPreviewQuality = 10;

bool hasEntities(const OdDbLayout& layout)
{
    const auto block = layout.getBlockTableRecordId().open<OdDbBlockTableRecord>();
    return block && !block->entityIds().empty();
}

void collectDrawing(const OdDbDatabase& database, const PdfExportChoice& choice, bool namesDrawing,
                    std::vector<PdfExportParams::Page>& pages)
{
    for (const auto& layout : layoutsOf(database)) {
        const QString& name = layout->getLayoutName();
        if (choice.layouts == PdfExportChoice::kAllButModel && name == QLatin1String(kModelLayoutName))
            continue;
        if (choice.layouts == PdfExportChoice::kSelected && !choice.selectedLayouts.isEmpty() &&
            !choice.selectedLayouts.contains(name))
            continue;
        if (!hasEntities(*layout))
            continue;
        pages.push_back({namesDrawing ? &database : nullptr, name});
    }
}

/// What the export changes of a layout's page set-up, to be put back after a preview.
struct Kept {
    OdDbObjectId layout;
    OdDbPlotSettings::Data settings;
};

} // namespace

std::vector<PdfExportParams::Page> collectLayouts(const OdDbDatabase& active,
                                                  const std::vector<const OdDbDatabase*>& drawings,
                                                  const PdfExportChoice& choice)
{
    std::vector<PdfExportParams::Page> pages;
    const bool several = choice.allDrawings && drawings.size() >= 2;
    const std::vector<const OdDbDatabase*> chosen = several ? drawings : std::vector{&active};
    for (const OdDbDatabase* database : chosen) {
        if (choice.layouts == PdfExportChoice::kActive) {
            const auto layout = currentLayoutId(*database).safeOpen<OdDbLayout>();
            pages.push_back({several ? database : nullptr, layout->getLayoutName()});
        } else {
            collectDrawing(*database, choice, several, pages);
        }
    }
    return pages;
}

QSizeF exportedPaper(const PdfExportParams& params)
{
    return params.paper.width() > 1e-10 && params.paper.height() > 1e-10 ? params.paper : QSizeF(210, 297);
}

QString monochromeTableName(const OdDbDatabase& database)
{
    return database.header().pstylemode ? QStringLiteral("monochrome.ctb") : QStringLiteral("monochrome.stb");
}

int runPdfExport(OdDbDatabase& active, const std::vector<const OdDbDatabase*>& drawings, PdfExportParams params,
                 const PdfExportChoice& choice, const QString& path, bool isPreview, QStringList* fitted,
                 QString* failure)
{
    if (!(params.flags & PdfExportParams::kLayers))
        params.flags &= ~PdfExportParams::kOffLayers;
    if (isPreview) {
        params.flags &= ~(PdfExportParams::kOffLayers | PdfExportParams::kCompressed | PdfExportParams::kAsciiHex |
                          PdfExportParams::kHyperlinks | PdfExportParams::kLinearised | PdfExportParams::kMeasuring);
        params.vectorDpi = params.colourImageDpi = params.monochromeImageDpi = params.hatchDpi = kPreviewDpi;
        params.imageQuality = kPreviewQuality;
        params.pdfA = 0;
        params.upscalesImages = false;
        params.searchableText = 0;
        // The preview is read back at once: it is never locked.
        params.userPassword.clear();
        params.ownerPassword.clear();
    }
    params.pages = collectLayouts(active, drawings, choice);
    // The exporter takes an empty list for the active layout alone, which was not asked for.
    if (params.pages.empty() && choice.layouts != PdfExportChoice::kActive)
        return kPdfNoPages;
    params.paper = exportedPaper(params);
    // Of an export of more than the active layout, one page that cannot plot by its own set-up costs no other.
    params.fitsPagesWithoutPaper = choice.layouts != PdfExportChoice::kActive || params.pages.size() > 1;

    // Every exported layout plots on the PDF device, keeping its paper, and with the monochrome table if chosen.
    const PlotSettingsValidator& validator = PlotSettingsValidator::instance();
    std::vector<Kept> kept;
    for (const PdfExportParams::Page& page : params.pages) {
        const OdDbDatabase& database = page.database ? *page.database : active;
        const OdDbObjectId id = findLayoutNamed(database, page.layout);
        const auto layout = id.open<OdDbLayout>();
        if (!layout)
            continue;
        if (fitted && !(params.flags & PdfExportParams::kZoomToExtents) && plotsExtentsOnPaper(*layout, params))
            *fitted << (page.database ? page.layout + " - " + QFileInfo(database.filename()).fileName() : page.layout);
        kept.push_back({id, layout->plotSettings()});
        const auto writable = id.safeOpenForWrite<OdDbLayout>();
        const QString device = layout->plotSettings().deviceName;
        if (device != QLatin1String(kPdfDevice) && device != QLatin1String("Custom Device")) {
            const OdDbPlotSettings::Data before = layout->plotSettings();
            const QString pdf = QString::fromLatin1(kPdfDevice);
            if (!layout->hasPaper()) {
                // A sheet without paper stays its own paper, stored as none: the device's first would cut it down.
                OdDbPlotSettings::Data& data = writable->editPlotSettings();
                data = before;
                data.deviceName = pdf;
            } else if (!validator.setPlotCfgName(*writable, pdf, before.canonicalMediaName)) {
                // A paper that another device names its own way: the PDF device's paper of that size and as much
                // clear round it, or one of any size named after it, so that the sheet keeps its size.
                validator.setPlotCfgName(*writable, pdf);
                validator.setClosestMediaName(*writable, before);
            }
        }
        if (choice.monochromeTable) {
            validator.setCurrentStyleSheet(*writable, monochromeTableName(database));
            writable->editPlotSettings().plotsPlotStyles = true;
        }
    }
    const int result = exportPdf(active, params, path, failure);
    if (isPreview) {
        // Written back whole: an object that ends as it was leaves no trace in the drawing.
        for (const Kept& layout : kept)
            layout.layout.safeOpenForWrite<OdDbLayout>()->editPlotSettings() = layout.settings;
    }
    return result;
}

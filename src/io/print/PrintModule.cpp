#include "io/print/PrintModule.h"

#include "app/CTessarIVApp.h"
#include "app/CTessarIVDoc.h"
#include "app/ShellExtensions.h"
#include "drawing/database/layouts/LayoutManager.h"
#include "drawing/plot/PlotSettingsValidator.h"
#include "drawing/plot/pdf/PdfExporter.h"
#include "io/print/CPageSetupDlg.h"
#include "io/print/CTsPrintDialog.h"
#include "io/print/LayoutPrinting.h"
#include "toolkit/dialogs/FileDialogs.h"
#include "toolkit/dialogs/MessageBox.h"

#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTimer>

namespace {

enum class Road { WithDialog, Direct, Preview };

std::vector<PlotDevice> systemPrinters()
{
    std::vector<PlotDevice> printers;
    for (const QPrinterInfo& info : QPrinterInfo::availablePrinters()) {
        PlotDevice device{info.printerName(), {}};

        for (const QPageSize& size : info.supportedPageSizes()) {
            const QSizeF mm = size.size(QPageSize::Millimeter);
            PlotMedia media;
            media.canonicalName = size.key();
            media.localName = size.name();
            media.size = {mm.width(), mm.height()};
            // What the printer cannot reach round the sheet.
            QPrinter printer(info);
            printer.setPageSize(size);
            QPageLayout page = printer.pageLayout();
            page.setUnits(QPageLayout::Millimeter);
            const QMarginsF margins = page.minimumMargins();
            media.leftMargin = margins.left();
            media.bottomMargin = margins.bottom();
            media.rightMargin = margins.right();
            media.topMargin = margins.top();
            device.media.push_back(media);
        }
        printers.push_back(std::move(device));
    }
    return printers;
}

bool pageSetup(CTessarIVDoc& document)
{
    const auto layout = currentLayoutId(document.database()).safeOpenForWrite<OdDbLayout>();
    CPageSetupDlg dialog(*layout, frontWindow());
    return dialog.exec() == QDialog::Accepted;
}

/// Has the page of a print preview drawn again whenever it is shown at another resolution: zooming, fitting to the
/// window or another screen. Its pictures are then drawn as fine as they are shown, not sampled from finer ones.
class PreviewResolution : public QObject {
public:
    explicit PreviewResolution(QPrintPreviewWidget& preview) : m_preview(preview)
    {
        // The preview tells of no change of zoom, but each one paints it.
        for (QWidget* child : preview.findChildren<QWidget*>())
            child->installEventFilter(this);
    }

    /// The resolution of the pictures of the page that is about to be drawn.
    double startDrawing() { return m_drawn = shown(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && shown() != m_drawn && !m_isPending) {
            m_isPending = true;
            QTimer::singleShot(0, this, [this] {
                m_isPending = false;
                m_preview.updatePreview();
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    double shown() const
    {
        // A picture a hair coarser than the screen is stretched, and each of its pixels shows; a finer one would be
        // sampled, and a line one pixel wide could fall between the samples.
        constexpr double kHair = 1 - 1e-4;
        return std::max(1.0, m_preview.zoomFactor() * m_preview.logicalDpiY() * m_preview.devicePixelRatioF() * kHair);
    }

    QPrintPreviewWidget& m_preview;
    double m_drawn = 0;
    bool m_isPending = false;
};

void print(CTessarIVDoc& document, Road road)
{
    OdDbDatabase& database = document.database();
    const OdDbObjectId layoutId = currentLayoutId(database);
    const auto layout = layoutId.safeOpen<OdDbLayout>();
    if (const auto problem = printerProblem(*layout)) {
        ShowMessageBox(*problem);
        return;
    }
    QPrinter printer(QPrinter::HighResolution);
    configurePrinter(printer, *layout);
    if (printer.outputFormat() == QPrinter::PdfFormat && road != Road::Preview) {
        // The PDF device prints to a file, through our own writer, as the page set-up says.
        const auto chosen = ShowSaveFileDialog({"fichier PDF (*.pdf)"}, "Imprimer dans un fichier",
                                               {document.proposedExportPath(".pdf"), 0});
        if (!chosen)
            return;
        QString failure;
        const int result = printLayoutToPdf(database, layoutId, chosen->path, &failure);
        if (result != kPdfOk)
            ShowErrorBox(pdfExportErrorText(result, failure), "PDF error");
        return;
    }
    const auto draw = [&](QPrinter* target, std::optional<double> dotsPerInch = std::nullopt) {
        QPainter painter(target);
        try {
            printLayout(painter, *target, database, layoutId, theApp().settings().printViaBitmap.get(), dotsPerInch);
        } catch (const OdError& error) {
            ShowErrorBox(error.description());
        }
    };
    switch (road) {
    case Road::WithDialog:
        if (printer.outputFormat() == QPrinter::NativeFormat &&
            CTsPrintDialog(printer, frontWindow()).exec() != QDialog::Accepted)
            return;
        draw(&printer);
        break;
    case Road::Direct:
        draw(&printer);
        break;
    case Road::Preview: {
        QPrintPreviewDialog preview(&printer, frontWindow());
        preview.setObjectName("printPreview");
        QPrintPreviewWidget& shown = *preview.findChild<QPrintPreviewWidget*>();
        PreviewResolution resolution(shown);
        QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
                         [&](QPrinter* target) { draw(target, resolution.startDrawing()); });
        preview.exec();
        break;
    }
    }
}

} // namespace

void PrintModule::initApp()
{
    PlotSettingsValidator::setPrinterSource(systemPrinters);
    ShellExtensions& extensions = theApp().extensions();
    extensions.pageSetupDialog = pageSetup;
    extensions.commandHandlers[ID_FILE_PRINT] = [](CTessarIVDoc& document) { print(document, Road::WithDialog); };
    extensions.commandHandlers[ID_FILE_PRINT_DIRECT] = [](CTessarIVDoc& document) { print(document, Road::Direct); };
    extensions.commandHandlers[ID_FILE_PRINT_PREVIEW] = [](CTessarIVDoc& document) { print(document, Road::Preview); };
    extensions.commandHandlers[ID_FILE_PRINT_SETUP] = [](CTessarIVDoc& document) { document.OnPageSetup(); };
}

/*
 * Exports the current layout as an image file. The command asks for a file name, then for a size
 * and an area in its own dialog, has renderLayoutPicture draw the picture, and writes it to the
 * chosen path. The size is the long side in pixels; the short side follows from the paper as it is
 * read after rotation. The last size is kept in the settings and sets the slider the next time.
 */
#include "io/raster/CTsCommandExportRaster.h"

#include "app/text/FormatText.h"
#include "commands/framework/CTsCommandCommon.h"
#include "drawing/database/OdDbDatabase.h"
#include "drawing/database/files/WholeFile.h"
#include "drawing/database/layouts/LayoutManager.h"
#include "drawing/database/runtime/OdError.h"
#include "drawing/display/OdGsLayoutHelper.h"
#include "drawing/plot/PageTransform.h"
#include "io/raster/CTsCommandExportRasterDialog.h"
#include "toolkit/dialogs/FileDialogs.h"
#include "toolkit/dialogs/MessageBox.h"
#include "toolkit/dialogs/WaitCursor.h"
#include "toolkit/settings/CRegistryHelper.h"

#include <QFileInfo>
#include <QImageWriter>

#include <cmath>

namespace {

using Dialog = CTsCommandExportRasterDialog;

/// The formats that can be written, JPEG first.
QStringList imageFilters()
{
    QStringList filters;
    for (const QByteArray& format : QImageWriter::supportedImageFormats()) {
        // The format "png" becomes "PNG (*.png)". Only "jpg" is moved to the front; "jpeg" is a
        // separate entry and stays in the order in which Qt lists it.
        const QString extension = QString::fromLatin1(format).toLower();
        const QString filter = QStringLiteral("%1 (*.%2)").arg(extension.toUpper(), extension);
        if (extension == "jpg")
            filters.prepend(filter);
        else
            filters << filter;
    }
    // The file dialog thus has a filter to offer even when Qt reports no writable format.
    if (filters.isEmpty())
        filters << "Windows Bitmap Files (*.bmp)";
    return filters;
}

/// The paper of the layout as the page lies, and as it prints: a sheet without paper on its own.
QSizeF paperAsRead(const OdDbLayout& layout)
{
    const OdDbPlotSettings::Data page = layout.shownSettings();
    return pageAsRead(page.paperSize, page.rotation);
}

} // namespace

QImage renderLayoutPicture(const OdDbDatabase& database, int longSide, bool showsExtents)
{
    const auto layout = currentLayoutId(database).safeOpen<OdDbLayout>();
    const QSizeF paper = paperAsRead(*layout);
    // The long side is exactly what was asked; the other follows the paper as the page lies.
    const bool isWide = paper.width() >= paper.height();
    // Short side over long side, so never above 1 whichever way the page lies. A4 gives 210 / 297
    // = 0.707, and a long side of 2000 gives a short side of 1414.
    const double across = std::min(paper.width(), paper.height()) / std::max(paper.width(), paper.height());
    // Truncation could bring a very narrow sheet down to 0 pixels, and an image without height or
    // width is empty.
    const int shortSide = std::max(1, int(longSide * across));
    const QSize size = isWide ? QSize(longSide, shortSide) : QSize(shortSide, longSide);

    OdGsLayoutHelper device(database, OdGsDevice::Driver::Painter, layout->getBlockTableRecordId());
    device.synchronise();
    device.onSize(size);
    device.setBackgroundColor(qRgb(255, 255, 255));
    if (showsExtents) {
        // On a paper layout the overall view is zoomed, not the active one, which may be a
        // viewport on the sheet. The picture keeps the proportions of the paper even when it shows
        // the extents.
        OdGsView& view = device.isPaperLayout() ? *device.overallView() : device.activeView();
        view.zoomExtents(OdGsView::kZoomMargin);
        view.setMode(OdGsRenderMode::kFlatShaded);
    }
    return device.renderImage();
}

void TsCmd::CTsCommandExportRaster::run(CTsCommandCommon& command)
{
    command.SetPointCursor();
    const CRegistryHelper settings(CRegistryHelper::kCommandsKey);
    const int rasterSize = settings.ReadInt("RasterSize", 1);
    const int maxSize = settings.ReadInt("MaxSize", Dialog::kLargest);
    // Integer division gives 0 when MaxSize lies less than kSteps above kSmallest, and a negative
    // step when it lies far enough below; the floor of 1 also keeps the division on the next line
    // valid.
    const int step = std::max(1, (maxSize - Dialog::kSmallest) / Dialog::kSteps);
    // Counts steps up from kSmallest. A stored size 2.5 steps above it gives position 2, so the
    // slider starts at the lower step.
    const int position = int((rasterSize - double(Dialog::kSmallest)) / step);

    const QString drawing = command.database().filename();
    // Only the last suffix is replaced: "plan.v2.dwg" proposes "plan.v2.jpg" in the same folder. A
    // drawing without a file name gets the bare ".jpg" below instead.
    const QString proposal = QFileInfo(drawing).path() + "/" + QFileInfo(drawing).completeBaseName() + ".jpg";
    const auto chosen = ShowSaveFileDialog(
        imageFilters(), "Enter file name to save image:", {drawing.isEmpty() ? QStringLiteral(".jpg") : proposal, 0});
    // A cancelled choice of file ends the command quietly.
    if (!chosen)
        return;

    const auto layout = currentLayoutId(command.database()).safeOpen<OdDbLayout>();
    const QSizeF paper = paperAsRead(*layout);
    CTsCommandExportRasterDialog dialog(frontWindow());
    dialog.setFileName(chosen->path);
    dialog.setPaperText(QString::asprintf("Largeur papier = %f , Hauteur papier = %f ", paper.width(), paper.height()));
    dialog.setSizes(Dialog::kSmallest, step);
    dialog.setSliderPosition(position);
    if (dialog.exec() != QDialog::Accepted)
        return;

    const int size = dialog.size();
    // Stored once the dialog is accepted and before drawing, so the size is remembered even if
    // writing the file fails, while a cancelled dialog leaves the old one.
    settings.WriteInt("RasterSize", size);
    QImage picture;
    {
        // The inner block ends the wait cursor before any message box opens.
        const WaitCursor waiting;
        picture =
            renderLayoutPicture(command.database(), size, dialog.area() == CTsCommandExportRasterDialog::kZoomExtents);
    }
    try {
        writeWholePicture(chosen->path, picture);
    } catch (const OdError& error) {
        // A failure is told twice, in the command's messages and in a box, and the return keeps
        // the closing success message from appearing.
        command.ShowMessage(
            FormatText("\nLe fichier %s n'a pas pu être créé : %s\n", chosen->path, error.description()));
        ShowErrorBox(FormatText("Le fichier %s n'a pas pu être créé : %s", chosen->path, error.description()));
        return;
    }
    command.SetPointCursor();
    ShowMessageBox(FormatText("Création du fichier %s terminée", chosen->path));
}

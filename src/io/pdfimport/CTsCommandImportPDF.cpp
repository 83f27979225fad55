/*
 * Runs the PDF import from end to end: the file, the dialog, the reading of the page into memory,
 * the point asked for with a moving outline, then the creation of the entities in the current
 * space. The page is read before the point is asked because the outline needs its size. One
 * placement holds scale, rotation and insertion, so the outline and the import share them.
 */
#include "io/pdfimport/CTsCommandImportPDF.h"

#include "app/text/FormatText.h"
#include "commands/framework/CTsCommandCommon.h"
#include "drawing/database/runtime/OdError.h"
#include "drawing/editor/trackers/OdEdInputTracker.h"
#include "drawing/entities/polylines/OdDbPolyline.h"
#include "io/pdfimport/CTsCommandImportPDFDialog.h"
#include "io/pdfimport/PdfPageImport.h"
#include "io/pdfimport/PdfPageReader.h"
#include "toolkit/dialogs/MessageBox.h"
#include "toolkit/dialogs/WaitCursor.h"

namespace {

constexpr double kPointsPerInch = 72;

/// The outline of the page, its lower left corner on the cursor, in the plane of the UCS.
class PdfImportPointTracker : public OdEdPointTracker {
public:
    // The corners are turned once, about the lower left one, which is the origin here and so stays
    // on the cursor.
    PdfImportPointTracker(const CTsCommandCommon& command, double width, double height, double rotation)
        : m_command(command), m_toUcs(command.GetUcs().toWorld())
    {
        const OdGeMatrix3d turn = OdGeMatrix3d::rotation(rotation, OdGeVector3d::kZAxis);
        for (const OdGePoint3d& corner : {OdGePoint3d{0, 0, 0}, {width, 0, 0}, {width, height, 0}, {0, height, 0}})
            m_corners.push_back(turn * corner);
    }

    void setValue(const OdGePoint3d& point) override
    {
        // The vertices are two-dimensional, so the outline is built in UCS coordinates, with the
        // height as its elevation, and then carried to world coordinates as a whole.
        const OdGePoint3d corner = m_toUcs.inverse() * point;
        const auto box = m_command.NewEntity<OdDbPolyline>();
        for (const OdGePoint3d& offset : m_corners)
            box->appendVertex((corner + offset.asVector()).convert2d());
        box->setClosed(true);
        box->setElevation(corner.z);
        box->transformBy(m_toUcs);
        showOnly({box});
    }

private:
    const CTsCommandCommon& m_command;
    OdGeMatrix3d m_toUcs;
    std::vector<OdGePoint3d> m_corners;
};

} // namespace

void TsCmd::CTsCommandImportPDF::run(CTsCommandCommon& command)
{
    const QString path = askForPdfFile();
    if (path.isEmpty())
        return;
    CTsCommandImportPDFDialog dialog(path, frontWindow());
    if (dialog.exec() != QDialog::Accepted)
        return;
    const PdfImportOptions options = dialog.options();
    // The reader gets just the options that it needs while reading the page; importPdfItems
    // receives all of them.
    const PdfReadChoices choices{.type3AsText = options.has(PdfImportOptions::kType3AsText),
                                 .shadings = options.has(PdfImportOptions::kGradientFills),
                                 .clipping = options.has(PdfImportOptions::kClipping),
                                 .pageBorderClipping = options.has(PdfImportOptions::kPageBorderClipping),
                                 .pdfLayers = options.layers == PdfImportOptions::kPdfLayers};
    PdfPageItems items;
    try {
        const WaitCursor waiting;
        items = readPdfPage(dialog.path(), dialog.password(), dialog.page(), choices);
    } catch (const OdError& error) {
        return ShowErrorBox(error.description());
    }

    // A page drawn to scale comes in at the lengths that it measures.
    PdfPlacement placement{{}, dialog.scale() * items.measureFactor, toRadians(dialog.rotation())};
    // Page sizes are in points: at scale 1 and a measure factor of 1, a page 612 points wide spans
    // 612 / 72 = 8.5 units.
    const double unitsPerPoint = placement.scale / kPointsPerInch;
    PdfImportPointTracker tracker(command, items.width * unitsPerPoint, items.height * unitsPerPoint,
                                  placement.rotation);
    placement.insertion =
        command.io().getPoint("Specify insertion point: ", {.defaultValue = OdGePoint3d(), .tracker = &tracker});
    placement.insertion.z = 0;
    try {
        const WaitCursor waiting;
        const int count =
            importPdfItems(items, options, placement, {dialog.path(), dialog.page()}, command.GetCurrentSpaceId());
        if (count == 0)
            command.ShowWarning(FormatText("La page %d ne contient rien à importer avec ces options.", dialog.page()));
    } catch (const OdError& error) {
        ShowErrorBox(error.description());
        // A failed read ends the command after its message box, whereas a failure here is also
        // passed on to the caller, because entities were being created.
        throw;
    }
}

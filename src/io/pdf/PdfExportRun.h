// The export behind the dialog: which layouts become pages, the plot device that they are switched to, the
// monochrome table that they are given, and the file written.
#pragma once

#include "drawing/plot/pdf/PdfExportParams.h"

class OdDbDatabase;

struct PdfExportChoice {
    enum Layouts { kActive, kAll, kAllButModel, kSelected };
    int layouts = kActive;
    /// Several drawings: all those that are open.
    bool allDrawings = false;
    QStringList selectedLayouts;
    /// "Style de tracé monochrome": the layouts plot with our monochrome table.
    bool monochromeTable = false;
};

/// In the order of their tabs, each drawing after the one before; layouts with nothing on them make no page.
std::vector<PdfExportParams::Page> collectLayouts(const OdDbDatabase& active,
                                                  const std::vector<const OdDbDatabase*>& drawings,
                                                  const PdfExportChoice& choice);

/// The paper that the export fits extents to: the one asked, or A4 upright when none is.
QSizeF exportedPaper(const PdfExportParams& params);

/// The table of the monochrome policy for that drawing: ".ctb" when it plots by colour.
QString monochromeTableName(const OdDbDatabase& database);

/// A preview leaves the drawings as they were; an export leaves the layouts on the PDF device, and on the monochrome
/// table when it is chosen. In an export of more than the active layout, a page whose set-up names no paper and that
/// has no sheet to take one from plots its extents fitted to the export's paper, and is named in `fitted` (its layout,
/// and the drawing's file when several are exported). Returns a PdfExportResult: kPdfNoPages, with no file written
/// and no layout changed, when none of the layouts chosen holds anything; kPdfCannotWrite with the reason in `failure`.
int runPdfExport(OdDbDatabase& active, const std::vector<const OdDbDatabase*>& drawings, PdfExportParams params,
                 const PdfExportChoice& choice, const QString& path, bool isPreview, QStringList* fitted = nullptr,
                 QString* failure = nullptr);

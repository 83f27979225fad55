// Writes the pages that the parameters ask for to one PDF file. The drawing is plotted by the same renderer as the
// screen, page by page, and the file is assembled, compressed, encrypted and linearised by qpdf.
#pragma once

#include "drawing/plot/pdf/PdfExportParams.h"

class OdDbLayout;

/// The current layout of `database` when the parameters name no pages. Returns a PdfExportResult. The file is written
/// through a temporary beside it, so a failure leaves the file that was there. When the file cannot be written,
/// `failure` receives why, with the path and the system's reason, in the words in which a drawing's save gives them.
int exportPdf(const OdDbDatabase& database, const PdfExportParams& params, const QString& path,
              QString* failure = nullptr);
/// The same, into memory; empty unless it succeeds.
int exportPdf(const OdDbDatabase& database, const PdfExportParams& params, QByteArray& out);
/// Whether the export plots that layout's extents fitted to the paper asked, in place of its page set-up.
bool plotsExtentsOnPaper(const OdDbLayout& layout, const PdfExportParams& params);

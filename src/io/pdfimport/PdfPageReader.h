// Reads what one page of a PDF file draws, through poppler's interpreter.
#pragma once

#include "io/pdfimport/PdfPageItems.h"

struct PdfReadChoices {
    /// Type 3 glyphs come as texts; otherwise their procedures draw them as paths.
    bool type3AsText = false;
    /// Shadings are read; otherwise they are skipped.
    bool shadings = true;
    /// The page border and the clipping paths are kept with what they clip.
    bool clipping = false;
    bool pageBorderClipping = false;
    /// Each item is told the optional-content group that it lies in, at the cost of reading the page again for each.
    bool pdfLayers = false;
};

/// The number of pages of the file, or 0 when it cannot be read with that password. Throws nothing.
int pdfPageCount(const QString& path, const QString& password);

/// Page counted from 1. Throws OdError with the reason when the file cannot be read or has no such page.
PdfPageItems readPdfPage(const QString& path, const QString& password, int page, const PdfReadChoices& choices);

// Makes drawing entities of what a PDF page draws, as the import's options say: lines, arcs and polylines, fills,
// texts, images and gradients, on the PDF's layers or on layers of their kind, clipped or whole, perhaps in a block.
#pragma once

#include "drawing/database/OdDbObjectId.h"
#include "drawing/geometry/OdGePoint.h"
#include "io/pdfimport/PdfImportOptions.h"
#include "io/pdfimport/PdfPageItems.h"

struct PdfPlacement {
    /// Of the lower left corner of the page.
    OdGePoint3d insertion;
    /// Drawing units per inch of the page.
    double scale = 1;
    /// Radians.
    double rotation = 0;
};

struct PdfImportSource {
    QString path;
    int page = 1;
};

/// Adds them to the block `spaceId`; returns how many entities that made there.
int importPdfItems(const PdfPageItems& items, const PdfImportOptions& options, const PdfPlacement& placement,
                   const PdfImportSource& source, OdDbObjectId spaceId);

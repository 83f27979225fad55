// Stamps over the pages of an export, and the description that an archive's PDF/A reader looks for.
#pragma once

#include "drawing/plot/pdf/PdfExportParams.h"
#include "drawing/plot/pdf/PdfObjects.h"

/// The content that stamps the watermarks of that page, whose size is in millimetres; what it uses goes to
/// `resources`. Throws OdError(eCantOpenFile) for a picture that cannot be read.
struct PdfResources {
    /// Entries of each dictionary, as `/Name object`.
    QByteArray images, states, fonts, properties;
};
QByteArray stampWatermarks(PdfFile& pdf, const std::vector<PdfWatermark>& watermarks, int pageIndex, const QSizeF& page,
                           PdfResources& resources);
/// One of the fourteen fonts that every reader has, in Windows' encoding, which holds the French letters.
QByteArray standardFont(const QByteArray& baseFont);

/// The XMP metadata and the sRGB output intent that PDF/A asks for.
/// Entries for the catalogue.
QByteArray addPdfAMetadata(PdfFile& pdf, const PdfExportParams& params, const QString& date);

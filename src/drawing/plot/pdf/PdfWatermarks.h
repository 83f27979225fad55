// Stamps over the pages of an export, and the description that an archive's PDF/A reader looks for.
#pragma once

#include "drawing/plot/pdf/PdfExportParams.h"
#include "drawing/plot/pdf/PdfObjects.h"

#include <functional>

struct PdfResources {
    /// Entries of each dictionary, as `/Name object`.
    QByteArray images, states, fonts, properties;
};
/// Writes the font object of a TrueType file and the characters set in it, and gives the reference to it.
using PdfFontEmbedder = std::function<QByteArray(const PdfEmbeddedFont&)>;
/// The content that stamps the watermarks of that page, whose size is in millimetres; what it uses goes to
/// `resources`. A stamp in a TrueType face carries that face's file, through `embed`. Throws OdError(eCantOpenFile)
/// for a picture that cannot be read.
QByteArray stampWatermarks(PdfFile& pdf, const std::vector<PdfWatermark>& watermarks, int pageIndex, const QSizeF& page,
                           PdfResources& resources, const PdfFontEmbedder& embed);
/// One of the fourteen fonts that every reader has, in Windows' encoding, which holds the French letters.
QByteArray standardFont(const QByteArray& baseFont);

/// The XMP metadata and the sRGB output intent that PDF/A asks for.
/// Entries for the catalogue.
QByteArray addPdfAMetadata(PdfFile& pdf, const PdfExportParams& params, const QString& date);

// The choices of a PDF page import, and where the import dialog keeps them between runs.
#pragma once

#include <QString>

#include <array>

struct PdfImportOptions {
    enum LayerUse { kPdfLayers, kObjectLayers, kCurrentLayer };
    enum HyperlinkMethod { kOnEntities, kAsTransparentHatch, kMixed };
    enum Flag {
        kVectorGeometry,
        kSolidFills,
        kTrueTypeText,
        kRasterImages,
        kGradientFills,
        kAsBlock,
        kLineweight,
        kJoinSegments,
        kSolidsToHatches,
        kTextAsGeometry,
        kGeometryOptimization,
        kType3AsText,
        kRgbColor,
        kInvalidTextAsGeometry,
        kClipping,
        kPageBorderClipping,
        kCombineText,
        kPdfTransparency,
        kFlagCount
    };

    LayerUse layers = kPdfLayers;
    HyperlinkMethod hyperlinks = kOnEntities;
    std::array<bool, kFlagCount> flags{};

    bool has(Flag flag) const { return flags[flag]; }

    /// From the "PdfImport" settings, with the defaults of a first run.
    static PdfImportOptions load();
    void store() const;
};

/// The check box of a flag, and the bit that keeps it.
struct PdfImportFlagRow {
    PdfImportOptions::Flag flag;
    const char* label;
    /// "PDFIMPORTFILTER" keeps the kinds left out; the two mode values keep the boxes checked.
    const char* setting;
    int bit;
};

/// In the order of the dialog.
const std::array<PdfImportFlagRow, PdfImportOptions::kFlagCount>& pdfImportFlagRows();

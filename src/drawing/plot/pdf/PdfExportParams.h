// Everything that a PDF export is asked to do: which layouts of which drawings become pages, and how they are drawn,
// described and protected. Plain data, filled by the export dialog.
#pragma once

#include "drawing/plot/pdf/PdfPageContent.h"

#include <QSizeF>
#include <QStringList>

class OdDbDatabase;

/// A text or a picture stamped on the pages.
struct PdfWatermark {
    enum Position {
        kLeftToRight,
        kUpperLeftToLowerRight,
        kLowerLeftToUpperRight,
        kUpperLeft,
        kUpperRight,
        kLowerRight,
        kLowerLeft,
        kHeader,
        kFooter,
        kNearLeft,
        kNearRight,
    };

    QString text;
    /// Red in the low byte, then green, then blue.
    std::uint32_t colour = 0;
    int fontSize = 48;
    /// Percent.
    int opacity = 50;
    /// 0 to 13: a standard PDF font; -1: the TrueType face below.
    int font = 0;
    int position = kLeftToRight;
    bool fitsPage = false;
    /// Millimetres.
    double offsetX = 0;
    double offsetY = 0;
    /// Radians.
    double rotation = 0;
    /// -1 for every page, else from 0.
    int page = -1;
    QString trueTypeFace;
    QString imagePath;
    /// Millimetres.
    int imageWidth = 0;
    int imageHeight = 0;
};

/// The standard fonts of PDF, in the order that watermarks number them.
const QStringList& pdfStandardFonts();

struct PdfExportParams {
    enum Flag {
        kEmbeddedFonts = 1,
        kTrueTypeAsGeometry = 2,
        kShxAsGeometry = 4,
        kSimpleGeometry = 8,
        kLayers = 16,
        kOffLayers = 32,
        kOptimisedFonts = 64,
        kHiddenLines = 128,
        kCompressed = 256,
        kAsciiHex = 512,
        kHyperlinks = 1024,
        kZoomToExtents = 2048,
        kLinearised = 4096,
        kMergeLines = 8192,
        kMeasuring = 16384,
    };
    struct Page {
        const OdDbDatabase* database = nullptr;
        QString layout;
    };

    int flags = kTrueTypeAsGeometry | kShxAsGeometry | kCompressed | kZoomToExtents;
    QString title, author, subject, keywords, creator, producer;
    std::vector<PdfWatermark> watermarks;
    std::vector<Page> pages;
    /// Of every page, in millimetres, when the extents are plotted.
    QSizeF paper{210, 297};
    /// A page whose set-up names no paper and that has no sheet to take one from, such as a model of another
    /// program, plots its extents on `paper` as if kZoomToExtents were set, in place of failing the export.
    bool fitsPagesWithoutPaper = false;

    enum class Colours { AsTheyAre, Monochrome, Greyscale };
    Colours colours = Colours::AsTheyAre;
    bool bookmarks = false;
    bool ignoresInvisibleViewportBorders = false;
    /// 0 none, 1 and 2 the parts of PDF/A.
    int pdfA = 0;
    /// 0 none; 1 SHX, 2 TrueType, 3 both.
    int searchableText = 0;
    /// Searchable texts keep every character for the find of viewers, beyond those of Windows' encoding.
    bool searchesWithCtrlF = false;
    bool addsGeometricMeasures = false;
    /// Shaded viewports: 0 one picture, 1 tiles, 2 stripes.
    int shadedViewports = 0;
    bool hidesShadedViewportBackground = false;
    /// Shaded and hidden-line viewports go in as vectors, in the order that they are drawn, in place of pictures.
    bool forcesShadedViewportsAsVectors = false;
    /// Each reference to a block, or to an external drawing, is a form that copies of it share.
    bool blocksAsPdfBlocks = false;
    bool xrefsAsPdfBlocks = false;
    bool searchableShadedText = false;
    PdfHatchMode solidHatches = PdfHatchMode::Paths;
    PdfHatchMode gradientHatches = PdfHatchMode::Bitmap;
    PdfHatchMode otherHatches = PdfHatchMode::Vectorised;
    double vectorDpi = 600;
    double colourImageDpi = 400;
    double monochromeImageDpi = 400;
    double hatchDpi = 150;
    int imageQuality = 50;
    bool cropsImages = true;
    bool compressesImages = true;
    bool upscalesImages = false;
    /// Only these, when there are any.
    std::vector<OdDbObjectId> selection;

    QString userPassword, ownerPassword;
    /// 1 copy, 2 assemble, 4 and 8 annotate and fill forms (two boxes of the dialog say so), 16 modify, 32 print,
    /// 64 print in low quality.
    std::uint32_t permissions = 41;
};

/// Result codes of an export. 0 is success.
enum PdfExportResult : int {
    kPdfOk = 0,
    kPdfCannotWrite = 0x10001,
    kPdfNoPages = 0x10002,
    kPdfLayoutNotFound = 0x10003,
    kPdfOutOfMemory = 0x10004,
    kPdfBadWatermark = 0x10005,
    kPdfNoPaper = 0x10008,
    kPdfArchiveLocked = 0x10009,
    kPdfPasswordTooLong = 0x1000A,
};

QString pdfExportErrorText(int code);
/// The same, with why the file could not be written, when that is known, on a line of its own.
QString pdfExportErrorText(int code, const QString& failure);

/// AES-256 encryption takes a password of at most this many bytes of UTF-8. A longer one gives a file that no reader
/// opens, with that password or any other.
constexpr qsizetype kLongestPdfPassword = 127;

bool isPdfPasswordTooLong(const QString& password);

/// What keeps the export from writing the file that the parameters ask for, checked before anything is written:
/// kPdfArchiveLocked for a PDF/A with a password (an archive must open for everyone), kPdfPasswordTooLong, or kPdfOk.
int refusedPdfSecurity(const PdfExportParams& params);

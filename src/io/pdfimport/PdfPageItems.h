// What a PDF page draws, as plain data in the page's own points (1/72 inch, Y up, from the lower left corner of its
// crop box). Curves are kept as Bézier control points, so that the import may turn them into arcs.
#pragma once

#include "drawing/geometry/OdGePoint.h"

#include <QImage>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

/// The area that the PDF's clipping paths leave, as polygons; none means the whole plane.
using PdfClip = std::shared_ptr<const std::vector<OdGePoint2dArray>>;

struct PdfStyle {
    QRgb color = qRgb(0, 0, 0);
    /// 0 to 1.
    double opacity = 1;
    /// The optional-content group that it lies in; empty outside any.
    QString pdfLayer;
    PdfClip clip;
};

struct PdfSubpath {
    /// A point after which come two control points and an end is the start of a cubic Bézier.
    OdGePoint2dArray points;
    std::vector<bool> isControl;
    bool isClosed = false;
};

struct PdfPath {
    std::vector<PdfSubpath> subpaths;
    PdfStyle style;
    /// Of the pen, in points; 0 for a fill.
    double lineWidth = 0;
    bool isFill = false;
    bool isEvenOdd = false;
    /// Drawn by the procedure of a Type 3 glyph.
    bool isGlyph = false;
};

struct PdfText {
    QString text;
    /// The baseline's start and end.
    OdGePoint2d start;
    OdGePoint2d end;
    double height = 0;
    /// Radians, from the page's X axis.
    double rotation = 0;
    QString fontName;
    bool isBold = false;
    bool isItalic = false;
    /// Whether every character has a Unicode value; without, a text can only be shown by its outlines.
    bool isValid = true;
    bool isType3 = false;
    PdfStyle style;
};

struct PdfImage {
    QImage pixels;
    /// The lower left corner and the whole bottom and left sides.
    OdGePoint2d origin;
    OdGeVector2d width;
    OdGeVector2d height;
    PdfStyle style;
};

struct PdfShading {
    enum Kind { kAxial, kRadial, kOther };
    Kind kind = kOther;
    QRgb startColor = 0;
    QRgb endColor = 0;
    /// Of an axial shading, its axis; of a radial one, the centres.
    OdGePoint2d start;
    OdGePoint2d end;
    /// The area that it paints: the clip, else the page.
    std::vector<OdGePoint2dArray> area;
    PdfStyle style;
};

struct PdfLink {
    OdGePoint2d min;
    OdGePoint2d max;
    QString uri;
};

struct PdfPageItems {
    double width = 0;
    double height = 0;
    /// So many units of the page's own measure in an inch of it: 1 when the page tells no scale.
    double measureFactor = 1;
    /// In the order in which the page paints them.
    std::vector<PdfPath> paths;
    std::vector<PdfText> texts;
    std::vector<PdfImage> images;
    std::vector<PdfShading> shadings;
    std::vector<PdfLink> links;
};

// What drawables are made of. Coordinates are those of the sink's current transform.
#pragma once

#include "drawing/database/OdDbObjectId.h"
#include "drawing/database/traits/OdCmColor.h"
#include "drawing/geometry/OdGeExtents.h"

#include <QImage>

#include <span>

/// How the next primitives look. By layer and by block are resolved by whoever consumes them.
struct OdGiTraits {
    OdCmEntityColor color;
    OdCmTransparency transparency;
    OdDb::LineWeight lineWeight = OdDb::kLnWtByLayer;
    /// Null is layer "0".
    OdDbObjectId layer;
    /// Null is by layer.
    OdDbObjectId linetype;
    double linetypeScale = 1;
    /// Lines are drawn unbroken whatever the linetype, as those of a hatch pattern are.
    bool isContinuous = false;
    OdDbObjectId plotStyle;

    bool operator==(const OdGiTraits&) const = default;
};

/// The points centre + cos(t) xAxis + sin(t) yAxis, for t from `start` over `sweep` (which may be negative).
/// Circles and ellipses alike, and any transform of one is another.
struct OdGiArc {
    OdGePoint3d center;
    OdGeVector3d xAxis;
    OdGeVector3d yAxis;
    double start = 0;
    double sweep = kTwoPi;

    static OdGiArc circular(const OdGePoint3d& center, double radius, const OdGeVector3d& normal = OdGeVector3d::kZAxis,
                            double start = 0, double sweep = kTwoPi);
    OdGePoint3d pointAt(double t) const { return center + xAxis * std::cos(t) + yAxis * std::sin(t); }
    OdGiArc transformedBy(const OdGeMatrix3d& m) const { return {m * center, m * xAxis, m * yAxis, start, sweep}; }
    OdGeExtents3d extents() const;
};

/// A filled line of some width, which its linetype breaks as it does a thin one.
struct OdGiBand {
    /// Along its middle. A repeated point begins a new piece, and only different pieces may overlap.
    OdGePoint3dArray points;
    /// From each point to one edge; the other edge lies opposite.
    std::vector<OdGeVector3d> sides;

    /// One for each piece that has a width.
    std::vector<OdGePoint3dArray> outlines() const;
};

/// Faces in space: shaded, or shown by their edges, as the render mode says.
struct OdGiShell {
    std::span<const OdGePoint3d> vertices;
    /// For each loop, its number of vertices and then their indexes. A negative number is a hole in the face before.
    std::span<const std::int32_t> faces;
    // Each of the following is empty or complete.
    /// One per edge, in the order of `faces`; 0 hides the edge. An edge shows if any of its faces shows it.
    std::span<const std::uint8_t> edgeVisibility;
    std::span<const OdCmEntityColor> faceColors;
    std::span<const OdCmEntityColor> vertexColors;
    /// For smooth shading.
    std::span<const OdGeVector3d> vertexNormals;
    /// Filled, unlit and without edges in every render mode, as a gradient hatch is.
    bool isFlatFill = false;
};

struct OdGiFont {
    /// As a text style names it: "arial.ttf", "romans.shx", "txt". May be empty when there is a typeface.
    QString fileName;
    QString bigFontFileName;
    QString typeface;
    bool isBold = false;
    bool isItalic = false;

    bool operator==(const OdGiFont&) const = default;
};

/// One run of plain text in one font, already measured. Glyph space has its origin at the start of the baseline and
/// capitals one unit high.
struct OdGiText {
    QString text;
    OdGiFont font;
    /// From glyph space: holds the height, width factor, obliquing and mirroring.
    OdGeMatrix3d placement;
    /// In glyph space.
    OdGeExtents2d box;
    /// Multiplies each advance.
    double tracking = 1;
    bool isVertical = false;
};

struct OdGiImage {
    /// With brightness, contrast and fade applied.
    QImage pixels;
    /// The picture's bottom left corner, and its whole bottom and left sides.
    OdGePoint3d origin;
    OdGeVector3d width;
    OdGeVector3d height;
};

/// A prism along the Z axis of `placement`, outside which nothing shows (inside which, if inverted).
struct OdGiClip {
    OdGeMatrix3d placement;
    OdGePoint2dArray boundary;
    bool isInverted = false;
};

/// A batch of a point cloud. Consumers may keep it, and know it again by its address.
struct OdGiPointBatch {
    struct Point {
        float x, y, z;
        QRgb color;
    };

    /// The points are relative to it.
    OdGePoint3d origin;
    std::vector<Point> points;
    /// Without colours of their own the points take the current one.
    bool hasColors = true;
};

// What drawables are made of. Coordinates are those of the sink's current transform.
#pragma once

#include "drawing/database/OdDbObjectId.h"
#include "drawing/database/traits/OdCmColor.h"
#include "drawing/geometry/OdGeExtents.h"

#include <QImage>

#include <array>
#include <functional>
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
    /// Where the middle runs along an arc from one point to the next. Its edges follow arcs of the same centre, and
    /// the width changes evenly along it. The consumer cuts it as finely as it cuts an arc as large as its outer edge.
    struct Bend {
        /// The index of the point where the arc starts.
        std::size_t from = 0;
        OdGiArc arc;
    };

    /// Along its middle. A repeated point begins a new piece, and only different pieces may overlap.
    OdGePoint3dArray points;
    /// From each point to one edge; the other edge lies opposite.
    std::vector<OdGeVector3d> sides;
    /// In the order of their points.
    std::vector<Bend> bends;

    /// Arcs round the centre of a bend between which its edges run, the outer one first. The consumer cuts the
    /// bend as finely as it cuts the outer one.
    std::array<OdGiArc, 2> edgeArcs(const Bend& bend) const;
    /// What its edges cover, bends included.
    OdGeExtents3d extents() const;
    /// The same band with each bend cut into chords at the angles that `cut` gives for its outer edge arc: the arc's
    /// start first and its end last, as `OdGiArc` counts them.
    OdGiBand flattened(const std::function<std::span<const double>(const OdGiArc& outer)>& cut) const;
    /// Cut so that no edge strays from its arc by more than `deviation`; 0 chooses by the size of each arc.
    OdGiBand flattened(double deviation) const;
    /// One for each piece that has a width, with chords for its bends.
    std::vector<OdGePoint3dArray> outlines() const;

private:
    /// The side at that end of a bend, as a share of the way from its centre.
    double reachOf(const Bend& bend, std::size_t point) const;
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

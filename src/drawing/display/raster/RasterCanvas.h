// The canvas of both screen devices and of raster export. It gathers what it is given into a few large batches for a
// `Rasterizer`. In a flat view each thing gets a depth of its own, from its rank, so that batching keeps the draw
// order.
#pragma once

#include "drawing/display/canvas/Canvas.h"
#include "drawing/display/raster/CoverageAtlas.h"
#include "drawing/display/raster/Rasterizer.h"

#include <memory>

class RasterCanvas final : public Canvas {
public:
    /// Draws over `picture`, of Format_RGB32, which `finish` gives back.
    /// With `plain`, the picture starts as that colour throughout. Letters are smoothed in `glyphs`, which may be kept
    /// from one picture to the next, or else in an atlas of the canvas's own.
    RasterCanvas(Rasterizer& rasterizer, QImage picture, std::optional<QRgb> plain = {},
                 CoverageAtlas* glyphs = nullptr);
    QImage finish();

    void polyline(std::span<const OdGePoint3d> points, const Pen& pen) override;
    void fill(const Loops& loops, QRgb colour, FillKind kind) override;
    void letter(const PlacedLetter& letter, QRgb colour, const std::function<const Loops&()>& outline) override;
    void triangle(const ColouredPoint& a, const ColouredPoint& b, const ColouredPoint& c) override;
    void dots(std::span<const ColouredPoint> centres, double size) override;
    void image(const Loops& loops, const QImage& picture, const QTransform& pictureToDevice, int alpha) override;
    void pushClip(const Loops& loops) override;
    void popClip() override;
    void beginView(const QRectF& rectangle, bool hidesByDepth) override;

private:
    /// Starts a thing that covers those before it.
    void advance();
    RasterVertex vertex(const OdGePoint3d& point, QRgb colour) const;
    void addTriangle(const ColouredPoint& a, const ColouredPoint& b, const ColouredPoint& c, bool isFace);
    void addHairline(std::span<const OdGePoint3d> points, QRgb colour, bool isClosed);
    void addHairlineSegment(OdGePoint3d from, const OdGePoint3d& to, QRgb colour);
    void addWideLine(std::span<const OdGePoint3d> points, QRgb colour, double width);
    void addDisc(const OdGePoint3d& centre, QRgb colour, double radius);
    /// Whether a letter of that size is smoothed, rather than filled like any area.
    static bool isSmoothed(const OdGeExtents3d& box);
    /// Where its coverage went.
    CoverageAtlas::Letter addSmoothGlyph(const Loops& loops, const OdGeExtents3d& box, QRgb colour);
    void addCoverage(const CoverageAtlas::Letter& coverage, QRgb colour);
    const OdGePoint3dArray& trapezoidsOf(const Loops& loops);
    void flushOpaque();
    void flush();

    Rasterizer& m_rasterizer;
    bool m_hidesByDepth = false;
    /// Nothing has been drawn since the rasterizer began.
    bool m_isDepthClear = true;
    uint32_t m_rank = 0;
    std::vector<RasterVertex> m_triangles;
    std::vector<RasterVertex> m_lines;
    std::vector<RasterVertex> m_dots;
    /// Held back until what lies behind it has been drawn.
    std::vector<std::array<TexturedVertex, 3>> m_blended;
    std::unique_ptr<CoverageAtlas> m_ownAtlas;
    CoverageAtlas& m_atlas;
    std::vector<std::vector<RasterVertex>> m_masks;
    OdGePoint3dArray m_trapezoids;
};

// What tells the two devices apart: something that turns batches of triangles, lines and dots into pixels. Everything
// before this step is shared, so the devices show the same picture.
//
// Coordinates are pixels from the top left. Depth runs from 0 (far) to 1 and is always tested; the later of two equal
// depths wins.
#pragma once

#include <QImage>

#include <optional>
#include <span>

struct RasterVertex {
    float x;
    float y;
    float z;
    QRgb colour;
};

struct TexturedVertex : RasterVertex {
    /// The place in the texture is (u / q, v / q), in its pixels. All three vary linearly across the screen.
    float u;
    float v;
    float q;
};

class Rasterizer {
public:
    virtual ~Rasterizer() = default;

    /// Starts drawing over `picture`, of Format_RGB32; `end` gives it back. With `plain`, the picture starts as that
    /// colour throughout, whatever it held, which spares sending it. The depths start cleared.
    virtual void begin(QImage picture, std::optional<QRgb> plain) = 0;
    virtual QImage end() = 0;

    /// Nothing outside is touched, not even by `clearDepth`.
    virtual void setScissor(const QRect& rectangle) = 0;
    virtual void clearDepth() = 0;
    /// Keeps what follows inside these triangles too, which do not overlap. `popMask` is given the same ones.
    virtual void pushMask(std::span<const RasterVertex> triangles) = 0;
    virtual void popMask(std::span<const RasterVertex> triangles) = 0;

    virtual void drawTriangles(std::span<const RasterVertex> corners) = 0;
    /// From the middle of a column to that of another (or of rows, for a steep line), the last one left out.
    virtual void drawLines(std::span<const RasterVertex> ends) = 0;
    virtual void drawDots(std::span<const RasterVertex> centres, int size) = 0;
    /// Blends the corners' colours, thinned by a Format_Alpha8 texture; leaves the depth as it is.
    virtual void drawBlended(std::span<const TexturedVertex> corners, const QImage& coverage) = 0;
    /// Blends a Format_ARGB32 texture, thinned by the corners' alpha.
    virtual void drawTextured(std::span<const TexturedVertex> corners, const QImage& texture) = 0;
};

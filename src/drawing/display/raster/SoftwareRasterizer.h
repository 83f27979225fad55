// The rasterizer of the QPainter device. QPainter has no depth buffer, so the pixels are made here and it is handed
// the finished picture. It needs no window, GPU or display.
#pragma once

#include "drawing/display/raster/Rasterizer.h"

#include <vector>

class SoftwareRasterizer final : public Rasterizer {
public:
    void begin(QImage picture, std::optional<QRgb> plain) override;
    QImage end() override;
    void setScissor(const QRect& rectangle) override;
    void clearDepth() override;
    void pushMask(std::span<const RasterVertex> triangles) override;
    void popMask(std::span<const RasterVertex> triangles) override;
    void drawTriangles(std::span<const RasterVertex> corners) override;
    void drawLines(std::span<const RasterVertex> ends) override;
    void drawDots(std::span<const RasterVertex> centres, int size) override;
    void drawBlended(std::span<const TexturedVertex> corners, const QImage& coverage) override;
    void drawTextured(std::span<const TexturedVertex> corners, const QImage& texture) override;

private:
    /// Calls `shade(pixel index, depth, weight of b, weight of c)` for each pixel whose centre is in the triangle.
    template <class Shade>
    void scan(const RasterVertex& a, const RasterVertex& b, const RasterVertex& c, Shade shade) const;
    void moveMask(std::span<const RasterVertex> triangles, int newLevel);
    bool passes(size_t pixel, float depth) const
    {
        return depth >= m_depths[pixel] && (m_maskLevel == 0 || m_mask[pixel] == m_maskLevel);
    }
    void plot(int x, int y, float depth, QRgb colour);

    QImage m_picture;
    QRgb* m_pixels = nullptr;
    size_t m_width = 0;
    std::vector<float> m_depths;
    /// For each pixel, how many of the masks it is inside.
    std::vector<uint8_t> m_mask;
    int m_maskLevel = 0;
    QRect m_scissor;
};

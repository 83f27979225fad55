/*
 * Turns triangles, lines and dots into pixels of a QImage on the CPU, with a depth kept beside
 * each pixel. Filled shapes go through `scan`, which hands the pixels of a triangle to a lambda;
 * lines and dots go through `plot`. Both stay within the scissor, and when drawing, `passes` then
 * decides by depth and mask. `begin` has to come first, since it sets up the picture, depths, mask
 * and scissor that the rest share.
 */
#include "drawing/display/raster/SoftwareRasterizer.h"

#include "drawing/display/canvas/Colours.h"
#include "drawing/display/raster/PixelGrid.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

float interpolate(float a, float b, float c, float weightB, float weightC)
{
    return a + (b - a) * weightB + (c - a) * weightC;
}

QRgb interpolateColour(QRgb a, QRgb b, QRgb c, float weightB, float weightC)
{
    if (a == b && a == c)
        return a;
    const auto channel = [&](int (*of)(QRgb)) {
        // Adding 0.5 before the cut to int rounds to the nearest; the clamp catches weights that
        // rounding has pushed just past an edge.
        return std::clamp(int(interpolate(of(a), of(b), of(c), weightB, weightC) + 0.5f), 0, kOpaque);
    };
    return qRgba(channel(qRed), channel(qGreen), channel(qBlue), channel(qAlpha));
}

QPointF placeInTexture(const TexturedVertex* corners, float weightB, float weightC)
{
    const auto value = [&](float TexturedVertex::*member) {
        return interpolate(corners[0].*member, corners[1].*member, corners[2].*member, weightB, weightC);
    };
    const float q = value(&TexturedVertex::q);
    return q == 0 ? QPointF() : QPointF(value(&TexturedVertex::u) / q, value(&TexturedVertex::v) / q);
}

QRgb sampleSmoothly(const QImage& texture, const QPointF& place)
{
    // Texel centres lie at halves, so a place of 2.0 becomes 1.5, midway between texels 1 and 2.
    // Beyond the rim the outermost texel is repeated. With the arguments in this order a NaN ends
    // as 0, which keeps the casts below defined.
    const double x = std::max(0.0, std::min(place.x() - 0.5, texture.width() - 1.0));
    const double y = std::max(0.0, std::min(place.y() - 0.5, texture.height() - 1.0));
    const int left = int(x);
    const int top = int(y);
    const auto alongRow = [&](int row) {
        const auto* pixels = reinterpret_cast<const QRgb*>(texture.constScanLine(row));
        return mixed(pixels[left], pixels[std::min(left + 1, texture.width() - 1)], int((x - left) * kOpaque));
    };
    return mixed(alongRow(top), alongRow(std::min(top + 1, texture.height() - 1)), int((y - top) * kOpaque));
}

} // namespace

void SoftwareRasterizer::begin(QImage picture, std::optional<QRgb> plain)
{
    m_picture = std::move(picture);
    if (plain)
        m_picture.fill(*plain);
    // Taken after `fill`, because a shared QImage detaches when it is written to and an earlier
    // pointer would be left on the old copy. Rows of 32-bit pixels have no padding, so row * width
    // + x finds a pixel.
    m_pixels = reinterpret_cast<QRgb*>(m_picture.bits());
    m_width = m_picture.width();
    m_depths.assign(m_width * m_picture.height(), 0);
    // The mask stays empty until `moveMask` needs it; at level 0 `passes` does not read it.
    m_mask.clear();
    m_maskLevel = 0;
    m_scissor = m_picture.rect();
}

QImage SoftwareRasterizer::end()
{
    m_pixels = nullptr;
    return std::move(m_picture);
}

void SoftwareRasterizer::setScissor(const QRect& rectangle)
{
    // `scan` and `plot` check against the scissor alone, so cutting it to the picture is what
    // keeps their indices in range.
    m_scissor = rectangle & m_picture.rect();
}

void SoftwareRasterizer::clearDepth()
{
    for (int y = m_scissor.top(); y <= m_scissor.bottom(); ++y)
        std::memset(&m_depths[y * m_width + m_scissor.left()], 0, m_scissor.width() * sizeof(float));
}

template <class Shade>
void SoftwareRasterizer::scan(const RasterVertex& a, const RasterVertex& b, const RasterVertex& c, Shade shade) const
{
    // Twice the signed area. The sign is kept, so the weights inside come out positive for either
    // winding; without area the division below would fail.
    const float area = (b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y);
    if (area == 0)
        return;
    const RasterVertex* top = &a;
    const RasterVertex* middle = &b;
    const RasterVertex* bottom = &c;
    if (middle->y < top->y)
        std::swap(top, middle);
    if (bottom->y < middle->y)
        std::swap(middle, bottom);
    if (middle->y < top->y)
        std::swap(top, middle);

    const float perArea = 1 / area;
    const int endRow = std::min(firstPixelFrom(bottom->y), m_scissor.bottom() + 1);
    for (int row = std::max(firstPixelFrom(top->y), m_scissor.top()); row < endRow; ++row) {
        const float y = row + 0.5f;
        // Each edge is always followed from its top, so two triangles that share it leave no gap and no overlap.
        const auto crossing = [y](const RasterVertex* from, const RasterVertex* to) {
            return to->y > from->y ? from->x + (to->x - from->x) * (y - from->y) / (to->y - from->y) : from->x;
        };
        // The long side runs the full height, while the short side changes edge at the middle
        // corner. Either may be on the left, hence min and max below.
        const float longSide = crossing(top, bottom);
        const float shortSide = y < middle->y ? crossing(top, middle) : crossing(middle, bottom);
        const int end = std::min(firstPixelFrom(std::max(longSide, shortSide)), m_scissor.right() + 1);
        for (int x = std::max(firstPixelFrom(std::min(longSide, shortSide)), m_scissor.left()); x < end; ++x) {
            const float dx = x + 0.5f - a.x;
            // For a (0, 0), b (4, 0) and c (0, 4), perArea is 1/16. The centre (1.5, 0.5) gets
            // 6/16 = 0.375 for b and 2/16 = 0.125 for c, which leaves 0.5 for a.
            const float weightB = (dx * (c.y - a.y) - (c.x - a.x) * (y - a.y)) * perArea;
            const float weightC = ((b.x - a.x) * (y - a.y) - dx * (b.y - a.y)) * perArea;
            shade(row * m_width + x, std::max(0.0f, interpolate(a.z, b.z, c.z, weightB, weightC)), weightB, weightC);
        }
    }
}

void SoftwareRasterizer::moveMask(std::span<const RasterVertex> triangles, int newLevel)
{
    m_mask.resize(m_depths.size());
    for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
        scan(triangles[i], triangles[i + 1], triangles[i + 2], [&](size_t pixel, float, float, float) {
            // Only pixels at the current level move. On a push, one outside an outer mask stays
            // behind and keeps failing `passes`; on a pop, the same triangles bring back just
            // those that were raised.
            if (m_mask[pixel] == m_maskLevel)
                m_mask[pixel] = uint8_t(newLevel);
        });
    }
    // Changed last, because the scan above compares with the old level.
    m_maskLevel = newLevel;
}

void SoftwareRasterizer::pushMask(std::span<const RasterVertex> triangles)
{
    moveMask(triangles, m_maskLevel + 1);
}

void SoftwareRasterizer::popMask(std::span<const RasterVertex> triangles)
{
    moveMask(triangles, m_maskLevel - 1);
}

void SoftwareRasterizer::drawTriangles(std::span<const RasterVertex> corners)
{
    for (size_t i = 0; i + 2 < corners.size(); i += 3) {
        const RasterVertex* v = &corners[i];
        scan(v[0], v[1], v[2], [&](size_t pixel, float depth, float weightB, float weightC) {
            if (!passes(pixel, depth))
                return;
            m_depths[pixel] = depth;
            m_pixels[pixel] = interpolateColour(v[0].colour, v[1].colour, v[2].colour, weightB, weightC);
        });
    }
}

inline void SoftwareRasterizer::plot(int x, int y, float depth, QRgb colour)
{
    // Has to come before the index is formed, where a negative x or y would wrap round in size_t.
    if (x < m_scissor.left() || x > m_scissor.right() || y < m_scissor.top() || y > m_scissor.bottom())
        return;
    const size_t pixel = y * m_width + x;
    if (passes(pixel, depth)) {
        m_depths[pixel] = depth;
        m_pixels[pixel] = colour;
    }
}

void SoftwareRasterizer::drawLines(std::span<const RasterVertex> ends)
{
    for (size_t i = 0; i + 1 < ends.size(); i += 2) {
        const RasterVertex& a = ends[i];
        const RasterVertex& b = ends[i + 1];
        // One step for each column, or each row if steep: from (0.5, 0.5) to (4.5, 2.5) there are
        // 4 steps of (1, 0.5). Ends that coincide give 0 steps, so the loop does not run and the
        // quotients go unused.
        const float steps = std::max(std::abs(b.x - a.x), std::abs(b.y - a.y));
        const float dx = (b.x - a.x) / steps;
        const float dy = (b.y - a.y) / steps;
        const float dz = (b.z - a.z) / steps;
        for (float step = 0; step < steps; ++step)
            plot(pixelAt(a.x + dx * step), pixelAt(a.y + dy * step), std::max(0.0f, a.z + dz * step), a.colour);
    }
}

void SoftwareRasterizer::drawDots(std::span<const RasterVertex> centres, int size)
{
    for (const RasterVertex& dot : centres) {
        // The half is a float so that odd sizes sit evenly: at 5.5 with size 3 the square begins
        // at 4.0 and takes columns 4, 5 and 6.
        const int left = firstPixelFrom(dot.x - size / 2.0f);
        const int top = firstPixelFrom(dot.y - size / 2.0f);
        for (int y = top; y < top + size; ++y) {
            for (int x = left; x < left + size; ++x)
                plot(x, y, dot.z, dot.colour);
        }
    }
}

void SoftwareRasterizer::drawBlended(std::span<const TexturedVertex> corners, const QImage& coverage)
{
    const uchar* texels = coverage.constBits();
    const QSize last = coverage.size() - QSize(1, 1);
    const qsizetype stride = coverage.bytesPerLine();
    for (size_t i = 0; i + 2 < corners.size(); i += 3) {
        const TexturedVertex* v = &corners[i];
        scan(v[0], v[1], v[2], [&](size_t pixel, float depth, float weightB, float weightC) {
            const QPointF place = placeInTexture(v, weightB, weightC);
            // Takes a single texel, unsmoothed. The clamp is for places that land on or past the
            // rim, and rows are found by the stride because 8-bit rows may be padded.
            const int covered = texels[std::clamp(int(place.y()), 0, last.height()) * stride +
                                       std::clamp(int(place.x()), 0, last.width())];
            if (covered == 0 || !passes(pixel, depth))
                return;
            const QRgb colour = interpolateColour(v[0].colour, v[1].colour, v[2].colour, weightB, weightC);
            m_pixels[pixel] = opaque(mixed(m_pixels[pixel], colour, covered * qAlpha(colour) / kOpaque));
        });
    }
}

void SoftwareRasterizer::drawTextured(std::span<const TexturedVertex> corners, const QImage& texture)
{
    for (size_t i = 0; i + 2 < corners.size(); i += 3) {
        const TexturedVertex* v = &corners[i];
        scan(v[0], v[1], v[2], [&](size_t pixel, float depth, float weightB, float weightC) {
            if (!passes(pixel, depth))
                return;
            const QRgb colour = sampleSmoothly(texture, placeInTexture(v, weightB, weightC));
            const int alpha = qAlpha(colour) * qAlpha(v[0].colour) / kOpaque;
            if (alpha == 0)
                return;
            // Written only once something shows, so that clear parts of a texture do not hide what
            // is drawn behind them later.
            m_depths[pixel] = depth;
            m_pixels[pixel] = opaque(mixed(m_pixels[pixel], colour, alpha));
        });
    }
}

#include "drawing/display/raster/CoverageAtlas.h"

#include "drawing/display/canvas/Colours.h"

namespace {

constexpr int kAtlasSide = 1024;
/// Thin strokes that straddle two pixels would look faint beside the lines of the drawing.
constexpr float kContrast = 1.25f;

} // namespace

CoverageAtlas::CoverageAtlas()
{
    clear();
}

void CoverageAtlas::clear()
{
    m_texels.assign(kAtlasSide, 0);
    m_texels[0] = kOpaque;
    m_next = {1, 0};
    m_shelfHeight = 1;
}

QImage CoverageAtlas::texture() const
{
    return {m_texels.data(), kAtlasSide, m_next.y() + m_shelfHeight, QImage::Format_Alpha8};
}

std::optional<QPoint> CoverageAtlas::add(const Loops& loops, const QRect& pixels)
{
    const bool needsShelf = m_next.x() + pixels.width() > kAtlasSide;
    const QPoint place = needsShelf ? QPoint(0, m_next.y() + m_shelfHeight) : m_next;
    if (place.y() + pixels.height() > kAtlasSide)
        return std::nullopt;
    m_shelfHeight = std::max(needsShelf ? 0 : m_shelfHeight, pixels.height());
    m_next = place + QPoint(pixels.width(), 0);
    m_texels.resize(size_t(kAtlasSide) * (place.y() + m_shelfHeight));

    const int stride = pixels.width() + 1;
    m_changes.assign(size_t(stride) * pixels.height(), 0);
    const OdGeVector2d corner{double(pixels.x()), double(pixels.y())};
    loops.forEachEdge([&](const OdGePoint3d& a, const OdGePoint3d& b) {
        accumulate(a.convert2d() - corner, b.convert2d() - corner, stride);
    });
    for (int y = 0; y < pixels.height(); ++y) {
        uchar* row = &m_texels[(place.y() + y) * kAtlasSide + place.x()];
        float covered = 0;
        for (int x = 0; x < pixels.width(); ++x) {
            covered += m_changes[y * stride + x];
            row[x] = uchar(std::min(std::abs(covered) * kContrast, 1.0f) * kOpaque);
        }
    }
    return place;
}

// The edge is walked pixel by pixel. Each piece covers, by its height, everything to its right.
void CoverageAtlas::accumulate(OdGePoint2d from, OdGePoint2d to, int stride)
{
    if (from.y == to.y)
        return;
    const double winding = from.y < to.y ? 1 : -1;
    if (winding < 0)
        std::swap(from, to);
    const double slope = (to.x - from.x) / (to.y - from.y);
    for (int row = int(from.y); row < to.y; ++row) {
        const double top = std::max<double>(row, from.y);
        const double bottom = std::min<double>(row + 1, to.y);
        const double xTop = from.x + slope * (top - from.y);
        const double xBottom = from.x + slope * (bottom - from.y);
        const double left = std::min(xTop, xBottom);
        const double right = std::max(xTop, xBottom);
        const int first = int(left);
        const int last = std::min(int(right), stride - 2);
        for (int column = first; column <= last; ++column) {
            const double start = std::max<double>(column, left);
            const double end = std::min<double>(column + 1, right);
            const double height = winding * (bottom - top) * (first == last ? 1 : (end - start) / (right - left));
            const double uncovered = (start + end) / 2 - column;
            m_changes[row * stride + column] += float(height * (1 - uncovered));
            m_changes[row * stride + column + 1] += float(height * uncovered);
        }
    }
}

/*
 * Rasterises outlines into 8-bit coverage and packs the results into one texture, so that equal
 * shapes are computed once. `add` looks up the quantised outline, and only for a new one reserves
 * a place and fills it through `accumulate`. `findLetter` and `keepLetter` form a second table in
 * front, keyed by shape, axes and position within a pixel, which needs no outline at all. Both
 * tables point into the same texels, so `clear` empties them together and places handed out
 * earlier are void after it.
 */
#include "drawing/display/raster/CoverageAtlas.h"

#include "drawing/display/canvas/Colours.h"
#include "drawing/display/raster/PixelGrid.h"

#include <bit>

namespace {

constexpr int kAtlasSide = 1024;
/// Thin strokes that straddle two pixels would look faint beside the lines of the drawing.
constexpr float kContrast = 1.25f;
/// Shapes that lie this much closer than a pixel share their coverage: the difference cannot be seen.
constexpr double kKeySteps = 64;
/// Bounds the memory of the keys when the letters are tiny.
constexpr size_t kMostShapes = 1 << 16;

} // namespace

size_t CoverageAtlas::KeyHash::operator()(const std::vector<int32_t>& key) const noexcept
{
    // FNV-1a over the values: cheap, and the keys of one letter at two places differ in every point.
    uint64_t hash = 0xcbf29ce484222325ull;
    for (const int32_t value : key)
        hash = (hash ^ uint32_t(value)) * 0x100000001b3ull;
    // Multiplication carries only upwards, so the low bits know nothing of the high ones until
    // they are folded in.
    return size_t(hash ^ (hash >> 32));
}

size_t CoverageAtlas::LetterHash::operator()(const LetterKey& key) const noexcept
{
    uint64_t hash = std::hash<const void*>()(key.shape);
    const auto mix = [&hash](uint64_t value) { hash = (hash ^ value) * 0x100000001b3ull; };
    for (const double value : key.axes)
        mix(std::bit_cast<uint64_t>(value));
    // Going through `uint32_t` keeps the sign of the first value from spreading over the second.
    mix(uint32_t(key.fraction[0]) | uint64_t(uint32_t(key.fraction[1])) << 32);
    return size_t(hash ^ (hash >> 32));
}

CoverageAtlas::CoverageAtlas() : m_texels(kAtlasSide, 0)
{
    clear();
}

void CoverageAtlas::clear()
{
    m_texels[0] = kOpaque;
    // The first texel stays fully covered, so places start beside it.
    m_next = {1, 0};
    m_shelfHeight = 1;
    m_places.clear();
    m_letters.clear();
    m_isTextureStale = true;
}

const QImage& CoverageAtlas::texture() const
{
    // The image borrows the texels instead of copying them. `add` may move them when the atlas
    // grows, so fetch the texture again after adding.
    if (std::exchange(m_isTextureStale, false))
        m_texture = QImage(m_texels.data(), kAtlasSide, m_next.y() + m_shelfHeight, QImage::Format_Alpha8);
    return m_texture;
}

void CoverageAtlas::makeKey(const Loops& loops, const QRect& pixels)
{
    // The size and the loop ends are part of the key, since the same points can be divided into
    // different loops. Coordinates count from the corner of `pixels`, which makes the key
    // independent of the place on the device; depth is left out.
    m_key.assign({pixels.width(), pixels.height()});
    m_key.insert(m_key.end(), loops.ends.begin(), loops.ends.end());
    const size_t first = m_key.size();
    m_key.resize(first + 2 * loops.points.size());
    int32_t* step = &m_key[first];
    for (const OdGePoint3d& point : loops.points) {
        *step++ = pixelAt((point.x - pixels.x()) * kKeySteps + 0.5);
        *step++ = pixelAt((point.y - pixels.y()) * kKeySteps + 0.5);
    }
}

std::optional<QPoint> CoverageAtlas::placeFor(const QSize& size)
{
    // Shapes stand side by side on shelves, and a new shelf starts below the tallest shape of the
    // last. At x = 1000 on a first shelf 12 high, a width of 30 would reach 1030, so it goes to
    // (0, 12).
    const bool needsShelf = m_next.x() + size.width() > kAtlasSide;
    const QPoint place = needsShelf ? QPoint(0, m_next.y() + m_shelfHeight) : m_next;
    // Refusing comes before any change, so a full atlas stays usable for the shapes it holds.
    if (place.y() + size.height() > kAtlasSide || m_places.size() >= kMostShapes)
        return std::nullopt;
    m_shelfHeight = std::max(needsShelf ? 0 : m_shelfHeight, size.height());
    m_next = place + QPoint(size.width(), 0);
    // It only grows. A place is written whole when it is given out and nothing outside the places is read, so what
    // a clear leaves behind does no harm.
    m_texels.resize(std::max(m_texels.size(), size_t(kAtlasSide) * (place.y() + m_shelfHeight)));
    return place;
}

std::pair<CoverageAtlas::LetterKey, QPoint> CoverageAtlas::keyOf(const PlacedLetter& letter)
{
    // Only the position within the pixel enters the key: origins at 10.25 and 310.25 share one
    // entry.
    const QPoint pixel(pixelAt(letter.origin.x), pixelAt(letter.origin.y));
    const LetterKey key{
        letter.shape,
        {letter.xAxis.x, letter.xAxis.y, letter.xAxis.z, letter.yAxis.x, letter.yAxis.y, letter.yAxis.z, letter.step},
        {pixelAt((letter.origin.x - pixel.x()) * kKeySteps + 0.5),
         pixelAt((letter.origin.y - pixel.y()) * kKeySteps + 0.5)}};
    return {key, pixel};
}

std::optional<CoverageAtlas::Letter> CoverageAtlas::findLetter(const PlacedLetter& letter)
{
    const auto [key, pixel] = keyOf(letter);
    const auto known = m_letters.find(key);
    if (known == m_letters.end())
        return std::nullopt;
    // Entries are stored relative to the letter's pixel and depth. Coverage from 98 for a letter
    // at pixel 100 is kept as -2, and at pixel 300 it is returned as 298.
    return Letter{known->second.place, known->second.pixels.translated(pixel), known->second.depth + letter.origin.z};
}

void CoverageAtlas::keepLetter(const PlacedLetter& letter, const Letter& coverage)
{
    // When the table is full the letter is merely not remembered; `add` can still find its
    // outline.
    if (m_letters.size() >= kMostShapes)
        return;
    const auto [key, pixel] = keyOf(letter);
    m_letters.insert_or_assign(
        key, Letter{coverage.place, coverage.pixels.translated(-pixel), coverage.depth - letter.origin.z});
}

std::optional<QPoint> CoverageAtlas::add(const Loops& loops, const QRect& pixels)
{
    makeKey(loops, pixels);
    if (const auto known = m_places.find(m_key); known != m_places.end())
        return known->second;
    const std::optional<QPoint> place = placeFor(pixels.size());
    if (!place)
        return std::nullopt;
    m_places.emplace(m_key, *place);
    m_isTextureStale = true;

    // `accumulate` also writes to the column after the one it is in; the extra column takes that
    // up at the right border. The loops must lie within `pixels`, as rows are not limited.
    const int stride = pixels.width() + 1;
    m_changes.assign(size_t(stride) * pixels.height(), 0);
    const OdGeVector2d corner{double(pixels.x()), double(pixels.y())};
    loops.forEachEdge([&](const OdGePoint3d& a, const OdGePoint3d& b) {
        accumulate(a.convert2d() - corner, b.convert2d() - corner, stride);
    });
    for (int y = 0; y < pixels.height(); ++y) {
        uchar* row = &m_texels[(place->y() + y) * kAtlasSide + place->x()];
        float covered = 0;
        for (int x = 0; x < pixels.width(); ++x) {
            // The running sum turns changes into coverage. Its sign depends on the direction of
            // the loop, hence the absolute value, and overlapping loops can exceed 1, hence the
            // limit. A coverage of 0.4 is raised to 0.5 and stored as 127.
            covered += m_changes[y * stride + x];
            row[x] = uchar(std::min(std::abs(covered) * kContrast, 1.0f) * kOpaque);
        }
    }
    return place;
}

// The edge is walked pixel by pixel. Each piece covers, by its height, everything to its right.
void CoverageAtlas::accumulate(OdGePoint2d from, OdGePoint2d to, int stride)
{
    // A level edge has no height to contribute, and the slope below would divide by zero.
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
            // The row's height is shared out by the width crossed in each column. An edge within
            // one column takes it whole, which also spares an upright edge a division by zero.
            const double height = winding * (bottom - top) * (first == last ? 1 : (end - start) / (right - left));
            const double uncovered = (start + end) / 2 - column;
            // The two parts add up to `height`, so all later columns receive it in full. An
            // upright edge at x = 2.25 through a whole row adds 0.75 to column 2 and 0.25 to
            // column 3: the sum is 0.75, then 1 from there on.
            m_changes[row * stride + column] += float(height * (1 - uncovered));
            m_changes[row * stride + column + 1] += float(height * uncovered);
        }
    }
}

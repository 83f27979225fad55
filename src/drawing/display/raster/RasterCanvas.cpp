/*
 * Turns lines, faces, letters and pictures, given in device pixels, into batches of triangles and
 * lines for a Rasterizer. Opaque shapes gather in m_triangles and m_lines, translucent ones and
 * smoothed letters in m_blended, and flush sends the opaque ones first. Depth then restores the
 * right order: either the points' own, or a rank that advance raises for each shape. Whatever
 * changes the scissor, the mask or the atlas under waiting shapes must flush before it does. The
 * constructor begins the picture and finish ends it.
 */
#include "drawing/display/raster/RasterCanvas.h"

#include "drawing/display/raster/PixelGrid.h"
#include "drawing/display/raster/Trapezoids.h"

#include <QCache>
#include <QTransform>

#include <utility>

namespace {

// Counted in vertices, whereas the blended batch is counted in faces of three corners.
constexpr size_t kOpaqueBatch = 1 << 16;
constexpr size_t kBlendedBatch = 1 << 19;
/// As many as a float, or a 24-bit depth buffer, tells apart.
constexpr uint32_t kRanks = 1 << 22;
constexpr double kWidestHairline = 1.5;
/// Narrower lines need no round joints.
constexpr double kNarrowestRounded = 2.5;
/// Faces step back by the depth that they span over this many pixels, so that lines on them show.
constexpr double kFaceOffsetPixels = 1.25;
// At least four steps of a float at that depth, so even a face square to the view moves back
// measurably.
constexpr double kFaceOffsetShare = 1.0 / (1 << 21);
constexpr int kLargestTexture = 8192;
constexpr qsizetype kTextureCacheBytes = 256 << 20;

// How far to move a face away from the viewer. One that changes by 0.001 of depth a pixel, and
// spans 0.01 in all, steps back by 0.00125, plus the small share of its depth.
double faceOffset(const OdGePoint3d& a, const OdGePoint3d& b, const OdGePoint3d& c)
{
    const OdGeVector3d normal = (b - a).crossProduct(c - a);
    const double slope = (std::abs(normal.x) + std::abs(normal.y)) / std::abs(normal.z);
    const double depthSpanned = std::max({a.z, b.z, c.z}) - std::min({a.z, b.z, c.z});
    // Seen edge-on, a face has an infinite slope, and one without area has 0 / 0. In both cases
    // the comparison fails and std::min returns its first argument, so the span must stay first.
    return std::min(depthSpanned, slope * kFaceOffsetPixels) + a.z * kFaceOffsetShare;
}

bool missesEveryPixel(const OdGePoint3d& a, const OdGePoint3d& b, const OdGePoint3d& c)
{
    // A rasterizer rounds corners to a fraction of a pixel, and has its own rule for a centre that lies on an edge.
    constexpr double kRounding = 1.0 / 64;
    const auto missesAlong = [](double u, double v, double w) {
        // No pixel centre lies between the two ends if the first pixel from each is the same. From
        // 3.6 to 4.4 both give pixel 4, whose centre is at 4.5, so the triangle is missed.
        return firstPixelFrom(std::min({u, v, w}) - kRounding) == firstPixelFrom(std::max({u, v, w}) + kRounding);
    };
    return missesAlong(a.x, b.x, c.x) || missesAlong(a.y, b.y, c.y);
}

// The default place is wholly covered, which lets translucent faces share a batch and a shader
// with the letters.
TexturedVertex textured(const RasterVertex& vertex, const QPointF& place = CoverageAtlas::kSolid)
{
    return {vertex, float(place.x()), float(place.y()), 1};
}

/// The picture, halved until it is about as fine as the screen: sampling a finer one would sparkle.
QImage textureFor(const QImage& picture, double devicePixelsPerPixel)
{
    // At 0.2 device pixels to a picture's pixel, two halvings give 0.8, and a side of 1000 becomes
    // 250.
    int halvings = 0;
    for (int side = std::max(picture.width(), picture.height());
         side > kLargestTexture || (side > 1 && std::ldexp(devicePixelsPerPixel, halvings) < 0.5); side /= 2)
        ++halvings;
    static thread_local QCache<std::pair<qint64, int>, QImage> cache(kTextureCacheBytes);
    const std::pair key(picture.cacheKey(), halvings);
    if (const QImage* known = cache.object(key))
        return *known;
    // A long, thin picture can be halved down to no height at all.
    const QSize size = QSize(picture.width() >> halvings, picture.height() >> halvings).expandedTo({1, 1});
    const QImage texture =
        picture.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).convertToFormat(QImage::Format_ARGB32);
    // The cache deletes at once what is larger than its limit, so it gets a copy and the local
    // image is returned. Copies share a cache key, by which a rasterizer can tell that it already
    // has the texture.
    cache.insert(key, new QImage(texture), texture.sizeInBytes());
    return texture;
}

} // namespace

// An atlas that is passed in must outlive the canvas; without one, the canvas makes its own.
RasterCanvas::RasterCanvas(Rasterizer& rasterizer, QImage picture, std::optional<QRgb> plain, CoverageAtlas* glyphs)
    : m_rasterizer(rasterizer),
      m_ownAtlas(glyphs ? nullptr : std::make_unique<CoverageAtlas>()),
      m_atlas(glyphs ? *glyphs : *m_ownAtlas)
{
    m_rasterizer.begin(std::move(picture), plain);
}

QImage RasterCanvas::finish()
{
    flush();
    return m_rasterizer.end();
}

void RasterCanvas::beginView(const QRectF& rectangle, bool hidesByDepth)
{
    // What waits belongs to the last view and must be drawn under its scissor.
    flush();
    // Takes the pixels whose centres lie inside. If one view ends at 100.3 and the next starts
    // there, the first has pixel 99 as its last and the second starts with 100, so none is shared
    // or left out.
    m_rasterizer.setScissor({QPoint(firstPixelFrom(rectangle.left()), firstPixelFrom(rectangle.top())),
                             QPoint(firstPixelFrom(rectangle.right()) - 1, firstPixelFrom(rectangle.bottom()) - 1)});
    // A second clear of an untouched picture would cost as much as the first.
    if (!std::exchange(m_isDepthClear, false))
        m_rasterizer.clearDepth();
    m_hidesByDepth = hidesByDepth;
    m_rank = 0;
}

// To be called once for each shape, before its vertices are made, as they take their depth from
// the rank.
void RasterCanvas::advance()
{
    m_isDepthClear = false;
    // Opaque shapes can go early, since depth decides what covers what. Blended ones need
    // everything opaque beneath them drawn first, hence the full flush below.
    if (m_triangles.size() + m_lines.size() > kOpaqueBatch)
        flushOpaque();
    if (m_blended.size() > kBlendedBatch)
        flush();
    if (m_hidesByDepth || ++m_rank < kRanks)
        return;
    // The ranks are used up. Once all that waits is drawn and the depths are cleared, later shapes
    // cover it even with low ranks. The shape at hand takes rank 1.
    flush();
    m_rasterizer.clearDepth();
    m_rank = 1;
}

inline RasterVertex RasterCanvas::vertex(const OdGePoint3d& point, QRgb colour) const
{
    // Ranks below 1 << 22 divide exactly in a float: 1048576 gives 0.25. Depths are clamped
    // because points outside 0 to 1 would be clipped away.
    const float depth = m_hidesByDepth ? float(std::clamp(point.z, 0.0, 1.0)) : float(m_rank) / kRanks;
    return {float(point.x), float(point.y), depth, colour};
}

void RasterCanvas::polyline(std::span<const OdGePoint3d> points, const Pen& pen)
{
    advance();
    if (pen.width < kWidestHairline && qAlpha(pen.colour) == kOpaque)
        addHairline(points, pen.colour, false);
    else
        addWideLine(points, pen.colour, std::max(1.0, std::round(pen.width)));
}

// Needs at least one point. A closed line starts from its last point, so the closing segment comes
// first.
void RasterCanvas::addHairline(std::span<const OdGePoint3d> points, QRgb colour, bool isClosed)
{
    const size_t countBefore = m_lines.size();
    const OdGePoint3d* from = isClosed ? &points.back() : &points.front();
    for (const OdGePoint3d& to : points.subspan(isClosed ? 0 : 1)) {
        if (pixelAt(to.x) != pixelAt(from->x) || pixelAt(to.y) != pixelAt(from->y))
            addHairlineSegment(*from, to, colour);
        from = &to;
    }
    // The whole line lies within one pixel. A line to the next centre leaves out its last pixel
    // and so draws just this one.
    if (m_lines.size() == countBefore) {
        const OdGePoint3d dot{centreOfPixelAt(from->x), centreOfPixelAt(from->y), from->z};
        m_lines.push_back(vertex(dot, colour));
        m_lines.push_back(vertex(dot + OdGeVector3d::kXAxis, colour));
    }
}

// The ends slide along the line to the centres of the first column (or row) and of the one after the last. There the
// two rasterizers agree, and however short the segment, neither loses a pixel of it.
void RasterCanvas::addHairlineSegment(OdGePoint3d from, const OdGePoint3d& to, QRgb colour)
{
    const OdGeVector3d along = to - from;
    const bool isFlat = std::abs(along.x) >= std::abs(along.y);
    const double start = isFlat ? from.x : from.y;
    const double end = isFlat ? to.x : to.y;
    // One pixel's step along the longer direction, depth included. The divisor is not zero,
    // because the caller skips segments that stay in one pixel.
    const OdGeVector3d step = along * (1 / (end - start));
    // A level or plumb line on the border of two pixels must not be left to each rasterizer's rounding.
    if (along.y == 0)
        from.y = centreOfPixelAt(from.y);
    else if (along.x == 0)
        from.x = centreOfPixelAt(from.x);
    // A level line from x = 2.3 to 5.8 is drawn from 2.5 to 6.5. That fills pixels 2 to 5, as the
    // pixel at the end is left out.
    m_lines.push_back(vertex(from + step * (centreOfPixelAt(start) - start), colour));
    m_lines.push_back(vertex(from + step * (centreOfPixelAt(end) + (end > start ? 1 : -1) - start), colour));
}

void RasterCanvas::addWideLine(std::span<const OdGePoint3d> points, QRgb colour, double width)
{
    const double radius = width / 2;
    // Discs overlap the segments, which would show as darker spots in a translucent line.
    const bool isRounded = width >= kNarrowestRounded && qAlpha(colour) == kOpaque;
    OdGePoint3d from = points.front();
    bool hasSegment = false;
    for (const OdGePoint3d& to : points.subspan(1)) {
        const OdGeVector2d along = (to - from).convert2d();
        // The start stays where it is, so a run of tiny steps adds up until it is a pixel long.
        if (along.lengthSqrd() < 1)
            continue;
        const OdGeVector2d side = along.normal().perpVector() * radius;
        const OdGeVector3d across{side.x, side.y, 0};
        addTriangle({from + across, colour}, {from - across, colour}, {to - across, colour}, false);
        addTriangle({from + across, colour}, {to - across, colour}, {to + across, colour}, false);
        if (isRounded)
            addDisc(from, colour, radius);
        from = to;
        hasSegment = true;
    }
    // Each segment drew the disc at its start, which leaves the last point. A line with no segment
    // becomes a dot, at the least a square of side 1 standing on its corner.
    if (isRounded || !hasSegment)
        addDisc(points.back(), colour, std::max(radius, std::numbers::sqrt2 / 2));
}

void RasterCanvas::addDisc(const OdGePoint3d& centre, QRgb colour, double radius)
{
    // A radius of 3 gives 12 sides, drawn as a fan of 10 triangles from the first point of the
    // rim.
    const int sides = std::clamp(int(radius * 2) * 2, 4, 32);
    const OdGeVector2d turn = OdGeVector2d::fromAngle(kTwoPi / sides);
    const OdGeVector3d first{radius, 0, 0};
    OdGeVector3d previous;
    OdGeVector3d spoke = first;
    for (int side = 1; side < sides; ++side) {
        // Turning the last spoke by a fixed angle spares a sine and a cosine for each side.
        previous = std::exchange(spoke, {spoke.x * turn.x - spoke.y * turn.y, spoke.x * turn.y + spoke.y * turn.x, 0});
        if (side > 1)
            addTriangle({centre + first, colour}, {centre + previous, colour}, {centre + spoke, colour}, false);
    }
}

void RasterCanvas::addTriangle(const ColouredPoint& a, const ColouredPoint& b, const ColouredPoint& c, bool isFace)
{
    if (missesEveryPixel(a.position, b.position, c.position))
        return;
    // Lines and discs stay at their own depth, which brings them out in front of the faces they
    // lie on. By rank, the position's depth is not used.
    const OdGeVector3d back{0, 0, isFace && m_hidesByDepth ? -faceOffset(a.position, b.position, c.position) : 0};
    const RasterVertex u = vertex(a.position + back, a.colour);
    const RasterVertex v = vertex(b.position + back, b.colour);
    const RasterVertex w = vertex(c.position + back, c.colour);
    // The combined alpha is full only if all three are.
    if (qAlpha(a.colour & b.colour & c.colour) == kOpaque) {
        m_triangles.push_back(u);
        m_triangles.push_back(v);
        m_triangles.push_back(w);
    } else {
        m_blended.push_back({textured(u), textured(v), textured(w)});
    }
}

void RasterCanvas::triangle(const ColouredPoint& a, const ColouredPoint& b, const ColouredPoint& c)
{
    advance();
    addTriangle(a, b, c, true);
}

// Three corners in a row make a triangle. The result is overwritten by the next call.
const OdGePoint3dArray& RasterCanvas::trapezoidsOf(const Loops& loops)
{
    m_trapezoids.clear();
    appendTrapezoids(loops, m_trapezoids);
    return m_trapezoids;
}

bool RasterCanvas::isSmoothed(const OdGeExtents3d& box)
{
    // A span below 127 touches at most 128 pixels: from 0.95 to 127.85 it reaches from pixel 0 to
    // pixel 127.
    return std::max(box.diagonal().x, box.diagonal().y) < CoverageAtlas::kLargestSide - 1;
}

void RasterCanvas::fill(const Loops& loops, QRgb colour, FillKind kind)
{
    if (loops.empty())
        return;
    advance();
    const OdGeExtents3d box = loops.bounds();
    if (kind == FillKind::Glyph && isSmoothed(box)) {
        addSmoothGlyph(loops, box, colour);
        return;
    }

    const double longSide = std::max(box.diagonal().x, box.diagonal().y);
    // The outline keeps parts narrower than a pixel from vanishing between pixel centres. For an
    // area smaller than a pixel it is all that is drawn.
    const bool isOutlined = kind == FillKind::Area && qAlpha(colour) == kOpaque;
    for (size_t loop = 0; isOutlined && loop < loops.size(); ++loop)
        addHairline(loops[loop], colour, true);
    if (isOutlined && longSide < 1)
        return;
    const OdGePoint3dArray& corners = trapezoidsOf(loops);
    for (size_t i = 0; i < corners.size(); i += 3)
        addTriangle({corners[i], colour}, {corners[i + 1], colour}, {corners[i + 2], colour}, true);
}

void RasterCanvas::letter(const PlacedLetter& letter, QRgb colour, const std::function<const Loops&()>& outline)
{
    // The outline is asked for only when the atlas does not know the letter.
    if (const std::optional<CoverageAtlas::Letter> known = m_atlas.findLetter(letter)) {
        advance();
        return addCoverage(*known, colour);
    }
    const Loops& loops = outline();
    if (loops.empty())
        return;
    const OdGeExtents3d box = loops.bounds();
    // fill calls advance itself, so this must come before the call below.
    if (!isSmoothed(box))
        return fill(loops, colour, FillKind::Glyph);
    advance();
    // The letter is kept after it was added, because adding may clear the atlas and would take an
    // earlier entry with it.
    m_atlas.keepLetter(letter, addSmoothGlyph(loops, box, colour));
}

// The shape must have passed isSmoothed, since the place from the second try is used as it is.
CoverageAtlas::Letter RasterCanvas::addSmoothGlyph(const Loops& loops, const OdGeExtents3d& box, QRgb colour)
{
    const QRect pixels(QPoint(pixelAt(box.min.x), pixelAt(box.min.y)), QPoint(pixelAt(box.max.x), pixelAt(box.max.y)));
    std::optional<QPoint> place = m_atlas.add(loops, pixels);
    if (!place) {
        // Waiting faces refer to places in the atlas and must be drawn before those are given to
        // other shapes.
        flush();
        m_atlas.clear();
        place = m_atlas.add(loops, pixels);
    }
    const CoverageAtlas::Letter coverage{*place, pixels, box.max.z};
    addCoverage(coverage, colour);
    return coverage;
}

void RasterCanvas::addCoverage(const CoverageAtlas::Letter& coverage, QRgb colour)
{
    const QRect& pixels = coverage.pixels;
    // Place and pixel move in step, so each pixel meets its own texel: with pixel 10 at place 40,
    // the centre of pixel 12 falls at 42.5, in texel 42.
    const auto corner = [&](int right, int down) {
        const QPoint offset(right * pixels.width(), down * pixels.height());
        const QPointF onDevice = pixels.topLeft() + offset;
        return textured(vertex({onDevice.x(), onDevice.y(), coverage.depth}, colour), coverage.place + offset);
    };
    m_blended.push_back({corner(0, 0), corner(1, 0), corner(1, 1)});
    m_blended.push_back({corner(0, 0), corner(1, 1), corner(0, 1)});
}

void RasterCanvas::dots(std::span<const ColouredPoint> centres, double size)
{
    advance();
    m_dots.clear();
    for (const ColouredPoint& dot : centres)
        m_dots.push_back(vertex(dot.position, opaque(dot.colour)));
    // Dots go out ahead of the shapes that wait; their depth settles which of them is on top.
    m_rasterizer.drawDots(m_dots, std::max(1, qRound(size)));
}

void RasterCanvas::image(const Loops& loops, const QImage& picture, const QTransform& pictureToDevice, int alpha)
{
    bool isInvertible = false;
    QTransform toTexture = pictureToDevice.inverted(&isInvertible);
    if (!isInvertible || picture.isNull() || loops.empty())
        return;
    advance();
    const OdGePoint3d centre = loops.bounds().center();
    // Measures the scale at the middle of the shape. For a picture drawn at a quarter of its size,
    // a pixel's diagonal spans four there, which gives 0.25.
    const QLineF diagonal = toTexture.map(QLineF(centre.x, centre.y, centre.x + 1, centre.y + 1));
    const QImage texture = textureFor(picture, std::numbers::sqrt2 / diagonal.length());
    // Uses the sizes that the texture really has, since halving rounds them down.
    toTexture *=
        QTransform::fromScale(double(texture.width()) / picture.width(), double(texture.height()) / picture.height());

    std::vector<TexturedVertex> corners;
    const OdGePoint3dArray& points = trapezoidsOf(loops);
    for (size_t i = 0; i < points.size(); ++i) {
        const OdGePoint3d* face = &points[i - i % 3];
        const OdGePoint3d p = points[i] - OdGeVector3d{0, 0, faceOffset(face[0], face[1], face[2])};
        // The place is left undivided, with its divisor as the third value, because only undivided
        // values run evenly across a face in perspective. Of the colour, the alpha alone counts.
        corners.push_back({vertex(p, withAlpha(0, alpha)),
                           float(toTexture.m11() * p.x + toTexture.m21() * p.y + toTexture.m31()),
                           float(toTexture.m12() * p.x + toTexture.m22() * p.y + toTexture.m32()),
                           float(toTexture.m13() * p.x + toTexture.m23() * p.y + toTexture.m33())});
    }
    // Translucent shapes added before the picture must be drawn beneath it.
    flush();
    m_rasterizer.drawTextured(corners, texture);
}

void RasterCanvas::pushClip(const Loops& loops)
{
    flush();
    // Kept until popClip, which has to undo the mask with the same triangles.
    std::vector<RasterVertex>& mask = m_masks.emplace_back();
    for (const OdGePoint3d& corner : trapezoidsOf(loops))
        mask.push_back(vertex(corner, 0));
    m_rasterizer.pushMask(mask);
}

void RasterCanvas::popClip()
{
    flush();
    m_rasterizer.popMask(m_masks.back());
    m_masks.pop_back();
}

void RasterCanvas::flushOpaque()
{
    // Triangles go before lines, so that where an area and its outline have the same depth, the
    // outline is drawn over it.
    if (!m_triangles.empty())
        m_rasterizer.drawTriangles(m_triangles);
    if (!m_lines.empty())
        m_rasterizer.drawLines(m_lines);
    m_triangles.clear();
    m_lines.clear();
}

void RasterCanvas::flush()
{
    flushOpaque();
    if (m_blended.empty())
        return;
    // Blending needs the farthest first, which is the smallest sum of depths; equal ones keep the
    // order in which they were added. By rank, that order is already right.
    if (m_hidesByDepth)
        std::ranges::stable_sort(m_blended, {}, [](const auto& face) { return face[0].z + face[1].z + face[2].z; });
    m_rasterizer.drawBlended({m_blended.front().data(), m_blended.size() * 3}, m_atlas.texture());
    m_blended.clear();
}

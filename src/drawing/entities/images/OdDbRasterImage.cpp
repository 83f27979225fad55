/*
 * Places a picture by its bottom left corner and the two sides of one pixel, so its full size is
 * always those sides times the pixel count. The clip boundary stays in pixel coordinates and
 * reaches the drawing through `getPixelToModelTransform`, which means that moving or scaling the
 * image never touches it. Frame, grips and snap points all come from `getVertices`. Brightness,
 * contrast, fade and transparency are applied to a cached copy of the pixels just before drawing.
 */
#include "drawing/entities/images/OdDbRasterImage.h"

#include "drawing/database/OdDbDatabase.h"
#include "drawing/database/filing/FlagBits.h"
#include "drawing/database/sink/OdGiWorldDraw.h"
#include "drawing/entities/images/ClipFrame.h"
#include "drawing/entities/images/OdDbRasterImageDef.h"
#include "drawing/entities/images/OdDbRasterVariables.h"

ODRX_DEFINE(OdDbRasterImage, OdDbEntity,
            {.name = "AcDbRasterImage", .dxfName = "IMAGE", .appName = "ISM", .proxyFlags = 2175, .since = OdDb::kR13})

namespace {

enum BoundaryType : std::int16_t { kRectangle = 1, kPolygon };
constexpr int kNeutral = 50;

// The defaults give 1 + 2 + 4 = 7. The data is not const because reading sets the fields through
// the same table.
FlagBits displayFlags(OdDbRasterImage::Data& data)
{
    return {{1, data.isShown}, {2, data.isShownUnaligned}, {4, data.usesClip}, {8, data.isTransparent}};
}

QImage adjusted(const QImage& source, const OdDbRasterImage::Data& data)
{
    // An alpha channel that is not to be used still has to be made opaque, so such a picture goes
    // through the loop below even at neutral settings.
    if (data.brightness == kNeutral && data.contrast == kNeutral && data.fade == 0 &&
        (data.isTransparent || !source.hasAlphaChannel()))
        return source;

    std::array<int, 256> levels{};
    // Contrast 50 gives slope 1, 75 gives 3 and 0 flattens every level to the middle; the lower
    // bound avoids dividing by zero at 100. With contrast 50 and brightness 75, level 100 becomes
    // 100 + 127.5, rounded to 228.
    const double slope = data.contrast / double(std::max(100 - data.contrast, 1));
    for (int level = 0; level < 256; ++level)
        levels[level] = std::clamp(
            int(std::lround((level - 127.5) * slope + 127.5 + (data.brightness - kNeutral) * 255.0 / kNeutral)), 0,
            255);
    // Fading is towards the background, whatever its colour.
    const int opacity = std::max(100 - data.fade, 0);

    // This format has four bytes a pixel and so no padding between rows, which lets the loop run
    // over the whole buffer. Its colours are not premultiplied, so they can change apart from
    // alpha.
    QImage pixels = source.convertToFormat(QImage::Format_ARGB32);
    for (QRgb& pixel : std::span(reinterpret_cast<QRgb*>(pixels.bits()), pixels.sizeInBytes() / sizeof(QRgb)))
        pixel = qRgba(levels[qRed(pixel)], levels[qGreen(pixel)], levels[qBlue(pixel)],
                      (data.isTransparent ? qAlpha(pixel) : 255) * opacity / 100);
    return pixels;
}

} // namespace

void OdDbRasterImage::setImageDefId(OdDbObjectId definitionId)
{
    const OdGeVector2d size = definitionId.safeOpen<OdDbRasterImageDef>()->size();
    // Both sides depend on the pixel count, so they are taken before `m_size` changes. A picture
    // 10 wide with 200 pixels has a pixel side of 0.05; after a switch to 400 pixels it is 0.025
    // and the width is still 10.
    const OdGeVector3d width = widthVector(), height = heightVector();
    assertWriteEnabled();
    // The old definition must let go of the reactor while `m_definition` still names it.
    if (const OdDbObjectPtr before = m_definition.openForWrite())
        before->removePersistentReactor(m_reactor);
    m_definition = definitionId;
    // At least one pixel each way, because `setOrientation` divides by these.
    m_size = {std::max(size.x, 1.0), std::max(size.y, 1.0)};
    m_data.isClipped = false;
    m_data.clipBoundary.clear();
    setOrientation(m_origin, width, height);
    linkToDefinition();
}

void OdDbRasterImage::linkToDefinition()
{
    // Outside a database there is no place for a reactor; `afterAppend` calls this again once
    // there is one.
    if (!database() || !m_definition.isValid())
        return;
    // A copy made by `clone` still names the reactor of its original.
    if (const auto reactor = m_reactor.open(); !reactor || reactor->ownerId() != objectId())
        m_reactor = database()->addOdDbObject(OdDbRasterImageDefReactor::createObject(), objectId());
    m_definition.safeOpenForWrite()->addPersistentReactor(m_reactor);
}

void OdDbRasterImage::setOrientation(const OdGePoint3d& origin, const OdGeVector3d& width, const OdGeVector3d& height)
{
    assertWriteEnabled();
    m_origin = origin;
    m_u = width / m_size.x;
    m_v = height / m_size.y;
}

void OdDbRasterImage::setClipBoundary(const OdGePoint2dArray& pixels)
{
    if (pixels.size() < 2)
        throw OdError(eInvalidInput);
    edit().clipBoundary = pixels;
    m_data.isClipped = true;
}

OdGeMatrix3d OdDbRasterImage::getPixelToModelTransform() const
{
    // Pixel Y runs down, so the Y axis is -v, and v × u completes a right-handed system. Giving
    // depth the length of a pixel side keeps the matrix invertible for moving grips.
    const OdGeVector3d depth = m_v.crossProduct(m_u).normal() * m_u.length();
    // The origin is the middle of the top left pixel. For 4 by 3 pixels of side 1 placed at (0,
    // 0), pixel (0, 0) lands on (0.5, 2.5) and (-0.5, 2.5) on the bottom left corner.
    return OdGeMatrix3d::coordSystem(m_origin + m_u / 2 + m_v * (m_size.y - 0.5), m_u, -m_v, depth);
}

bool OdDbRasterImage::isClipping() const
{
    return m_data.isClipped && m_data.usesClip && m_data.clipBoundary.size() >= 2;
}

OdGePoint2dArray OdDbRasterImage::wholeRectangle() const
{
    // Reaches half a pixel beyond the outermost pixel middles: 4 by 3 pixels span (-0.5, -0.5) to
    // (3.5, 2.5).
    return {{-0.5, -0.5}, {m_size.x - 0.5, m_size.y - 0.5}};
}

OdGePoint3dArray OdDbRasterImage::getVertices() const
{
    return placedPolygon(clipPolygon(isClipping() ? m_data.clipBoundary : wholeRectangle()),
                         getPixelToModelTransform());
}

void OdDbRasterImage::fileDwg(OdDbDwgFiler& file)
{
    OdDbEntity::fileDwg(file);
    file.constant(0);
    file(m_origin, m_u, m_v);
    file.rawPoint(m_size);
    displayFlags(m_data).file<std::uint16_t>(file);
    file(m_data.isClipped, m_data.brightness, m_data.contrast, m_data.fade);
    if (file.since(OdDb::kR2010))
        file(m_data.isClipInverted);
    else if (file.isWriting() && m_data.isClipInverted)
        file.loseDetail();

    OdGePoint2dArray whole = wholeRectangle();
    // An unclipped image is written with its whole rectangle. Reading always fills `clipBoundary`,
    // so it may hold that rectangle while `isClipped` is false.
    OdGePoint2dArray& boundary = file.isWriting() && m_data.clipBoundary.size() < 2 ? whole : m_data.clipBoundary;
    BoundaryType type = boundary.size() == 2 ? kRectangle : kPolygon;
    file(type);
    // A rectangle is filed without a count, as its type already says there are two points.
    if (type == kRectangle)
        file.resize(boundary, 2);
    else
        file.count(boundary, 128);
    for (OdGePoint2d& point : boundary)
        file.rawPoint(point);
    file.hardPointer(m_definition);
    file.hardOwner(m_reactor);
}

void OdDbRasterImage::fileDxf(OdDbDxfFiler& file)
{
    OdDbEntity::fileDxf(file);
    // A derived class writes its own subclass name, but data under the base name is read as well.
    file.subclass(file.isReading() && file.hasSubclass("AcDbRasterImage") ? "AcDbRasterImage" : dxfSubclass());
    file.constant(90, 0);
    file(10, m_origin);
    file(11, m_u);
    file(12, m_v);
    file(13, m_size);
    file(340, m_definition);
    displayFlags(m_data).file(file, 70);
    file(280, m_data.isClipped);
    file(281, m_data.brightness);
    file(282, m_data.contrast);
    file(283, m_data.fade);
    if (file.since(OdDb::kR2010))
        file(290, m_data.isClipInverted);
    else if (m_data.isClipInverted)
        file.loseDetail();
    file(360, m_reactor);

    // Unlike DWG, DXF repeats a polygon's first point.
    OdGePoint2dArray boundary =
        file.isWriting() && m_data.clipBoundary.size() < 2 ? wholeRectangle() : m_data.clipBoundary;
    if (boundary.size() > 2 && boundary.front() != boundary.back())
        boundary.push_back(boundary.front());
    file.constant(71, boundary.size() == 2 ? kRectangle : kPolygon);
    file.constant(91, boundary.size());
    file.list(14, boundary);
    // A triangle is filed as four points and comes back as three; two points stay a rectangle.
    if (file.isReading())
        m_data.clipBoundary = boundary.size() > 3 ? clipPolygon(boundary) : boundary;
}

QImage OdDbRasterImage::shownPixels() const
{
    const auto definition = m_definition.open<OdDbRasterImageDef>();
    const QImage source = definition && m_data.isShown ? definition->image() : QImage();
    // The cache key stands for the source pixels, so another picture or another setting makes a
    // new copy. Clipping is left out because it is applied when drawing.
    const std::array<qint64, 5> madeFrom{source.cacheKey(), m_data.brightness, m_data.contrast, m_data.fade,
                                         m_data.isTransparent};
    if (m_adjusted.madeFrom != madeFrom)
        m_adjusted = {madeFrom, source.isNull() ? source : adjusted(source, m_data)};
    return m_adjusted.pixels;
}

bool OdDbRasterImage::subWorldDraw(OdGiWorldDraw& sink) const
{
    // Measuring needs no pixels. With none, the frame mode below is 1, so the frame gives the
    // extents whatever the frame variable says.
    const QImage pixels = sink.isMeasuring() ? QImage() : shownPixels();
    if (!pixels.isNull()) {
        if (isClipping())
            sink.pushClip({getPixelToModelTransform(), clipPolygon(m_data.clipBoundary), m_data.isClipInverted});
        sink.image({pixels, m_origin, widthVector(), heightVector()});
        if (isClipping())
            sink.popClip();
    }
    // Without its picture, only the frame tells that the image is there.
    const int frameMode =
        sink.database() && !pixels.isNull() ? OdDbRasterVariables::of(*sink.database()).imageFrame : 1;
    if (isFrameShown(frameMode, sink)) {
        sink.polyline(getVertices(), true);
        // An inverted clip leaves the part outside the boundary visible, so the picture's outer
        // edge is framed too.
        if (isClipping() && m_data.isClipInverted)
            sink.polyline(placedPolygon(clipPolygon(wholeRectangle()), getPixelToModelTransform()), true);
    }
    return true;
}

OdResult OdDbRasterImage::subTransformBy(const OdGeMatrix3d& matrix)
{
    // Tested before anything changes, so a matrix that flattens the picture onto a line leaves the
    // image as it was. Unit vectors make the test independent of pixel size.
    if ((matrix * m_u).normal().crossProduct((matrix * m_v).normal()).isZeroLength())
        return eDegenerateGeometry;
    m_origin = matrix * m_origin;
    m_u = matrix * m_u;
    m_v = matrix * m_v;
    return eOk;
}

void OdDbRasterImage::subMoveGripPointsAt(const std::vector<int>& indexes, const OdGeVector3d& offset)
{
    const OdGePoint3dArray corners = getVertices();
    // All grips together move the image as a whole.
    if (indexes.size() == corners.size()) {
        m_origin += offset;
    } else if (isClipping()) {
        const OdGeVector2d inPixels = (getPixelToModelTransform().inverse() * offset).convert2d();
        // Grip indexes count the expanded corners, so a two-point rectangle has to become four
        // points first. It stays a polygon afterwards.
        m_data.clipBoundary = clipPolygon(m_data.clipBoundary);
        for (int index : indexes)
            m_data.clipBoundary[index] += inPixels;
    } else {
        const OdGePoint3d opposite = corners[(indexes[0] + 2) % corners.size()];
        const OdGeVector3d diagonal = corners[indexes[0]] - opposite;
        // The factor is the dragged diagonal projected onto the old one: dragging (4, 3) by
        // another (4, 3) gives 50 / 25 = 2. At zero or below the picture would collapse or turn
        // over, so the drag is ignored.
        if (const double factor = (diagonal + offset).dotProduct(diagonal) / diagonal.lengthSqrd(); factor > 0)
            subTransformBy(OdGeMatrix3d::scaling(factor, opposite));
    }
}

void OdDbRasterImage::subGetOsnapPoints(OdDb::OsnapMode mode, OdGePoint3dArray& points) const
{
    appendFrameSnapPoints(getVertices(), mode, points);
}

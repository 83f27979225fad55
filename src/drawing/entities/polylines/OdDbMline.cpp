/*
 * Lays a bundle of parallel lines along a path and turns it into strokes that drawing, exploding
 * and snapping share. placeVertices gives each vertex a direction along the path, a miter across
 * it and, for each line, a first distance along the miter; later distances cut the line into
 * dashes along the direction. setPath and grip edits go through placeVertices, whereas a transform
 * maps the stored values directly. Colours, caps and fill are not stored here but looked up in the
 * style on each use.
 */
#include "drawing/entities/polylines/OdDbMline.h"

#include "drawing/database/OdDbDatabase.h"
#include "drawing/database/OdDbHeaderVariables.h"
#include "drawing/database/objects/NamedEntries.h"
#include "drawing/database/objects/OdDbMlineStyle.h"
#include "drawing/database/sink/OdGiWorldDraw.h"
#include "drawing/entities/curves/OdDbArc.h"
#include "drawing/entities/curves/OdDbLine.h"

#include <numeric>

ODRX_DEFINE(OdDbMline, OdDbEntity, {.name = "AcDbMline", .dxfName = "MLINE", .dwgType = 47, .since = OdDb::kR13})

namespace {

/// Keeps the lines of a path that turns straight back from running off to infinity.
constexpr double kLeastMiterSine = 1e-3;

const OdDbMlineStyle::Data& styleData(OdDbObjectId styleId)
{
    // Stands in when the id opens no style. It is static because a reference to it is returned.
    static const OdDbMlineStyle::Data kPlain;
    const auto style = styleId.open<OdDbMlineStyle>();
    return style ? style->data() : kPlain;
}

/// The colour and linetype of one line, as the style gives them: by layer is the layer's, whatever the multiline's
/// own, and by block is the multiline's.
template <class SetColor, class SetLinetype>
void applyLook(OdDbObjectId styleId, std::size_t line, SetColor setColor, SetLinetype setLinetype)
{
    const auto& elements = styleData(styleId).elements;
    if (line >= elements.size())
        return;
    const OdDbMlineStyle::Element& element = elements[line];
    if (!element.color.isByBlock())
        setColor(element.color);
    if (element.linetype && element.linetype != styleId.database()->header().linetypeByBlock)
        setLinetype(element.linetype);
}

// Runs counterclockwise about the normal from start to end. With the normal along Z, start (0, 1)
// and end (0, -1), it passes through (-1, 0), behind a path that sets off along +X.
OdGiArc halfCircle(const OdGePoint3d& start, const OdGePoint3d& end, const OdGeVector3d& normal)
{
    const OdGePoint3d center = start.midpointTo(end);
    return {center, start - center, normal.crossProduct(start - center), 0, kPi};
}

} // namespace

OdGePoint3d OdDbMline::Vertex::pointOfLine(std::size_t line) const
{
    return line < lines.size() && !lines[line].distances.empty() ? point + miter * lines[line].distances[0] : point;
}

OdGePoint3dArray OdDbMline::vertexPoints() const
{
    OdGePoint3dArray points;
    for (const Vertex& vertex : m_vertices)
        points.push_back(vertex.point);
    return points;
}

std::size_t OdDbMline::lineCount() const
{
    return m_vertices.empty() ? 0 : m_vertices.front().lines.size();
}

std::size_t OdDbMline::segmentCount() const
{
    return m_vertices.size() < 2 ? 0 : m_vertices.size() - !isClosed();
}

void OdDbMline::setPath(OdDbObjectId styleId, const OdGePoint3dArray& points, bool isClosed, double scale,
                        Justification justification)
{
    std::vector<double> offsets;
    for (const OdDbMlineStyle::Element& element : styleData(styleId).elements)
        offsets.push_back(element.offset);
    // Thrown before any member changes, so a refused path leaves the multiline as it was.
    if (offsets.empty() || points.size() < 2)
        throw OdError(eInvalidInput);
    // These are copies, so the loop can overwrite the offsets. With offsets 0.5 and -0.5 and scale
    // 20, kTop gives 0 and -20, kBottom 20 and 0, and any other justification 10 and -10.
    const auto [least, greatest] = std::ranges::minmax(offsets);
    for (double& offset : offsets)
        offset = (offset - (justification == kTop ? greatest : justification == kBottom ? least : 0)) * scale;

    assertWriteEnabled();
    m_style = styleId;
    m_scale = scale;
    m_justification = justification;
    m_flags = kHasVertices | (isClosed ? kClosed : 0);
    // Each line gets two distances: the one along the miter, which placeVertices fills in, and a 0
    // that begins a dash with no end, so the line runs on to the next vertex. placeVertices also
    // reads the style and the closed flag, so it comes last.
    m_vertices.assign(points.size(), {{}, {}, {}, std::vector<Line>(offsets.size(), {{0, 0}, {}})});
    placeVertices(points, offsets);
}

/// `offsets` are those of the lines, to the left of the path.
void OdDbMline::placeVertices(const OdGePoint3dArray& points, const std::vector<double>& offsets)
{
    const std::size_t count = points.size();
    const auto directionOf = [&](std::size_t segment) {
        return (points[(segment + 1) % count] - points[segment]).normal();
    };
    for (std::size_t i = 0; i < count; ++i) {
        Vertex& vertex = m_vertices[i];
        const bool isEnd = !isClosed() && i == count - 1;
        vertex.point = points[i];
        // The last vertex of an open path has no segment ahead, so it takes the direction of the
        // one behind.
        vertex.direction = directionOf(isEnd && i > 0 ? i - 1 : i);
        const OdGeVector3d left = m_normal.crossProduct(vertex.direction);
        // An open end follows the cap angle, where a right angle gives the plain left direction.
        // Elsewhere the miter halves the turn, as the sum of the left directions of both segments.
        if (isEnd || (!isClosed() && i == 0))
            vertex.miter = vertex.direction.rotatedBy(
                isEnd ? styleData(m_style).end.angle : styleData(m_style).start.angle, m_normal);
        else
            vertex.miter = (left + m_normal.crossProduct(directionOf((i + count - 1) % count))).normal();
        if (vertex.miter.dotProduct(left) < kLeastMiterSine)
            vertex.miter = left;
        for (std::size_t line = 0; line < std::min(offsets.size(), vertex.lines.size()); ++line) {
            // Stretched so that the line keeps its offset from the path: at a right-angled turn
            // the miter lies 45 degrees from the left direction, and an offset of 1 becomes 1 /
            // 0.7071, about 1.414. Coinciding points give no direction, hence the check before
            // dividing.
            if (std::vector<double>& distances = vertex.lines[line].distances; !distances.empty())
                distances[0] = left.isZeroLength() ? 0 : offsets[line] / vertex.miter.dotProduct(left);
        }
    }
}

/// The lines furthest to the left and to the right. There must be a line.
std::pair<std::size_t, std::size_t> OdDbMline::outerLines() const
{
    const std::vector<std::size_t> lines = linesFromLeft();
    return {lines.front(), lines.back()};
}

std::vector<std::size_t> OdDbMline::linesFromLeft() const
{
    const std::vector<double> offsets = lineOffsets();
    std::vector<std::size_t> lines(offsets.size());
    std::iota(lines.begin(), lines.end(), 0);
    std::ranges::stable_sort(lines, std::greater(), [&](std::size_t line) { return offsets[line]; });
    return lines;
}

std::vector<double> OdDbMline::lineOffsets() const
{
    std::vector<double> offsets;
    for (std::size_t line = 0; line < lineCount(); ++line) {
        const Vertex& first = m_vertices.front();
        // Undoes the stretch of the miter by measuring square to the path: 1.414 along a miter at
        // 45 degrees gives back 1. Scale and justification are already in the result.
        offsets.push_back((first.pointOfLine(line) - first.point).dotProduct(m_normal.crossProduct(first.direction)));
    }
    return offsets;
}

std::vector<OdDbMline::Stroke> OdDbMline::strokes() const
{
    std::vector<Stroke> result;
    if (lineCount() == 0)
        return result;
    const auto [left, right] = outerLines();
    for (std::size_t i = 0; i < segmentCount(); ++i) {
        const Vertex& vertex = m_vertices[i];
        for (std::size_t line = 0; line < vertex.lines.size(); ++line) {
            const std::vector<double>& distances = vertex.lines[line].distances;
            const OdGePoint3d start = vertex.pointOfLine(line);
            const OdGePoint3d end = m_vertices[(i + 1) % m_vertices.size()].pointOfLine(line);
            const auto pointAt = [&](std::size_t k) {
                return k < distances.size() ? start + vertex.direction * distances[k] : end;
            };
            // From index 1 the distances alternate between the start and the end of a dash. {2, 0,
            // 3, 5} gives dashes from 0 to 3 and from 5 to the next vertex, because an index past
            // the list stands for the segment's end.
            for (std::size_t k = 1; k < distances.size(); k += 2)
                result.push_back({pointAt(k), pointAt(k + 1), line});
        }
        // The start of an open path is left to the caps, as is its last vertex, which the loop
        // does not reach.
        if (styleData(m_style).showsMiters && (i > 0 || isClosed()))
            result.push_back({vertex.pointOfLine(left), vertex.pointOfLine(right), left});
    }
    if (!isClosed() && !(m_flags & kNoStartCap))
        appendCap(result, true);
    if (!isClosed() && !(m_flags & kNoEndCap))
        appendCap(result, false);
    return result;
}

void OdDbMline::appendCap(std::vector<Stroke>& strokes, bool isStart) const
{
    const OdDbMlineStyle::Cap& cap = isStart ? styleData(m_style).start : styleData(m_style).end;
    const Vertex& vertex = isStart ? m_vertices.front() : m_vertices.back();
    std::vector<std::size_t> lines = linesFromLeft();
    // Start caps go from left to right and end caps from right to left, so that halfCircle, which
    // turns one way about the normal, bulges outwards at both.
    if (!isStart)
        std::ranges::reverse(lines);
    // Pairs the lines from the outside inwards: of five, 0 with 4 and 1 with 3, while the middle
    // one gets no arc. A single line gets no cap at all.
    for (std::size_t i = 0; i < lines.size() / 2; ++i) {
        const Stroke across{vertex.pointOfLine(lines[i]), vertex.pointOfLine(lines[lines.size() - 1 - i]), lines[i]};
        if (i == 0 && cap.hasLine)
            strokes.push_back(across);
        if (i == 0 ? cap.hasOuterArc : cap.hasInnerArcs)
            strokes.push_back({across.start, across.end, across.line, true});
    }
}

void OdDbMline::drawFill(OdGiWorldDraw& sink) const
{
    const auto [left, right] = outerLines();
    for (std::size_t i = 0; i < segmentCount(); ++i) {
        const Vertex& from = m_vertices[i];
        const Vertex& to = m_vertices[(i + 1) % m_vertices.size()];
        // The corners go out along the left and back along the right, so the quad does not cross
        // itself.
        sink.polygon({from.pointOfLine(left), to.pointOfLine(left), to.pointOfLine(right), from.pointOfLine(right)});
    }
}

void OdDbMline::afterLoad()
{
    OdDbEntity::afterLoad();
    // Some programs name the style alone.
    const QString name = std::exchange(m_loadedStyleName, {});
    // The name counts only when the id opens no style, and only if the entry found is itself a
    // multiline style.
    if (!m_style.open<OdDbMlineStyle>() && !name.isEmpty()) {
        if (const OdDbObjectId named = findNamedEntry(*database(), "ACAD_MLINESTYLE", name);
            named.open<OdDbMlineStyle>())
            m_style = named;
    }
}

bool OdDbMline::subWorldDraw(OdGiWorldDraw& sink) const
{
    // A copy, because the fill and the strokes change the sink's traits. Each stroke starts from
    // it again, or one line's colour would carry over to a next line that is by block.
    const OdGiTraits own = sink.traits();
    const OdDbMlineStyle::Data& style = styleData(m_style);
    if (style.isFilled && lineCount() > 1 && m_style.database()->header().fillmode) {
        if (!style.fillColor.isByBlock())
            sink.traits().color = style.fillColor;
        drawFill(sink);
    }
    for (const Stroke& stroke : strokes()) {
        OdGiTraits& traits = sink.traits() = own;
        applyLook(
            m_style, stroke.line, [&](const OdCmColor& color) { traits.color = color; },
            [&](OdDbObjectId id) { traits.linetype = id; });
        if (stroke.isArc)
            sink.arc(halfCircle(stroke.start, stroke.end, m_normal));
        else
            sink.line(stroke.start, stroke.end);
    }
    return true;
}

OdResult OdDbMline::subExplode(OdDbEntityPtrArray& parts) const
{
    for (const Stroke& stroke : strokes()) {
        if (stroke.start.isEqualTo(stroke.end))
            continue;
        if (stroke.isArc) {
            const auto arc = createPart<OdDbArc>();
            // From end to start is also the direction from the centre to start. For start (0, 1)
            // and end (0, -1) it is 90 degrees, so the arc ends at 270, as halfCircle draws it.
            const double angle =
                (OdGeMatrix3d::worldToPlane(m_normal) * (stroke.start - stroke.end)).convert2d().angle();
            arc->setNormal(m_normal);
            arc->setCenter(stroke.start.midpointTo(stroke.end));
            arc->setRadius(stroke.start.distanceTo(stroke.end) / 2);
            arc->setStartAngle(angle);
            arc->setEndAngle(angle + kPi);
            parts.push_back(arc);
        } else {
            const auto line = createPart<OdDbLine>();
            line->setStartPoint(stroke.start);
            line->setEndPoint(stroke.end);
            parts.push_back(line);
        }
        OdDbEntity& part = *parts.back();
        applyLook(
            m_style, stroke.line, [&](const OdCmColor& color) { part.setColor(color); },
            [&](OdDbObjectId id) { part.setLinetype(id); });
    }
    return eOk;
}

OdResult OdDbMline::subTransformBy(const OdGeMatrix3d& matrix)
{
    if (!matrix.isConformalInPlane(m_normal))
        return eCannotScaleNonUniformly;
    // After a mirror the normal turns over, so that the first line stays on the left.
    const OdGeMatrix3d plane = matrix * OdGeMatrix3d::planeToWorld(m_normal);
    // The check above means both axes grow alike, so one length serves for all. Directions and
    // miters go back to unit length below, which leaves the distances to carry the scale.
    const double scale = plane.xAxis().length();
    m_normal = plane.xAxis().crossProduct(plane.yAxis()).normal();
    m_scale *= scale;
    for (Vertex& vertex : m_vertices) {
        vertex.point = matrix * vertex.point;
        vertex.direction = (matrix * vertex.direction).normal();
        vertex.miter = (matrix * vertex.miter).normal();
        for (Line& line : vertex.lines) {
            for (std::vector<double>* distances : {&line.distances, &line.fillDistances})
                std::ranges::for_each(*distances, [&](double& distance) { distance *= scale; });
        }
    }
    return eOk;
}

void OdDbMline::subMoveGripPointsAt(const std::vector<int>& indexes, const OdGeVector3d& offset)
{
    OdGePoint3dArray points = vertexPoints();
    // The part along the normal is taken out, which keeps the path in its plane.
    for (int index : indexes)
        points[index] += offset - m_normal * offset.dotProduct(m_normal);
    // The offsets are read from the first vertex before placeVertices overwrites it.
    placeVertices(points, lineOffsets());
}

void OdDbMline::subGetOsnapPoints(OdDb::OsnapMode mode, OdGePoint3dArray& points) const
{
    for (const Stroke& stroke : strokes()) {
        // The midpoint between an arc's ends is its centre, so one formula serves both of the
        // other modes.
        if (mode == OdDb::kOsModeEnd)
            points.insert(points.end(), {stroke.start, stroke.end});
        else if (mode == (stroke.isArc ? OdDb::kOsModeCen : OdDb::kOsModeMid))
            points.push_back(stroke.start.midpointTo(stroke.end));
    }
}

void OdDbMline::fileDwg(OdDbDwgFiler& file)
{
    OdDbEntity::fileDwg(file);
    // One count, taken from the first vertex, serves them all. It is filed ahead of the vertices
    // because each is resized by it.
    auto lines = std::uint8_t(lineCount());
    file(m_scale, m_justification);
    file.constant(m_vertices.empty() ? OdGePoint3d() : m_vertices.front().point);
    file(m_normal, m_flags, lines);
    file.list<std::uint16_t>(m_vertices, [&](Vertex& vertex) {
        file(vertex.point, vertex.direction, vertex.miter);
        file.resize(vertex.lines, lines, 4);
        for (Line& line : vertex.lines) {
            file.list<std::uint16_t>(line.distances);
            file.list<std::uint16_t>(line.fillDistances);
        }
    });
    file.hardPointer(m_style);
}

void OdDbMline::fileDxf(OdDbDxfFiler& file)
{
    OdDbEntity::fileDxf(file);
    file.subclass("AcDbMline");
    // While reading, the name is only kept; afterLoad looks it up if the id opens no style.
    if (file.isReading())
        file(2, m_loadedStyleName);
    else
        file.constant(2, namedEntryKey(m_style));
    file(340, m_style);
    file(40, m_scale);
    file(70, m_justification);
    file(71, m_flags);
    file.constant(72, m_vertices.size());
    file.constant(73, lineCount());
    file.constant(10, m_vertices.empty() ? OdGePoint3d() : m_vertices.front().point);
    file(210, m_normal);
    // Vertices are brought to the first one's line count, because the strokes use a line's index
    // at one vertex for the next one too.
    file.list(11, m_vertices, [&](Vertex& vertex) {
        file(11, vertex.point);
        file(12, vertex.direction);
        file(13, vertex.miter);
        file.list(74, vertex.lines, [&](Line& line) {
            file.counted(74, line.distances, [&](double& distance) { file(41, distance); });
            file.counted(75, line.fillDistances, [&](double& distance) { file(42, distance); });
        });
        // DWG has one count, of one byte, for all vertices.
        vertex.lines.resize(std::min<std::size_t>(lineCount(), UINT8_MAX));
    });
}

/*
 * Holds a hatch as loops in a plane, given by a normal and an elevation, and fills them with a
 * solid colour, a pattern or a gradient. Drawing, measuring and exploding all start from
 * outlines(), which samples the loops and applies the island style; planeToWorld() then places the
 * result. The pattern lines are stored already turned and scaled, so each change of angle, scale
 * or plane must reach them through transformPattern() as well as the stored values. Filing follows
 * a fixed order, since later fields depend on earlier ones.
 */
#include "drawing/entities/hatch/OdDbHatch.h"

#include "drawing/database/OdDbDatabase.h"
#include "drawing/database/OdDbHeaderVariables.h"
#include "drawing/database/sink/OdGiWorldDraw.h"
#include "drawing/entities/curves/CurveDrawing.h"
#include "drawing/entities/curves/OdDbLine.h"
#include "drawing/entities/curves/PlaneMapping.h"
#include "drawing/entities/hatch/PatternStrokes.h"
#include "drawing/geometry/polygons/AreaFill.h"
#include "drawing/geometry/polygons/Polygon.h"

ODRX_DEFINE(OdDbHatch, OdDbEntity, {.name = "AcDbHatch", .dxfName = "HATCH", .dwgType = 78, .since = OdDb::kR14})

namespace {

/// Of the hatch's size, where the result is a measure or new entities rather than a picture.
constexpr double kFineDeviation = 1e-7;

// The points carry no height of their own; the matrix adds the elevation.
OdGePoint3dArray inWorld(const OdGePoint2dArray& points, const OdGeMatrix3d& planeToWorld)
{
    OdGePoint3dArray result;
    result.reserve(points.size());
    for (const OdGePoint2d& point : points)
        result.push_back(planeToWorld * point.atHeight());
    return result;
}

/// Drops the outlines that lie within more than `deepest` others.
void dropNested(std::vector<OdGePoint2dArray>& outlines, int deepest)
{
    std::vector<OdGeExtents2d> boxes;
    std::vector<double> areas;
    for (const OdGePoint2dArray& outline : outlines) {
        boxes.push_back(extentsOf(outline));
        areas.push_back(std::abs(polygonArea(outline)));
    }
    // Depths are counted against the full list, so results go to a second list and dropping one
    // outline does not change the depth of another.
    std::vector<OdGePoint2dArray> kept;
    for (size_t inner = 0; inner < outlines.size(); ++inner) {
        // A point of its inside, since loops often touch.
        const OdGePoint2dArray inside = fillTriangles({&outlines[inner], 1});
        // An outline that yields no triangles encloses nothing and is dropped too.
        if (inside.empty())
            continue;
        // Half way from the middle of one side to the opposite corner is always within the
        // triangle: (0, 0), (4, 0), (0, 4) give (1, 2).
        const OdGePoint2d probe = inside[0].midpointTo(inside[1]).midpointTo(inside[2]);
        int depth = 0;
        // Only a larger outline can hold this one, which also keeps an outline from counting
        // itself. The box test spares most of the costlier polygon tests. Three nested squares get
        // depths 0, 1 and 2, so `deepest` 1 keeps the outer two.
        for (size_t outer = 0; outer < outlines.size(); ++outer)
            depth +=
                areas[outer] > areas[inner] && boxes[outer].contains(probe) && polygonContains(outlines[outer], probe);
        if (depth <= deepest)
            kept.push_back(outlines[inner]);
    }
    outlines = std::move(kept);
}

} // namespace

void OdDbHatch::setPattern(const QString& name)
{
    const OdDbDatabase* database = contextDatabase();
    // Without a database the pattern is taken in millimetres.
    const bool isMetric = !database || database->header().measurement == OdDbHeaderVariables::kMetric;
    const bool isSolid = name.compare(u"SOLID", Qt::CaseInsensitive) == 0;
    const std::optional<HatchPattern> pattern = isSolid ? HatchPattern{"SOLID"} : findHatchPattern(name, isMetric);
    // Thrown before any member changes, so an unknown name leaves the hatch as it was.
    if (!pattern)
        throw OdError(eKeyNotFound, QString("Motif de hachures introuvable : %1").arg(name));
    change(m_patternName, pattern->name);
    m_patternType = predefinedPatternNames().contains(pattern->name) ? kPreDefined : kCustomDefined;
    m_isSolid = isSolid;
    m_isDouble = false;
    m_gradient = {};
    m_patternLines = pattern->lines;
    // The pattern arrives at scale 1 and angle 0, and takes on the values that the hatch already
    // has.
    transformPattern(OdGeMatrix3d::rotation(m_patternAngle, OdGeVector3d::kZAxis) *
                     OdGeMatrix3d::scaling(m_patternScale));
}

void OdDbHatch::setPatternScale(double scale)
{
    // Written this way round so that NaN is refused as well.
    if (!(scale > 0))
        throw OdError(eInvalidInput);
    // The lines already carry the old scale, so only the ratio is applied: from 2 to 3 they grow
    // by 1.5. An old scale that is not positive gives no ratio, and the lines stay as they are.
    const double factor = m_patternScale > 0 ? scale / m_patternScale : 1;
    change(m_patternScale, scale);
    transformPattern(OdGeMatrix3d::scaling(factor));
}

void OdDbHatch::setPatternAngle(double radians)
{
    // Only the difference is applied: from 30 to 45 degrees the lines turn by 15.
    const double turn = radians - m_patternAngle;
    change(m_patternAngle, radians);
    transformPattern(OdGeMatrix3d::rotation(turn, OdGeVector3d::kZAxis));
}

void OdDbHatch::setGradient(const HatchGradient& gradient)
{
    // Must come first, because setPattern() clears the gradient.
    setPattern("SOLID");
    m_gradient = gradient;
}

void OdDbHatch::transformPattern(const OdGeMatrix3d& matrix)
{
    for (HatchPatternLine& line : m_patternLines)
        line.transformBy(matrix);
}

void OdDbHatch::appendLoop(HatchLoop::Type type, const OdGePolyline2d& outline)
{
    assertWriteEnabled();
    // Only the vertices are taken over; the loop is closed whatever the outline says.
    m_loops.push_back({.type = type | HatchLoop::kPolyline, .polyline = {outline.vertices, true}});
}

OdGeMatrix3d OdDbHatch::planeToWorld() const
{
    // The elevation is applied first, along the plane's own z axis, and then the plane is turned
    // to its normal.
    return OdGeMatrix3d::planeToWorld(m_normal) * OdGeMatrix3d::translation({0, 0, m_elevation});
}

OdGeExtents3d OdDbHatch::planeExtents() const
{
    // Covers every loop, duplicates included, and is invalid when there are none.
    OdGeExtents3d box;
    for (const HatchLoop& loop : m_loops)
        box.addExt(loop.curve().extents());
    return box;
}

std::vector<OdGePoint2dArray> OdDbHatch::outlines(double deviation) const
{
    std::vector<OdGePoint2dArray> outlines;
    for (const HatchLoop& loop : m_loops) {
        OdGePoint2dArray outline;
        for (const OdGePoint3d& point : loop.curve().samplePoints(deviation)) {
            // Points that are not finite are skipped, so that one bad value does not spoil the
            // whole outline.
            if (point.isFinite())
                outline.push_back(point.convert2d());
        }
        // Fewer than three points enclose no area, and a duplicate loop would count its area
        // twice.
        if (outline.size() > 2 && !(loop.type & HatchLoop::kDuplicate))
            outlines.push_back(std::move(outline));
    }
    // kOuter keeps the outermost outlines and those directly inside them; the other style that is
    // not kNormal keeps the outermost alone.
    if (m_style != kNormal && outlines.size() > 1)
        dropNested(outlines, m_style == kOuter ? 1 : 0);
    return outlines;
}

double OdDbHatch::getArea() const
{
    // Adds up the triangles of the filled area, so the island style affects the area as it does
    // the picture. For a hatch 1000 across, the curves are followed to within 0.0001.
    const OdGePoint2dArray corners = fillTriangles(outlines(planeExtents().diagonal().length() * kFineDeviation));
    double area = 0;
    for (size_t i = 0; i < corners.size(); i += 3)
        area += polygonArea(std::span(corners).subspan(i, 3));
    return area;
}

bool OdDbHatch::subWorldDraw(OdGiWorldDraw& sink) const
{
    const OdGeMatrix3d toWorld = planeToWorld();
    const std::vector<OdGePoint2dArray> area = outlines(flatteningDeviation(sink, planeExtents()));
    if (area.empty() || !(showsFills(sink) || sink.isMeasuring()))
        return true;
    if (m_gradient.isShown() && !sink.isMeasuring()) {
        m_gradient.draw(sink, area, toWorld);
    } else if (const auto strokes =
                   m_isSolid || sink.isMeasuring() ? std::nullopt : layPattern(m_patternLines, area, kMaxStrokes)) {
        // The strokes are already cut into the pattern's dashes, and a dashed linetype would break
        // them again.
        sink.traits().isContinuous = true;
        sink.lines(inWorld(strokes->strokeEnds, toWorld));
        if (!strokes->dots.empty())
            sink.points(inWorld(strokes->dots, toWorld));
    } else {
        std::vector<OdGePoint3dArray> loops;
        for (const OdGePoint2dArray& outline : area)
            loops.push_back(inWorld(outline, toWorld));
        sink.fill(loops);
    }
    return true;
}

OdGeExtents3d OdDbHatch::subGetGeomExtents() const
{
    OdGeExtents3d box;
    // Each curve is moved to the world before it is boxed, as a box taken in a tilted plane and
    // then turned would come out too large.
    for (const HatchLoop& loop : m_loops)
        box.addExt(loop.curve().transformedBy(planeToWorld()).extents());
    return box;
}

OdGePoint3dArray OdDbHatch::subGetGripPoints() const
{
    // One grip at the middle of the loops, or none when there is nothing to box.
    const OdGeExtents3d box = planeExtents();
    return box.isValid() ? OdGePoint3dArray{planeToWorld() * box.center()} : OdGePoint3dArray{};
}

OdResult OdDbHatch::subTransformBy(const OdGeMatrix3d& matrix)
{
    const PlaneMapping plane(matrix, m_normal);
    // Checked before anything is changed, so a refused matrix leaves the hatch whole.
    if (plane.isDegenerate())
        return eDegenerateGeometry;
    // From right to left: lift the loops to their old elevation, map them, then drop the height,
    // which is kept in m_elevation. Everything up to that member's update below must still see its
    // old value.
    const OdGeMatrix3d inPlane =
        OdGeMatrix3d::scaling(OdGeVector3d{1, 1, 0}) * plane.matrix * OdGeMatrix3d::translation({0, 0, m_elevation});
    for (HatchLoop& loop : m_loops)
        loop.transformBy(inPlane);
    for (OdGePoint2d& seed : m_seedPoints)
        seed = plane.map(seed, m_elevation);
    // The same matrix as for the loops, translation included, so the pattern keeps its place
    // relative to the boundary.
    transformPattern(inPlane);
    // These describe what the lines have just gone through, so that a later setPatternScale() or
    // setPatternAngle() starts from the right values.
    if (!m_isSolid) {
        m_patternAngle = plane.mapAngle(m_patternAngle);
        m_patternScale *= plane.scale;
    }
    if (m_gradient.isUsed)
        m_gradient.angle = plane.mapAngle(m_gradient.angle);
    m_elevation = plane.mapElevation(m_elevation);
    m_normal = plane.normal;
    m_wasTransformed = true;
    return eOk;
}

OdResult OdDbHatch::subExplode(OdDbEntityPtrArray& parts) const
{
    const std::optional<PatternStrokes> strokes =
        m_isSolid
            ? std::nullopt
            : layPattern(m_patternLines, outlines(planeExtents().diagonal().length() * kFineDeviation), kMaxStrokes);
    // A solid hatch has no strokes to give, and a gradient is solid too, since setGradient() makes
    // it so.
    if (!strokes)
        return eCannotExplodeEntity;
    const OdGeMatrix3d toWorld = planeToWorld();
    const auto addLine = [&](const OdGePoint2d& start, const OdGePoint2d& end) {
        const auto line = createPart<OdDbLine>();
        line->setStartPoint(toWorld * start.atHeight());
        line->setEndPoint(toWorld * end.atHeight());
        // Each stroke is one whole dash and must not be divided again by a linetype.
        if (contextDatabase())
            line->setLinetype(contextDatabase()->header().linetypeContinuous);
        parts.push_back(line);
    };
    // The stroke ends come in pairs, start and end.
    for (size_t i = 0; i < strokes->strokeEnds.size(); i += 2)
        addLine(strokes->strokeEnds[i], strokes->strokeEnds[i + 1]);
    // A dot becomes a line of no length.
    for (const OdGePoint2d& dot : strokes->dots)
        addLine(dot, dot);
    return eOk;
}

bool OdDbHatch::hasDerivedLoop() const
{
    // Tells whether the file has a pixel size, so the loops must be filed before it is asked.
    return std::ranges::any_of(m_loops, [](const HatchLoop& loop) { return loop.type & HatchLoop::kDerived; });
}

void OdDbHatch::fileDwg(OdDbDwgFiler& file)
{
    OdDbEntity::fileDwg(file);
    if (file.since(OdDb::kR2004))
        m_gradient.fileDwg(file);
    file(m_elevation, m_normal, m_patternName, m_isSolid, m_isAssociative);
    file.list(m_loops, [&](HatchLoop& loop) { loop.fileDwg(file); });
    file(m_style, m_patternType);
    // A drawing file leaves these out for a solid hatch. Other filers take them all the same, so
    // that the angle and scale are not lost on the way. When reading, m_isSolid has just been
    // filled in above.
    if (!m_isSolid || !file.isFile()) {
        file(m_patternAngle, m_patternScale, m_isDouble);
        file.list<std::uint16_t>(m_patternLines, [&](HatchPatternLine& line) {
            file(line.angle, line.base, line.offset);
            file.list<std::uint16_t>(line.dashes);
        });
    }
    if (hasDerivedLoop())
        file(m_pixelSize);
    file.list(m_seedPoints, [&](OdGePoint2d& seed) { file.rawPoint(seed); });
}

void OdDbHatch::fileDxf(OdDbDxfFiler& file)
{
    OdDbEntity::fileDxf(file);
    file.subclass("AcDbHatch");
    OdGePoint3d origin{0, 0, m_elevation};
    // Without this point, the first tag of that code would be a vertex.
    file.inOrder([&] { file(10, origin); });
    // Takes over the height that was read; when writing, it is unchanged.
    m_elevation = origin.z;
    file(210, m_normal);
    file(2, m_patternName);
    file(70, m_isSolid);
    file(71, m_isAssociative);
    file.constant(91, m_loops.size());
    file.inOrder([&] { file.list(92, m_loops, [&](HatchLoop& loop) { loop.fileDxf(file); }); });
    file(75, m_style);
    file(76, m_patternType);
    // A reader takes whatever pattern tags there are, even for a solid hatch.
    if (!m_isSolid || file.isReading())
        filePatternDxf(file);
    if (hasDerivedLoop() || file.isReading())
        file(47, m_pixelSize);
    file.constant(98, m_seedPoints.size());
    // Code 10 also stands for the elevation point and the vertices of the loops, so the seeds are
    // found by their place after those.
    file.inOrder([&] { file.list(10, m_seedPoints); });
    if (file.since(OdDb::kR2004))
        m_gradient.fileDxf(file);
}

void OdDbHatch::filePatternDxf(OdDbDxfFiler& file)
{
    // Angles are held in radians, while DXF gives these codes in degrees.
    file.angle(52, m_patternAngle);
    file(41, m_patternScale);
    file(77, m_isDouble);
    file.constant(78, m_patternLines.size());
    // Code 53 opens each pattern line, so it has to be filed before the line's other values.
    file.list(53, m_patternLines, [&](HatchPatternLine& line) {
        file.angle(53, line.angle);
        file(43, line.base.x);
        file(44, line.base.y);
        file(45, line.offset.x);
        file(46, line.offset.y);
        file.constant(79, line.dashes.size());
        file.list(49, line.dashes);
    });
}

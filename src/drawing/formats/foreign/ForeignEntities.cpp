/*
 * Turns one foreign shape into drawing entities. The flat coordinate list becomes points, the
 * shape's kind then picks the geometry, and color, transparency and line weight are put on
 * whatever came out. Arcs arrive as sampled points and are recognized again as circles, arcs or
 * ellipses; those that do not fit become polylines. An empty result means that there was nothing
 * usable to draw.
 */
#include "drawing/formats/foreign/ForeignEntities.h"

#include "drawing/entities/curves/OdDbArc.h"
#include "drawing/entities/curves/OdDbCircle.h"
#include "drawing/entities/curves/OdDbEllipse.h"
#include "drawing/entities/curves/OdDbLine.h"
#include "drawing/entities/hatch/OdDbHatch.h"
#include "drawing/entities/meshes/OdDbSubDMesh.h"
#include "drawing/entities/polylines/OdDb3dPolyline.h"
#include "drawing/entities/polylines/OdDbPolyline.h"
#include "drawing/entities/text/OdDbText.h"
#include "drawing/formats/foreign/ForeignModel.h"
#include "drawing/geometry/curves/OdGeEllipArc3d.h"

#include <algorithm>
#include <span>

namespace {

using Points = std::span<const OdGePoint3d>;

// The comparison is exact, because a flat polyline or a hatch stores a single elevation and would
// lose any difference in height.
bool isLevel(Points points)
{
    return std::ranges::all_of(points, [&](const OdGePoint3d& point) { return point.z == points.front().z; });
}

// Needs at least two points. Two make a line, more make a flat polyline if all share one height,
// and otherwise a 3D polyline.
OdDbEntityPtr lineThrough(Points points)
{
    if (points.size() == 2) {
        const auto line = OdDbLine::createObject();
        line->setStartPoint(points[0]);
        line->setEndPoint(points[1]);
        return line;
    }
    const bool isClosed = points.front() == points.back();
    // A repeated first point becomes the closed flag instead of a vertex: A, B, C, A gives three
    // vertices and a closed polyline. The bool counts as 0 or 1 here.
    points = points.first(points.size() - isClosed);
    if (isLevel(points)) {
        const auto polyline = OdDbPolyline::createObject();
        for (const OdGePoint3d& point : points)
            polyline->appendVertex(point.convert2d());
        polyline->setElevation(points.front().z);
        polyline->setClosed(isClosed);
        return polyline;
    }
    const auto polyline = OdDb3dPolyline::createObject();
    for (const OdGePoint3d& point : points)
        polyline->appendVertex(point);
    polyline->setClosed(isClosed);
    return polyline;
}

/// The arc that was sampled at even steps. For any three points a step d apart, the outer two add up to 2 cos(d)
/// times the middle one, all measured from the centre; so do the chords, which gives d and then the centre.
std::optional<OdGeEllipArc3d> arcThrough(Points points)
{
    // Picks four samples an equal stride apart, as wide as the points allow: ten points give a
    // stride of 3 and samples 0, 3, 6 and 9. Fewer than four points give a stride of 0.
    const std::size_t stride = (points.size() - 1) / 3;
    if (stride == 0)
        return std::nullopt;
    const auto [a, b, c, d] = std::array{points[0], points[stride], points[2 * stride], points[3 * stride]};
    // For (1,0), (0,1), (-1,0), (0,-1) the outer chords cancel out, so the cosine is 0 and the
    // step a quarter turn. The centre below is then (0,1) + (0,-2)/2 = (0,0).
    const double cosine = ((b - a) + (d - c)).dotProduct(c - b) / (2 * (c - b).lengthSqrd());
    // Near 1 the points lie on a straight line, and at either limit the sine below would be zero.
    // Written as a negation, the test also rejects NaN, which comes up when b and c coincide.
    if (!(std::abs(cosine) < 1 - 1e-9))
        return std::nullopt;

    // acos gives at most half a turn. That is enough, since a stride covers no more than a third
    // of the arc, 120 degrees for a full circle.
    const double step = std::acos(cosine);
    const OdGePoint3d centre = b + ((a - b) + (c - b)) / (2 - 2 * cosine);
    // The two vectors need not be perpendicular: the second is chosen so that b lies exactly one
    // step along. principal() settles the true axes at the end. The angle is scaled from strides
    // to all points: ten points with a 90 degree step at stride 3 span 270 degrees.
    const OdGeEllipArc3d arc{centre, a - centre, ((b - centre) - (a - centre) * cosine) / std::sin(step), 0,
                             std::min(step * double(points.size() - 1) / double(stride), kTwoPi)};
    // The last point may lie beyond the four samples, so it tests whether the curve holds to the
    // end. The tolerance grows with the size of the arc.
    const bool fits = arc.endPoint().distanceTo(points.back()) <= 1e-6 * arc.majorAxis.length();
    return fits ? std::optional(arc.principal()) : std::nullopt;
}

OdDbEntityPtr curveOf(Points points)
{
    std::optional<OdGeEllipArc3d> arc = arcThrough(points);
    if (!arc)
        return lineThrough(points);
    // Running the arc the other way turns its normal upwards without changing its shape.
    if (arc->normal().z < 0)
        arc = arc->reversed();
    const double radius = arc->majorAxis.length();
    const bool isFull = points.front().distanceTo(points.back()) <= 1e-6 * radius;
    // Sets an exact full turn, so that rounding leaves no gap or overlap.
    if (isFull)
        arc->endAngle = arc->startAngle + kTwoPi;

    // Axes that differ by more than a millionth make an ellipse. If the entity refuses the curve,
    // the sampled points are joined up instead.
    if (radius - arc->minorAxis.length() > 1e-6 * radius) {
        const auto ellipse = OdDbEllipse::createObject();
        return ellipse->setEllipArc(*arc) == eOk ? ellipse : lineThrough(points);
    }
    const auto place = [&](const auto& round) {
        round->setCenter(arc->center);
        round->setRadius(radius);
        round->setNormal(arc->normal());
        return round;
    };
    if (isFull)
        return place(OdDbCircle::createObject());
    const auto entity = place(OdDbArc::createObject());
    // The arc entity gets its angles measured from the normal's perpVector, whereas the fitted
    // curve counts from its major axis, so the end points are measured anew.
    const auto angleOf = [&](const OdGePoint3d& end) {
        return arc->normal().perpVector().angleTo(end - arc->center, arc->normal());
    };
    entity->setStartAngle(angleOf(arc->startPoint()));
    entity->setEndAngle(angleOf(arc->endPoint()));
    return entity;
}

/// Its outlines, over a fill if it has one and lies level.
OdDbEntityPtrArray areaOf(const ForeignShape& shape, Points points)
{
    const auto fill = OdDbHatch::createObject();
    fill->setPattern("SOLID");
    fill->setElevation(points.front().z);
    OdDbEntityPtrArray entities;
    // The fill goes in first so that the outlines lie over it. Without this it is still given its
    // loops below, but never returned.
    if (shape.kind == ForeignShape::kArea && isLevel(points))
        entities.push_back(fill);
    for (int count : shape.counts) {
        const Points loop = points.first(count);
        // Moves on before the size check, so a loop that is too small to draw does not shift the
        // ones after it. Counts of 4 and 3 take points 0 to 3 and 4 to 6.
        points = points.subspan(count);
        if (count < 3)
            continue;
        OdGePolyline2d outline;
        outline.closed = true;
        for (const OdGePoint3d& point : loop)
            outline.vertices.push_back({point.convert2d()});
        fill->appendLoop(HatchLoop::kDefault, outline);
        entities.push_back(lineThrough(loop));
    }
    return entities;
}

OdDbEntityPtr textOf(const ForeignShape& shape, const OdGePoint3d& position, const OdDbDatabase& drawing)
{
    const auto text = OdDbText::createObject();
    text->setDatabaseDefaults(drawing);
    text->setTextString(shape.text);
    text->setPosition(position);
    text->setRotation(shape.textAngle);
    // A height of zero or less keeps the one from the drawing's defaults, which is why those are
    // set first.
    if (shape.textHeight > 0)
        text->setHeight(shape.textHeight);
    return text;
}

OdDbEntityPtrArray geometryOf(const ForeignShape& shape, const OdGePoint3dArray& points, const OdDbDatabase& drawing)
{
    // Text needs only one point, so it comes before the check for two.
    if (shape.kind == ForeignShape::kText)
        return {textOf(shape, points.front(), drawing)};
    if (points.size() < 2)
        return {};
    if (shape.kind == ForeignShape::kLine)
        return {lineThrough(points)};
    if (shape.kind == ForeignShape::kArc)
        return {curveOf(points)};
    // Outlines and areas both end up here; areaOf tells them apart when it decides on the fill.
    if (shape.kind != ForeignShape::kMesh)
        return areaOf(shape, points);
    const auto mesh = OdDbSubDMesh::createObject();
    return mesh->setSubDMesh(points, {shape.counts.begin(), shape.counts.end()}) == eOk ? OdDbEntityPtrArray{mesh}
                                                                                        : OdDbEntityPtrArray();
}

} // namespace

OdDbEntityPtrArray entitiesOf(const ForeignShape& shape, const OdDbDatabase& drawing)
{
    OdGePoint3dArray points;
    // Leftover values that do not fill a triple are ignored: seven numbers give two points.
    for (qsizetype i = 0; i + 2 < shape.coordinates.size(); i += 3)
        points.push_back({shape.coordinates[i], shape.coordinates[i + 1], shape.coordinates[i + 2]});
    // One infinite or NaN coordinate discards the whole shape.
    if (points.empty() || !std::ranges::all_of(points, &OdGePoint3d::isFinite))
        return {};

    const OdDbEntityPtrArray entities = geometryOf(shape, points, drawing);
    // White lines are meant to stand out, as colour 7 does on any background.
    const bool isForeground = shape.color == qRgb(255, 255, 255) && shape.kind != ForeignShape::kMesh;
    for (const OdDbEntityPtr& entity : entities) {
        // Zero means no color of its own and leaves the entity's as it is. Only opaque white
        // counts as foreground, since qRgb sets full alpha.
        if (shape.color != 0)
            entity->setColor(isForeground ? OdCmColor::fromIndex(7) : OdCmColor::fromRgb(shape.color));
        if (shape.color != 0 && qAlpha(shape.color) < 255)
            entity->setTransparency(OdCmTransparency::fromAlpha(std::uint8_t(qAlpha(shape.color))));
        // Going through the index leaves a weight from the drawing's own list. Zero is a weight
        // too; only negative means none.
        if (shape.lineWeight >= 0)
            entity->setLineWeight(OdDb::lineWeightFromIndex(OdDb::lineWeightIndex(OdDb::LineWeight(shape.lineWeight))));
    }
    return entities;
}

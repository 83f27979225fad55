/*
 * Keeps a planar polyline as vertex entities and, for drawing, geometry and exploding, turns them
 * on demand into a FlatPolyline that does the work. Vertex positions are in the plane's own
 * coordinates, and the normal and elevation, held once for the polyline, take them into the world.
 * Transforms and grip edits write to the vertex entities instead, since the flat shape lacks the
 * spline control vertices.
 */
#include "drawing/entities/polylines/OdDb2dPolyline.h"

#include "drawing/entities/curves/PlaneMapping.h"
#include "drawing/entities/polylines/SplineFit.h"
#include "drawing/geometry/curves/OdGeCurve3d.h"

ODRX_DEFINE(OdDb2dPolyline, OdDbCurve,
            {.name = "AcDb2dPolyline", .dxfName = "POLYLINE", .dwgType = 15, .matchesDxf = isPolylineOfKind<0>})

FlatPolyline OdDb2dPolyline::shape() const
{
    FlatPolyline shape{{}, m_normal, m_elevation, m_thickness, 0, isClosed(), bool(m_flags & OdDb::kPolyPlinegen)};
    for (const auto& vertex : m_vertices.all<OdDb2dVertex>()) {
        // Control vertices are only the frame that pulls the spline. Taken in here, they would be
        // joined to the curve as extra segments.
        if (!vertex->hasFlag(OdDbVertex::kSplineControl))
            shape.vertices.push_back(
                {vertex->position().convert2d(), vertex->bulge(), vertex->startWidth(), vertex->endWidth()});
    }
    return shape;
}

void OdDb2dPolyline::setShape(const FlatPolyline& shape)
{
    change(m_normal, shape.normal);
    // The flags are built afresh, so the spline-fit bit goes along with the spline type and no
    // later grip edit refits.
    m_flags = (shape.isClosed ? OdDb::kPolyClosed : 0) | (shape.hasPlinegen ? OdDb::kPolyPlinegen : 0);
    m_splineType = OdDb::kNoSpline;
    m_startWidth = m_endWidth = shape.constantWidth;
    m_thickness = shape.thickness;
    m_elevation = shape.elevation;
    m_vertices.clear(*this);
    for (const FlatPolyline::Vertex& source : shape.vertices) {
        const auto vertex = appendVertexAt<OdDb2dVertex>(source.point.atHeight());
        vertex->setBulge(source.bulge);
        // A constant width wins over the vertex's own: with constantWidth 2, widths of 0.5 and 1
        // become 2 and 2. With constantWidth 0 they stay.
        vertex->setStartWidth(m_startWidth != 0 ? m_startWidth : source.startWidth);
        vertex->setEndWidth(m_endWidth != 0 ? m_endWidth : source.endWidth);
    }
}

OdGeCurve3d OdDb2dPolyline::geometry() const
{
    return shape().geometry();
}

void OdDb2dPolyline::fileDwg(OdDbDwgFiler& file)
{
    OdDbCurve::fileDwg(file);
    file(m_flags, m_splineType, m_startWidth, m_endWidth);
    file.thickness(m_thickness);
    file(m_elevation);
    file.extrusion(m_normal);
    m_vertices.fileDwg(file);
}

void OdDb2dPolyline::fileDxf(OdDbDxfFiler& file)
{
    fileOpeningDxf(file, "AcDb2dPolyline", &m_elevation);
    file.optional(39, m_thickness);
    file(70, m_flags);
    file.optional(40, m_startWidth);
    file.optional(41, m_endWidth);
    file.optional(75, m_splineType);
    file.extrusion(m_normal);
}

bool OdDb2dPolyline::subWorldDraw(OdGiWorldDraw& sink) const
{
    shape().draw(sink);
    return true;
}

OdResult OdDb2dPolyline::subTransformBy(const OdGeMatrix3d& matrix)
{
    // The flat copy is transformed first, so a matrix it refuses leaves the entity as it was.
    FlatPolyline moved = shape();
    if (const OdResult result = moved.transformBy(matrix); result != eOk)
        return result;
    // Uses the old normal, and the loop the old elevation, so both members are replaced only after
    // it. The loop takes in control vertices too, which keeps the fit; setShape would drop it.
    const PlaneMapping plane(matrix, m_normal);
    for (const auto& vertex : m_vertices.allForWrite<OdDb2dVertex>()) {
        vertex->setPosition(plane.map(vertex->position().convert2d(), m_elevation).atHeight());
        // A mirror makes each arc bend the other way: 0.5 becomes -0.5. Subtracting from 0 keeps a
        // straight segment at 0 rather than -0.
        vertex->setBulge(plane.isMirrored ? 0 - vertex->bulge() : vertex->bulge());
        vertex->setStartWidth(vertex->startWidth() * plane.scale);
        vertex->setEndWidth(vertex->endWidth() * plane.scale);
        if (vertex->hasFlag(OdDbVertex::kHasTangent))
            vertex->setTangent(plane.mapAngle(vertex->tangent()));
    }
    m_startWidth *= plane.scale;
    m_endWidth *= plane.scale;
    m_thickness = moved.thickness;
    m_elevation = moved.elevation;
    m_normal = moved.normal;
    return eOk;
}

OdDbEntityPtr OdDb2dPolyline::subGetTransformedCopy(const OdGeMatrix3d& matrix) const
{
    const OdDbEntityPtr squashed = shape().squashedCopy(*this, matrix);
    return squashed ? squashed : OdDbCurve::subGetTransformedCopy(matrix);
}

OdResult OdDb2dPolyline::subExplode(OdDbEntityPtrArray& parts) const
{
    shape().explode(*this, parts);
    return eOk;
}

OdGePoint3dArray OdDb2dPolyline::subGetGripPoints() const
{
    const OdGeMatrix3d toWorld = OdGeMatrix3d::planeToWorld(m_normal);
    OdGePoint3dArray grips = VertexOwner::subGetGripPoints();
    for (OdGePoint3d& grip : grips)
        grip = toWorld * grip.convert2d().atHeight(m_elevation);
    return grips;
}

void OdDb2dPolyline::subMoveGripPointsAt(const std::vector<int>& indexes, const OdGeVector3d& offset)
{
    // The vertices hold plane coordinates, so the world offset is turned to match, and its part
    // along the normal is dropped.
    const OdGeVector3d shift = OdGeMatrix3d::worldToPlane(m_normal) * offset;
    VertexOwner::subMoveGripPointsAt(indexes, {shift.x, shift.y, 0});
    if (m_flags & OdDb::kPolySplineFit)
        refitSpline();
}

void OdDb2dPolyline::refitSpline()
{
    // The base version is called because the frame goes straight back into vertices, which hold
    // plane coordinates; the override here returns world points. It must be read before the
    // vertices are cleared.
    const OdGePoint3dArray frame = VertexOwner::subGetGripPoints();
    const auto append = [this](const OdGePoint3dArray& points, OdDbVertex::Flag role) {
        for (const OdGePoint3d& point : points) {
            const auto vertex = appendVertexAt<OdDb2dVertex>(point);
            vertex->setFlag(role, true);
            vertex->setStartWidth(m_startWidth);
            vertex->setEndWidth(m_endWidth);
        }
    };
    m_vertices.clear(*this);
    append(frame, OdDbVertex::kSplineControl);
    append(splineFitPoints(frame, isClosed(), m_splineType, splineSegmentsOf(contextDatabase())),
           OdDbVertex::kSplineFit);
}

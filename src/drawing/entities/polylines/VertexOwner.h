// What the four entities that DXF calls POLYLINE share: vertices that are entities of their own, and the flags that
// tell the four apart. `Base` is the class that the entity derives from.
#pragma once

#include "drawing/database/OdDbSubEntities.h"
#include "drawing/entities/polylines/OdDbVertex.h"

namespace OdDb {

enum PolylineFlag {
    kPolyClosed = 1, ///< for a polygon mesh, in its M direction
    kPolyCurveFit = 2,
    kPolySplineFit = 4,
    kPoly3d = 8,
    kPolyMesh = 16,
    kPolyClosedInN = 32,
    kPolyFaceMesh = 64,
    kPolyPlinegen = 128,
};

/// As files and the SPLINETYPE variable number them.
enum PolySplineType : std::int16_t { kNoSpline = 0, kQuadraticSpline = 5, kCubicSpline = 6 };

} // namespace OdDb

/// Whether a POLYLINE record is of that kind; 0 is the 2D polyline.
template <int kKind>
bool isPolylineOfKind(const OdDbDxfFiler& file)
{
    const OdResBuf* tag = file.peek(70);
    const auto kinds = unsigned(tag ? tag->integer() : 0) & (OdDb::kPoly3d | OdDb::kPolyMesh | OdDb::kPolyFaceMesh);
    return std::bit_floor(kinds) == kKind;
}

template <class Base>
class VertexOwner : public Base {
public:
    using Base::subEntities;
    OdDbSubEntities* subEntities() override { return &m_vertices; }

    /// The positions of the vertices that are drawn, which those of a spline's frame are not.
    OdGePoint3dArray vertexPositions() const
    {
        OdGePoint3dArray positions;
        for (const auto& vertex : m_vertices.all<OdDbVertex>()) {
            if (!vertex->hasFlag(OdDbVertex::kSplineControl))
                positions.push_back(vertex->position());
        }
        return positions;
    }

protected:
    OdDbObjectId appendSubEntity(const OdDbEntityPtr& entity)
    {
        this->assertWriteEnabled();
        return m_vertices.append(*this, entity);
    }

    template <class Vertex>
    OdSmartPtr<Vertex> appendVertexAt(const OdGePoint3d& position)
    {
        const auto vertex = this->template createPart<Vertex>();
        vertex->setPosition(position);
        appendSubEntity(vertex);
        return vertex;
    }

    /// Opens the record's own fields. The point holds nothing but the elevation of a 2D polyline.
    void fileOpeningDxf(OdDbDxfFiler& file, const char* subclass, double* elevation = nullptr)
    {
        Base::fileDxf(file);
        file.subclass(subclass);
        file.constant(66, 1);
        OdGePoint3d point{0, 0, elevation ? *elevation : 0};
        file(10, point);
        if (elevation)
            *elevation = point.z;
    }

    OdResult subTransformBy(const OdGeMatrix3d& matrix) override
    {
        for (const auto& vertex : m_vertices.allForWrite<OdDbVertex>())
            vertex->transformBy(matrix);
        return eOk;
    }

    OdGePoint3dArray subGetGripPoints() const override
    {
        OdGePoint3dArray grips;
        for (const auto& vertex : gripVertices())
            grips.push_back(vertex->position());
        return grips;
    }

    void subMoveGripPointsAt(const std::vector<int>& indexes, const OdGeVector3d& offset) override
    {
        const auto vertices = gripVertices();
        for (const int index : indexes)
            upgradeOpen(*vertices[index])->setPosition(vertices[index]->position() + offset);
    }

    /// Those that the user placed, without those that a spline fit added.
    std::vector<OdSmartPtr<const OdDbVertex>> gripVertices() const
    {
        auto vertices = m_vertices.all<OdDbVertex>();
        std::erase_if(vertices, [](const auto& vertex) { return vertex->hasFlag(OdDbVertex::kSplineFit); });
        return vertices;
    }

    OdDbSubEntities m_vertices;
};

// The sub-entities of the older polylines and meshes. DXF calls them all VERTEX and tells them apart by their flags.
#pragma once

#include "drawing/database/OdDbEntity.h"

#include <array>

class OdDbVertex : public OdDbEntity {
    ODRX_DECLARE(OdDbVertex)

    enum Flag : std::uint8_t {
        kCurveFitExtra = 1,
        kHasTangent = 2,
        kSplineFit = 8,      ///< on the fitted curve or surface
        kSplineControl = 16, ///< on the frame that it was fitted to, which is not drawn
        kOf3dPolyline = 32,
        kOfMesh = 64,
        kOfPolyFace = 128,
    };

    /// In the plane's coordinates for a 2D polyline, in the world's for the others.
    OdGePoint3d position() const { return m_position; }
    void setPosition(const OdGePoint3d& position) { change(m_position, position); }
    bool hasFlag(Flag flag) const { return m_flags & flag; }
    void setFlag(Flag flag, bool isSet) { change(m_flags, std::uint8_t(isSet ? m_flags | flag : m_flags & ~flag)); }

    void fileDwg(OdDbDwgFiler& file) override;
    void fileDxf(OdDbDxfFiler& file) override;
    /// Its owner draws it.
    bool subWorldDraw(OdGiWorldDraw&) const override { return true; }

protected:
    explicit OdDbVertex(std::uint8_t flags) : m_flags(flags) {}
    virtual const char* dxfSubclass() const = 0;
    OdResult subTransformBy(const OdGeMatrix3d& matrix) override;

    OdGePoint3d m_position;
    std::uint8_t m_flags;
};

class OdDb2dVertex : public OdDbVertex {
    ODRX_DECLARE(OdDb2dVertex)

    OdDb2dVertex() : OdDbVertex(0) {}

    double bulge() const { return m_bulge; }
    double startWidth() const { return std::max(m_startWidth, 0.); }
    double endWidth() const { return std::max(m_endWidth, 0.); }
    double tangent() const { return m_tangent; }
    void setBulge(double bulge) { change(m_bulge, bulge); }
    void setStartWidth(double width) { change(m_startWidth, width); }
    void setEndWidth(double width) { change(m_endWidth, width); }
    void setTangent(double angle) { change(m_tangent, angle); }

    void fileDwg(OdDbDwgFiler& file) override;
    void fileDxf(OdDbDxfFiler& file) override;
    void afterLoad() override;

protected:
    const char* dxfSubclass() const override { return "AcDb2dVertex"; }

private:
    /// The widths that DXF leaves out of a vertex of this polyline.
    std::pair<double, double> defaultWidths() const;

    /// Negative, while a DXF file is read, for the polyline's default.
    double m_startWidth = 0;
    double m_endWidth = 0;
    double m_bulge = 0;
    double m_tangent = 0;
    std::int32_t m_id = 0;
};

class OdDb3dPolylineVertex : public OdDbVertex {
    ODRX_DECLARE(OdDb3dPolylineVertex)

    OdDb3dPolylineVertex() : OdDbVertex(kOf3dPolyline) {}

protected:
    const char* dxfSubclass() const override { return "AcDb3dPolylineVertex"; }
};

class OdDbPolygonMeshVertex : public OdDbVertex {
    ODRX_DECLARE(OdDbPolygonMeshVertex)

    OdDbPolygonMeshVertex() : OdDbVertex(kOfMesh) {}

protected:
    const char* dxfSubclass() const override { return "AcDbPolygonMeshVertex"; }
};

class OdDbPolyFaceMeshVertex : public OdDbVertex {
    ODRX_DECLARE(OdDbPolyFaceMeshVertex)

    OdDbPolyFaceMeshVertex() : OdDbVertex(kOfMesh | kOfPolyFace) {}

protected:
    const char* dxfSubclass() const override { return "AcDbPolyFaceMeshVertex"; }
};

/// A face of a polyface mesh, with a layer and a colour of its own.
class OdDbFaceRecord : public OdDbEntity {
    ODRX_DECLARE(OdDbFaceRecord)

    /// Vertices are numbered from 1, and 0 is none. A negative number hides the edge that leaves that corner.
    using Corners = std::array<std::int32_t, 4>;

    const Corners& corners() const { return m_corners; }
    void setCorners(const Corners& corners) { change(m_corners, corners); }

    void fileDwg(OdDbDwgFiler& file) override;
    void fileDxf(OdDbDxfFiler& file) override;
    bool subWorldDraw(OdGiWorldDraw&) const override { return true; }

private:
    Corners m_corners{};
};

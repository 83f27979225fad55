// What a terrain mesh carries in its extension dictionary: the points and triangles that it was made from, so that it
// can be contoured, coloured and brought back from a subdivision, also after the drawing was reopened.
// Coordinates are absolute.
#pragma once

#include "drawing/database/OdDbObject.h"
#include "terrain/engine/Triangulation.h"

class CTessarMntDatas : public OdDbObject {
    ODRX_DECLARE(CTessarMntDatas)

    static constexpr const char* kKey = "TESSARMNTDATAS";

    /// Null when the object has no terrain data, or only the empty object that a DXF file leaves.
    static OdSmartPtr<const CTessarMntDatas> of(const OdDbObject& mesh);

    /// `origin` is the least corner of the survey as it was loaded.
    void setTerrain(Triangulation triangulation, const OdGeVector3d& origin);

    const OdGePoint3dArray& points() const { return m_points; }
    /// In the form that a mesh takes: 3, then three indexes into `points`, for each triangle.
    std::vector<std::int32_t> faces() const;
    const Triangulation& triangulation() const { return m_triangulation; }
    OdGeExtents3d extents() const;

    void fileDwg(OdDbDwgFiler& file) override;

private:
    OdGeVector3d m_origin;
    OdGePoint3dArray m_points;
    std::vector<std::array<std::int32_t, 3>> m_triangles;
    Triangulation m_triangulation;
    /// Read from a drawing rather than triangulated here.
    bool m_isRestored = false;
};

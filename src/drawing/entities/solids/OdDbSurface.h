// Surfaces, which only other programs make. Each kind also records how it was made; we keep that without reading it,
// so it can only be written in the kind of file that it came from. Another kind of file gets the shape alone, as a
// body.
#pragma once

#include "drawing/database/filing/OdDbSimplifiable.h"
#include "drawing/entities/solids/OdDbModelerGeometry.h"

class OdDbSurface : public OdDbModelerGeometry, public OdDbSimplifiable {
    ODRX_DECLARE(OdDbSurface)

    /// How many lines across its faces the wireframe shows, each way.
    int uIsolineDensity() const { return m_uIsolines; }
    int vIsolineDensity() const { return m_vIsolines; }

    void fileDwg(OdDbDwgFiler& file) override;
    void fileDxf(OdDbDxfFiler& file) override;

    const OdRxClass* classIn(const OdDbFileFormat& format) const override;
    bool losesDetailIn(const OdDbFileFormat& format) const override;

private:
    std::int16_t m_uIsolines = 6;
    std::int16_t m_vIsolines = 6;
    /// What follows in a DWG record. In DXF it is the kept tags.
    OdDbRawRecord m_construction;
};

// clang-format off
class OdDbPlaneSurface : public OdDbSurface { ODRX_DECLARE(OdDbPlaneSurface) };
class OdDbExtrudedSurface : public OdDbSurface { ODRX_DECLARE(OdDbExtrudedSurface) };
class OdDbLoftedSurface : public OdDbSurface { ODRX_DECLARE(OdDbLoftedSurface) };
class OdDbRevolvedSurface : public OdDbSurface { ODRX_DECLARE(OdDbRevolvedSurface) };
class OdDbSweptSurface : public OdDbSurface { ODRX_DECLARE(OdDbSweptSurface) };
class OdDbNurbSurface : public OdDbSurface { ODRX_DECLARE(OdDbNurbSurface) };
// clang-format on

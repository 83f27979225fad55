/*
 * Registers the surface classes and decides, for each file format, whether a surface is written as
 * itself or as a body. The data on its making lies in one of two places, according to the file it
 * came from, and classIn weighs the two. losesDetailIn compares that answer with the object's own
 * class. Both filing methods ask it when they write a file, and stop after the base class's data
 * if detail is lost, so that the record fits the class it is filed under.
 */
#include "drawing/entities/solids/OdDbSurface.h"

#include "drawing/entities/solids/OdDbBody.h"

namespace {

OdRxClassInfo surfaceClass(const char* name, const char* dxfName)
{
    constexpr int kEverythingAllowed = 4095;
    return {.name = name, .dxfName = dxfName, .proxyFlags = kEverythingAllowed, .since = OdDb::kR13};
}

} // namespace

ODRX_DEFINE(OdDbSurface, OdDbModelerGeometry, surfaceClass("AcDbSurface", "SURFACE"))
ODRX_DEFINE(OdDbPlaneSurface, OdDbSurface, surfaceClass("AcDbPlaneSurface", "PLANESURFACE"))
ODRX_DEFINE(OdDbExtrudedSurface, OdDbSurface, surfaceClass("AcDbExtrudedSurface", "EXTRUDEDSURFACE"))
ODRX_DEFINE(OdDbLoftedSurface, OdDbSurface, surfaceClass("AcDbLoftedSurface", "LOFTEDSURFACE"))
ODRX_DEFINE(OdDbRevolvedSurface, OdDbSurface, surfaceClass("AcDbRevolvedSurface", "REVOLVEDSURFACE"))
ODRX_DEFINE(OdDbSweptSurface, OdDbSurface, surfaceClass("AcDbSweptSurface", "SWEPTSURFACE"))
ODRX_DEFINE(OdDbNurbSurface, OdDbSurface, surfaceClass("AcDbNurbSurface", "NURBSURFACE"))

const OdRxClass* OdDbSurface::classIn(const OdDbFileFormat& format) const
{
    // What a DXF file told of the making stays among the object's unread tags; a DWG file's, in its own bits. A plane
    // tells nothing.
    const bool hasDxfMaking = !attachments().keptTags.tags.empty();
    const bool hasDwgMaking = !m_construction.isEmpty();
    // With kept tags alone, the surface stays itself in DXF and becomes a body in DWG; with a DWG
    // record alone, the reverse. With both or neither, it stays itself in either.
    const bool keepsMaking = format.type == OdDb::kDxf ? hasDxfMaking || !hasDwgMaking : hasDwgMaking || !hasDxfMaking;
    return keepsMaking || isKindOf(OdDbPlaneSurface::desc()) ? isA() : OdDbBody::desc();
}

bool OdDbSurface::losesDetailIn(const OdDbFileFormat& format) const
{
    return classIn(format) != isA();
}

void OdDbSurface::fileDwg(OdDbDwgFiler& file)
{
    OdDbModelerGeometry::fileDwg(file);
    if (file.isFile() && file.isWriting() && losesDetailIn({OdDb::kDwg, file.version()}))
        return;
    file(m_uIsolines, m_vIsolines);
    // It holds numbers only, which every version files alike.
    OdDbRawRecord construction = m_construction;
    // The version is set on a copy, which replaces the member only on reading, so writing leaves
    // the member as it was.
    construction.version = file.version();
    file.remainder(construction);
    construction.solidPayload.clear();
    if (file.isReading())
        m_construction = std::move(construction);
}

void OdDbSurface::fileDxf(OdDbDxfFiler& file)
{
    OdDbModelerGeometry::fileDxf(file);
    if (file.isWriting() && losesDetailIn({OdDb::kDxf, file.version()}))
        return;
    file.subclass("AcDbSurface");
    file(71, m_uIsolines);
    file(72, m_vIsolines);
}

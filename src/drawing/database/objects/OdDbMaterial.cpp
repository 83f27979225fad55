/*
 * Carries a material between DWG and DXF without interpreting it. The nested colours and maps file
 * themselves, and the material calls them in the order each format wants. DWG has no codes, so
 * there the sequence of calls is the layout itself and must not be rearranged.
 */
#include "drawing/database/objects/OdDbMaterial.h"

ODRX_DEFINE(OdDbMaterial, OdDbObject,
            {.name = "AcDbMaterial", .dxfName = "MATERIAL", .proxyFlags = 1153, .since = OdDb::kR13})

void OdDbMaterial::setName(const QString& name)
{
    assertWriteEnabled();
    m_name = name;
}

void OdDbMaterial::Color::fileDwg(OdDbDwgFiler& file)
{
    file(isOverride, factor);
    // The packed colour is present in DWG only when the override is 1. DXF files it independently
    // of that.
    if (isOverride == 1)
        file(packed);
}

void OdDbMaterial::Color::fileDxf(OdDbDxfFiler& file, int methodCode, int factorCode, int colorCode)
{
    file.optional(methodCode, isOverride);
    file.optional(factorCode, factor, 1);
    file.optional(colorCode, packed);
}

void OdDbMaterial::Map::fileDwg(OdDbDwgFiler& file)
{
    file(blend, projection, tiling, autoTransform);
    for (double& entry : transform)
        file(entry);
    // We don't know the fields of a procedural map: one from DWG makes a proxy, one from DXF stays in the kept tags.
    Source filed = source == kProcedural && file.isFile() ? kScene : source;
    // Reading fills the member; writing uses the copy, so a procedural map goes to the file as
    // kScene while the object in memory keeps its kind.
    file(file.isReading() ? source : filed);
    if (source == kProcedural && file.isFile() && file.isReading())
        throw OdError(eMakeMeProxy);
    // Tests the member, not the copy. A procedural map written as kScene therefore gets no file
    // name either, which agrees with what a reader of kScene expects.
    if (source == kFile)
        file(fileName);
}

// The diffuse map, with {42, 72, 3, 73, 74, 75, 43}, has its blend under 42, its source under 72,
// its file name under 3, and all 16 matrix entries one after another under 43.
void OdDbMaterial::Map::fileDxf(OdDbDxfFiler& file, const std::array<int, 7>& codes)
{
    // Defaults are written too: a normal map, which stays in the kept tags, repeats the codes of the diffuse map.
    file(codes[0], blend);
    file(codes[1], source);
    file(codes[2], fileName);
    file(codes[3], projection);
    file(codes[4], tiling);
    file(codes[5], autoTransform);
    for (double& entry : transform)
        file(codes[6], entry);
}

void OdDbMaterial::fileDwg(OdDbDwgFiler& file)
{
    OdDbObject::fileDwg(file);
    file(m_name, m_description);
    m_ambient.fileDwg(file);
    m_diffuse.fileDwg(file);
    m_diffuseMap.fileDwg(file);
    m_specular.fileDwg(file);
    m_specularMap.fileDwg(file);
    file(m_gloss);
    m_reflectionMap.fileDwg(file);
    file(m_opacity);
    m_opacityMap.fileDwg(file);
    m_bumpMap.fileDwg(file);
    file(m_refractionIndex);
    m_refractionMap.fileDwg(file);
    // An older file ends before these fields, and an object read from it keeps their initial
    // values.
    if (file.since(OdDb::kR2007))
        file(m_translucence, m_selfIllumination, m_reflectivity, m_illuminationModel, m_channels, m_mode);
}

void OdDbMaterial::fileDxf(OdDbDxfFiler& file)
{
    OdDbObject::fileDxf(file);
    file.subclass("AcDbMaterial");
    file(1, m_name);
    file.optional(2, m_description);
    m_ambient.fileDxf(file, 70, 40, 90);
    m_diffuse.fileDxf(file, 71, 41, 91);
    m_diffuseMap.fileDxf(file, {42, 72, 3, 73, 74, 75, 43});
    // The gloss stands ahead of the specular colour here, but after the specular map in DWG.
    file.optional(44, m_gloss, 0.5);
    m_specular.fileDxf(file, 76, 45, 92);
    m_specularMap.fileDxf(file, {46, 77, 4, 78, 79, 170, 47});
    m_reflectionMap.fileDxf(file, {48, 171, 6, 172, 173, 174, 49});
    file.optional(140, m_opacity, 1);
    m_opacityMap.fileDxf(file, {141, 175, 7, 176, 177, 178, 142});
    m_bumpMap.fileDxf(file, {143, 179, 8, 270, 271, 272, 144});
    file.optional(145, m_refractionIndex, 1);
    m_refractionMap.fileDxf(file, {146, 273, 9, 274, 275, 276, 147});
    if (!file.since(OdDb::kR2007))
        return;
    file.optional(148, m_translucence);
    file.optional(149, m_selfIllumination);
    file.optional(468, m_reflectivity);
    file.optional(93, m_illuminationModel);
    file(94, m_channels);
    file.optional(282, m_mode);
}

/*
 * Files the polyline's own data first, then the version and the tree texts, and leaves the drawing
 * to the polyline, with one flag added that asks for redrawing at regeneration.
 */
#include "groundworks/entities/CAxePileEntity.h"

#include "groundworks/model/GroundworksClass.h"

ODRX_DEFINE(CAxePileEntity, OdDbPolyline,
            groundworksClass("CAxePileEntity", "AXEPILEENTITY", "TESSARAPP|Description: Tessar Application"))

void CAxePileEntity::fileDwg(OdDbDwgFiler& file)
{
    OdDbPolyline::fileDwg(file);
    file.dataVersion(kVersion, kVersion);
    fileTreeTexts(file);
}

void CAxePileEntity::fileDxf(OdDbDxfFiler& file)
{
    OdDbPolyline::fileDxf(file);
}

int CAxePileEntity::subSetAttributes(OdGiTraits& traits) const
{
    return OdDbPolyline::subSetAttributes(traits) | kDrawableRegenDraw;
}

/*
 * Files a point entity and draws it where the cut view admits its position; its name, parent
 * handle and spare integer go through DWG but not DXF.
 */
#include "groundworks/entities/CRIGEntity.h"

#include "groundworks/entities/CutViewOfDrawing.h"
#include "groundworks/model/GroundworksClass.h"

ODRX_DEFINE(CRIGEntity, OdDbPoint,
            groundworksClass("CRIGEntity", "RIGENTITY",
                             "BRENVIKVIEW|Description: BRENVIK View - Application created with the kernel Tessar(C) "
                             "owned by Orvanel"))

void CRIGEntity::fileDwg(OdDbDwgFiler& file)
{
    OdDbPoint::fileDwg(file);
    file.dataVersion(kVersion);
    // These follow the version in a fixed order; moving one would misread drawings already saved.
    file(m_name, m_parentHandle, m_spareInteger);
}

void CRIGEntity::fileDxf(OdDbDxfFiler& file)
{
    OdDbPoint::fileDxf(file);
}

int CRIGEntity::subSetAttributes(OdGiTraits& traits) const
{
    return OdDbPoint::subSetAttributes(traits) | kDrawableRegenDraw;
}

// A rig outside the cut draws nothing at all, in the world nor in the view.
bool CRIGEntity::subWorldDraw(OdGiWorldDraw& sink) const
{
    // True asks for no per-view drawing, which false would bring.
    if (!isInCutView(*this, position()))
        return true;
    return OdDbPoint::subWorldDraw(sink);
}

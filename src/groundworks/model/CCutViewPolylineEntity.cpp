/*
 * Files the cut view's own values behind those of the polyline, later groups tied to the version
 * that added them, and keeps the entity from drawing.
 */
#include "groundworks/model/CCutViewPolylineEntity.h"

#include "groundworks/model/GroundworksClass.h"

ODRX_DEFINE(CCutViewPolylineEntity, OdDbPolyline,
            groundworksClass("CCutViewPolylineEntity", "CutViewPolylineEntity",
                             "TESSARAPP|Description: Tessar Application"))

void CCutViewPolylineEntity::fileDwg(OdDbDwgFiler& file)
{
    OdDbPolyline::fileDwg(file);
    file.dataVersion(kVersion, 1);
    file(m_name, m_secondText, m_thirdText);
    // The groups follow each other in version order, so a new field belongs at the end, under a
    // raised kVersion.
    file.since(4, m_reals[0], m_reals[1]);
    file.since(5, m_reals[2], m_reals[3], m_reals[4]);
    file.since(6, m_flags[0], m_flags[1]);
    file.since(7, m_flags[2], m_flags[3], m_textHeight);
}

bool CCutViewPolylineEntity::subWorldDraw(OdGiWorldDraw&) const
{
    // Nothing to see, in any view: the vertices only bound the cut.
    return false;
}

int CCutViewPolylineEntity::subSetAttributes(OdGiTraits& traits) const
{
    // The flag is added to the polyline's own, which must survive.
    return OdDbPolyline::subSetAttributes(traits) | kDrawableRegenDraw;
}

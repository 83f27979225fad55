/*
 * Registers three link records and files them through one shared routine; the classes' own fileDwg
 * methods differ only in whether they hand over an owner handle.
 */
#include "groundworks/model/CutLinkDatas.h"

#include "groundworks/model/GroundworksClass.h"

namespace {

constexpr const char* kLinkApp = "RIZEZAVUZAVORAZEDID|Adavuzizovi: Zoraza Vod-oziz Ezizorudo Darudad";

} // namespace

ODRX_DEFINE(CEltCoupeDatas, OdDbObject, groundworksClass("CEltCoupeDatas", "EltCoupeDatas", kLinkApp))
ODRX_DEFINE(CEltCoupeAureoleDatas, OdDbObject,
            groundworksClass("CEltCoupeAureoleDatas", "EltCoupeAureoleDatas", kLinkApp))
ODRX_DEFINE(CEltCoupeReseauDatas, OdDbObject, groundworksClass("CEltCoupeReseauDatas", "EltCoupeReseauDatas", kLinkApp))

void CutLinkDatas::fileLink(OdDbDwgFiler& file, OdDbHandle* owner)
{
    OdDbObject::fileDwg(file);
    file.dataVersion(kVersion);
    file(m_name, m_source, m_target, m_kind);
    // CEltCoupeDatas passes null, so its record ends at the kind. For the other two the owner
    // comes last and needs version 2: a record of version 1 carries none.
    if (owner)
        file.since(2, *owner);
}

void CEltCoupeDatas::fileDwg(OdDbDwgFiler& file)
{
    fileLink(file, nullptr);
}

void CEltCoupeAureoleDatas::fileDwg(OdDbDwgFiler& file)
{
    fileLink(file, &m_owner);
}

void CEltCoupeReseauDatas::fileDwg(OdDbDwgFiler& file)
{
    fileLink(file, &m_owner);
}

/*
 * Registers the element data classes and lays out their records field by field. The same fileDwg
 * body serves reading and writing, so the order of its calls is the file format, and moving one
 * breaks drawings already stored. The base object comes first, then the version, on which the
 * since calls depend, then the fields. The seven element kinds take their common runs of fields
 * from helpers in the base classes.
 */
#include "groundworks/model/ElementDatas.h"

#include "groundworks/model/GroundworksClass.h"

namespace {

constexpr const char* kProjectApp = "CALLBRENVIKIVDBXAPP | Description: Teigha Run - time Extension Example";
constexpr const char* kViewApp =
    "BRENVIKVIEW | Description: BRENVIK View - Application created with the kernel Tessar(C) owned by Orvanel";

} // namespace

ODRX_DEFINE(CObstacleDatas, OdDbObject, groundworksClass("CObstacleDatas", "OBSTACLEDATAS", kViewApp))
ODRX_DEFINE(CEnvironnementDatas, OdDbObject, groundworksClass("CEnvironnementDatas", "ENVIRONNEMENTDATAS", kProjectApp))
ODRX_DEFINE(CEmpriseDatas, OdDbObject, groundworksClass("CEmpriseDatas", "EMPRISEDATAS", kProjectApp))
ODRX_DEFINE(CSolideCibleInjectionDatas, OdDbObject,
            groundworksClass("CSolideCibleInjectionDatas", "SOLIDECIBLEINJECTIONDATAS", kViewApp))
ODRX_DEFINE(CGeologieDatas, OdDbObject, groundworksClass("CGeologieDatas", "GEOLOGIEDATAS", kProjectApp))
ODRX_DEFINE(COtherDatas, OdDbObject, groundworksClass("COtherDatas", "OtherDatas", kProjectApp))
ODRX_DEFINE(CZoneDatas, OdDbObject,
            groundworksClass("CZoneDatas", "ZONEDATAS",
                             "BRENVIKVIEW|Description: BRENVIK View - Application created with the kernel Tessar(C) "
                             "owned by Orvanel"))
ODRX_DEFINE(CManchetteDatas, OdDbObject,
            groundworksClass("CManchetteDatas", "ManchetteDatas",
                             "RIZEZAVUZAVORAZEDID|Adavuzizovi: Zoraza Vod-oziz Ezizorudo Darudad"))

void CObstacleDatas::fileDwg(OdDbDwgFiler& file)
{
    OdDbObject::fileDwg(file);
    file.dataVersion(kVersion);
    fileNames(file);
    file(m_obstacleReal, m_obstacleHandle);
    fileLaterTexts(file);
    fileVersion200(file);
}

void CEnvironnementDatas::fileDwg(OdDbDwgFiler& file)
{
    OdDbObject::fileDwg(file);
    file.dataVersion(kVersion);
    fileNames(file);
    fileLaterTexts(file);
    // Sits between the texts of versions 101 and 102 and the block of version 200, so the
    // thresholds rise along the record: one of version 102 has both texts but no flag.
    file.since(103, m_environmentFlag);
    fileVersion200(file);
}

void CEmpriseDatas::fileDwg(OdDbDwgFiler& file)
{
    OdDbObject::fileDwg(file);
    file.dataVersion(kVersion);
    fileNames(file);
    fileLaterTexts(file);
    fileVersion200(file);
}

void CSolideCibleInjectionDatas::fileDwg(OdDbDwgFiler& file)
{
    OdDbObject::fileDwg(file);
    file.dataVersion(kVersion);
    fileNames(file);
    file(m_fanSpacing, m_boreholeSpacing);
    file.since(2, m_isValid);
    file.since(3, m_volume);
    fileLaterTexts(file);
    fileVersion200(file);
}

// The two spacings come in the other order than for grout target solids.
void CGeologieDatas::fileDwg(OdDbDwgFiler& file)
{
    OdDbObject::fileDwg(file);
    file.dataVersion(kVersion);
    fileNames(file);
    file(m_boreholeSpacing, m_fanSpacing, m_geologyReal, m_maxRadiusEffect, m_voidRatio);
    fileLaterTexts(file);
    fileVersion200(file);
}

void COtherDatas::fileDwg(OdDbDwgFiler& file)
{
    OdDbObject::fileDwg(file);
    file.dataVersion(kVersion);
    fileNames(file);
    // Filed without a version threshold, in place of fileLaterTexts; calling that as well would
    // put both texts in the record twice.
    file(m_text4, m_text5);
    fileVersion200(file);
}

void CZoneDatas::fileDwg(OdDbDwgFiler& file)
{
    OdDbObject::fileDwg(file);
    file.dataVersion(kVersion);
    fileNames(file);
    // A place in the record with no member behind it. Without this call the reals that follow
    // would be read from the wrong position.
    file.constant(QString());
    for (double& real : m_zoneReals)
        file.since(2, real);
    // The record ends here: this class stops at version 102 and has no version 200 block.
    fileLaterTexts(file);
}

void CManchetteDatas::fileDwg(OdDbDwgFiler& file)
{
    OdDbObject::fileDwg(file);
    file.dataVersion(kVersion);
    // The filer needs a 16-bit variable to use 16 bits in the file, so the 32-bit member goes
    // through a local. Only reading sets the member, so narrowing it again loses nothing.
    auto narrow = static_cast<std::int16_t>(m_integer);
    file(m_texts[0], m_reals[0], m_reals[1], m_reals[2], m_reals[3], m_texts[1], narrow);
    if (file.isReading())
        m_integer = narrow;
    file(m_reals[4], m_reals[5], m_reals[6], m_texts[2], m_reals[7], m_reals[8], m_reals[9], m_reals[10], m_reals[11]);
}

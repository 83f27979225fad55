/*
 * Finds or creates the one settings object of a drawing, two dictionary levels deep, and files its
 * members as a versioned record. Callers that may change the drawing get an id, with the object
 * made on demand; callers that only look get a pointer that may be null. Reading and writing share
 * one sequence of calls, in which position and version are separate matters: the position fixes
 * where a value stands, the version whether it is there at all.
 */
#include "groundworks/model/CProjetDatas.h"

#include "drawing/database/objects/OdDbDictionary.h"
#include "groundworks/model/GroundworksClass.h"

ODRX_DEFINE(CProjetDatas, OdDbObject,
            groundworksClass("CProjetDatas", "PROJETDATAS",
                             "CALLBRENVIKIVDBXAPP | Description: Teigha Run - time Extension Example"))

OdDbObjectId CProjetDatas::GetProjetDatasId(OdDbDatabase& database)
{
    const OdDbObjectId dictionary = database.findOrAddDictionary(kDictionaryKey);
    const OdDbObjectId existing = dictionary.safeOpen<OdDbDictionary>()->getAt(kKey);
    // The dictionary is opened for write only when the entry has to be added, so asking for
    // existing settings does not modify it.
    if (!existing)
        return dictionary.safeOpenForWrite<OdDbDictionary>()->setAt(kKey, createObject());
    if (!existing.open<CProjetDatas>())
        throw OdError(eNotThatKindOfClass, "Les paramètres du projet ne peuvent pas être lus");
    return existing;
}

OdSmartPtr<const CProjetDatas> CProjetDatas::find(const OdDbDatabase& database)
{
    // Nothing is created on this path, which is why a const database is enough; a missing
    // dictionary ends in null.
    const auto dictionary = database.namedObject(kDictionaryKey).open<OdDbDictionary>();
    return dictionary ? dictionary->getAt(kKey).open<CProjetDatas>() : nullptr;
}

void CProjetDatas::fileDwg(OdDbDwgFiler& file)
{
    fileDwgAs(file, kVersion);
}

// Later versions inserted positions between older ones, so each position carries the version that brought it.
void CProjetDatas::fileDwgAs(OdDbDwgFiler& file, std::int32_t writtenVersion)
{
    OdDbObject::fileDwg(file);
    // This version decides below which positions exist, so it has to be filed before any of them.
    const std::int32_t version = file.dataVersion(writtenVersion);
    file(DesignFlag, AnchorLength, AnchorSleevesNumber, OverlapSleevesNumber, SleevesHeight, MinimumGroutVolume,
         VoidCoefficient, FanSpacing, BoreholeSpacing, BoreholeDiameter, MaxRadiusEffect, GroutingDirection,
         SleevesPosition, WorkName, ProjectInfoHidden, WorkLongName, CustomerName, ProjectManager, InfoInt1, InfoInt2,
         InfoInt3, InfoInt4, InfoText1, InfoInt5, InfoInt6, InfoInt7, InfoText2, DrawnBy, ApprovedBy, DrawingNumber,
         InternalNumber, InfoText3, InfoText4, ProjectName);
    // A constant holds a place in the record that no member backs. Removing one would shift every
    // value after it.
    file.constant(QString());
    file(InfoFlag1);
    file.constant(false);
    file.constant(false);
    // Constants that came with a later version need their own test, as the members beside them get
    // theirs from since().
    if (version >= 2)
        file.constant(false);
    file.since(2, InfoFlag2, InfoFlag3);
    file.since(101, CountryCode);
    if (version >= 101)
        file.constant(QString());
    file.since(102, EquipmentPair);
    // Version 107 stands before 103 because the order here is that of the file, not of the
    // versions. A record of version 105 has EquipmentPair, passes over FansEquipmentPair and goes
    // on with ImpactTextHeight.
    file.since(107, FansEquipmentPair);
    file.since(103, ImpactTextHeight, ImpactCircleDiameter);
    for (QString& text : AdditionalInfo)
        file.since(104, text);
    file.since(104, SampleBlockName, ProjectNameTag, WorkNameTag, WorkLongNameTag, CustomerNameTag, ProjectManagerTag,
               DrawnByTag, ApprovedByTag, DrawingNumberTag, InternalNumberTag, DateTag);
    for (QString& text : AdditionalInfoTag)
        file.since(104, text);
    file.since(105, LayerObstacles, LayerWorkingAreas, LayerGroutTargetSolids, LayerGeology, LayerEnvironments);
    file.since(110, LayerGrounds);
    file.since(112, LayerOthers);
    file.since(113, LayerTunnels, LayerRings, LayerPiles);
    file.since(125, LayerPileAxes);
    file.since(126, LayerPileAxesCutView);
    file.since(124, LayerPileMachines);
    file.since(114, LayerGrids);
    file.since(105, LayerZones, LayerFanArrays, LayerFans, LayerFanPivots, LayerBoreholes, LayerPieux, LayerSleeves,
               LayerSleeveSolids, LayerBoreholeSolids, LayerFanArrayCutLinesOld, LayerFanCutLinesOld,
               LayerFanArrayCutLines, LayerFanCutLines, LayerUcsCutView, LayerCutViewData, LayerSectionCutLines,
               LayerImpacts);
    file.since(106, JetGroutingDiameter1, JetGroutingDiameter2);
    file.since(108, UseSimpleShxStyle, SimpleTextStyle, ComplexTextStyle);
    file.since(109, AsBuiltColor, AsBuiltVisible, AsBuiltDotVisible, AsBuiltToleranceColor, AsBuiltToleranceVisible,
               AsBuiltToleranceDotVisible);
    // The explicit 64-bit type matters, since a plain 0 would be an int and could take a different
    // width in the record.
    if (version >= 111)
        file.constant(std::int64_t(0));
    file.since(111, RingDiameter, RingLength, RingDepth);
    if (version >= 111)
        file.constant(QString());
    file.since(111, RingFaceLoss, RingDefaultA, RingKy, RingDefaultB, RingActiveSettlements, RingConeExclusionActive,
               RingConeExclusionDeltaZ, RingConeExclusionAngle, RingSphereExclusionActive, RingSphereExclusionDeltaZ,
               RingSphereExclusionRadius, RingCylinderExclusionActive, RingCylinderExclusionZTop,
               RingCylinderExclusionZBottom, RingCylinderExclusionRadius);
    file.since(115, RingStatus);
    file.since(116, LayerSettlements);
    file.since(117, LayerCompensationProgram);
    file.since(118, LayerProgramSleeves);
    file.since(127, LayerProgramExcludedSleeves);
    file.since(119, LayerProgramRings);
    file.since(128, LayerProgramExcludedRings);
    file.since(129, LayerProgramExcludedSolids);
    // Version 119 comes back here because versions 128 and 129 put their layers between two of its
    // own. Sorting these lines by version would break existing records.
    file.since(119, LayerProgramSettlements);
    file.since(120, LayerActiveRingExclusion);
    file.since(121, LayerExcludedSleeves);
    file.since(122, LayerExclusionSolids);
    file.since(123, LayerActiveExclusionSolids);
    file.since(130, RingHemisphereExclusionActive, RingHemisphereExclusionType, RingHemisphereExclusionRefRing,
               RingHemisphereExclusionDeltaZ, RingHemisphereExclusionRadius);
    file.since(131, EqualPoint, EqualVector);
    // The newest group, matching kVersion. A further member needs a higher version number and a
    // raised kVersion, wherever it is placed.
    file.since(132, ExtraText132, DesignValue132);
}

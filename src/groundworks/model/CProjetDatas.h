// The settings of the ground-works project that a drawing belongs to, kept in the drawing itself: the project's
// information and the title-block tags that receive it, the design defaults, the display of as-built boreholes, the
// text styles, the defaults of tunnel rings, the tolerances and the names of the project's layers.
//
// Its users read and change the members directly, the object open for write when they change it. Lengths are in
// metres. Members that nothing shows are kept so that they reach the file again as they came.
#pragma once

#include "drawing/database/OdDbDatabase.h"
#include "drawing/database/OdDbObject.h"
#include "drawing/geometry/OdGeTol.h"

#include <array>

class CProjetDatas : public OdDbObject {
    ODRX_DECLARE(CProjetDatas)

    static constexpr std::int32_t kVersion = 132;
    /// In the named-objects dictionary, then in that dictionary.
    static constexpr const char* kDictionaryKey = "BRENVIK_DICT";
    static constexpr const char* kKey = "ProjetDatas";

    /// The drawing's project settings; made, with their defaults, when the drawing has none.
    /// Throws eNotThatKindOfClass when the places hold something else.
    static OdDbObjectId GetProjetDatasId(OdDbDatabase& database);
    /// Null when the drawing has none, or only a record that this program cannot read.
    static OdSmartPtr<const CProjetDatas> find(const OdDbDatabase& database);

    void fileDwg(OdDbDwgFiler& file) override;

    // Filed, in the order of the record.
    bool DesignFlag = false;
    double AnchorLength = 0;
    std::int32_t AnchorSleevesNumber = 0;
    std::int32_t OverlapSleevesNumber = 0;
    double SleevesHeight = 0;
    double MinimumGroutVolume = 0;
    double VoidCoefficient = 0;
    double FanSpacing = 0;
    double BoreholeSpacing = 0;
    double BoreholeDiameter = 0;
    double MaxRadiusEffect = 0;
    QString GroutingDirection;
    QString SleevesPosition = QStringLiteral("B");
    QString WorkName;
    QString ProjectInfoHidden;
    QString WorkLongName;
    QString CustomerName;
    QString ProjectManager;
    std::int32_t InfoInt1 = 0;
    std::int32_t InfoInt2 = 0;
    std::int32_t InfoInt3 = 0;
    std::int32_t InfoInt4 = 0;
    QString InfoText1;
    std::int32_t InfoInt5 = 0;
    std::int32_t InfoInt6 = 0;
    std::int32_t InfoInt7 = 0;
    QString InfoText2;
    QString DrawnBy;
    QString ApprovedBy;
    QString DrawingNumber;
    QString InternalNumber;
    QString InfoText3;
    QString InfoText4;
    QString ProjectName;
    bool InfoFlag1 = true;
    bool InfoFlag2 = false;
    bool InfoFlag3 = false;
    QString CountryCode = QStringLiteral("FR");
    bool EquipmentPair = true;
    bool FansEquipmentPair = true;
    double ImpactTextHeight = 0.5;
    double ImpactCircleDiameter = 0.25;
    std::array<QString, 20> AdditionalInfo;
    QString SampleBlockName;
    QString ProjectNameTag = QStringLiteral("PROJECT");
    QString WorkNameTag = QStringLiteral("WORK_NAME");
    QString WorkLongNameTag = QStringLiteral("DESCRIPTION");
    QString CustomerNameTag = QStringLiteral("CUSTOMER");
    QString ProjectManagerTag = QStringLiteral("CHECKED_BY");
    QString DrawnByTag = QStringLiteral("AUTHOR");
    QString ApprovedByTag = QStringLiteral("APPROVED_BY");
    QString DrawingNumberTag = QStringLiteral("NUMBER");
    QString InternalNumberTag = QStringLiteral("NUMBER_SB");
    QString DateTag = QStringLiteral("DATE");
    std::array<QString, 20> AdditionalInfoTag;
    QString LayerObstacles = QStringLiteral("_BREN01_OBSTACLES");
    QString LayerWorkingAreas = QStringLiteral("_BREN02_WORKING_AREAS");
    QString LayerGroutTargetSolids = QStringLiteral("_BREN03_GROUT_TARGET_SOLIDS");
    QString LayerGeology = QStringLiteral("_BREN04_GEOLOGY");
    QString LayerEnvironments = QStringLiteral("_BREN05_ENVIRONMENTS");
    QString LayerGrounds = QStringLiteral("_BREN08_GROUNDS");
    QString LayerOthers = QStringLiteral("_BREN00_OTHERS");
    QString LayerTunnels = QStringLiteral("_BREN16_TUNNEL");
    QString LayerRings = QStringLiteral("_BREN17_RING");
    QString LayerPiles = QStringLiteral("_BREN20_PILES");
    QString LayerPileAxes = QStringLiteral("_TESS15_AXESPILES");
    QString LayerPileAxesCutView = QStringLiteral("_TESS15_AXEPILESCUTVIEW");
    QString LayerPileMachines = QStringLiteral("_BREN20_MACHINESPILES");
    QString LayerGrids = QStringLiteral("_BREN18_GRID");
    QString LayerZones = QStringLiteral("_BREN06_ZONES");
    QString LayerFanArrays = QStringLiteral("_BREN07_FAN_ARRAYS");
    QString LayerFans = QStringLiteral("_BREN09_FANS");
    QString LayerFanPivots = QStringLiteral("_BREN11_FAN_PIVOTS");
    QString LayerBoreholes = QStringLiteral("_BREN12_BOREHOLES");
    QString LayerPieux = QStringLiteral("_BREN12_PIEU");
    QString LayerSleeves = QStringLiteral("_BREN13_MANCHETTES");
    QString LayerSleeveSolids = QStringLiteral("_TESS21_SLEEVES_SOLID");
    QString LayerBoreholeSolids = QStringLiteral("_TESS21_BOREHOLES_SOLID");
    QString LayerFanArrayCutLinesOld = QStringLiteral("_BREN15_PRES_FAN_ARRAY_XS_ELT");
    QString LayerFanCutLinesOld = QStringLiteral("_BREN15_PRES_FAN_XS_ELT");
    QString LayerFanArrayCutLines = QStringLiteral("_TESS15_PRES_FAN_ARRAY_XS_ELT");
    QString LayerFanCutLines = QStringLiteral("_TESS15_PRES_FAN_XS_ELT");
    QString LayerUcsCutView = QStringLiteral("_BREN15_UCSCUTVIEW");
    QString LayerCutViewData = QStringLiteral("_TESS16_DATA");
    QString LayerSectionCutLines = QStringLiteral("_TESS15_PRES_SECTION_XS_ELT");
    QString LayerImpacts = QStringLiteral("_TESS21_IMPACTS");
    double JetGroutingDiameter1 = 0;
    double JetGroutingDiameter2 = 0;
    bool UseSimpleShxStyle = false;
    QString SimpleTextStyle = QStringLiteral("VeldoraShx");
    QString ComplexTextStyle = QStringLiteral("VeldoraArial");
    std::int16_t AsBuiltColor = 1;
    bool AsBuiltVisible = true;
    bool AsBuiltDotVisible = true;
    std::int16_t AsBuiltToleranceColor = 55;
    bool AsBuiltToleranceVisible = true;
    bool AsBuiltToleranceDotVisible = true;
    double RingDiameter = 0;
    double RingLength = 1.0;
    double RingDepth = 5.0;
    double RingFaceLoss = 1.4;
    double RingDefaultA = 2.5;
    double RingKy = 0.48;
    double RingDefaultB = 100.0;
    bool RingActiveSettlements = false;
    bool RingConeExclusionActive = false;
    double RingConeExclusionDeltaZ = 0;
    double RingConeExclusionAngle = 15.0;
    bool RingSphereExclusionActive = false;
    double RingSphereExclusionDeltaZ = 0;
    double RingSphereExclusionRadius = 0;
    bool RingCylinderExclusionActive = false;
    double RingCylinderExclusionZTop = 0;
    double RingCylinderExclusionZBottom = 0;
    double RingCylinderExclusionRadius = 0;
    QString RingStatus = QStringLiteral("NOT_EXCAVATED");
    QString LayerSettlements = QStringLiteral("_BREN19_SETTLEMENTS");
    QString LayerCompensationProgram = QStringLiteral("_BREN21_COMPENSATIONPROGRAM");
    QString LayerProgramSleeves = QStringLiteral("_BREN22_COMPENSATIONPROGRAM_SLEEVES");
    QString LayerProgramExcludedSleeves = QStringLiteral("_BREN22_COMPENSATIONPROGRAM_EXCLUSLEEVES");
    QString LayerProgramRings = QStringLiteral("_BREN23_COMPENSATIONPROGRAM_RINGS");
    QString LayerProgramExcludedRings = QStringLiteral("_BREN23_COMPENSATIONPROGRAM_EXCLURINGS");
    QString LayerProgramExcludedSolids = QStringLiteral("_BREN23_COMPENSATIONPROGRAM_EXCLUSOLIDS");
    QString LayerProgramSettlements = QStringLiteral("_BREN24_COMPENSATIONPROGRAM_SETTLEMENTS");
    QString LayerActiveRingExclusion = QStringLiteral("_BREN25_ACTIVERINGEXCLUSION");
    QString LayerExcludedSleeves = QStringLiteral("_BREN26_EXCLUDEDSLEEVES");
    QString LayerExclusionSolids = QStringLiteral("_BREN27_EXCLUSIONSSOLIDS");
    QString LayerActiveExclusionSolids = QStringLiteral("_BREN28_ACTIVEEXCLUSIONSSOLIDS");
    bool RingHemisphereExclusionActive = false;
    QString RingHemisphereExclusionType = QStringLiteral("FRONT_HEMISPHERE");
    std::int16_t RingHemisphereExclusionRefRing = 0;
    double RingHemisphereExclusionDeltaZ = 0;
    double RingHemisphereExclusionRadius = 0;
    double EqualPoint = OdGeTol::global.equalPoint;
    double EqualVector = OdGeTol::global.equalVector;
    QString ExtraText132;
    double DesignValue132 = 0;

    // Not filed: what the project tree hands to the command that it starts. They may be set on a settings object
    // open for read, since they are no part of the drawing.
    /// The zone for "_BRENVIKFANS", the fan array for "_BRENVIKFAN" and "_BRENVIKFANSVIEW".
    mutable OdDbObjectId ContextObjectId;
    /// The fan array of "_BRENVIKFANSCUTVIEW".
    mutable OdDbObjectId CutViewObjectId;
    /// The grout target solids of the project, for the fan commands.
    mutable OdDbObjectIdArray ContextSolidIds;
    mutable OdDbObjectIdArray CutViewSolidIds;

protected:
    /// Writes the record as that older version wrote it; reads any version up to `kVersion`.
    void fileDwgAs(OdDbDwgFiler& file, std::int32_t writtenVersion);
};

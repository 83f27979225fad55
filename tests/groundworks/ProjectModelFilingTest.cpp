/*
 * Feeds project records from a filer that stands for a given data version and checks what they
 * take from it. Table rows pair a factory with a version; readsOf makes the object, lets it file
 * itself and returns the filer's count of reads. Later tests look at single fields, to tell those
 * that were read from those that kept their defaults. The last one turns to the drawing and checks
 * where the settings are kept and what happens when something else lies in their place.
 */
#include "GroundworksFixture.h"
#include "SentinelFiler.h"
#include "drawing/database/objects/OdDbDictionary.h"
#include "groundworks/model/CCutViewPolylineEntity.h"
#include "groundworks/model/CProjetDatas.h"
#include "groundworks/model/CTessarLayoutDatas.h"
#include "groundworks/model/CutLinkDatas.h"
#include "groundworks/model/ElementDatas.h"

#include <functional>

namespace {

/// How many values a record of that version holds, and that a newer one is kept as a proxy.
struct VersionCase {
    const char* name;
    // A factory rather than an object, so that records of different classes fit in one table and
    // each run starts with a fresh object.
    std::function<OdDbObjectPtr()> make;
    std::int32_t version;
    // Compared only where reading succeeds; the rows of newer versions carry 0 as a filler.
    int reads;
};

// An OdError thrown by fileDwg passes through to the caller, which the test of newer records
// depends on.
int readsOf(const VersionCase& row)
{
    const OdDbObjectPtr object = row.make();
    SentinelFiler file(row.version);
    object->fileDwg(file);
    return file.reads();
}

template <class T>
std::function<OdDbObjectPtr()> maker()
{
    return [] { return T::createObject(); };
}

TEST(ProjectModelFiling, EachVersionReadsItsOwnPositions)
{
    // The difference between two rows of a class is what the later version added: settings go from
    // 38 values at version 1 to 41 at version 2, an obstacle from 7 at 102 to 10 at 200.
    const VersionCase cases[] = {
        {"settings", maker<CProjetDatas>(), 0, 38},
        {"settings", maker<CProjetDatas>(), 1, 38},
        {"settings", maker<CProjetDatas>(), 2, 41},
        {"settings", maker<CProjetDatas>(), 104, 97},
        {"settings", maker<CProjetDatas>(), 113, 156},
        {"settings", maker<CProjetDatas>(), 132, 182},
        // A point or a vector is three values.
        {"layout", maker<CTessarLayoutDatas>(), 1, 15},
        {"layout", maker<CTessarLayoutDatas>(), 2, 16},
        {"obstacle", maker<CObstacleDatas>(), 100, 5},
        {"obstacle", maker<CObstacleDatas>(), 101, 6},
        {"obstacle", maker<CObstacleDatas>(), 102, 7},
        {"obstacle", maker<CObstacleDatas>(), 200, 10},
        {"environment", maker<CEnvironnementDatas>(), 102, 5},
        {"environment", maker<CEnvironnementDatas>(), 103, 6},
        {"environment", maker<CEnvironnementDatas>(), 200, 9},
        {"working area", maker<CEmpriseDatas>(), 100, 3},
        {"working area", maker<CEmpriseDatas>(), 200, 8},
        {"target solid", maker<CSolideCibleInjectionDatas>(), 1, 5},
        {"target solid", maker<CSolideCibleInjectionDatas>(), 2, 6},
        {"target solid", maker<CSolideCibleInjectionDatas>(), 3, 7},
        {"target solid", maker<CSolideCibleInjectionDatas>(), 200, 12},
        {"geology", maker<CGeologieDatas>(), 100, 8},
        {"geology", maker<CGeologieDatas>(), 200, 13},
        {"other", maker<COtherDatas>(), 100, 5},
        {"other", maker<COtherDatas>(), 200, 8},
        {"zone", maker<CZoneDatas>(), 1, 4},
        {"zone", maker<CZoneDatas>(), 2, 12},
        {"zone", maker<CZoneDatas>(), 102, 14},
        {"sleeve", maker<CManchetteDatas>(), 1, 16},
        {"cut", maker<CEltCoupeDatas>(), 100, 4},
        {"fan cut", maker<CEltCoupeAureoleDatas>(), 1, 4},
        {"fan cut", maker<CEltCoupeAureoleDatas>(), 100, 5},
        {"fan array cut", maker<CEltCoupeReseauDatas>(), 1, 4},
        {"fan array cut", maker<CEltCoupeReseauDatas>(), 2, 5},
    };
    for (const VersionCase& row : cases)
        EXPECT_EQ(readsOf(row), row.reads) << row.name << " " << row.version;
}

TEST(ProjectModelFiling, NewerRecordsBecomeProxiesAndChangeNothing)
{
    // Settings 133, layout 3, obstacle 201, zone 103 and sleeve 2 are each one above the highest
    // version in the table of the test above.
    const VersionCase cases[] = {
        {"settings", maker<CProjetDatas>(), 133, 0},   {"layout", maker<CTessarLayoutDatas>(), 3, 0},
        {"obstacle", maker<CObstacleDatas>(), 201, 0}, {"zone", maker<CZoneDatas>(), 103, 0},
        {"sleeve", maker<CManchetteDatas>(), 2, 0},    {"cut", maker<CEltCoupeReseauDatas>(), 101, 0},
    };
    for (const VersionCase& row : cases) {
        try {
            readsOf(row);
            // Reached when the record was read without an exception; the failure is noted and the
            // loop goes on with the next row.
            ADD_FAILURE() << row.name << " was read";
        } catch (const OdError& error) {
            EXPECT_EQ(error.code(), eMakeMeProxy) << row.name;
        }
    }
}

TEST(ProjectModelFiling, OlderSettingsKeepTheDefaultsOfLaterPositions)
{
    const auto settings = CProjetDatas::createObject();
    SentinelFiler version104(104);
    settings->fileDwg(version104);
    EXPECT_FALSE(settings->EquipmentPair);
    EXPECT_TRUE(settings->FansEquipmentPair);
    // The sentinel text proves that this position was read from the record, while the layer below,
    // filed from a later version on, still holds its default.
    EXPECT_EQ(settings->AdditionalInfoTag[19], SentinelFiler::kText);
    EXPECT_EQ(settings->LayerObstacles, "_BREN01_OBSTACLES");
    EXPECT_EQ(settings->EqualPoint, 1e-10);

    const auto newer = CProjetDatas::createObject();
    SentinelFiler version113(113);
    newer->fileDwg(version113);
    EXPECT_EQ(newer->LayerPiles, SentinelFiler::kText);
    EXPECT_EQ(newer->LayerZones, SentinelFiler::kText);
    EXPECT_EQ(newer->LayerGrids, "_BREN18_GRID");
    EXPECT_EQ(newer->LayerPileAxes, "_TESS15_AXESPILES");
    // RingKy is read at version 113 and RingStatus is not, so fields of like names need not have
    // come with the same version.
    EXPECT_EQ(newer->RingStatus, "NOT_EXCAVATED");
    EXPECT_EQ(newer->RingKy, SentinelFiler::kReal);
}

class ProjectSettingsPlace : public GroundworksDrawing {};

TEST_F(ProjectSettingsPlace, IsMadeOnceAndRefusesWhatIsNotSettings)
{
    // The first call makes the settings; the second must find them again instead of making others.
    const OdDbObjectId first = CProjetDatas::GetProjetDatasId(*m_database);
    EXPECT_EQ(CProjetDatas::GetProjetDatasId(*m_database), first);
    EXPECT_EQ(CProjetDatas::find(*m_database)->objectId(), first);

    // Here an obstacle record lies under the settings' own key: asking for the id throws, while
    // find gives nothing.
    const auto other = createDrawing();
    other->findOrAddDictionary(CProjetDatas::kDictionaryKey)
        .safeOpenForWrite<OdDbDictionary>()
        ->setAt(CProjetDatas::kKey, CObstacleDatas::createObject());
    EXPECT_THROW(CProjetDatas::GetProjetDatasId(*other), OdError);
    EXPECT_FALSE(CProjetDatas::find(*other));
}

} // namespace

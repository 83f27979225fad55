/*
 * Checks that the entity classes keep their data when they are filed and read again. Some tests
 * fill model space with entities, send the drawing through DWG or DXF and compare what comes back,
 * matching entities by handle or by class name. The version tests need no file: OlderRecordFiler
 * plays the part of a record of a chosen data version, and the number of values that an entity
 * asks it for shows which fields that version holds. A version that a class cannot read has to end
 * in eMakeMeProxy.
 */
#include "EntityDrawing.h"
#include "OlderRecordFiler.h"
#include "drawing/database/OdDbProxy.h"
#include "drawing/database/tables/OdDbBlockTableRecord.h"
#include "drawing/entities/polylines/OdDbPolyline.h"
#include "groundworks/FieldRecorder.h"
#include "groundworks/entities/CAxePileEntity.h"
#include "groundworks/entities/CPileMachineEntity.h"
#include "groundworks/entities/CRIGEntity.h"
#include "groundworks/entities/piles/CPileDoubleEntity.h"
#include "support/TestFiles.h"

#include <functional>

namespace {

class EntityFiling : public EntityDrawing {
protected:
    /// One of each class, with values unlike the defaults.
    void everyEntity()
    {
        // The array comes first because the fan, the piles and the rig are given its handle; the
        // borehole in turn needs the handle of the fan.
        const OdDbHandle array = fanArray()->handle();
        // The new local hides the method of the same name from its own initialiser onwards, so the
        // call needs this->.
        const OdDbHandle fan = this->fan(array)->handle();
        borehole(fan);

        auto pile = CPileEntity::createObject();
        pile->setRecord(pileRecord(PileRecord::kAxis));
        pile->setParentHandle(array);
        append(pile);
        auto pair = CPileDoubleEntity::createObject();
        // The two numbers are the spacing between the columns and their angle in degrees.
        pair->setRecord(pileRecord(2), 3.5, 30, array);
        append(pair);

        auto axis = CAxePileEntity::createObject();
        axis->appendVertex({0, 0});
        axis->appendVertex({5, 2});
        axis->setName("Axe 1");
        axis->setText3("trois");
        append(axis);
        auto machine = CPileMachineEntity::createObject();
        machine->setTextString("Machine");
        machine->setName("M1");
        machine->setText2("deux");
        append(machine);
        auto rig = CRIGEntity::createObject();
        rig->setPosition({3, 4, 0});
        rig->setName("Poste 1");
        rig->setParentHandle(array);
        rig->setSpareInteger(-9);
        append(rig);
    }
};

/// Our entities of model space, by handle: class name and every filed value.
std::map<OdDbHandle, QStringList> ownEntities(const OdDbDatabase& database)
{
    // Keyed by handle, so two drawings compare equal whatever the order of their entities, but
    // only if each entity keeps its handle when saved.
    std::map<OdDbHandle, QStringList> entities;
    for (const auto& entity : database.getModelSpaceId().safeOpen<OdDbBlockTableRecord>()->entities()) {
        // An entity that carries proxy data is left out, so one that comes back as a proxy is
        // missing from the map and the comparison fails.
        if (entity->isA()->info().isCustom && !proxyDataOf(*entity))
            entities[entity->handle()] = QStringList(entity->isA()->name()) + filedFields(*entity);
    }
    return entities;
}

TEST_F(EntityFiling, DwgKeepsEveryFieldAndOtherReadersOpenIt)
{
    everyEntity();
    const auto made = ownEntities(*m_database);
    // Stops here if an entity was not appended or not recognised; otherwise two maps that lack the
    // same entity would still compare equal.
    ASSERT_EQ(made.size(), 8u);

    // The second trip starts from a drawing that was itself read from a file, so a value that
    // reading changes in a way that only shows on the next save is caught too.
    const OdDbDatabasePtr first = reopened(*m_database);
    EXPECT_EQ(ownEntities(*first), made);
    const OdDbDatabasePtr second = reopened(*first);
    EXPECT_EQ(ownEntities(*second), made);

    // Other programs see proxies, drawn from the pictures that we store.
    const QString path = scratchFile("entities.dwg", writeDrawing(*second, {{OdDb::kDwg, OdDb::kR2018}}).bytes);
    // Both the exit code and the empty failure text in the output are checked, so an error that a
    // reader merely reports also fails the test.
    for (const char* reader : {"acad-ts", "libredwg"}) {
        const ToolResult run = runReader("read_dwg.mjs", {reader, path});
        EXPECT_EQ(run.exitCode, 0) << reader << qPrintable(run.errors.right(500));
        EXPECT_TRUE(run.output.contains("\"failure\":\"\"")) << reader << qPrintable(run.output);
    }
}

TEST_F(EntityFiling, DxfKeepsTheStandardPartOfEachEntity)
{
    everyEntity();
    const OdDbDatabasePtr read = reopened(*m_database, {OdDb::kDxf, OdDb::kR2018});
    std::map<QString, int> classes;
    for (const auto& entity : read->getModelSpaceId().safeOpen<OdDbBlockTableRecord>()->entities()) {
        // Counting by class name catches an entity that is lost, doubled or read as another class;
        // the whole map is compared after the loop.
        ++classes[entity->isA()->name()];
        // open gives null for an entity of another class, so the condition picks out the fan.
        if (const auto fan = OdDbObjectId(entity->objectId()).open<CAureoleEntity>()) {
            EXPECT_EQ(fan->endPoint(), OdGePoint3d(10, 0, -20));
            EXPECT_EQ(fan->getShortName(), ""); // a DXF file holds none of the class's own fields
        }
        if (const auto axis = entity->objectId().open<CAxePileEntity>())
            EXPECT_EQ(axis->numVerts(), 2);
    }
    const std::map<QString, int> expected{
        {"CAureoleEntity", 1}, {"CAxePileEntity", 1},     {"CForageEntity", 1}, {"CPileDoubleEntity", 1},
        {"CPileEntity", 1},    {"CPileMachineEntity", 1}, {"CRIGEntity", 1},    {"CReseauAureolesEntity", 1}};
    EXPECT_EQ(classes, expected);
}

TEST_F(EntityFiling, PileRecordsWithoutTheirMarkerAreRefused)
{
    // Group 100 is a subclass marker and group 8 the layer name. This record goes from the common
    // entity part to its end without the marker of the pile class, which has to throw.
    OdDbDxfFiler file(*m_database, OdDb::kR2018, {{100, QString("AcDbEntity")}, {8, QString("0")}});
    EXPECT_THROW(CPileEntity::createObject()->dxfInFields(file), OdError);
    // The marker alone is enough: a record with no field after it is accepted.
    OdDbDxfFiler marked(*m_database, OdDb::kR2018, {{100, QString("AcDbEntity")}, {100, QString("CPileEntity")}});
    EXPECT_NO_THROW(CPileEntity::createObject()->dxfInFields(marked));
}

/// How many values a record of that version holds after its version.
struct VersionCase {
    const char* name;
    // A function rather than an object, so that each row files into a fresh entity that no earlier
    // row has filled.
    std::function<OdDbObjectPtr()> make;
    // Makes a plain object of the class whose part precedes the version in the record. It must
    // match the real parent class, or the replayed values are of the wrong type or number and the
    // version is read from the wrong position.
    std::function<OdDbObjectPtr()> parent;
    std::int32_t version;
    int reads; ///< -1: kept as a proxy
};

// Wraps createObject of T so that makers of different classes share one function type and fit in
// the same table column.
template <class T>
std::function<OdDbObjectPtr()> maker()
{
    return [] { return T::createObject(); };
}

/// What every entity files, for the classes that derive from no standard entity.
class PlainEntity final : public OdDbEntity {
public:
    // Nothing is drawn; the class serves only to file the part common to entities.
    bool subWorldDraw(OdGiWorldDraw&) const override { return true; }
};

std::function<OdDbObjectPtr()> plainEntity()
{
    return [] { return OdDbObjectPtr(new PlainEntity); };
}

// Neighbouring rows show what a version added: a fan asks for 40 values at version 103 and 41 at
// 104, so 104 brought one more. The rows of -1 stand just outside the range that a class reads, as
// 99 and 108 do for the fan. A new data version of a class needs its own row here, and the -1 row
// above it moves up by one.
TEST(EntityVersions, EachVersionReadsItsOwnPositions)
{
    const auto fan = maker<CAureoleEntity>(), borehole = maker<CForageEntity>(), line = maker<OdDbLine>();
    const auto array = maker<CReseauAureolesEntity>(), text = maker<OdDbText>();
    const VersionCase cases[] = {
        {"fan", fan, line, 99, -1},
        {"fan", fan, line, 100, 37},
        {"fan", fan, line, 103, 40},
        {"fan", fan, line, 104, 41},
        {"fan", fan, line, 105, 42},
        {"fan", fan, line, 106, 43},
        {"fan", fan, line, 107, 44},
        {"fan", fan, line, 108, -1},
        {"array", array, text, 2, 12},
        {"array", array, text, 3, 13},
        {"array", array, text, 4, 14},
        {"array", array, text, 100, 14},
        {"array", array, text, 101, 16},
        {"array", array, text, 102, -1},
        {"borehole", borehole, line, 99, -1},
        {"borehole", borehole, line, 100, 43},
        {"borehole", borehole, line, 101, 59},
        {"borehole", borehole, line, 102, 60},
        {"borehole", borehole, line, 103, 63},
        {"borehole", borehole, line, 104, 64},
        {"borehole", borehole, line, 105, 65},
        {"borehole", borehole, line, 106, 72},
        {"borehole", borehole, line, 107, 73},
        {"borehole", borehole, line, 108, 74},
        {"borehole", borehole, line, 109, -1},
        {"pile", maker<CPileEntity>(), plainEntity(), 1, 44},
        {"pile", maker<CPileEntity>(), plainEntity(), 2, 45},
        {"pile", maker<CPileEntity>(), plainEntity(), 3, -1},
        {"double pile", maker<CPileDoubleEntity>(), plainEntity(), 1, 47},
        {"double pile", maker<CPileDoubleEntity>(), plainEntity(), 2, -1},
        {"pile axis", maker<CAxePileEntity>(), maker<OdDbPolyline>(), 0, -1},
        {"pile axis", maker<CAxePileEntity>(), maker<OdDbPolyline>(), 1, 3},
        {"pile axis", maker<CAxePileEntity>(), maker<OdDbPolyline>(), 2, -1},
        {"machine", maker<CPileMachineEntity>(), text, 0, 3},
        {"machine", maker<CPileMachineEntity>(), text, 2, -1},
        {"rig", maker<CRIGEntity>(), maker<OdDbPoint>(), 100, 3},
        {"rig", maker<CRIGEntity>(), maker<OdDbPoint>(), 101, -1},
    };
    for (const VersionCase& row : cases) {
        // Each row needs its own filer, because reading uses up the parent part and the count runs
        // on.
        OlderRecordFiler file(*row.parent(), row.version);
        try {
            row.make()->fileDwg(file);
            // Reached only if filing did not throw. The count is never negative, so a row of -1
            // whose version is accepted fails here. Integers, reals, texts and handles count;
            // colours, bytes and references asked for after the version do not.
            EXPECT_EQ(file.reads(), row.reads) << row.name << " " << row.version;
        } catch (const OdError& error) {
            // Only the request to become a proxy is a proper refusal, and only in a row that
            // expects one.
            EXPECT_EQ(error.code(), eMakeMeProxy) << row.name << " " << row.version;
            EXPECT_EQ(row.reads, -1) << row.name << " " << row.version;
        }
    }
}

TEST(EntityVersions, OlderRecordsKeepTheDefaultsOfLaterFields)
{
    const auto fan = CAureoleEntity::createObject();
    // After the version the filer answers 7.5 for a real and "lu" for a text, so those two values
    // mark fields that version 103 reads. A field that it does not ask for keeps what createObject
    // gave it.
    OlderRecordFiler version103(*OdDbLine::createObject(), 103);
    fan->fileDwg(version103);
    EXPECT_EQ(fan->getLabelOffsetX(), OlderRecordFiler::kReal);
    EXPECT_TRUE(fan->getLabelShortName());
    EXPECT_FALSE(fan->getLabelWithCategory());
    EXPECT_FALSE(fan->getShowSpacingCircle());
    EXPECT_TRUE(fan->getEquipWithNeighbours());
    EXPECT_EQ(fan->getSleevesPosition(), OlderRecordFiler::kText);

    const auto borehole = CForageEntity::createObject();
    // An integer that is not a bit reads as 1, so a list whose count was read would hold one item;
    // the empty lists show that version 100 never asks for them. Likewise an offset that was read
    // would be 7.5, not 0.
    OlderRecordFiler version100(*OdDbLine::createObject(), 100);
    borehole->fileDwg(version100);
    EXPECT_TRUE(borehole->sleeveRecords().empty());
    EXPECT_TRUE(borehole->jetColumns().points.empty());
    EXPECT_EQ(borehole->asBuiltDisplay(), CForageEntity::AsBuiltDisplay());
    EXPECT_TRUE(borehole->isActive());
    EXPECT_TRUE(borehole->getLabelNameAndCategory());
    EXPECT_EQ(borehole->getLabelOffsetY(), 0);

    const auto array = CReseauAureolesEntity::createObject();
    // The two angles tell the cases apart: 7.5 was read from the record, 0 was not.
    OlderRecordFiler version4(*OdDbText::createObject(), 4);
    array->fileDwg(version4);
    EXPECT_EQ(array->getRotateViewZ(), OlderRecordFiler::kReal);
    EXPECT_EQ(array->getRotateViewX(), 0);
}

// The list 5, 6, 5 comes back as 5, 6: the first of each handle stays in its place and later ones
// go. The lists are checked after a round trip, not straight after they are set.
TEST_F(EntityFiling, RepeatedHandlesCollapseToTheFirst)
{
    auto array = fanArray();
    array->objectId().safeOpenForWrite<CReseauAureolesEntity>()->setFanHandles(
        {OdDbHandle{5}, OdDbHandle{6}, OdDbHandle{5}});
    auto fan = this->fan(array->handle());
    fan->objectId().safeOpenForWrite<CAureoleEntity>()->setHandleList({OdDbHandle{9}, OdDbHandle{9}});
    const OdDbDatabasePtr read = reopened(*m_database);
    const auto readArray = read->getOdDbObjectId(array->handle()).open<CReseauAureolesEntity>();
    EXPECT_EQ(readArray->getFanHandles(), (std::vector<OdDbHandle>{OdDbHandle{5}, OdDbHandle{6}}));
    const auto readFan = read->getOdDbObjectId(fan->handle()).open<CAureoleEntity>();
    EXPECT_EQ(readFan->getHandleList(), std::vector<OdDbHandle>{OdDbHandle{9}});
}

} // namespace

#include "EntityDrawing.h"
#include "groundworks/entities/piles/CPileDoubleEntity.h"

namespace {

/// Records at these levels, numbered in order, each with its value.
PileRecord levels(std::initializer_list<std::pair<double, double>> records)
{
    PileRecord pile;
    int number = 1;
    for (const auto& [z, value] : records) {
        pile.positions[number] = {double(number), 0, z};
        pile.rows[number] = {QString::number(value)};
        ++number;
    }
    return pile;
}

std::vector<double> zOf(const PilePath& path)
{
    std::vector<double> z;
    for (const OdGePoint3d& point : path.points)
        z.push_back(point.z);
    return z;
}

TEST(PilePath, FollowsThePileInOneDirection)
{
    struct Case {
        const char* name;
        PileRecord pile;
        std::vector<double> z;
        std::vector<double> values;
    };
    std::vector<Case> cases;
    cases.push_back({"down", levels({{0, 1}, {-1, 2}, {-1, 3}, {-2, 4}, {-3, 5}}), {-3, -2, -1}, {5, 4, 2}});
    PileRecord everySecond = levels({{0, 1}, {-1, 2}, {-2, 3}, {-3, 4}, {-4, 5}});
    everySecond.stepCount = 2;
    cases.push_back({"every second", everySecond, {-4, -2}, {5, 3}});
    PileRecord averaged = levels({{0, 1}, {-1, 2}, {-1, 3}, {-2, 4}});
    averaged.averaging = true;
    // A mean takes in every record since the last point, those that did not go down included.
    cases.push_back({"averaged", averaged, {-2, -1}, {3.5, 1.5}});
    PileRecord upwards = levels({{-5, 1}, {-4, 2}, {-3, 3}, {-3.5, 4}, {-2, 5}});
    upwards.travelDirection = 1;
    upwards.extentsMin.z = -5;
    // The first record, at the lowest level, only starts the walk.
    cases.push_back({"upwards", upwards, {-4, -3, -2}, {2, 3, 5}});
    PileRecord trailing = levels({{0, 1}, {-1, 2}, {-2, 3}});
    trailing.stepCount = 5;
    cases.push_back({"trailing group", trailing, {}, {}});

    for (const Case& row : cases) {
        const PilePath path = singlePilePath(row.pile);
        EXPECT_EQ(zOf(path), row.z) << row.name;
        EXPECT_EQ(path.values, row.values) << row.name;
    }
}

TEST(PilePath, DoublePilesMergeEachLevelFirst)
{
    // At -1 the value of larger magnitude stays; at -2 neither is larger and the later one wins.
    const PilePath larger = doublePilePath(levels({{0, 9}, {-1, -5}, {-1, 3}, {-2, 2}, {-2, -2}}));
    EXPECT_EQ(zOf(larger), (std::vector<double>{-2, -2, -1}));
    EXPECT_EQ(larger.values, (std::vector<double>{-2, -2, -5}));
    // A level's position is that of its last record.
    EXPECT_EQ(larger.points[2].x, 3);

    // A trailing group that never went further still ends the path, unlike a single pile's.
    PileRecord trailing = levels({{0, 1}, {-1, 2}, {-2, 3}});
    trailing.stepCount = 5;
    EXPECT_EQ(zOf(doublePilePath(trailing)), std::vector<double>{-2});
}

TEST(PilePath, ShortRowsFailBeforeAnyChange)
{
    PileRecord pile = levels({{0, 1}, {-1, 2}});
    pile.path = {{0, 0, 7}};
    pile.values = {3};
    for (const std::int32_t index : {1, -1}) {
        pile.attributeIndex = index;
        EXPECT_THROW(rebuild(pile, singlePilePath), OdError) << index;
        EXPECT_EQ(pile.path.size(), 1u) << index;
    }
    pile.rows.erase(2);
    pile.attributeIndex = 0;
    EXPECT_THROW(rebuild(pile, doublePilePath), OdError);
}

TEST(PileColours, FollowTheGradientOverTheRange)
{
    PileRecord pile = levels({});
    pile.path = {{}, {}, {}, {}};
    pile.values = {0, 5, 10, 20};
    pile.gradientColours = "255;65280;16711680";
    pile.gradientPositions = "0;0.5;1";
    pile.autoRange = false;
    pile.rangeMin = 0;
    pile.rangeMax = 10;
    computeColours(pile);
    const std::vector<OdCmEntityColor> expected{
        OdCmEntityColor::fromRgb(255, 0, 0), OdCmEntityColor::fromRgb(0, 255, 0), OdCmEntityColor::fromRgb(0, 0, 255),
        OdCmEntityColor::fromRgb(0, 0, 255)};
    EXPECT_EQ(pile.colours, expected);

    // A method that no gradient has colours as the usual one does; a position list without ";" gives one colour.
    pile.interpolationMethod = 99;
    pile.gradientPositions = "0";
    computeColours(pile);
    EXPECT_EQ(pile.colours, std::vector<OdCmEntityColor>(4, OdCmEntityColor::fromRgb(255, 0, 0)));

    pile.gradientColours = "255";
    pile.gradientPositions = "0;1";
    EXPECT_THROW(computeColours(pile), OdError);
    EXPECT_TRUE(pile.colours.empty());
}

class PileEntity : public EntityDrawing {};

TEST_F(PileEntity, WithoutRecordsKeepsItsStoredPath)
{
    PileRecord record = pileRecord();
    record.positions.clear();
    record.rows.clear();
    record.path = {{0, 0, 0}, {0, 0, -2}};
    record.values = {1, 2};
    auto pile = CPileEntity::createObject();
    pile->setRecord(record);
    append(pile);
    const OdDbDatabasePtr read = reopened(*m_database);
    const auto readPile = read->getOdDbObjectId(pile->handle()).open<CPileEntity>();
    EXPECT_EQ(readPile->record().path, record.path);
    EXPECT_EQ(readPile->record().colours.size(), 2u);
}

TEST_F(PileEntity, DrawsInEachModeAndMovesOnlyItsBase)
{
    struct Case {
        std::int8_t mode;
        std::int16_t facets;
        const char* kind;
        int count;
    };
    // The records give four points. Discs are filled slabs, raised to the next point but the last, which is flat;
    // the solid has two caps and three sides, also with a facet count that no solid can have.
    const Case cases[] = {{PileRecord::kAxis, 12, "polyline", 1},
                          {PileRecord::kDiscs, 12, "fill", 7},
                          {2, 12, "shell", 5},
                          {2, 0, "shell", 5}};
    for (const Case& row : cases) {
        auto pile = CPileEntity::createObject();
        PileRecord record = pileRecord(row.mode);
        record.facetCount = row.facets;
        pile->setRecord(record);
        EXPECT_EQ(drawn(*pile).counts[row.kind], row.count) << int(row.mode) << " " << row.facets;
    }

    auto pile = CPileEntity::createObject();
    pile->setRecord(pileRecord(PileRecord::kAxis));
    const auto before = pile->record().path;
    ASSERT_EQ(pile->transformBy(OdGeMatrix3d::rotation(kHalfPi, OdGeVector3d::kZAxis)), eOk);
    EXPECT_TRUE(pile->record().basePoint.isEqualTo({-50, 100, 0}));
    EXPECT_EQ(pile->record().path, before);
}

TEST_F(PileEntity, DoublePilesStandHalfASpacingAside)
{
    auto pair = CPileDoubleEntity::createObject();
    PileRecord record = pileRecord(PileRecord::kAxis);
    for (auto& [number, position] : record.positions)
        position.x = 0;
    pair->setRecord(record, 30, 90, {});
    const TallySink axes = drawn(*pair);
    EXPECT_EQ(axes.counts.at("polyline"), 3);
    // Turned a quarter about the base point, the columns lie 15 to either side of it along Y.
    EXPECT_NEAR(axes.extents().min.y, 35, 1e-6);
    EXPECT_NEAR(axes.extents().max.y, 65, 1e-6);

    for (const auto& [spacing, outlines] : {std::pair(0.5, 1), std::pair(3.0, 2)}) {
        auto solid = CPileDoubleEntity::createObject();
        solid->setRecord(pileRecord(2), spacing, 0, {});
        // Two caps and three sides for each outline of the section.
        EXPECT_EQ(drawn(*solid).counts["shell"], 5 * outlines) << spacing;
    }
}

} // namespace

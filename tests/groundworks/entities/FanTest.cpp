/*
 * Checks the geometry and the drawing of a fan that belongs to an array. Each test makes its own
 * array and fan through the fixture, then looks at the axes that follow from the two, at the kinds
 * of primitive drawn in each display mode, or at the points that a transform has to carry along.
 * Changes go through a pointer opened for write on the same object.
 */
#include "EntityDrawing.h"

namespace {

class Fan : public EntityDrawing {};

TEST_F(Fan, AxesFollowTheFanAndItsArray)
{
    const auto array = fanArray();
    const auto fan = this->fan(array->handle());
    const OdGeMatrix3d axes = fan->getFanCoordSystem();
    EXPECT_EQ(axes.origin(), OdGePoint3d());
    // The fan runs from the origin to (10, 0, -20), and its X axis points back from the end to the
    // start, hence (-10, 0, 20).
    EXPECT_TRUE(axes.xAxis().isEqualTo(OdGeVector3d{-10, 0, 20}.normal()));
    EXPECT_EQ(axes.yAxis(), OdGeVector3d::kYAxis);
    EXPECT_TRUE(axes.zAxis().isEqualTo(axes.xAxis().crossProduct(OdGeVector3d::kYAxis)));

    // An array whose normal runs along the fan gives way to a world axis; so does a missing array.
    const auto along = fan->objectId().safeOpenForWrite<CAureoleEntity>();
    // The fan now runs along Y, the normal of the array, and two parallel axes would give no third
    // one.
    along->setEndPoint({0, -5, 0});
    EXPECT_EQ(along->getFanCoordSystem().yAxis(), OdGeVector3d::kXAxis);
    along->setFanArrayHandle({});
    // With start and end in one point there is no direction either, yet the axes must still form a
    // usable matrix.
    along->setEndPoint({0, 0, 0});
    EXPECT_FALSE(along->getFanCoordSystem().isSingular());

    const OdGeMatrix3d label = array->getLabelCoordSystem();
    EXPECT_TRUE(label.zAxis().isEqualTo(OdGeVector3d::kYAxis));
    EXPECT_TRUE(label.xAxis().isEqualTo(OdGeVector3d::kYAxis.perpVector()));
}

TEST_F(Fan, DisplayModesAndTheLabel)
{
    const auto fan = this->fan(fanArray()->handle());
    struct Case {
        std::int32_t mode;
        double spacing;
        std::map<QString, int> counts;
    };
    // Hidden drops even the line and the label. A slab with no spacing has no thickness, so its
    // shell and arc go while line and text stay.
    const Case cases[] = {
        {CAureoleEntity::kOutline, 2, {{"polyline", 1}, {"arc", 1}, {"line", 1}, {"text", 1}}},
        {CAureoleEntity::kSlab, 2, {{"shell", 1}, {"arc", 1}, {"line", 1}, {"text", 1}}},
        {CAureoleEntity::kHidden, 2, {}},
        {CAureoleEntity::kSlab, 0, {{"line", 1}, {"text", 1}}},
    };
    for (const Case& row : cases) {
        const auto writable = fan->objectId().safeOpenForWrite<CAureoleEntity>();
        writable->setDisplayMode(row.mode);
        writable->setDistanceBetweenFans(row.spacing);
        EXPECT_EQ(drawn(*fan).counts, row.counts) << row.mode << " " << row.spacing;
    }
}

TEST_F(Fan, TargetsMoveWithTheLine)
{
    const auto fan = this->fan(fanArray()->handle())->objectId().safeOpenForWrite<CAureoleEntity>();
    ASSERT_EQ(fan->transformBy(OdGeMatrix3d::translation({1, 2, 3})), eOk);
    // Before the move by (1, 2, 3) the far point was (8, 0, -16) and the near one (2, 0, -4), both
    // on the line of the fan.
    EXPECT_EQ(fan->getTargetFarPoint(), OdGePoint3d(9, 2, -13));
    EXPECT_EQ(fan->getTargetNearPoint(), OdGePoint3d(3, 2, -1));
    EXPECT_EQ(fan->startPoint(), OdGePoint3d(1, 2, 3));
}

} // namespace

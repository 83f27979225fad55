/*
 * Builds selections from scripted clicks and keywords, from code, and from clicks while no command
 * runs, and compares the ids in order. All tests share two horizontal lines and a circle: the
 * lower line spans x 10 to 30, the upper one 10 to 60, so a rectangle up to 40 holds the first and
 * only cuts the second. The last two tests go through the editor, whose working set and grips
 * persist from one click to the next.
 */
#include "EditorTest.h"

#include "drawing/database/objects/OdDbGroup.h"
#include "drawing/database/tables/OdDbLayerTableRecord.h"

namespace {

class Selection : public EditorTest {
protected:
    OdDbObjectIdArray select(std::deque<Answer> script, OdEdOptions options = 0, const OdEdSelectionFilter& filter = {})
    {
        answers = std::move(script);
        // The empty answer ends the selection, so the scripts need not do it themselves.
        answers.push_back("");
        return io.select("Select objects:", options, filter).objectIdArray();
    }

    using Ids = OdDbObjectIdArray;
    const OdDbObjectId low = addLine({10, 10, 0}, {30, 10, 0});
    const OdDbObjectId high = addLine({10, 30, 0}, {60, 30, 0});
    const OdDbObjectId circle = addCircle({70, 70, 0}, 10);
};

TEST_F(Selection, ClicksAndKeywords)
{
    OdDbGroup::add(*database, "Rails")->append(high);
    // The rows run in order on one context: "p" gets back what the row before it selected. Two
    // clicks on one line select it once.
    const std::pair<std::deque<Answer>, Ids> cases[] = {
        {{click(80.3, 70), click(20, 10), click(25, 10)}, {circle, low}},
        {{click(5, 5), click(40, 40)}, {low}},
        {{click(40, 40), click(5, 5)}, {low, high}},
        {{"w", click(40, 40), click(5, 5)}, {low}},
        {{"c", "5,5", "40,40"}, {low, high}},
        {{"f", "50,20", "50,40", "90,90", "u", ""}, {high}},
        {{"wp", "0,0", "70,0", "0,70", ""}, {low}},
        {{"cp", "0,0", "70,0", "0,70", ""}, {low, high}},
        {{"all", "r", "20,30", "20,10", "a", "20,30"}, {circle, high}},
        {{"p"}, {circle, high}},
        {{"nonsense", "l", "all", "u"}, {circle}},
        {{"si", "20,10", "all"}, {low}},
        {{"g", "none", "g", "rails"}, {high}},
        {{}, {}},
    };
    for (int row = 0; const auto& [script, expected] : cases)
        EXPECT_EQ(select(script), expected) << "row " << row++;
    EXPECT_TRUE(device.highlighted().empty());
}

TEST_F(Selection, FiltersAndLockedLayersApplyToPickfirstToo)
{
    const OdDbObjectId locked = database->findOrAddSymbol(OdDb::kLayerTable, "Locked");
    locked.safeOpenForWrite<OdDbLayerTableRecord>()->edit().isLocked = true;
    high.safeOpenForWrite<OdDbEntity>()->setLayer(locked);
    EXPECT_EQ(select({"all"}, 0, ofClass<OdDbLine>()), Ids{low});
    EXPECT_EQ(select({"all"}, kSelectLocked, ofClass<OdDbLine>()), (Ids{low, high}));

    context.setPickfirst(OdDbSelectionSet({circle, high, low}));
    // The waiting set is passed over but not used up, as the next call still finds it.
    EXPECT_EQ(select({}, kSelectIgnorePickfirst), Ids{});
    EXPECT_EQ(select({}, 0, ofClass<OdDbLine>()), Ids{low});
    // The call before has used up the waiting set, so only the empty answer is left.
    EXPECT_EQ(select({}), Ids{});
}

TEST_F(Selection, FromCodeItIsExactWhereverTheViewLooks)
{
    // Far away and from the side: nothing selected below is in view.
    lookAt({5000, 5000, 0}, {1, 0, 0});
    const auto ids = [&](OdDbSelectionSet::Mode mode, const OdGePoint3dArray& points) {
        return OdDbSelectionSet::select(*database, mode, points).objectIdArray();
    };
    // The notch cuts the upper line, though both its ends are inside.
    const OdGePoint3dArray notched{{0, 0}, {65, 0}, {65, 40}, {40, 40}, {35, 20}, {30, 40}, {0, 40}, {0, 0}};
    EXPECT_EQ(ids(OdDbSelectionSet::kWindowPolygon, notched), Ids{low});
    EXPECT_EQ(ids(OdDbSelectionSet::kCrossingPolygon, notched), (Ids{low, high}));
    // Stops 0.001 short of the lower line, which no pick aperture may bridge.
    EXPECT_EQ(ids(OdDbSelectionSet::kFence, {{20, 40}, {20, 10.001}}), Ids{high});
}

TEST_F(Selection, EachIdleClickReplacesTheWorkingSet)
{
    const auto pick = [&](double x, double y) {
        editor.PickAt(pixel(x, y));
        EXPECT_EQ(device.highlighted(), editor.GetWorkingSelectionSet().objectIdArray());
        return device.highlighted();
    };
    editor.SetSnap(true, 1u << OdDb::kOsModeEnd);
    EXPECT_EQ(pick(15, 10), Ids{low});
    EXPECT_EQ(pick(15, 30), Ids{high});
    // A click on what is already selected, away from its grips, leaves nothing selected.
    EXPECT_EQ(pick(15, 30), Ids{});
    // The first click hits nothing and so begins a rectangle, and this answer is its other corner.
    answers = {click(40, 40)};
    EXPECT_EQ(pick(5, 5), Ids{low});
    // Escape in the rectangle.
    EXPECT_EQ(pick(5, 5), Ids{});
    // Neither a finished rectangle nor an abandoned one may leave snapping off.
    EXPECT_TRUE(editor.IsSnapOn());
}

TEST_F(Selection, GripsOnOneSpotMoveTogetherInOneUndoStep)
{
    const OdDbObjectId joined = addLine({30, 10, 0}, {40, 20, 0});
    editor.SelectObjects({low, joined});
    // Two pixels beside the shared end. With no answers left, the drag is cancelled at once.
    editor.PickAt(pixel(30.2, 10));
    EXPECT_THAT(low.open<OdDbLine>()->endPoint(), IsAt(30, 10, 0)) << "after Escape";

    answers = {"@0,-5"};
    editor.PickAt(pixel(30.2, 10));
    // Measured from the grip and not from the click: 30, not 30.2.
    EXPECT_THAT(low.open<OdDbLine>()->endPoint(), IsAt(30, 5, 0));
    EXPECT_THAT(joined.open<OdDbLine>()->startPoint(), IsAt(30, 5, 0));
    database->undo();
    EXPECT_THAT(low.safeOpen<OdDbLine>()->endPoint(), IsAt(30, 10, 0));
    EXPECT_THAT(joined.safeOpen<OdDbLine>()->startPoint(), IsAt(30, 10, 0));

    // The grips have followed the undo, and Shift adds one to the drag.
    editor.PickAt(pixel(10, 10), kShiftIsDown);
    answers = {"@1,0"};
    editor.PickAt(pixel(30, 10));
    EXPECT_THAT(low.open<OdDbLine>()->startPoint(), IsAt(11, 10, 0));
    EXPECT_THAT(low.open<OdDbLine>()->endPoint(), IsAt(31, 10, 0));
}

} // namespace

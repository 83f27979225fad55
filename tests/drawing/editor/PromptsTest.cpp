/*
 * Feeds typed text and clicks to the prompts and checks the value, the exception or the message
 * that comes out. A refused answer leaves a message and the prompt takes the next one, so a script
 * holds the bad answers first and a good one last. Relative input starts from the last point,
 * which the tests set by hand or leave to the previous answer. The last test checks keyword
 * matching without a prompt.
 */
#include "EditorTest.h"

#include "drawing/database/views/OdAbstractViewPE.h"
#include "drawing/editor/input/Keywords.h"
#include "drawing/editor/trackers/OdEdDragTracker.h"

namespace {

using Prompts = EditorTest;

TEST_F(Prompts, RelativePointsKeepSurveyPrecisionAndHeight)
{
    answers = {"652345.678,6861234.567,12.5", "@10,0", "@10<90", "@-1.5,-2.5,3"};
    io.getPoint({});
    // Only x is moved, and the height of 12.5 is taken over from the last point. The fourth answer
    // gives a third number, so there the height rises to 15.5.
    EXPECT_THAT(io.getPoint({}), IsAt(652355.678, 6861234.567, 12.5));
    const OdGePoint3d before = io.lastPoint();
    EXPECT_EQ(io.getPoint({}), (before + OdGeVector3d{0, 10, 0}));
    EXPECT_THAT(io.getPoint({}), IsAt(652354.178, 6861242.067, 15.5));
}

TEST_F(Prompts, PointsAndAnglesAreGivenInTheUcs)
{
    // The x axis runs along world Y and the y axis against world X. So "2,3" is (10 - 3, 0 + 2,
    // 5), and "@10<0" goes up in world Y.
    OdAbstractViewPE(*database).setUcs({10, 0, 5}, OdGeVector3d::kYAxis, -OdGeVector3d::kXAxis);
    answers = {"2,3", "@10<0", click(20, 30), click(10, 30)};
    EXPECT_THAT(io.getPoint({}), IsAt(7, 2, 5));
    EXPECT_THAT(io.getPoint({}), IsAt(7, 12, 5));
    // The click is scripted at height 0 but lands on the plane of the UCS, at 5.
    EXPECT_THAT(io.getPoint({}), IsAt(20, 30, 5));
    // From (20, 30) to (10, 30) is along the y axis of the UCS, a quarter turn, though it is half
    // a turn in the world.
    EXPECT_NEAR(io.getAngle({}, kFromLastPoint), kHalfPi, 1e-9);
}

TEST_F(Prompts, EveryKindOfAnswerReachesTheTracker)
{
    double tracked = 0;
    OdEdRealPreview preview({}, [&](double value) { tracked = value; });
    const std::pair<Answer, double> cases[] = {{"2.5", 2.5}, {"3,4", 5}, {click(6, 8), 10}, {"", 7}};
    for (const auto& [answer, distance] : cases) {
        // The distances are measured from here: "3,4" gives 5 and the click gives 10. A point
        // answered in an earlier round must not count.
        io.setLastPoint({});
        answers = {answer};
        EXPECT_NEAR(io.getDist({}, {.options = kFromLastPoint, .defaultValue = 7, .tracker = &preview}), distance,
                    1e-9);
        EXPECT_NEAR(tracked, distance, 1e-9);
    }
    // Without kFromLastPoint a distance takes two points, here 4 apart. The angle is typed in
    // degrees and returned in radians.
    answers = {"10,10", "10,14", "90"};
    EXPECT_EQ(io.getDist({}, 0, &preview), 4);
    EXPECT_DOUBLE_EQ(io.getAngle({}, 0, &preview), kHalfPi);
    EXPECT_DOUBLE_EQ(tracked, kHalfPi);

    OdEdDragTracker drag({}, [](const OdGePoint3d& to) { return OdGeMatrix3d::translation(to.asVector()); });
    answers = {"1,2"};
    io.getPoint({}, kRubberBand, &drag);
    EXPECT_THAT(drag.matrix().origin(), IsAt(1, 2, 0));
    // The tracker's picture must be gone from the view once the prompt is over.
    EXPECT_TRUE(device.activeView().temporaries().empty());
}

TEST_F(Prompts, BadAnswersAreAskedAgain)
{
    answers = {"0", "-1", "nan", "1e999", "3"};
    EXPECT_EQ(io.getReal({}, {.options = kNotZero | kNotNegative}), 3);
    EXPECT_EQ(messages.mid(0, 2).join('|'), "Value must be nonzero.|Value must be not negative.");
    // A fraction and a number too large for an int are refused, then four coordinates and a single
    // one. The quote left open at the end is dropped from the string.
    answers = {"1.5", "99999999999", "12", "1,2,3,4", "5", "1,2", "", "\"a b"};
    EXPECT_EQ(io.getInt({}), 12);
    EXPECT_THAT(io.getPoint({}), IsAt(1, 2, 0));
    EXPECT_EQ(io.getString({}, kNotEmpty), "a b");
    answers = {"/nowhere/plan", "/nowhere/plan"};
    EXPECT_EQ(io.getFilePath({}, "dwg", false), "/nowhere/plan.dwg");
    // The file must exist here, so the path is refused, and as the script is then empty, the next
    // request ends in Escape.
    EXPECT_THROW(io.getFilePath({}, "dwg", true), OdEdCancel);
}

TEST_F(Prompts, AnIncompleteRelativePointIsAskedAgain)
{
    io.setLastPoint({5, 5, 0});
    const QStringList incomplete = {"@10<", "@<45", "@5,", "@,", "@10<45,3", "@10<x", "@1,2,", "@"};
    answers.assign(incomplete.begin(), incomplete.end());
    answers.push_back("@3,4");
    EXPECT_THAT(io.getPoint({}), IsAt(8, 9, 0));
    // Going straight along Y may leave out the 0 before the comma.
    answers = {"@,3"};
    EXPECT_THAT(io.getPoint({}), IsAt(8, 12, 0));
    EXPECT_EQ(messages.filter("Invalid point.").size(), incomplete.size());
    // At a distance prompt too, the missing angle is refused, not taken as 0.
    answers = {"@10<", "@0<90"};
    // "@0<90" lands on the last point itself, and a distance of 0 is a valid answer.
    EXPECT_EQ(io.getDist({}, kFromLastPoint), 0);
    EXPECT_EQ(messages.filter("Requires numeric distance or second point.").size(), 1);
}

TEST_F(Prompts, ValuesBeyondTheReachOfADrawingAreAskedAgain)
{
    // A survey in micrometres is taken to the last digit, and up to the bound itself.
    answers = {"1e308,1e308", "0,-1e21", "1,2,1e300", "1e15,-1e15,1e20"};
    // The bound is 1e20 for each coordinate and is itself allowed.
    EXPECT_THAT(io.getPoint({}), IsAt(1e15, -1e15, 1e20));
    EXPECT_EQ(messages.filter("Invalid point.").size(), 3);
    // Relative and polar forms are judged where they land.
    io.setLastPoint({1e20, 0, 0});
    answers = {"@1e15,0", "@1e15<0", "@1e15,0,0", "@-1e15,0"};
    // The other three land at 1e20 + 1e15, past the bound, though the step alone is well within
    // it.
    EXPECT_THAT(io.getPoint({}), IsAt(1e20 - 1e15, 0, 0));
    EXPECT_EQ(messages.filter("Invalid point.").size(), 6);

    messages.clear();
    io.setLastPoint({});
    answers = {"1e308", "-1e21", "1e21,0", "1e15"};
    EXPECT_EQ(io.getDist({}, kFromLastPoint), 1e15);
    answers = {"1e300", "2.5e20", "-1e15"};
    EXPECT_EQ(io.getReal({}), -1e15);
    // Two from the distance and two from the real. "1e21,0" was read as a point and so has the
    // other message.
    EXPECT_EQ(messages.filter("Value must be between -1e+20 and 1e+20.").size(), 4);
    EXPECT_EQ(messages.filter("Invalid point.").size(), 1);
}

TEST_F(Prompts, WhatIsNoValueIsThrown)
{
    answers = {"", "", "45", "u", "", "o"};
    EXPECT_THROW(io.getPoint({}), OdEdEmptyInput);
    // kThrowEmpty wins over the default value, which would otherwise be returned.
    EXPECT_THROW(io.getDist({}, {.options = kThrowEmpty, .defaultValue = 1}), OdEdEmptyInput);
    // A lone number is no point. With kThrowOther it is handed to the caller instead of being
    // asked again.
    EXPECT_THROW(io.getPoint({}, kThrowOther), OdEdOtherInput);
    EXPECT_THROW(io.getPoint({}, {.options = kThrowOther, .keywords = "Close Undo"}), OdEdKeyword);
    EXPECT_EQ(io.getKeyword({}, "Oui Non", 1), 1);
    EXPECT_EQ(io.getKeyword({}, "Oui Non", 1), 0);
}

TEST(Keywords, MayBeShortenedInAnyCase)
{
    const QString keywords = "GÉnerale ALL Add WPolygon Window 2P Center C";
    // "a" goes to Add, whose capital it is, and not to ALL before it. "c" goes to the whole word C
    // and not to Center. A leading underscore is skipped, and "2" is too short for 2P.
    const std::pair<QString, int> cases[] = {{"Gé", 0}, {"génerale", 0}, {"al", 1}, {"a", 2},  {"wp", 3}, {"_w", 4},
                                             {"2p", 5}, {"ce", 6},       {"c", 7},  {"2", -1}, {"x", -1}, {"", -1}};
    for (const auto& [typed, index] : cases) {
        const auto keyword = matchKeyword(typed, keywords);
        EXPECT_EQ(keyword ? keyword->keywordIndex() : -1, index) << typed.toStdString();
    }
}

} // namespace

// Short runs of random steps: a few hundred, from a new drawing and from a real one. The long run under the
// sanitizers is described in tools/monkey/README.md.
#include "monkey/RandomSteps.h"
#include "program/ProgramTest.h"

namespace {

struct RandomRun {
    quint64 seed;
    const char* drawing;
};

class RandomStepsTest : public ProgramTest, public testing::WithParamInterface<RandomRun> {};

constexpr int kShortRun = 300;

} // namespace

TEST_P(RandomStepsTest, GoThroughAndUndoingAllGivesBackTheFirstDrawingAndRedoingTheLast)
{
    const RandomRun run = GetParam();
    QString path;
    if (*run.drawing) {
        REQUIRE_SAMPLES();
        path = samplePath(run.drawing);
    }
    RandomSteps steps(driver(), {.seed = run.seed, .stepCount = kShortRun, .path = path});
    const bool isDone = driver().run(std::ref(steps));

    EXPECT_TRUE(isDone) << output().back().toStdString();
    EXPECT_TRUE(steps.isCompared());
    EXPECT_EQ(steps.difference().toStdString(), "");
    EXPECT_EQ(steps.redoDifference().toStdString(), "");
    if (HasFailure())
        std::cout << "The run printed:\n" << output().join('\n').toStdString() << std::endl;
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomStepsTest,
                         testing::Values(RandomRun{1, ""}, RandomRun{2, "dwg/libredwg/example_2000.dwg"},
                                         RandomRun{3, "dwg/libredwg/example_2000.dwg"}, RandomRun{4, ""}));

// A cable route shows the modules that it crosses while its dialog is open, and changes nothing.
#include "drawing/display/OdGsLayoutHelper.h"
#include "program/ProgramTest.h"
#include "solar/CModuleEntity.h"
#include "view/CTessarIVView.h"
#include "view/picture/ViewDevice.h"

#include <gmock/gmock.h>

namespace {

class StringRouting : public ProgramTest {
protected:
    StringRouting() { run("new\ntype _TSSOLARTOITURERECTANGLE 0,0 20000,0 0,10000"); }

    OdDbObjectIdArray shown() { return document().view()->device().layout().highlighted(); }
};

} // namespace

TEST_F(StringRouting, ARouteShowsTheModulesThatItCrossesUntilTheDialogCloses)
{
    OdDbObjectIdArray crossed;
    // Along the second row from the bottom, with a point taken back on the way.
    run({"type _TSSOLARSTRINGPARCOURS\npress Selectionnez le parcours\ntype 100,2500\ntype 9000,2500\n"
         "type 9000,9000\ntype Undo\ntype 20500,2500\ntype",
         [&] { crossed = shown(); }, "press OK"});
    ASSERT_EQ(crossed.size(), 17u);
    for (const OdDbObjectId& id : crossed) {
        const auto module = id.open<CModuleEntity>();
        ASSERT_TRUE(module);
        EXPECT_NEAR(module->GetCorner1().y, 5 + 1923, 1e-6);
    }
    EXPECT_TRUE(shown().empty());
    EXPECT_EQ(entities().size(), 88u);
}

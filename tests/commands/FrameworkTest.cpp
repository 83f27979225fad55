/*
 * Tests what commands are built on: running and cancelling, dialogs that step aside for a pick,
 * selection filters, a tracker and the registration of commands. The fixture registers itself as a
 * command named TEST, so a test puts its steps in a function and types that name to run them in a
 * real command context. What the command should leave behind is checked after the script has
 * ended.
 */
#include "commands/framework/CTsCommand.h"
#include "commands/framework/CTsCommandCommon.h"
#include "commands/framework/PickInDrawing.h"
#include "commands/framework/RectangleInclineTracker.h"
#include "commands/framework/SelectionFilters.h"
#include "drawing/database/runtime/OdRxModule.h"
#include "drawing/editor/commands/OdEdCommandStack.h"
#include "drawing/entities/curves/OdDbCircle.h"
#include "drawing/entities/curves/OdDbLine.h"
#include "program/ProgramTest.h"
#include "view/ActiveView.h"

#include <QDialog>
#include <QPushButton>

namespace {

class CommandFramework : public ProgramTest, private CTsCommand {
protected:
    CommandFramework()
    {
        // The handler holds this fixture, so the destructor has to remove the group before the
        // object is gone.
        odedRegCmds().addCommand({"Test", "TEST", {}, [this](OdEdCommandContext& context) { execute(context); }});
    }
    ~CommandFramework() override { odedRegCmds().removeGroup("Test"); }

    using ProgramTest::run;
    // To be set before TEST is typed; calling an empty function throws.
    std::function<void(CTsCommandCommon&)> m_body;

private:
    // Called through execute when the command starts. It would hide the script runner of the same
    // name, which is why that one is brought in by a using declaration.
    void run(CTsCommandCommon& command) override { m_body(command); }
};

} // namespace

TEST_F(CommandFramework, ACancelledCommandLeavesTheViewAtRest)
{
    m_body = [](CTsCommandCommon& command) {
        SetActiveViewSnap(true, 6);
        command.GetWorkingSelectionSet().append(command.Append(command.NewEntity<OdDbLine>()));
        command.EnableOrtho();
        command.Select("Which?");
    };
    // The command is waiting in Select when the check runs: snap is off during the selection and
    // returns once Esc has ended the command. The line it appended goes too.
    run({"type TEST", [] { EXPECT_FALSE(IsActiveViewSnapOn()); }, "key Esc"});
    EXPECT_TRUE(IsActiveViewSnapOn());
    EXPECT_FALSE(app().orthoConstraint());
    EXPECT_TRUE(document().GetWorkingSelectionSet().isEmpty());
    EXPECT_TRUE(entities().empty());
}

TEST_F(CommandFramework, ADialogComesBackFromAPickAndFromItsCancel)
{
    OdGePoint3dArray picked;
    int result = -1;
    m_body = [&](CTsCommandCommon& command) {
        QDialog dialog(&topWindow());
        QObject::connect(new QPushButton("Pick", &dialog), &QPushButton::clicked,
                         [&] { pickInDrawing(dialog, [&] { picked.push_back(command.io().getPoint("Where?")); }); });
        QObject::connect(new QPushButton("OK", &dialog), &QPushButton::clicked, &dialog, &QDialog::accept);
        result = dialog.exec();
    };
    // Esc ends the first pick before a point is stored, but neither the dialog nor the command.
    // Only the click of the second pick is therefore in the list.
    run("type TEST\npress Pick\nkey Esc\npress Pick\nclick 30,40\npress OK");
    EXPECT_EQ(result, QDialog::Accepted);
    ASSERT_EQ(picked.size(), 1u);
    EXPECT_TRUE(picked[0].isEqualTo({30, 40}, {1e-6}));
}

TEST_F(CommandFramework, FiltersTakeDerivedClassesAndRefuseWhatIsErased)
{
    const CTsCommandCommon command(document().GetCommandContext());
    const OdDbObjectId line = command.Append(OdDbLine::createObject());
    EXPECT_TRUE(ClassFilter(OdDbCurve::desc())(line));
    EXPECT_FALSE(ClassFilter2(OdDbCircle::desc(), OdDbPolyline::desc())(line));
    const TsCmd::CustomSelectionFilter allButCircles{{OdDbCircle::desc()}, true};
    EXPECT_TRUE(allButCircles(line));
    line.erase();
    // Reversing the filter must not turn the refusal of an erased object into acceptance.
    EXPECT_FALSE(allButCircles(line));
}

TEST(RectangleInclineTracker, WidensToTheLeftInItsOwnPlane)
{
    const auto wall = OdDbPolyline::createObject();
    wall->setNormal({0, -1, 0});
    TsCmd::RectangleInclineTracker tracker(wall, {0, 5, 0}, {10, 5, 0});
    // Left of the base line is the normal times its direction: (0,-1,0) x (1,0,0) = (0,0,1). Only
    // the distance from the line counts, so 4 and -4 give the same rectangle, as would another x
    // than 3.
    for (const double height : {4, -4}) {
        tracker.setValue({3, 5, height});
        EXPECT_EQ(wall->points(), (OdGePoint3dArray{{0, 5, 0}, {10, 5, 0}, {10, 5, 4}, {0, 5, 4}}));
    }
}

TEST_F(CommandFramework, TheModuleOffersItsCommandsByBothNamesUntilItIsUnloaded)
{
    app();
    // Where both names are the same, the command has no separate local name.
    const std::pair<const char*, const char*> names[] = {
        {"_CIRCLE", "CERCLE"}, {"_HATCH", "HACHURES"}, {"_3DTRUNCATEDCONE", "3DTRONCCONE"},
        {"_ZOOM", "_ZOOM"},    {"_LINE", "_LINE"},     {"_WIPEOUT", "_WIPEOUT"},
        {"_3DBOX", "_3DBOX"},
    };
    for (const auto& [global, local] : names) {
        const OdEdCommand* command = odedRegCmds().lookupCmd(local);
        ASSERT_TRUE(command) << local;
        EXPECT_EQ(command, odedRegCmds().lookupCmd(global));
        EXPECT_EQ(command->groupName, "Tessar Commands");
        EXPECT_EQ(command->flags, OdEdCommand::kModal);
    }

    odrxDynamicLinker().unloadModule("CTessarCommandsModule");
    for (const auto& [global, local] : names)
        EXPECT_FALSE(odedRegCmds().lookupCmd(global)) << global;
    EXPECT_TRUE(odedRegCmds().lookupCmd("_MNTLOAD")) << "the terrain's commands stay";
    // Loading again shows that the commands can be registered a second time after their removal.
    odrxDynamicLinker().loadModule("CTessarCommandsModule");
    EXPECT_TRUE(odedRegCmds().lookupCmd("CERCLE"));
}

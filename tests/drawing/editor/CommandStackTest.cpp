/*
 * Runs commands through a command stack with a scripted user behind them, and checks name lookup,
 * what reactors hear, and what some built-in commands do to the view and the messages. The fixture
 * is both the user and the reactor: the stack calls back into it, and it logs each call in one
 * list that a test compares as a sentence. Built-in commands are not added to the stack but
 * supplied by the fixture when a name is unknown. The last test needs none of this and reads macro
 * text alone.
 */
#include "EditorTest.h"

#include "drawing/editor/commands/ExStringIO.h"
#include "drawing/editor/commands/OdEdCommandStack.h"

namespace {

class CommandStack : public EditorTest, public OdEdCommandStackReactor {
protected:
    CommandStack() { stack.addReactor(this); }

    void commandWillStart(const OdEdCommand& command, OdEdCommandContext&) override { heard += command.globalName; }
    void commandEnded(const OdEdCommand&, OdEdCommandContext&) override { heard += "ended"; }
    void commandCancelled(const OdEdCommand&, OdEdCommandContext&) override { heard += "cancelled"; }
    void commandFailed(const OdEdCommand&, OdEdCommandContext&) override { heard += "failed"; }
    const OdEdCommand* unknownCommand(const QString& name, OdEdCommandContext&) override
    {
        return OdExEditorObject::FindCommand(name);
    }

    OdEdCommandStack stack;
    QStringList heard;
};

TEST_F(CommandStack, FindsByEitherNameUntilTheGroupGoes)
{
    const auto nothing = [](OdEdCommandContext&) {};
    stack.addCommand({"Draw", "_ERASE", "DÉTRUIRE", nothing});
    stack.addCommand({"Terrain", "_LOAD", "", nothing});
    // Case does not make a name new: _erase is already taken in this group.
    EXPECT_THROW(stack.addCommand({"Draw", "_erase", "", nothing}), OdError);
    EXPECT_TRUE(stack.lookupCmd("_Erase"));
    EXPECT_TRUE(stack.lookupCmd("détruire"));
    // _LOAD has an empty local name, which must not make it the answer to an empty lookup.
    EXPECT_FALSE(stack.lookupCmd(""));

    stack.removeGroup("Draw");
    EXPECT_FALSE(stack.lookupCmd("_ERASE"));
    EXPECT_TRUE(stack.lookupCmd("_LOAD"));
}

TEST_F(CommandStack, TellsReactorsHowEachCommandEnds)
{
    stack.addCommand({"G", "OK", "", [](OdEdCommandContext& running) { EXPECT_TRUE(running.isCommandRunning()); }});
    // Empty input that a command lets through counts as a cancel, for the caller as well as for
    // the reactors.
    stack.addCommand({"G", "EMPTY", "", [](OdEdCommandContext&) { throw OdEdEmptyInput(); }});
    stack.addCommand({"G", "BAD", "", [](OdEdCommandContext&) { throw OdError(eInvalidInput); }});

    stack.executeCommand("ok", context);
    EXPECT_THROW(stack.executeCommand("EMPTY", context), OdEdCancel);
    EXPECT_THROW(stack.executeCommand("BAD", context), OdError);
    stack.executeCommand("zoom", context);
    answers = {"2x"};
    // Never added here, so it comes from unknownCommand, yet reactors hear it like the others.
    stack.executeCommand("ZOOM", context);

    EXPECT_EQ(heard.join(' '), "OK ended EMPTY cancelled BAD failed ZOOM ended");
    EXPECT_FALSE(context.isCommandRunning());
}

TEST_F(CommandStack, NavigationMovesTheCameraAndLeavesNoUndoStep)
{
    addLine({200, 200, 0}, {210, 220, 0});
    // Adding the line may be undone too. Without this, the last check could not tell that step
    // from one left by navigation.
    database->clearUndoHistory();
    const auto run = [&](const char* name, std::deque<Answer> script) {
        answers = std::move(script);
        stack.executeCommand(name, context);
        return device.activeView().camera();
    };
    // The view starts 100 high, and half the magnification shows twice as much. The next two
    // answers leave it at 200.
    EXPECT_NEAR(run("ZOOM", {".5x"}).fieldHeight, 200, 1e-9);
    EXPECT_NEAR(run("ZOOM", {"2xp"}).fieldHeight, 200, 1e-9);
    EXPECT_NEAR(run("ZOOM", {"-1"}).fieldHeight, 200, 1e-9);
    EXPECT_NEAR(run("ZOOM", {"w", "0,0", "40,10"}).fieldWidth, 40, 1e-9);
    EXPECT_THAT(run("ZOOM", {"e"}).target, IsAt(205, 210, 0));
    // The point grabbed follows the cursor: 3 to the right moves the target 3 to the left, from
    // 205 to 202.
    EXPECT_THAT(run("DOLLY", {click(205, 210), click(208, 210)}).target, IsAt(202, 210, 0));
    EXPECT_LT(run("3DORBIT", {click(202, 210), click(203, 210)}).direction().x, -0.1);
    EXPECT_FALSE(database->hasUndo());
}

TEST_F(CommandStack, CollisionsCountEntitiesWhoseBoxesMeet)
{
    addCircle({10, 10, 0}, 5);
    addCircle({15, 10, 0}, 5);
    // Covers the second circle exactly in plan but lies 3 higher, so it must not be counted.
    addCircle({15, 10, 3}, 5);
    stack.executeCommand("COLLIDEALL", context);
    EXPECT_EQ(messages.join('|'), "2 objects have overlapping extents.");
    EXPECT_TRUE(device.highlighted().empty());
}

TEST(MacroSource, HandsOutTokens)
{
    // The second of two spaces in a row ends an empty token, while the line break after x counts
    // as one separator. ^C cancels and takes the last space with it.
    ExStringIO macro("_TEXT \"a b\"  x\r\n^C ");
    for (const char* token : {"_TEXT", "a b", "", "x"})
        EXPECT_EQ(macro.getString(), token);
    EXPECT_THROW(macro.getString(), OdEdCancel);
    EXPECT_TRUE(macro.isEof());
}

} // namespace

/*
 * Registers small commands in the group Test and runs them from typed lines or through
 * ExecuteCommand, to check how commands take their input, nest and fail. Each one made by define()
 * first adds a line to model space, so the number of entities shows which commands were kept and
 * which were undone. The destructor removes the group again, as a command may hold a pointer to
 * the fixture.
 */
#include "drawing/editor/commands/OdEdCommandContext.h"
#include "drawing/editor/commands/OdEdCommandStack.h"
#include "drawing/entities/curves/OdDbLine.h"
#include "program/ProgramTest.h"

using testing::Contains;

namespace {

class CommandExecution : public ProgramTest {
protected:
    ~CommandExecution() override { odedRegCmds().removeGroup("Test"); }

    /// A command that draws a line, and then does that.
    void define(const QString& name, std::function<void(OdDbUserIO&)> rest)
    {
        odedRegCmds().addCommand(
            {"Test", name, {}, [rest](OdEdCommandContext& context) {
                 // The line goes in before the rest runs, so a command that is cancelled or throws
                 // has something to undo.
                 context.database().getModelSpaceId().safeOpen<OdDbBlockTableRecord>()->appendOdDbEntity(
                     OdDbLine::createObject());
                 rest(context.userIO());
             }});
    }

    ScenarioDriver::Action execute(const QString& line)
    {
        return [this, line] { document().ExecuteCommand(line); };
    }
};

} // namespace

TEST_F(CommandExecution, TokensAnswerPromptsAndThoseLeftByACancelAreDropped)
{
    define("ASK", [](OdDbUserIO& io) { io.getPoint("Where?"); });
    // The first ASK takes 1,2 and keeps its line. The second meets ^C, which undoes its line and
    // drops 3,4 and 5,6. The last one waits at its prompt until Esc, so a single line remains.
    const QStringList printed = run({execute("ask 1,2 ask ^C 3,4 5,6"), execute("ASK"), "key Esc"});
    EXPECT_THAT(printed, Contains("console: Where? 1,2"));
    EXPECT_EQ(printed.filter("3,4"), QStringList());
    EXPECT_EQ(entities().size(), 1u);
    EXPECT_EQ(app().settings().recentCommand.get(), "ASK");
}

TEST_F(CommandExecution, ANestedCommandNeitherUndoesNorSplitsTheOuterOne)
{
    define("DRAW", [](OdDbUserIO&) {});
    define("ASK", [](OdDbUserIO& io) { io.getPoint("Where?"); });
    // The nested DRAW keeps its line and the nested ASK loses only its own. With those of OUTER
    // and of the DRAW typed before, that makes three. One Ctrl+Z then takes back OUTER and its
    // nested DRAW together, leaving one.
    define("OUTER", [this](OdDbUserIO&) { document().ExecuteCommand("DRAW ASK ^C"); });
    run("type DRAW\ntype OUTER");
    EXPECT_EQ(entities().size(), 3u);
    run("key Ctrl+Z");
    EXPECT_EQ(entities().size(), 1u);
}

TEST_F(CommandExecution, AFailureOfAnyKindIsUndoneAndReported)
{
    define("OURS", [](OdDbUserIO&) { throw OdError(eInvalidInput, "No such thing"); });
    define("STANDARD", [](OdDbUserIO&) { throw std::out_of_range("Too far"); });
    // An int is no std::exception, so a handler for that type alone would miss it.
    define("STRANGE", [](OdDbUserIO&) { throw 42; });
    define("GREEDY", [](OdDbUserIO&) { throw std::bad_alloc(); });
    EXPECT_THAT(run("type OURS"), Contains("console: No such thing"));
    // The user is told in a sentence what happened, never the exception's own text or name.
    for (const auto& [name, cause] : {std::pair{"STANDARD", "Une erreur interne est survenue."},
                                      {"STRANGE", "La cause de l'échec est inconnue."},
                                      {"GREEDY", "La mémoire n'a pas suffi."}}) {
        const QString said = run(QString("type ") + name).filter("box: ").join('\n');
        EXPECT_TRUE(
            said.startsWith("box: La commande a échoué et a été annulée ; le dessin est resté tel qu'il était."))
            << name << ": " << said.toStdString();
        EXPECT_TRUE(said.contains(cause)) << name << ": " << said.toStdString();
        EXPECT_FALSE(said.contains("Too far") || said.contains("bad_alloc")) << said.toStdString();
    }
    // All four commands had added their line before they threw, so an empty, unmodified drawing
    // means that each was undone in full.
    EXPECT_TRUE(entities().empty());
    EXPECT_FALSE(document().IsModified());
    EXPECT_TRUE(database().isUndoRecording());
}

/*
 * Steers the running program and reads back what its main frame shows: panes, ribbon actions, the
 * progress bar, status bar labels, the message bar and the look. Script steps given to run()
 * change the edition, restart or close the drawing, while other tests call the frame or the
 * application directly. The two kinds mix freely, because frame() asks the application for its
 * main frame at each use and so stays right across a restart. Action states are brought up to date
 * by UpdateCommandStates, which the tests call before they read a button.
 */
#include "program/ProgramTest.h"
#include "toolkit/controls/CTsCaptionBar.h"
#include "toolkit/look/LookColors.h"
#include "toolkit/ribbon/RibbonBar.h"
#include "toolkit/settings/SettingsSection.h"
#include "ui/CMainFrame.h"

#include <QLabel>
#include <QProgressBar>

namespace {

class MainFrame : public ProgramTest {
protected:
    CMainFrame& frame() { return *app().mainFrame(); }
    QString labelText(const QString& name) { return frame().findChild<QLabel*>(name)->text(); }
};

} // namespace

TEST_F(MainFrame, PanesAreHiddenAtTheFirstStartAndThenFollowTheEdition)
{
    run("edition standard");
    // The edition alone does not bring the panes out; they stay hidden until the restart below.
    EXPECT_FALSE(frame().IsPaneVisible(PaneId::Properties) || frame().IsPaneVisible(PaneId::Layers));
    run("restart");
    EXPECT_TRUE(frame().IsPaneVisible(PaneId::Properties) && frame().IsPaneVisible(PaneId::Layers));
    EXPECT_FALSE(frame().IsPaneVisible(PaneId::Console));
    // A null pane differs from a hidden one: in this edition the project tree is not there at all.
    EXPECT_EQ(frame().Pane(PaneId::ProjectTree), nullptr);
    run("edition photovoltaic");
    EXPECT_FALSE(frame().IsPaneVisible(PaneId::Properties));
}

TEST_F(MainFrame, ButtonsFollowTheDrawingAndAreGreyWithoutOne)
{
    const RibbonBar& ribbon = frame().ribbon();
    frame().RouteCommand(ID_STATUS_ORTHO);
    frame().UpdateCommandStates();
    EXPECT_TRUE(ribbon.findAction(ID_STATUS_ORTHO)->isChecked());
    // Commands up to ID_FILE_PRINT_SETUP are let off, so the comparison depends on the numeric
    // order of the ids.
    for (const RibbonAction* action : ribbon.commandActions())
        EXPECT_TRUE(action->isEnabled() || action->commandId() <= ID_FILE_PRINT_SETUP) << action->text().toStdString();

    // With no unsaved change left, nothing stands in the way of the close.
    database().markSaved();
    run("close");
    frame().UpdateCommandStates();
    EXPECT_FALSE(ribbon.findAction(ID_BUTTONLINE)->isEnabled());
    EXPECT_FALSE(frame().RouteCommand(ID_FILE_SAVE));
    EXPECT_TRUE(ribbon.findAction(ID_FILE_OPEN)->isEnabled());
}

TEST_F(MainFrame, ProgressStaysWithinItsRangeAndEnds)
{
    const auto* bar = frame().findChild<QProgressBar*>("progressBar");
    // QProgressBar replaces %v in its format by the current value, so an unescaped text would read
    // "Calcul 10050" at the end. The range is 0 to 50, and the position 80 must be cut to 50,
    // because QProgressBar by itself ignores a value outside its range.
    frame().SetProgress("Calcul 100%v", 0, 50);
    frame().SetProgressPos(80);
    EXPECT_EQ(bar->value(), 50);
    EXPECT_EQ(bar->text(), "Calcul 100%v");
    frame().SetProgress({}, 0, 0);
    EXPECT_EQ(bar->value(), 0);
    EXPECT_EQ(labelText("progressLabel"), "");
}

TEST_F(MainFrame, TheEchoLeavesTheStatusBarWhileTheConsoleIsOpen)
{
    frame().EchoCommand("LINE");
    EXPECT_EQ(labelText("commandPane"), "> LINE");
    frame().ShowPane(PaneId::Console, true);
    frame().EchoCommand("ARC");
    // The pane holds a single blank here, not an empty text.
    EXPECT_EQ(labelText("commandPane"), " ");
}

TEST_F(MainFrame, TheMessageBarIsColouredOnlyWhileItSaysSomething)
{
    app().ShowMessageBarText("Lecture");
    EXPECT_EQ(frame().messageBar().backgroundColor(), QColor(211, 116, 51));
    app().ClearMessageBar();
    EXPECT_EQ(frame().messageBar().backgroundColor(), Qt::white);
}

TEST_F(MainFrame, ALookIsStoredButEachStartUsesTheProgramsOwn)
{
    run("ribbon Office 2007 (argent)");
    EXPECT_EQ(SettingsSection("Settings").ReadInt("ApplicationLook"), 217);
    run("restart");
    frame();
    // The stored choice survives in the settings, but it does not decide the look after a restart.
    EXPECT_EQ(currentLook().look, ApplicationLook::Tessar);
}

TEST_F(MainFrame, TheListButtonNamesTheVisualStyle)
{
    run("edition standard\nribbon Affichage > Rendu > Conceptuel");
    EXPECT_EQ(frame().ribbon().findAction(ID_AFFICHAGE_OMBRAGE_LISTE)->text(), "Conceptual...");
}

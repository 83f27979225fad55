/*
 * Follows settings from the stored profile through the options dialog to the running program and
 * back. Values are planted or chosen by script steps, and a restart shows what was really stored,
 * since the program then has to read it again. Other tests look at the open drawings without a
 * restart, to see that a change takes effect at once.
 */
#include "app/settings/RecentFiles.h"
#include "drawing/display/OdGsLayoutHelper.h"
#include "program/ProgramTest.h"
#include "toolkit/ribbon/RibbonAction.h"
#include "toolkit/ribbon/RibbonBar.h"
#include "toolkit/ribbon/RibbonCategory.h"
#include "toolkit/ribbon/RibbonPanel.h"
#include "toolkit/settings/CRegistryHelper.h"
#include "toolkit/settings/SettingsSection.h"
#include "ui/CMainFrame.h"
#include "view/CTessarIVView.h"
#include "view/picture/ViewDevice.h"

#include <QAbstractButton>
#include <QRegularExpression>
#include <QStatusBar>

using testing::Contains;
using Settings = ProgramTest;

TEST_F(Settings, StoredValuesAreReadForgivingly)
{
    run("setting Settings/BackgroundR 300\n"
        "setting options/IsoGap 2,5\n"
        "setting Settings/GraphicDriver fast");
    // Only the low byte of a colour part counts: 300 - 256 = 44. Green and blue were not stored
    // and fall back to 255, and the unreadable driver name falls back to a default driver.
    EXPECT_EQ(app().settings().modelBackground.get(), QColor(44, 255, 255));
    EXPECT_EQ(app().settings().isoGap, 2.5);
    EXPECT_EQ(app().settings().graphicDriver, kDriverOpenGLes2);
}

TEST_F(Settings, CommandSettingsKeepEveryDigitAndRefuseLongTexts)
{
    const CRegistryHelper solar(CRegistryHelper::kSolarKey);
    // The sum is 0.30000000000000004, not 0.3, so the exact comparison below fails if the stored
    // text has fewer than 17 digits.
    EXPECT_TRUE(solar.WriteDouble("Slope", 0.1 + 0.2));
    EXPECT_TRUE(solar.WriteString("Name", QString(254, ',')));
    // The limit is 254 characters. A refused write leaves the earlier text in place, as the read
    // below shows.
    EXPECT_FALSE(solar.WriteString("Name", QString(255, 'x')));
    EXPECT_EQ(solar.ReadDouble("Slope"), 0.1 + 0.2);
    EXPECT_EQ(solar.ReadString("Name"), QString(254, ','));
    // The same name under another key is a separate value, so the default of 7 comes back.
    EXPECT_EQ(CRegistryHelper(CRegistryHelper::kCommandsKey).ReadDouble("Slope", 7), 7);
}

TEST_F(Settings, EnglishHoldsAfterARestart)
{
    EXPECT_THAT(run("ribbon Affichage > Paramètres > Setup\n"
                    "set Langue English\n"
                    "press OK"),
                Contains("box: You must restart the application to validate the change of language."));
    run("restart");

    QStringList labels;
    for (const QAbstractButton* button : app().mainFrame()->ribbon().findChildren<QAbstractButton*>())
        labels += button->text();
    EXPECT_TRUE(labels.contains("Viewing"));
    EXPECT_FALSE(labels.contains("Affichage"));

    // The panels, their elements and the items of those, with their tooltips, on every tab, and the buttons of the
    // status bar: a French accent is a text left untranslated.
    QStringList texts;
    // Actions can nest to any depth. The std::function gives the lambda a name by which it can
    // call itself.
    const std::function<void(const RibbonAction&)> addTexts = [&](const RibbonAction& action) {
        texts += action.text();
        texts += action.toolTip();
        for (const RibbonAction* item : action.items())
            addTexts(*item);
    };
    for (const RibbonCategory* category : app().mainFrame()->ribbon().categories()) {
        for (const RibbonPanel* panel : category->panels()) {
            texts += panel->title();
            for (const RibbonPanel::Entry& entry : panel->entries())
                addTexts(*entry.action);
        }
    }
    for (const QAbstractButton* button : app().mainFrame()->statusBar()->findChildren<QAbstractButton*>())
        texts += button->toolTip();
    // Without this count, a walk that found no texts would pass the accent check below.
    EXPECT_GT(texts.size(), 150);
    EXPECT_THAT(texts.filter(QRegularExpression("[àâçéèêëîïôûù]", QRegularExpression::CaseInsensitiveOption)),
                testing::IsEmpty());
    for (const char* english : {"Inclined Rectangle", "Text Style", "Wipeout", "Compute", "Draw Order"})
        EXPECT_TRUE(texts.contains(english)) << english;
}

TEST_F(Settings, CancelInTheOptionsTakesNothingBack)
{
    // The last step is meant to fail, so tryRun is used and its output examined. Comparing the
    // whole filtered list also proves that no message box appeared on the way.
    const QStringList printed = tryRun({"ribbon Affichage > Paramètres > Setup\n"
                                        "set Driver GDI\n"
                                        "set \"Couleur Fond\" #102030\n"
                                        "set Calques False\n"
                                        "press Annuler\n"
                                        "restart\n"
                                        "ribbon Affichage > Paramètres > Setup\n"
                                        "set \"Par type d'objet\" False"});
    EXPECT_EQ(printed.filter(QRegularExpression("^(box|error):")), QStringList{"error: Par type d'objet is disabled"});
    EXPECT_EQ(app().settings().graphicDriver, kDriverGdi);
    EXPECT_EQ(app().settings().modelBackground.get(), QColor(0x10, 0x20, 0x30));
}

TEST_F(Settings, ShutDownStoresTheBackgroundsOfAFreshProfile)
{
    run("new\nrestart");
    const SettingsSection profile(kSettingsSection);
    for (const char* name :
         {"BackgroundR", "BackgroundG", "BackgroundB", "MBackgroundR", "MBackgroundG", "MBackgroundB"})
        EXPECT_EQ(profile.ReadInt(name, -1), 255) << name;
}

TEST_F(Settings, ABackgroundKeptByCancelShowsInEveryOpenDrawingAtOnce)
{
    run("new\n"
        "ribbon Affichage > Paramètres > Setup\n"
        "set \"Couleur Fond\" #102030\n"
        "press Annuler");
    // One drawing was open already and "new" adds a second, so the loop also covers a drawing that
    // is not in front.
    ASSERT_EQ(app().documents().size(), 2);
    for (const CTessarIVDoc* drawing : app().documents())
        EXPECT_EQ(drawing->view()->device().layout().backgroundColor(), qRgb(0x10, 0x20, 0x30));
}

TEST_F(Settings, RecentFilesThatAreGoneAreDroppedAtStartUp)
{
    run("save $SCRATCH/a.dxf\nsave $SCRATCH/b.dxf\nsave $SCRATCH/c.dxf\nsave $SCRATCH/a.dxf");
    QFile::remove(scratch("b.dxf"));
    run("restart");
    // The newest comes first and a path saved twice is listed once: a, c, b before the restart,
    // then a, c once b is gone.
    EXPECT_EQ(app().recentFiles().paths(), (QStringList{scratch("a.dxf"), scratch("c.dxf")}));
}

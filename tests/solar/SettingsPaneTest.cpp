// The settings pane: what it shows is stored from the start, and each change at once, for the commands to read.
#include "program/ProgramTest.h"
#include "solar/CModuleEntity.h"
#include "solar/settings/SolarSettings.h"

#include <gmock/gmock.h>

using namespace SolarSettings;

namespace {

class SettingsPane : public ProgramTest {
protected:
    // The constructor opens the pane, so each test starts with the defaults already stored.
    SettingsPane() { run("new\nribbon SunplotLT > Paramètres > SunplotLT"); }
};

} // namespace

TEST_F(SettingsPane, StoresTheDefaultsThatItShows)
{
    constexpr double kMissing = -1;
    // Nothing shown here defaults to -1, so an answer of -1 from readOr would betray a setting
    // that is shown but not stored.
    for (const SolarSetting<double>* shown : {&kHauteurToitures, &kToitureSecurite, &kModuleMax, &kLongueur, &kLargeur,
                                              &kGapX, &kLengthIlotage, &kHauteurArbres, &kSecuriteSecurites})
        EXPECT_EQ(shown->readOr(kMissing), shown->read()) << shown->name;
    EXPECT_EQ(kModule.readOr("missing"), "M410");
    EXPECT_EQ(kLongueur.readOr(kMissing), 1903);
    EXPECT_EQ(kModuleMax.readOr(kMissing), 100);
    EXPECT_TRUE(kIsAutomatique.readOr(false));
}

TEST_F(SettingsPane, EachChangeIsStoredAtOnce)
{
    // No step confirms the change: the setting is read straight after the field is set.
    run("set HauteurToitures 12.5");
    EXPECT_EQ(kHauteurToitures.read(), 12.5);

    // Another type brings its sizes and gaps.
    run("set GapX 35\nset Module M550");
    EXPECT_EQ(kModule.read(), "M550");
    EXPECT_EQ(kLongueur.read(), 2278);
    // The 35 typed just before gives way to the gap of M550. Setting the gap after the module
    // would not test this.
    EXPECT_EQ(kGapX.read(), 20);
}

TEST_F(SettingsPane, RoofsGetNoModulesWithoutAutomaticLayout)
{
    // The layout is automatic from the start, so one press turns it off. The roof command must
    // come after it.
    run("press Implantation Automatique");
    EXPECT_FALSE(kIsAutomatique.read());
    run("type _TSSOLARTOITURERECTANGLE 0,0 20000,0 0,10000");
    EXPECT_TRUE(entities<CModuleEntity>().empty());
    EXPECT_EQ(entities().size(), 3u) << "the outline, its volume and its margin";
}

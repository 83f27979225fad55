/*
 * Checks the project dialog without opening it, through the working copy that stands behind its
 * pages. A test loads a copy from the drawing, edits it and applies it, then looks at the layers,
 * the stored settings, the profile and the global tolerance. `apply` writes to all of these
 * places, and it returns messages for what it refused. Further tests cover the renaming rule by
 * itself and the property rows that are built from the copy.
 */
#include "GroundworksFixture.h"
#include "drawing/database/tables/OdDbBlockTableRecord.h"
#include "drawing/database/tables/OdDbSymbolTableRecord.h"
#include "drawing/entities/text/OdDbAttributeDefinition.h"
#include "groundworks/entities/CForageEntity.h"
#include "groundworks/model/ProjectLayers.h"
#include "groundworks/model/dialogs/ProjectInfoPages.h"
#include "groundworks/model/dialogs/ProjectInfoWorkingCopy.h"
#include "toolkit/propertygrid/PropertyGrid.h"
#include "toolkit/settings/SettingsSection.h"

namespace {

class ProjectDialog : public GroundworksDrawing {
protected:
    void TearDown() override
    {
        // The tolerance and the profile are shared by the whole process and outlive the drawing,
        // so values applied by one test would otherwise reach the next.
        OdGeTol::global = m_tolerance;
        SettingsSection::clearAll();
    }

    void addLayer(const QString& name) { m_database->findOrAddSymbol(OdDb::kLayerTable, name); }
    bool hasLayer(const QString& name) const
    {
        const OdDbObjectId layer = m_database->findSymbol(OdDb::kLayerTable, name);
        // The name of the record found is compared as well, so a layer that differs in case alone
        // counts as missing.
        return layer && symbolName(layer) == name;
    }

    // Initialised when the fixture is constructed, before the test body can apply a tolerance.
    OdGeTol m_tolerance = OdGeTol::global;
};

TEST_F(ProjectDialog, AFirstOkKeepsTheDefaultNames)
{
    addLayer("_BREN01_OBSTACLES");
    const ProjectInfoWorkingCopy copy = ProjectInfoWorkingCopy::load(*m_database);
    EXPECT_TRUE(copy.apply(*m_database).isEmpty());
    EXPECT_TRUE(hasLayer("_BREN01_OBSTACLES"));
    // Applying an unedited copy still stores settings: a drawing that had none has them
    // afterwards, with the default names.
    const auto stored = CProjetDatas::find(*m_database);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->LayerObstacles, "_BREN01_OBSTACLES");
    EXPECT_EQ(stored->GroutingDirection, "C");
}

TEST_F(ProjectDialog, RenamesReachTheLayersThatHoldTheOldName)
{
    // The set holds an exact name, a name that extends another, a name in the wrong case and a
    // plain one, a case apiece for the checks below.
    for (const char* layer :
         {"_BREN01_OBSTACLES", "_BREN01_OBSTACLES_INTERFERENCES", "_bren05_environments", "_BREN16_TUNNEL"})
        addLayer(layer);
    ProjectInfoWorkingCopy copy = ProjectInfoWorkingCopy::load(*m_database);
    copy.settings->LayerObstacles = "OBS";
    copy.settings->LayerEnvironments = "ENV";
    copy.settings->LayerTunnels = "TUN";
    copy.apply(*m_database);
    EXPECT_TRUE(hasLayer("OBS"));
    // The old name is replaced inside longer names too: "_BREN01_OBSTACLES_INTERFERENCES" keeps
    // its ending and becomes "OBS_INTERFERENCES".
    EXPECT_TRUE(hasLayer("OBS_INTERFERENCES"));
    // The case of a name counts.
    EXPECT_TRUE(hasLayer("_bren05_environments"));
    EXPECT_TRUE(hasLayer("TUN"));
    const auto stored = CProjetDatas::find(*m_database);
    // The setting takes the new name even though no layer was renamed for it, as no layer held the
    // exact old name.
    EXPECT_EQ(stored->LayerEnvironments, "ENV");
    EXPECT_EQ(stored->LayerTunnels, "TUN");

    ProjectInfoWorkingCopy back = ProjectInfoWorkingCopy::load(*m_database);
    // Resetting puts the default names into the copy; the layers move back when the copy is
    // applied, by the same renaming from "OBS" to the default.
    back.resetLayers();
    back.apply(*m_database);
    EXPECT_TRUE(hasLayer("_BREN01_OBSTACLES"));
    EXPECT_EQ(CProjetDatas::find(*m_database)->LayerObstacles, "_BREN01_OBSTACLES");
}

TEST_F(ProjectDialog, RenamesMatchTheOriginalNamesOnly)
{
    // Replaced text is not searched again: "A" becomes "B" and stops there, although "B" has a
    // rule of its own. In "AB" both letters are original, so they give "BC".
    EXPECT_EQ(renamedLayer("A", {{"A", "B"}, {"B", "C"}}), "B");
    EXPECT_EQ(renamedLayer("AB", {{"A", "B"}, {"B", "C"}}), "BC");
    // "PILES" is part of the longer name, which is replaced as a whole; what the first rule has
    // consumed is not open to the second.
    EXPECT_EQ(renamedLayer("_BREN20_MACHINESPILES", {{"_BREN20_MACHINESPILES", "M"}, {"PILES", "P"}}), "M");
    // An empty old name would match at any position, so its rule has to be skipped.
    EXPECT_EQ(renamedLayer("X", {{"", "Y"}}), "X");
}

TEST_F(ProjectDialog, ARefusedRenameKeepsTheOldNameAndSaysSo)
{
    addLayer("_BREN01_OBSTACLES");
    addLayer("TAKEN");
    addLayer("_BREN04_GEOLOGY");
    ProjectInfoWorkingCopy copy = ProjectInfoWorkingCopy::load(*m_database);
    // Two refusals for different reasons, a name that another layer holds and a blank one, beside
    // a valid rename that must still go through.
    copy.settings->LayerObstacles = "TAKEN";
    copy.settings->LayerWorkingAreas = " ";
    copy.settings->LayerGeology = "GEO";
    const QStringList messages = copy.apply(*m_database);
    EXPECT_EQ(messages.size(), 2) << qPrintable(messages.join('\n'));
    EXPECT_TRUE(hasLayer("_BREN01_OBSTACLES"));
    EXPECT_TRUE(hasLayer("GEO"));
    const auto stored = CProjetDatas::find(*m_database);
    // The setting goes back to the old name along with the layer; keeping "TAKEN" would point the
    // obstacles at a layer that belongs to something else.
    EXPECT_EQ(stored->LayerObstacles, "_BREN01_OBSTACLES");
    EXPECT_EQ(stored->LayerWorkingAreas, "_BREN02_WORKING_AREAS");
    EXPECT_EQ(stored->LayerGeology, "GEO");
}

TEST_F(ProjectDialog, TolerancesOutsideTheirRangeKeepThoseInForce)
{
    // 0.1 is still accepted while 0.5, zero and negative values are refused. A refused value gives
    // way to the tolerance in force, here 1e-10.
    const struct {
        double typed;
        double stored;
    } cases[] = {{0.5, 1e-10}, {0.1, 0.1}, {0.0, 1e-10}, {-1.0, 1e-10}, {1e-6, 1e-6}};
    for (const auto& row : cases) {
        // Set again for each row because an accepted row changes it. After 0.1 the drawing still
        // stores 0.1, yet the refused 0.0 has to yield 1e-10, so the fallback is the global value
        // and not the stored one.
        OdGeTol::global = {1e-10, 1e-10};
        ProjectInfoWorkingCopy copy = ProjectInfoWorkingCopy::load(*m_database);
        copy.settings->EqualPoint = row.typed;
        copy.apply(*m_database);
        EXPECT_EQ(CProjetDatas::find(*m_database)->EqualPoint, row.stored) << row.typed;
        EXPECT_EQ(OdGeTol::global.equalPoint, row.stored) << row.typed;
    }
}

TEST_F(ProjectDialog, SwitchesComeFromTheProfileAndGoBack)
{
    const ProjectInfoWorkingCopy fresh = ProjectInfoWorkingCopy::load(*m_database);
    EXPECT_EQ(fresh.isSixFaces, 0);
    EXPECT_EQ(fresh.isCutBorehole, 0);
    EXPECT_TRUE(fresh.isCutviewPlan);

    ProjectInfoWorkingCopy copy = fresh;
    // The switch is an integer, not a bool: -1 has to come back as -1 and not as 1.
    copy.isSixFaces = -1;
    copy.fansColor = QColor(10, 20, 30);
    copy.isBottomToTop = false;
    copy.apply(*m_database);
    const SettingsSection profile("BRENVIKView");
    EXPECT_EQ(profile.ReadInt("isSixFaces"), -1);
    // A colour is stored by components, so the green of (10, 20, 30) is read as 20.
    EXPECT_EQ(profile.ReadInt("ColorFansG"), 20);
    const ProjectInfoWorkingCopy again = ProjectInfoWorkingCopy::load(*m_database);
    EXPECT_EQ(again.isSixFaces, -1);
    EXPECT_EQ(again.fansColor, QColor(10, 20, 30));
    EXPECT_FALSE(again.isBottomToTop);
    // The direction is kept in the drawing and not just in the profile: "C" with the default
    // switch, "D" once `isBottomToTop` is off.
    EXPECT_EQ(CProjetDatas::find(*m_database)->GroutingDirection, "D");
}

TEST_F(ProjectDialog, AsBuiltSettingsReachTheBoreholesOfModelSpace)
{
    const OdDbObjectId borehole = append(CForageEntity::createObject());
    ProjectInfoWorkingCopy layersOnly = ProjectInfoWorkingCopy::load(*m_database);
    layersOnly.settings->LayerFans = "FANS";
    layersOnly.apply(*m_database);
    EXPECT_TRUE(borehole.open<CForageEntity>()->asBuiltDisplay().isShown);
    // The 7 is the value to return when the entry is missing. Getting it back proves that a change
    // of layers wrote no as-built entry, which a default of 0 or 1 could not tell.
    EXPECT_EQ(SettingsSection("Settings").ReadInt("IsAsBuiltVisible", 7), 7);

    ProjectInfoWorkingCopy copy = ProjectInfoWorkingCopy::load(*m_database);
    copy.settings->AsBuiltVisible = false;
    copy.settings->AsBuiltToleranceColor = 30;
    copy.apply(*m_database);
    // The borehole is opened again, since its display settings are changed by `apply` and not by
    // the test.
    const CForageEntity::AsBuiltDisplay display = borehole.open<CForageEntity>()->asBuiltDisplay();
    EXPECT_FALSE(display.isShown);
    EXPECT_EQ(display.extentColour, 30);
    EXPECT_EQ(SettingsSection("Settings").ReadInt("IsAsBuiltVisible", 7), 0);
}

TEST_F(ProjectDialog, TagRowsOfferTheSampleBlocksTags)
{
    const OdDbObjectId block = m_database->findOrAddSymbol(OdDb::kBlockTable, "CARTOUCHE");
    for (const char* tag : {"A", "B", "A"}) {
        auto definition = OdDbAttributeDefinition::createObject();
        definition->setTag(tag);
        block.safeOpen<OdDbBlockTableRecord>()->appendOdDbEntity(definition);
    }
    // A block without attribute definitions has no tags to offer, so it must not appear among the
    // sample blocks.
    m_database->findOrAddSymbol(OdDb::kBlockTable, "EMPTY");

    ProjectInfoWorkingCopy copy = ProjectInfoWorkingCopy::load(*m_database);
    PropertyGrid grid;
    fillProjectInfoPage(grid, "Cartridge Block Sample", copy, *m_database);
    EXPECT_EQ(grid.FindItem("Sample Block")->options(), QStringList{"CARTOUCHE"});

    fillProjectInfoPage(grid, "Cartridge Setup", copy, *m_database);
    // No sample block is chosen yet, so there are no tags to choose from.
    EXPECT_TRUE(grid.FindItem("Val 3")->options().isEmpty());
    copy.settings->SampleBlockName = "CARTOUCHE";
    fillProjectInfoPage(grid, "Cartridge Setup", copy, *m_database);
    // The tags come in the order of the definitions, and the repeated "A" is kept.
    EXPECT_EQ(grid.FindItem("Val 3")->options(), (QStringList{"A", "B", "A"}));

    // An edit goes into the working copy at once.
    ASSERT_TRUE(grid.FindItem("Val 3")->enter("B"));
    EXPECT_EQ(copy.settings->AdditionalInfoTag[3], "B");
    fillProjectInfoPage(grid, "Project Additional informations", copy, *m_database);
    // The tag chosen for entry 3 becomes the label of its row, while entry 2, which has no tag,
    // falls back to its numbered label.
    EXPECT_TRUE(grid.FindItem("B"));
    EXPECT_TRUE(grid.FindItem("Information 2"));
}

} // namespace

/*
 * Drives the ground-works commands through the running program, with typed input, clicks in the
 * project tree and dialog steps, then checks the drawing, the tree and the console. Most tests
 * start from `addBox` or `addZoneAndTarget`, which open a new drawing and fill it directly through
 * the database. The tree flow has a fixed order: a zone's menu makes a fan array, the array's menu
 * makes a fan, and the same menu then gives the view or the section. An empty `type` step is a
 * bare Enter, which ends a selection or a prompt.
 */
#include "ProjectSample.h"
#include "drawing/database/NewDrawing.h"
#include "drawing/database/OdDbHeaderVariables.h"
#include "drawing/database/objects/OdDbDictionary.h"
#include "drawing/database/tables/OdDbLayerTableRecord.h"
#include "drawing/database/views/OdAbstractViewPE.h"
#include "drawing/entities/curves/OdDbLine.h"
#include "drawing/entities/polylines/OdDb3dPolyline.h"
#include "drawing/entities/solids/OdDb3dSolid.h"
#include "groundworks/commands/CBrenvikTreeView.h"
#include "groundworks/entities/CAureoleEntity.h"
#include "groundworks/entities/CReseauAureolesEntity.h"
#include "groundworks/model/CProjetDatas.h"
#include "groundworks/model/CutLinkDatas.h"
#include "groundworks/model/ElementDatas.h"
#include "program/ProgramTest.h"
#include "ui/CMainFrame.h"
#include "ui/controls/CTsViewTree.h"
#include "ui/properties/CTsProprieteView.h"

#include "toolkit/propertygrid/PropertyGrid.h"

#include <QApplication>
#include <QTest>
#include <QTreeWidget>

namespace {

class ProjectCommands : public ProgramTest {
protected:
    OdDbObjectId addBox()
    {
        run("new");
        auto box = OdDb3dSolid::createObject();
        box->createBox(10, 10, 5);
        return database().getModelSpaceId().safeOpen<OdDbBlockTableRecord>()->appendOdDbEntity(box);
    }

    // The pane is looked up on each call and dereferenced unchecked, so the main frame must
    // already hold one.
    CBrenvikTreeView& pane() { return *app().mainFrame()->findChild<CBrenvikTreeView*>(); }

    /// A zone "Z1" above a grout target solid "S1", both listed in the tree.
    OdDbObjectId addZoneAndTarget(bool isValid)
    {
        run("new");
        // Puts a box at height `z` and hangs the element data from it. The box is appended first,
        // so that its extension dictionary is made on an object that already belongs to the
        // database.
        const auto classified = [&](double z, const OdDbObjectPtr& datas, const char* key) {
            auto box = OdDb3dSolid::createObject();
            box->createBox(10, 10, 4);
            box->transformBy(OdGeMatrix3d::translation({0, 0, z}));
            const OdDbObjectId id =
                database().getModelSpaceId().safeOpen<OdDbBlockTableRecord>()->appendOdDbEntity(box);
            id.safeOpenForWrite()->createExtensionDictionary()->setAt(key, datas);
            return id;
        };
        auto zone = CZoneDatas::createObject();
        zone->SetShortName("Z1");
        // The boxes are 4 high and their positions 20 apart, so zone and target do not touch.
        classified(20, zone, CZoneDatas::kKey);
        auto target = CSolideCibleInjectionDatas::createObject();
        target->SetShortName("S1");
        target->SetValid(isValid);
        const OdDbObjectId solid = classified(0, target, CSolideCibleInjectionDatas::kKey);
        app().mainFrame()->ShowPane(PaneId::ProjectTree, true);
        // The tree is filled by hand because the boxes went straight into the database, without a
        // command; it has to come after both are classified.
        pane().FillTree(database());
        return solid;
    }

    QStringList treeLabels()
    {
        QStringList labels;
        // The iterator visits a parent before its children, and the dashes count the ancestors: an
        // item two levels below a top-level one reads "--S1". Tests can thus check an item's place
        // and its name in one string.
        for (QTreeWidgetItemIterator item(&pane().tree()); *item; ++item) {
            int depth = 0;
            for (const QTreeWidgetItem* parent = (*item)->parent(); parent; parent = parent->parent())
                ++depth;
            labels << QString(depth, '-') + (*item)->text(0);
        }
        return labels;
    }
};

TEST_F(ProjectCommands, ClassifiedBoxGoesToItsLayerAndIntoTheTree)
{
    const OdDbObjectId box = addBox();
    run("type _BRENVIKOBSTACLES ALL\n"
        "type");
    const auto solid = box.open<OdDbEntity>();
    EXPECT_EQ(solid->layer(), "_BREN01_OBSTACLES");
    const auto datas = solid->extensionEntry(CObstacleDatas::kKey).open<CObstacleDatas>();
    ASSERT_TRUE(datas);
    EXPECT_EQ(datas->GetShortName(), "MESS_NEWOBSTACLES");
    // The two dashes matter: the new element has to sit under a group of the project and not at
    // the top level.
    EXPECT_TRUE(treeLabels().contains("--MESS_NEWOBSTACLES")) << qPrintable(treeLabels().join('\n'));

    // A second classification refuses what is already an element.
    const QStringList again = run("type _BRENVIKGEOLOGIES ALL\n"
                                  "type");
    EXPECT_TRUE(again.contains("console: Impossible c'est déjà un objet BRENVIK ...")) << qPrintable(again.join('\n'));
    // The message alone would not prove a refusal; the box must also have gained no second kind of
    // element data.
    EXPECT_FALSE(solid->extensionEntry(CGeologieDatas::kKey));
}

TEST_F(ProjectCommands, ClassificationRefusesWhatIsNoVolume)
{
    run("new\n"
        "type _LINE 0,0 10,0\n"
        "type");
    const QStringList printed = run("type _BRENVIKSOLIDECIBLEINJECTIONS ALL\n"
                                    "type");
    EXPECT_TRUE(printed.contains("console: Pas de Solid ou de Polymesh dans votre selection..."))
        << qPrintable(printed.join('\n'));
    // The refusal has to come before anything is written: even an empty extension dictionary on
    // the line would be a change.
    EXPECT_FALSE(entities<OdDbLine>().at(0)->extensionDictionary());
}

TEST_F(ProjectCommands, RenamingTheLayerInTheDialogRenamesItInTheDrawing)
{
    const OdDbObjectId box = addBox();
    run({"type _BRENVIKOBSTACLES ALL", "type", "type _BRENVIKPROJECTINFO", "set projectPages Layers Setup",
         "set Obstacles OBS", "shot $SCRATCH/layers.png", "press OK"});
    // The box was classified before the dialog opened, so it has to follow the renamed layer, and
    // the stored settings have to give the same name.
    EXPECT_EQ(box.open<OdDbEntity>()->layer(), "OBS");
    EXPECT_EQ(CProjetDatas::find(database())->LayerObstacles, "OBS");
}

TEST_F(ProjectCommands, FansAreLaidOutFromTheTree)
{
    const OdDbObjectId solid = addZoneAndTarget(true);
    // The array takes its layer's colour and weight, whatever the drawing's current ones.
    database().editHeader().cecolor = OdCmEntityColor::fromIndex(1);
    // Colour 1 and weight 50 differ from ByLayer, so an array that picked up the drawing's current
    // properties would fail the colour and weight checks below.
    database().editHeader().celweight = OdDb::LineWeight(50);
    // The right click on the zone's row opens its menu, and the menu entry starts the command. The
    // point is the array's position, and the empty input accepts the name that the program
    // proposes, "Reseau Auréoles 01".
    run({"cell projectTreeItems > Z1 > 1 > Right", "press Créer un réseau d'auréoles", "type 0,0,0", "type"});
    const auto fans = entities<CReseauAureolesEntity>();
    ASSERT_EQ(fans.size(), 1u);
    EXPECT_EQ(fans[0]->getShortName(), "Reseau Auréoles 01");
    EXPECT_EQ(fans[0]->layer(), "_BREN07_FAN_ARRAYS");
    EXPECT_TRUE(fans[0]->color().isByLayer()) << fans[0]->colorIndex();
    EXPECT_EQ(fans[0]->lineWeight(), OdDb::kLnWtByLayer);

    // The fan's pivot is 0,0 and its far end 5,5; the name is typed this time, so no default is
    // involved.
    run({"cell projectTreeItems > Reseau Auréoles 01 > 1 > Right", "press Créer une auréole", "type 0,0", "type 5,5",
         "type F1"});
    const auto fan = entities<CAureoleEntity>();
    ASSERT_EQ(fan.size(), 1u);
    EXPECT_EQ(fan[0]->getShortName(), "F1");
    EXPECT_EQ(fan[0]->getFanArrayHandle(), fans[0]->handle());
    EXPECT_TRUE(fan[0]->getEquipWithNeighbours());
    // The link runs both ways: the fan names its array, and the array lists the fan. Checking one
    // side would miss an array that was left without its new member.
    EXPECT_EQ(fans[0]->getFanHandles(), std::vector{fan[0]->handle()});

    // The view looks along the fan's plane: its X axis runs from the far end to the pivot.
    run({"cell projectTreeItems > Reseau Auréoles 01 > 1 > Right", "press Vue des auréoles"});
    const OdDbUcs ucs = OdAbstractViewPE(database()).ucs();
    EXPECT_TRUE(ucs.origin.isEqualTo({0, 0, 0}));
    // From the far end (5,5) to the pivot (0,0) is (-5,-5), about (-0.707,-0.707) once normalised.
    // The opposite direction would show the fan mirrored.
    EXPECT_TRUE(ucs.xAxis.normal().isEqualTo(OdGeVector3d(-1, -1, 0).normal(), OdGeTol{1e-9, 1e-9}));
    // The camera has to look along the Z axis of the new UCS, otherwise the UCS would be right but
    // the screen would not show its plane.
    EXPECT_TRUE(OdAbstractViewPE(database()).camera().direction.isCodirectionalTo(ucs.zAxis()));

    run({"cell projectTreeItems > Reseau Auréoles 01 > 1 > Right", "press Coupe du réseau"});
    const auto sections = entities<OdDb3dPolyline>();
    // One target crosses the fan's plane, hence one polyline. Its extension data ties it to the
    // solid by name and handle.
    ASSERT_EQ(sections.size(), 1u);
    const auto link = sections[0]->extensionEntry(CEltCoupeReseauDatas::kKey).open<CEltCoupeReseauDatas>();
    ASSERT_TRUE(link);
    EXPECT_EQ(link->GetName(), "S1");
    EXPECT_EQ(link->GetTargetId(), solid.handle());
    EXPECT_EQ(link->GetKind(), 7);
    // The section sits four levels deep, whereas the target solid of the same name sits at two, so
    // the dashes tell the two "S1" items apart.
    EXPECT_TRUE(treeLabels().contains("----S1")) << qPrintable(treeLabels().join('\n'));
}

TEST_F(ProjectCommands, ATargetMarkedValidInThePropertiesIsCut)
{
    // The target starts out not valid, so the first section command runs through and draws
    // nothing. The same command after the edit then shows that the flag alone made the difference.
    const OdDbObjectId solid = addZoneAndTarget(false);
    run({"ribbon Affichage > Panneaux > Propriétés", "cell projectTreeItems > Z1 > 1 > Right",
         "press Créer un réseau d'auréoles", "type 0,0,0", "type",
         "cell projectTreeItems > Reseau Auréoles 01 > 1 > Right", "press Créer une auréole", "type 0,0", "type 5,5",
         "type F1", "cell projectTreeItems > Reseau Auréoles 01 > 1 > Right", "press Coupe du réseau"});
    EXPECT_TRUE(entities<OdDb3dPolyline>().empty());

    // The solid is handed to the properties pane directly, as the last click in the tree was on
    // the fan array.
    app().mainFrame()->propertiesPane().ShowSelection(OdDbSelectionSet({solid}));
    run({"set Valide VALID", "cell projectTreeItems > Reseau Auréoles 01 > 1 > Right", "press Coupe du réseau"});
    EXPECT_EQ(entities<OdDb3dPolyline>().size(), 1u);
}

TEST_F(ProjectCommands, ACommandOfTheTreeThatIsCancelledLeavesTheDrawingUnchanged)
{
    // A project as it came, with settings of an older release; and a zone of a drawing that has no settings yet.
    app();
    // This file is written from a database without the program, whereas the zone drawing goes
    // through the program's own `save`. The two rows cover settings that exist in an older form
    // and settings that are absent.
    const QString project = scratchFile("project.dwg", writeProjectDrawing(*createDrawing()));
    addZoneAndTarget(true);
    run("save " + scratch("zone.dwg"));
    const struct {
        QString drawing;
        const char* zone;
    } cases[] = {{project, "zonedata"}, {scratch("zone.dwg"), "Z1"}};
    for (const auto& row : cases) {
        run("open " + row.drawing);
        app().mainFrame()->ShowPane(PaneId::ProjectTree, true);
        pane().FillTree(database());
        // Filling the tree must not touch the drawing either. Without this check, a change made
        // here would be blamed on the cancelled command.
        ASSERT_FALSE(document().IsModified()) << row.zone;
        // Taken before the command, since opening a file might leave an undo state of its own;
        // what counts is that Esc does not alter it.
        const bool couldUndo = database().hasUndo();
        run({QString("cell projectTreeItems > %1 > 1 > Right").arg(row.zone), "press Créer un réseau d'auréoles",
             "key Esc"});
        EXPECT_FALSE(document().IsModified()) << row.zone;
        EXPECT_EQ(database().hasUndo(), couldUndo) << row.zone << ": a step with nothing in it";
    }

    // Settings made for a command that went through go with it on one Ctrl+Z.
    run({"cell projectTreeItems > Z1 > 1 > Right", "press Créer un réseau d'auréoles", "type 0,0,0", "type"});
    EXPECT_EQ(entities<CReseauAureolesEntity>().size(), 1u);
    EXPECT_TRUE(CProjetDatas::find(database()));
    run("key Ctrl+Z");
    EXPECT_TRUE(entities<CReseauAureolesEntity>().empty());
    // One undo has to take back both the array and the settings. Settings left behind would keep
    // the drawing modified after the user had undone the one thing he did.
    EXPECT_FALSE(CProjetDatas::find(database()));
    EXPECT_FALSE(document().IsModified());
}

TEST_F(ProjectCommands, AProjectWhoseTargetSolidIsDamagedIsRecoveredWithWhatCanBeDrawn)
{
    // The sides of the target, a pyramid, cannot be read, and a line names the sheet for its owner.
    const OdDbObjectId solid = addZoneAndTarget(true);
    // The damage is done after the tree was filled and the target classified, so the solid keeps
    // its element data and only its geometry is unreadable.
    solid.safeOpenForWrite<OdDb3dSolid>()->setLoadedPayload(
        fileContents(sourcePath("tests/fuzz/regressions/solid_payload/stale_vertex.sat")));
    const auto line = OdDbLine::createObject();
    database().getModelSpaceId().safeOpen<OdDbBlockTableRecord>()->appendOdDbEntity(line);
    // The line stays in model space's list but names paper space as its owner, so the block and
    // the line contradict each other in the saved file.
    line->setOwnerId(database().getPaperSpaceId());
    // Closing the drawing makes `recover` work from the file and not from the objects in memory.
    run("save $SCRATCH/damaged.dwg\nclose");

    const QStringList printed = run("recover $SCRATCH/damaged.dwg");
    // The count matches the four sides of the pyramid: faces that cannot be drawn are counted, and
    // the solid itself is not dropped.
    EXPECT_THAT(printed, testing::Contains("console: 4 face(s) de 1 solide(s), région(s) ou surface(s) n'ont pas pu "
                                           "être dessinée(s)."));
    pane().FillTree(database());
    EXPECT_TRUE(treeLabels().contains("--S1")) << qPrintable(treeLabels().join('\n'));
    // Goes through the whole flow up to the section, which has to cope with a target whose sides
    // are missing. Both solids, zone and target, must still be there afterwards.
    run({"cell projectTreeItems > Z1 > 1 > Right", "press Créer un réseau d'auréoles", "type 0,0,0", "type",
         "cell projectTreeItems > Reseau Auréoles 01 > 1 > Right", "press Créer une auréole", "type 0,0", "type 5,5",
         "type F1", "cell projectTreeItems > Reseau Auréoles 01 > 1 > Right", "press Coupe du réseau"});
    EXPECT_EQ(entities<OdDb3dSolid>().size(), 2u);
}

TEST_F(ProjectCommands, FanCommandsRefuseWithoutTheTreesChoice)
{
    run("new");
    for (const char* command : {"_BRENVIKFANS", "_BRENVIKFAN", "_BRENVIKFANSVIEW", "_BRENVIKFANSCUTVIEW"}) {
        const QStringList printed = run(QString("type %1").arg(command));
        // Exactly one line may point to the tree: none would leave the user without a reason, and
        // two would mean that the refusal was printed twice.
        EXPECT_TRUE(printed.filter("dans l'Explorateur BRENVIK").size() == 1) << qPrintable(printed.join('\n'));
    }
    EXPECT_TRUE(entities().empty());
}

TEST_F(ProjectCommands, TheKeyboardChoosesTheDialogsPage)
{
    // Reads the name of the first row of the dialog's grid. It needs the modal dialog to be open,
    // so it is called from steps inside `run` and not after it.
    const auto firstGroup = [] {
        return QApplication::activeModalWidget()->findChild<PropertyGrid*>("projectGrid")->GetProperty(0).name();
    };
    run({"new", "type _BRENVIKPROJECTINFO", [&] { EXPECT_EQ(firstGroup(), "MESS_PROJET"); },
         [] {
             auto* pages = QApplication::activeModalWidget()->findChild<QTreeWidget*>("projectPages");
             // The key goes to the page list itself, and one step down moves from the project page
             // to "Setup". The grid has to follow the current item, not just a mouse click.
             QTest::keyClick(pages, Qt::Key_Down);
         },
         [&] { EXPECT_EQ(firstGroup(), "Setup"); }, "press Annuler"});
}

} // namespace

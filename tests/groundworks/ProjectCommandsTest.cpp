#include "drawing/database/tables/OdDbLayerTableRecord.h"
#include "drawing/entities/curves/OdDbLine.h"
#include "drawing/entities/solids/OdDb3dSolid.h"
#include "groundworks/commands/CBrenvikTreeView.h"
#include "groundworks/model/CProjetDatas.h"
#include "groundworks/model/ElementDatas.h"
#include "program/ProgramTest.h"
#include "ui/CMainFrame.h"
#include "ui/controls/CTsViewTree.h"

#include <QApplication>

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

    CBrenvikTreeView& pane() { return *app().mainFrame()->findChild<CBrenvikTreeView*>(); }

    QStringList treeLabels()
    {
        QStringList labels;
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
    EXPECT_TRUE(treeLabels().contains("--MESS_NEWOBSTACLES")) << qPrintable(treeLabels().join('\n'));

    // A second classification refuses what is already an element.
    const QStringList again = run("type _BRENVIKGEOLOGIES ALL\n"
                                  "type");
    EXPECT_TRUE(again.contains("console: Impossible c'est déjà un objet BRENVIK ...")) << qPrintable(again.join('\n'));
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
    EXPECT_FALSE(entities<OdDbLine>().at(0)->extensionDictionary());
}

TEST_F(ProjectCommands, RenamingTheLayerInTheDialogRenamesItInTheDrawing)
{
    const OdDbObjectId box = addBox();
    run({"type _BRENVIKOBSTACLES ALL", "type", "type _BRENVIKPROJECTINFO", "set projectPages Layers Setup",
         "set Obstacles OBS", "shot $SCRATCH/layers.png", "press OK"});
    EXPECT_EQ(box.open<OdDbEntity>()->layer(), "OBS");
    EXPECT_EQ(CProjetDatas::find(database())->LayerObstacles, "OBS");
}

} // namespace

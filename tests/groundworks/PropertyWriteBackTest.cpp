/*
 * Drives the properties pane of the running program and checks what an entered value does to the
 * drawing, the pane, the project tree and the undo history. The fixture builds a small project; a
 * test shows elements in the pane, enters values with the "set" command or through the grid, and
 * reads the result back from the drawing by id. Refused values are recognised by the message boxes
 * and errors that run and tryRun report. The last test edits a whole sample drawing in the pane,
 * saves it and compares it with the same drawing changed through the setters.
 */
#include "FieldRecorder.h"
#include "GroundworksFixture.h"
#include "ProjectSample.h"
#include "drawing/database/NewDrawing.h"
#include "drawing/database/OdDbProxy.h"
#include "drawing/database/objects/OdDbDictionary.h"
#include "drawing/database/tables/OdDbSymbolTable.h"
#include "drawing/entities/curves/OdDbCircle.h"
#include "drawing/entities/curves/OdDbLine.h"
#include "drawing/formats/DrawingFile.h"
#include "groundworks/commands/CBrenvikTreeView.h"
#include "groundworks/entities/CAureoleEntity.h"
#include "groundworks/entities/CForageEntity.h"
#include "groundworks/entities/CReseauAureolesEntity.h"
#include "groundworks/model/ElementDatas.h"
#include "program/ProgramTest.h"
#include "support/ToolTips.h"
#include "toolkit/propertygrid/PropertyGrid.h"
#include "ui/CMainFrame.h"
#include "ui/controls/CTsViewTree.h"
#include "ui/properties/CTsProprieteView.h"

#include <QLineEdit>
#include <QTest>
#include <QTreeWidgetItemIterator>

namespace {

/// A zone "Z1" with a fan array "R1", a fan "A1" and a borehole "F1", and a grout target solid "S1" that is not
/// valid, all shown in the project tree.
class PropertyWriteBack : public ProgramTest {
protected:
    void SetUp() override
    {
        // The drawing comes first, since the elements below are appended to it, and the pane has
        // to be open before a test can show anything in it.
        run("new\n"
            "ribbon Affichage > Panneaux > Propriétés");
        // Owners are made before what hangs on them: appendFan takes the handle of m_fans, and the
        // borehole that of m_fan.
        m_fans = appendFanArrayInZone([&](const OdDbEntityPtr& entity) { return append(entity); }, "Z1", "R1");
        m_fan = appendFan("A1");
        auto borehole = CForageEntity::createObject();
        borehole->setShortName("F1");
        borehole->setFanHandle(m_fan.handle());
        borehole->setEndPoint({0, 0, -10});
        m_borehole = append(borehole);
        m_solid = append(OdDbLine::createObject());
        auto solid = CSolideCibleInjectionDatas::createObject();
        solid->SetShortName("S1");
        attach(m_solid, CSolideCibleInjectionDatas::kKey, solid);
        app().mainFrame()->ShowPane(PaneId::ProjectTree, true);
        // The elements were appended directly and not by a command. Their changes are flushed
        // first, and then the tree is filled by hand, so that the tests start from a tree that
        // lists them.
        database().flushChanges();
        tree().FillTree(database());
    }

    OdDbObjectId append(const OdDbEntityPtr& entity)
    {
        // The defaults of the database are set while the entity is still outside the drawing, so
        // that it enters model space complete.
        entity->setDatabaseDefaults(database());
        return database().getModelSpaceId().safeOpenForWrite<OdDbBlockTableRecord>()->appendOdDbEntity(entity);
    }

    static void attach(OdDbObjectId owner, const QString& key, const OdDbObjectPtr& data)
    {
        // The data lie under their key in the extension dictionary of the owner, where solid()
        // looks them up again.
        owner.safeOpenForWrite()->createExtensionDictionary()->setAt(key, data);
    }

    OdDbObjectId appendFan(const QString& name)
    {
        auto fan = CAureoleEntity::createObject();
        fan->setShortName(name);
        fan->setFanArrayHandle(m_fans.handle());
        // The test that moves the fan counts on this end point, and on the fan being hit at 5,0.
        fan->setEndPoint({10, 0, 0});
        return append(fan);
    }

    CTsProprieteView& pane() { return app().mainFrame()->propertiesPane(); }
    CBrenvikTreeView& tree() { return *app().mainFrame()->findChild<CBrenvikTreeView*>(); }

    // Hands the ids straight to the pane, so a test need not pick anything in the drawing.
    void show(const OdDbObjectIdArray& ids) { pane().ShowSelection(OdDbSelectionSet(ids)); }

    // The text of the row as the user sees it. A row that is not there gives "none", so a
    // comparison fails with a readable text instead of following a null pointer.
    QString shown(const QString& name)
    {
        const PropertyGridItem* row = pane().grid().FindItem(name);
        return row ? row->valueText() : "none";
    }

    // Walks the whole tree, so the labels of the folders are in the list as well as those of the
    // elements.
    QStringList treeLabels()
    {
        QStringList labels;
        for (QTreeWidgetItemIterator item(&tree().tree()); *item; ++item)
            labels << (*item)->text(0);
        return labels;
    }

    // These open the element anew at each call, so that a test sees what is stored now, after an
    // edit, an undo or a redo.
    OdSmartPtr<const CAureoleEntity> fan() { return m_fan.safeOpen<CAureoleEntity>(); }
    OdSmartPtr<const CReseauAureolesEntity> fans() { return m_fans.safeOpen<CReseauAureolesEntity>(); }
    OdSmartPtr<const CForageEntity> borehole() { return m_borehole.safeOpen<CForageEntity>(); }
    OdSmartPtr<const CSolideCibleInjectionDatas> solid()
    {
        // The data are a separate object: the line leads to them through its extension dictionary.
        return m_solid.safeOpen<OdDbEntity>()
            ->extensionEntry(CSolideCibleInjectionDatas::kKey)
            .safeOpen<CSolideCibleInjectionDatas>();
    }

    // Ids rather than pointers, as the elements are changed and restored many times while a test
    // runs.
    OdDbObjectId m_fans;
    OdDbObjectId m_fan;
    OdDbObjectId m_borehole;
    OdDbObjectId m_solid;
};

// Six significant digits are kept: a quarter turn gives "1.5708" here, while the pane shows it as
// "1.570796".
QString number(double value)
{
    return QString::number(value);
}

QString yesNo(bool value)
{
    return value ? "yes" : "no";
}

} // namespace

// Makes all the edits one after the other, then undoes them from the last to the first. An edit
// that took two steps of the history, or none, would put the undos out of line with the remembered
// values.
TEST_F(PropertyWriteBack, EachKindOfRowIsStoredAsAStepOfItsOwn)
{
    // What is typed, shown and stored can be three different texts: "2,5" is shown as "2.500000"
    // and stored as 2.5, and "MIDLE" is stored as the code "M".
    const struct {
        OdDbObjectId element;
        const char* row;
        const char* entered;
        const char* shownAfter;
        // Reads the drawing at the moment of the call, so the same function serves before the
        // edit, after it and after the undo.
        std::function<QString()> stored;
        const char* storedAfter;
    } cases[] = {
        // Texts, typed or chosen from the row's list.
        {m_fan, "Category", "Injection", "Injection", [this] { return fan()->getCategory(); }, "Injection"},
        {m_fan, "Sleeves Position", "MIDLE", "MIDLE", [this] { return fan()->getSleevesPosition(); }, "M"},
        {m_solid, "Description", "Sous la dalle", "Sous la dalle", [this] { return solid()->GetDescription(); },
         "Sous la dalle"},
        // Numbers, with either decimal mark.
        {m_fan, "Distance Beetwen Fans", "2,5", "2.500000", [this] { return number(fan()->getDistanceBetweenFans()); },
         "2.5"},
        {m_borehole, "Diameter", "0.3", "0.300000", [this] { return number(borehole()->getDiameter()); }, "0.3"},
        {m_fans, "Hauteur", "3.5", "3.500000", [this] { return number(fans()->height()); }, "3.5"},
        // The label's rotation is in radians; the quarter turns of its list are degrees.
        {m_fans, "Rotation", "90", "1.570796", [this] { return number(fans()->rotation()); }, "1.5708"},
        {m_fans, "Rotation vue Z", "180", "180.000000", [this] { return number(fans()->getRotateViewZ()); }, "180"},
        // Choices: the first option stands for true.
        {m_fan, "Strong", "STRONG", "STRONG", [this] { return yesNo(fan()->getStrong()); }, "yes"},
        {m_fan, "Thickness Automatic", "NO", "NO", [this] { return yesNo(fan()->getThicknessAutomatic()); }, "yes"},
        {m_fan, "Sleeves Numerotation", "FROM BOTTOM TO TOP", "FROM BOTTOM TO TOP",
         [this] { return fan()->getSleevesNumbering(); }, "C"},
        {m_borehole, "Actif", "UNACTIF", "UNACTIF", [this] { return yesNo(borehole()->isActive()); }, "no"},
        {m_solid, "Valide", "VALID", "VALID", [this] { return yesNo(solid()->GetValid()); }, "yes"},
    };
    // Holds the stored value from before each edit, at the same index as its row in the table.
    std::vector<QString> before;
    for (const auto& row : cases) {
        show({row.element});
        before.push_back(row.stored());
        // The name of the row is quoted because it may contain spaces; the value is the rest of
        // the line, as in "Sous la dalle".
        run(QString("set \"%1\" %2").arg(row.row, row.entered));
        EXPECT_EQ(row.stored(), row.storedAfter) << row.row;
        EXPECT_EQ(shown(row.row), row.shownAfter) << row.row;
    }
    // The index is unsigned, so it is tested before it is lowered: with 13 rows the body sees 12
    // down to 0 and the loop ends without wrapping round.
    for (std::size_t i = std::size(cases); i-- > 0;) {
        run("key Ctrl+Z");
        EXPECT_EQ(cases[i].stored(), before[i]) << cases[i].row;
    }
}

TEST_F(PropertyWriteBack, ANewNameReachesTheTreeAndUndoTakesItBack)
{
    show({m_fan});
    // The second command takes a picture of the window after the rename.
    run({"set \"Nom court\" A2", "shot $SCRATCH/tree.png"});
    EXPECT_EQ(fan()->getShortName(), "A2");
    EXPECT_TRUE(treeLabels().contains("A2")) << qPrintable(treeLabels().join('\n'));
    EXPECT_FALSE(treeLabels().contains("A1"));

    // The data of a classified entity is renamed, not the entity.
    show({m_solid});
    run("set \"Nom court\" S2");
    EXPECT_EQ(solid()->GetShortName(), "S2");
    EXPECT_TRUE(treeLabels().contains("S2"));

    // The tree follows the history of the entity and of the data alike.
    run("key Ctrl+Z");
    // The later of the two renames is undone first; the fan is still called "A2" at this point.
    EXPECT_EQ(solid()->GetShortName(), "S1");
    EXPECT_TRUE(treeLabels().contains("S1")) << qPrintable(treeLabels().join('\n'));
    EXPECT_FALSE(treeLabels().contains("S2"));
    run("key Ctrl+Z");
    EXPECT_EQ(fan()->getShortName(), "A1");
    EXPECT_TRUE(treeLabels().contains("A1")) << qPrintable(treeLabels().join('\n'));
    EXPECT_FALSE(treeLabels().contains("A2"));
    // Two redos bring the renames back in the order in which they were made, the fan's first.
    run("key Ctrl+Y\n"
        "key Ctrl+Y");
    EXPECT_EQ(fan()->getShortName(), "A2");
    EXPECT_TRUE(treeLabels().contains("A2"));
    EXPECT_TRUE(treeLabels().contains("S2"));
    EXPECT_FALSE(treeLabels().contains("A1"));
}

TEST_F(PropertyWriteBack, TheTreeIsFilledAgainOnlyAfterChangesToTheProject)
{
    // A folder that the user closed stays closed for as long as the tree is not filled again.
    QTreeWidgetItem* solids = tree().tree().findItems("S1", Qt::MatchExactly | Qt::MatchRecursive).value(0);
    ASSERT_TRUE(solids);
    // Looks the item up by its label each time, because filling the tree may replace the items and
    // leave an earlier pointer dangling. The folder that was closed by hand being open again is
    // the sign that the tree was filled.
    const auto isFilledAgain = [&] {
        QTreeWidgetItem* item = tree().tree().findItems("S1", Qt::MatchExactly | Qt::MatchRecursive).value(0);
        return item && item->parent()->isExpanded();
    };
    solids->parent()->setExpanded(false);
    // A plain line is drawn, taken back and drawn again. It carries no project data, so none of
    // these steps may fill the tree. The empty "type" ends the command.
    run("type _LINE 0,0 5,5\n"
        "type\n"
        "key Ctrl+Z\n"
        "key Ctrl+Y");
    EXPECT_FALSE(isFilledAgain());

    // Moving a fan changes no label, but the tree cannot know that without reading the project again.
    run("ribbon Affichage > Affichage > Etendue\n"
        "type _MOVE\n"
        "click 5,0\n"
        "type\n"
        "type 0,0 0,1");
    // The fan ended at (10, 0, 0) and is moved by the way from 0,0 to 0,1, which gives (10, 1, 0).
    // This also shows that the click picked the fan, without which the next check would mean
    // little.
    EXPECT_EQ(fan()->endPoint(), OdGePoint3d(10, 1, 0));
    EXPECT_TRUE(isFilledAgain());
}

TEST_F(PropertyWriteBack, AnEditReachesEveryElementShownInOneStep)
{
    const OdDbObjectId second = appendFan("A2");
    // The first fan has an anchor length of 0, so the two differ and the row shows "*VARIE*" in
    // place of a number.
    second.safeOpenForWrite<CAureoleEntity>()->setAnchorLength(4);
    show({m_fan, second});
    EXPECT_EQ(shown("Anchor Length"), "*VARIE*");

    // Where the values differ the row holds a text, which must still be a number.
    const QStringList refused = run("set \"Anchor Length\" abc");
    // One box for the entry, not one for each of the two fans.
    EXPECT_EQ(refused.filter("box: ").size(), 1) << qPrintable(refused.join('\n'));
    EXPECT_EQ(second.safeOpen<CAureoleEntity>()->getAnchorLength(), 4);

    // The pane shows what was stored, where the user was.
    pane().grid().setScrollPosition(1000);
    // The grid may not be able to scroll as far as 1000, so the position reached is read back and
    // used for the comparison.
    const int scrolled = pane().grid().scrollPosition();
    // At position 0 the check below would hold even if the pane jumped back to the top.
    ASSERT_GT(scrolled, 0);
    run("set \"Anchor Length\" 3");
    EXPECT_EQ(pane().grid().scrollPosition(), scrolled);
    EXPECT_EQ(fan()->getAnchorLength(), 3);
    EXPECT_EQ(second.safeOpen<CAureoleEntity>()->getAnchorLength(), 3);
    EXPECT_EQ(shown("Anchor Length"), "3.000000");
    // A single undo gives each fan its own value back, 0 and 4, so the edit of both was one step.
    run("key Ctrl+Z");
    EXPECT_EQ(fan()->getAnchorLength(), 0);
    EXPECT_EQ(second.safeOpen<CAureoleEntity>()->getAnchorLength(), 4);
}

TEST_F(PropertyWriteBack, AnEditReachesOnlyTheElementsOfItsRow)
{
    // Two lines of one class, but of two kinds: each shows a group of its own.
    const OdDbObjectId geology = append(OdDbLine::createObject());
    auto datas = CGeologieDatas::createObject();
    datas->SetShortName("G1");
    attach(geology, CGeologieDatas::kKey, datas);
    // The order counts: the geology is given first, so its group comes first and its row is the
    // one that "set" finds.
    show({geology, m_solid});
    const QStringList printed = run("set \"Distance entre forages\" 2");
    // No box may appear, as the solid, which has a row of the same name, is not part of this edit.
    EXPECT_TRUE(printed.filter("box: ").isEmpty()) << qPrintable(printed.join('\n'));
    const auto geologyDatas =
        geology.safeOpen<OdDbEntity>()->extensionEntry(CGeologieDatas::kKey).safeOpen<CGeologieDatas>();
    // The geology's group comes first, as it was shown first.
    EXPECT_EQ(geologyDatas->GetBoreholeSpacing(), 2);
    EXPECT_EQ(solid()->GetBoreholeSpacing(), 0);
}

TEST_F(PropertyWriteBack, WhatCannotBeStoredIsRefusedAndChangesNothing)
{
    show({m_fan});
    // The row takes one of its listed texts, and "LEFT" is not among them. The stored code stays
    // "B", which the pane goes on showing as "BOTTOM".
    const QStringList position = run("set \"Sleeves Position\" LEFT");
    EXPECT_EQ(position.filter("box: ").size(), 1) << qPrintable(position.join('\n'));
    EXPECT_EQ(fan()->getSleevesPosition(), "B");
    EXPECT_EQ(shown("Sleeves Position"), "BOTTOM");

    // Owners, derived values and the rows of the standard entities can only be read.
    for (const char* row : {"Zone", "Fans"})
        EXPECT_THAT(tryRun({QString("set %1 X").arg(row)}).last().toStdString(), testing::StartsWith("error: "));
    show({m_solid});
    // The volume can only be read, so here the command itself fails with an error, unlike a bad
    // value in a row that can be edited, which is answered by a box.
    EXPECT_THAT(tryRun({"set Volume 5"}).last().toStdString(), testing::StartsWith("error: "));
    const auto circle = OdDbCircle::createObject();
    circle->setRadius(1);
    show({append(circle)});
    EXPECT_THAT(tryRun({"set Rayon 5"}).last().toStdString(), testing::StartsWith("error: "));
}

TEST_F(PropertyWriteBack, ASizeThatCannotBeOrTextThatIsNoNumberIsRefusedWithAMessage)
{
    // With a diameter other than 0 in place, a refused 0 that was stored after all would be
    // noticed.
    m_borehole.safeOpenForWrite<CForageEntity>()->setDiameter(0.25);
    // The expected text is only a part of the box's message, so it may end early. Numbers come
    // back in the program's own form: "-0,5" as -0.5 and "1e21" as 1e+21. Diameter and Hauteur
    // must be above 0, lengths such as the anchor's may be 0, and a size has to stay within 1e20
    // either way.
    const struct {
        OdDbObjectId element;
        const char* row;
        const char* entered;
        const char* said;
        std::function<double()> stored;
    } cases[] = {
        {m_borehole, "Diameter", "-0.3", "Diameter -0.3 : la valeur doit être plus grande que 0",
         [this] { return borehole()->getDiameter(); }},
        {m_borehole, "Diameter", "0", "Diameter 0 : la valeur doit être plus grande que 0",
         [this] { return borehole()->getDiameter(); }},
        {m_borehole, "Anchor length", "-2", "Anchor length -2 : la valeur ne peut pas être négative",
         [this] { return borehole()->getAnchorLength(); }},
        {m_borehole, "Sleeves height", "-0,5", "Sleeves height -0.5 : la valeur ne peut pas être négative",
         [this] { return borehole()->getSleevesHeight(); }},
        {m_fan, "Anchor Length", "-1", "Anchor Length -1 : la valeur ne peut pas être négative",
         [this] { return fan()->getAnchorLength(); }},
        {m_fan, "Distance Beetwen Fans", "1e21", "Distance Beetwen Fans 1e+21 : la valeur doit rester entre",
         [this] { return fan()->getDistanceBetweenFans(); }},
        // Its corners would be infinite, and the array would vanish from the view.
        {m_fans, "Longueur", "1e308", "Longueur 1e+308 : la valeur doit rester entre -1e+20 et 1e+20",
         [this] { return fans()->getRectangleLength(); }},
        {m_fans, "Largeur", "-4", "Largeur -4 : la valeur ne peut pas être négative",
         [this] { return fans()->getRectangleWidth(); }},
        {m_fans, "Hauteur", "0", "Hauteur 0 : la valeur doit être plus grande que 0",
         [this] { return fans()->height(); }},
        // Text that is no number, whether the row shows one value or several.
        {m_fans, "Longueur", "12 m", "Longueur : « 12 m » n'est pas un nombre",
         [this] { return fans()->getRectangleLength(); }},
        {m_fan, "Max. Radius Effect", "deux", "Max. Radius Effect : « deux » n'est pas un nombre",
         [this] { return fan()->getMaxRadiusEffect(); }},
    };
    for (const auto& row : cases) {
        show({row.element});
        // Both the stored value and the shown text are kept, since a refusal must leave the
        // drawing alone and also put the old text back into the row.
        const double before = row.stored();
        const QString shownBefore = shown(row.row);
        // Through the pane's own row: the photovoltaic pane has a "Longueur" too.
        const QStringList said = run({[&] { pane().grid().FindItem(row.row)->enter(row.entered); }});
        // Exactly one box with the expected text; the message of a failure lists all that was
        // said.
        EXPECT_EQ(said.filter(QString("box: ") + row.said).size(), 1) << row.row << "\n" << qPrintable(said.join("|"));
        EXPECT_EQ(row.stored(), before) << row.row;
        EXPECT_EQ(shown(row.row), shownBefore) << row.row;
    }

    // Typed into the cell, as a person would: said once, though the box takes the focus from the cell.
    show({m_fan});
    // The typing happens inside run, so that the box it raises is caught and reported in the
    // result.
    const QStringList typed = run({[&] {
        PropertyGridItem* item = pane().grid().FindItem("Max. Radius Effect");
        QTreeWidget& rows = *item->treeWidget();
        // The row is brought into view first, as the editor opens in its cell.
        rows.scrollToItem(item);
        rows.editItem(item, PropertyGrid::kValueColumn);
        // While a cell is edited, its editor is a child of the viewport, which is where it is
        // found.
        auto* cell = rows.viewport()->findChild<QLineEdit*>();
        // In a lambda this leaves just the lambda; no box is then reported, and the checks after
        // it fail too.
        ASSERT_TRUE(cell);
        QTest::keyClicks(cell, "deux");
        // Return commits the text. The box that follows takes the focus, and losing the focus
        // could commit the same text a second time.
        QTest::keyClick(cell, Qt::Key_Return);
    }});
    // The first count covers any box, the second this message wherever it was said.
    EXPECT_EQ(typed.filter("box: ").size(), 1) << qPrintable(typed.join('\n'));
    EXPECT_EQ(typed.filter("« deux » n'est pas un nombre").size(), 1) << qPrintable(typed.join('\n'));
    EXPECT_EQ(fan()->getMaxRadiusEffect(), 0);

    // What can be is taken: a thickness is a signed offset, and a length of 0 means that there is none.
    show({m_fan});
    run("set \"Start Thickness, Front\" -0.5");
    EXPECT_EQ(fan()->getStartThicknessFront(), -0.5);
    show({m_borehole});
    // The length is first set to 2, so that the 0 is seen to be stored and is not just the value
    // it started with.
    run({"set \"Anchor length\" 2", "set \"Anchor length\" 0"});
    EXPECT_EQ(borehole()->getAnchorLength(), 0);
    // As at the prompts, a survey's 1e15 is no size beyond reach.
    show({m_fans});
    run({[&] { pane().grid().FindItem("Longueur")->enter("1e15"); }});
    EXPECT_EQ(fans()->getRectangleLength(), 1e15);
}

TEST_F(PropertyWriteBack, EveryNameOfAFanIsReadableInThePane)
{
    show({m_fan});
    // Any row of the grid leads to the tree widget that holds them all.
    QTreeWidget& rows = *pane().grid().GetProperty(0).treeWidget();
    // A name that its column cuts short is shown whole as a tip.
    const auto tipOfName = [&](const PropertyGridItem& item) {
        rows.scrollToItem(&item);
        // The point lies 8 pixels left of the right edge of the name column and halfway down the
        // row, so it is over the name and not over the value.
        return toolTipAt(rows, {rows.columnWidth(0) - 8, rows.visualItemRect(&item).center().y()});
    };
    QStringList cut;
    for (QTreeWidgetItemIterator row(&rows); *row; ++row) {
        const auto& item = static_cast<const PropertyGridItem&>(**row);
        // Group headings are passed over; a row with a tip is one whose name is cut short at the
        // column's normal width.
        if (!item.isGroup() && !tipOfName(item).isEmpty())
            cut << item.name();
    }
    EXPECT_THAT(cut, testing::IsEmpty());

    // The counter-check: at 60 pixels the long name is cut and its tip appears, so the empty list
    // above does not come from a helper that finds no tips.
    rows.setColumnWidth(0, 60);
    EXPECT_EQ(tipOfName(*pane().grid().FindItem("Distance Beetwen Fans")), "Distance Beetwen Fans");
}

namespace {

/// One edit of the project drawing: in the pane, and through the element's setter for the drawing to compare with.
struct ProjectEdit {
    // Finds the element in the drawing it is given, so that one edit can be applied to the opened
    // drawing and to the one it is compared with.
    std::function<OdDbObjectId(const OdDbDatabase&)> element;
    const char* row;
    const char* entered;
    // Writes the stored form of the value, such as "T" where the pane is given "TOP".
    std::function<void(OdDbObjectId)> store;
};

/// The first entity of model space that `is` accepts.
OdDbObjectId firstEntity(const OdDbDatabase& database, const std::function<bool(const OdDbEntity&)>& is)
{
    // Throws when no entity fits, so that an edit without its element stops the test instead of
    // being passed over.
    for (const auto& entity : database.getModelSpaceId().safeOpen<OdDbBlockTableRecord>()->entities()) {
        if (is(*entity))
            return entity->objectId();
    }
    throw std::runtime_error("no such entity");
}

// An edit of an entity's own field. The element is the first in model space of the class or of a
// class derived from it.
template <class Entity>
ProjectEdit entityEdit(const char* row, const char* entered, std::function<void(Entity&)> store)
{
    return {[](const OdDbDatabase& database) {
                return firstEntity(database, [](const OdDbEntity& entity) { return entity.isKindOf(Entity::desc()); });
            },
            row, entered, [store](OdDbObjectId id) { store(*id.safeOpenForWrite<Entity>()); }};
}

// An edit of the data attached to an entity. The pane is shown the entity, while the setter is
// called on the data found in its extension dictionary.
template <class Datas>
ProjectEdit datasEdit(const char* row, const char* entered, std::function<void(Datas&)> store)
{
    // The id is null for an entity without data of this kind, and the search below relies on that.
    // The functions returned capture this lambda by value, because they are called after datasEdit
    // has ended.
    const auto datasOf = [](OdDbObjectId id) { return id.safeOpen<OdDbEntity>()->extensionEntry(Datas::kKey); };
    return {[datasOf](const OdDbDatabase& database) {
                return firstEntity(database,
                                   [&](const OdDbEntity& entity) { return !datasOf(entity.objectId()).isNull(); });
            },
            row, entered,
            [store, datasOf](OdDbObjectId id) { store(*datasOf(id).template safeOpenForWrite<Datas>()); }};
}

/// Every object of the drawing, by handle, with all that it files; of the tables only their records, since a table
/// lists them as a file of a drawing would.
std::map<OdDbHandle, QStringList> everyObject(const OdDbDatabase& database)
{
    std::map<OdDbHandle, QStringList> objects;
    for (const OdDbObjectId id : database.liveObjects()) {
        const auto object = id.open();
        if (object->isKindOf(OdDbSymbolTable::desc()))
            continue;
        // A proxy is compared by its raw record, so a change in a single byte shows, even in
        // fields that the program does not know.
        const OdDbProxyData* proxy = proxyDataOf(*object);
        objects[id.handle()] = proxy ? QStringList{"proxy", proxy->record.data.toHex()} : filedFields(*object);
    }
    return objects;
}

/// The objects of which one drawing or the other files something else, as text.
std::vector<std::string> differences(const std::map<OdDbHandle, QStringList>& one,
                                     const std::map<OdDbHandle, QStringList>& other)
{
    std::vector<std::string> found;
    // Gathers the handles of both drawings: insert adds those that the first lacks and leaves the
    // others as they are. An object found in just one drawing is thus looked at too.
    std::map<OdDbHandle, QStringList> all = one;
    all.insert(other.begin(), other.end());
    for (const auto& [handle, fields] : all) {
        // A missing object becomes "none", which keeps it apart from one that files nothing.
        const QStringList a = one.contains(handle) ? one.at(handle) : QStringList{"none"};
        const QStringList b = other.contains(handle) ? other.at(handle) : QStringList{"none"};
        if (a != b)
            found.push_back((handle.toString() + ": " + a.join(", ") + "\n  instead of " + b.join(", ")).toStdString());
    }
    return found;
}

} // namespace

using ProjectRoundTrip = ProgramTest;

// Works on two copies of one drawing: the first is edited in the pane and saved, the second is
// read from the same bytes and changed through the setters. Whatever differs afterwards was lost,
// added or changed by the pane, the opening or the saving.
TEST_F(ProjectRoundTrip, EditsInThePaneAreSavedAndTheRestIsKeptByteForByte)
{
    using Fans = CReseauAureolesEntity;
    using Target = CSolideCibleInjectionDatas;
    // Each row gives the same change twice, as text for the pane and as a call of the setter:
    // "1,5" and 1.5, "UNVALID" and false.
    const ProjectEdit edits[] = {
        entityEdit<Fans>("Plan Nom court", "P-R1", [](Fans& fans) { fans.setPlanShortName("P-R1"); }),
        entityEdit<Fans>("Rotation vue Y", "90", [](Fans& fans) { fans.setRotateViewY(90); }),
        entityEdit<CAureoleEntity>("Strong", "STRONG", [](CAureoleEntity& fan) { fan.setStrong(true); }),
        entityEdit<CAureoleEntity>("Sleeves Position", "TOP", [](CAureoleEntity& fan) { fan.setSleevesPosition("T"); }),
        entityEdit<CForageEntity>("Diameter", "0.25", [](CForageEntity& borehole) { borehole.setDiameter(0.25); }),
        entityEdit<CForageEntity>("Actif", "UNACTIF", [](CForageEntity& borehole) { borehole.setActive(false); }),
        datasEdit<CObstacleDatas>("Description", "Mur de soutènement",
                                  [](CObstacleDatas& datas) { datas.SetDescription("Mur de soutènement"); }),
        datasEdit<CEnvironnementDatas>("PROP_LONGNAME", "Talus",
                                       [](CEnvironnementDatas& datas) { datas.SetLongName("Talus"); }),
        datasEdit<CEmpriseDatas>("Nom court", "E2", [](CEmpriseDatas& datas) { datas.SetShortName("E2"); }),
        datasEdit<Target>("Valide", "UNVALID", [](Target& datas) { datas.SetValid(false); }),
        datasEdit<Target>("Distance entre forages", "1,5", [](Target& datas) { datas.SetBoreholeSpacing(1.5); }),
        datasEdit<CGeologieDatas>("Void Ratio", "0.4", [](CGeologieDatas& datas) { datas.SetVoidRatio(0.4); }),
    };

    // The program is started first, because the sample can be written only once the project's
    // classes are registered.
    app();
    // The bytes are kept, as the drawing to compare with is read from them again below.
    const QByteArray original = writeProjectDrawing(*createDrawing());
    run({"open " + scratchFile("project.dwg", original), "ribbon Affichage > Panneaux > Propriétés"});
    CTsProprieteView& pane = app().mainFrame()->propertiesPane();
    for (const ProjectEdit& edit : edits) {
        // The element is looked up for each edit in the drawing that is open; two edits may well
        // meet on the same one, as those of the fan array do.
        pane.ShowSelection(OdDbSelectionSet({edit.element(database())}));
        run(QString("set \"%1\" %2").arg(edit.row, edit.entered));
    }
    // The newer borehole is kept as it came, and shows only what every entity has.
    const OdDbObjectId newer = firstEntity(database(), [](const OdDbEntity& entity) { return proxyDataOf(entity); });
    pane.ShowSelection(OdDbSelectionSet({newer}));
    // One top-level entry is left, where a borehole that the program can read would have its own
    // groups as well.
    EXPECT_EQ(pane.grid().GetPropertyCount(), 1);
    run("save " + scratch("edited.dwg"));

    const OdDbDatabasePtr expected = readDrawing(original).database;
    // No pane and no command takes part here, so this drawing holds the edits and nothing else.
    for (const ProjectEdit& edit : edits)
        edit.store(edit.element(*expected));
    const OdDbDatabasePtr saved = readDrawingFile(scratch("edited.dwg")).database;
    // The project's objects come first, with class names in the report of a failure. The second
    // check widens this to the rest of the drawing except the symbol tables, whose records are
    // still compared.
    EXPECT_THAT(differences(projectObjects(*saved), projectObjects(*expected)), testing::IsEmpty());
    EXPECT_THAT(differences(everyObject(*saved), everyObject(*expected)), testing::IsEmpty());
}

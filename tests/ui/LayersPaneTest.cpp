/*
 * Works the layer pane of the whole program through scripts of user steps given to run(): clicks
 * on cells named by layer and column, buttons, typed commands and dialogs. Results are read in two
 * places, the rows the list shows and the layer records in the database, so a change that reaches
 * only one of them is noticed. Each test starts from the layers the fixture adds beside "0", and
 * the steps build on one another, since selection, current layer and active viewport carry over.
 */
#include "drawing/database/OdDbHeaderVariables.h"
#include "drawing/database/layouts/LayoutManager.h"
#include "drawing/database/layouts/OdDbLayout.h"
#include "drawing/database/tables/OdDbLayerTableRecord.h"
#include "drawing/database/views/OdAbstractViewPE.h"
#include "program/ProgramTest.h"
#include "toolkit/ribbon/RibbonBar.h"
#include "ui/CMainFrame.h"
#include "ui/layers/CLayerView.h"
#include "ui/layers/CListLayerCtrl.h"
#include "ui/layers/LayerEdits.h"
#include "ui/layers/LayerListModel.h"
#include "view/CTessarIVView.h"

#include <QFile>
#include <QHeaderView>
#include <QMdiArea>
#include <QMdiSubWindow>

using testing::Contains;

namespace {

class LayersPane : public ProgramTest {
protected:
    void SetUp() override
    {
        // These names tell orders apart: compared as text, A10 comes before A2, while by number it
        // would follow it.
        for (const char* name : {"b", "A10", "A2"})
            database().findOrAddSymbol(OdDb::kLayerTable, name);
        // Ends the undo step that holds the added layers, so that an undo in a test takes back the
        // test's own work and not this setup.
        database().startUndoRecord();
        document().RefreshLayerPane();
        run("ribbon Affichage > Panneaux > Calques");
    }

    CListLayerCtrl& list() { return app().mainFrame()->layersPane().list(); }

    // Opened for reading only; a test that wants to change the layer goes through upgradeOpen.
    OdSmartPtr<const OdDbLayerTableRecord> layer(const QString& name)
    {
        return database().findSymbol(OdDb::kLayerTable, name).safeOpen<OdDbLayerTableRecord>();
    }

    // Names in the order of display, so that sorting and filtering show in the result.
    std::string rows()
    {
        QStringList names;
        for (int row = 0; row < list().layers().rowCount(); ++row)
            names << symbolName(list().layers().layerAt(row));
        return names.join(' ').toStdString();
    }
};

} // namespace

TEST_F(LayersPane, ANewLayerIsNamedInPlaceAndNamesStayUnique)
{
    EXPECT_EQ(rows(), "0 A10 A2 b");
    // The last click, on another row, ends the edit in place. The new layer stands right below the
    // clicked A10 rather than at its sorted place.
    run("cell layers > A10 > Etat\npress Nouveau Calque\nset inPlaceEdit Murs\ncell layers > 0 > Etat");
    EXPECT_EQ(rows(), "0 A10 Murs A2 b");

    // MURS differs from Murs only in case and still counts as taken: a box reports it and b keeps
    // its name.
    run("cell layers > b > Nom > Right\npress Renommer\nset inPlaceEdit MURS\ncell layers > 0 > Etat");
    EXPECT_TRUE(output().last().startsWith("box:"));
    EXPECT_EQ(rows(), "0 A10 Murs A2 b");
}

TEST_F(LayersPane, AClickOnASelectedRowReachesTheWholeSelectionEvenAfterASort)
{
    run("cell layers > A10 > Etat\ncell layers > b > Etat > Ctrl");
    // The first click on the heading sorts upwards and the second one downwards. The selected
    // layers change rows, and the selection has to follow the layers, not the row numbers.
    emit list().header()->sectionClicked(1);
    emit list().header()->sectionClicked(1);
    EXPECT_EQ(rows(), "b A2 A10 0");

    // The click on b, which is selected, locks A10 as well. A2 lies outside the selection, so the
    // click on its cell changes A2 alone.
    run("cell layers > b > Verrouiller\npress Désactiver les calques sélectionnés\ncell layers > A2 > Tracé");
    for (const char* name : {"0", "A10", "A2", "b"}) {
        const bool wasSelected = QStringList{"A10", "b"}.contains(name);
        EXPECT_EQ(layer(name)->isLocked(), wasSelected) << name;
        EXPECT_EQ(layer(name)->isOff(), wasSelected) << name;
        // The std::string makes this a comparison of text; two plain literals would be compared by
        // address.
        EXPECT_EQ(layer(name)->isPlottable(), name != std::string("A2")) << name;
    }
}

TEST_F(LayersPane, TheCurrentLayerIsNeverFrozen)
{
    EXPECT_THAT(run("cell layers > 0 > Geler"),
                Contains("box: Ce calque ne peut être gelé, car il s'agit du calque courant"));
    // The button has just frozen b, so the double click that would make it current must have no
    // effect.
    run("press Geler tous les calques sauf le calque courant\ncell layers > b > Etat > Double");
    EXPECT_FALSE(layer("0")->isFrozen());
    EXPECT_EQ(database().header().clayer, layer("0")->objectId());

    // Once thawed, the same double click does make b current.
    run("press Dégeler tous les calques\ncell layers > b > Etat > Double");
    EXPECT_EQ(database().header().clayer, layer("b")->objectId());
}

TEST_F(LayersPane, DeletingTakesTheChosenLayersAloneAndIsOneStep)
{
    // Draws one line on layer 0 and one on b; a bare "type" is the empty entry that ends the
    // command. b is current when it is deleted, so its line has to go and the current layer has to
    // fall back to 0.
    run("type _LINE 0,0 5,5\ntype\n"
        "cell layers > b > Etat > Double\ntype _LINE 0,0 9,1\ntype\n"
        "cell layers > b > Nom > Right\npress Supprimer\npress Oui");
    EXPECT_EQ(rows(), "0 A10 A2");
    ASSERT_EQ(entities().size(), 1u);
    EXPECT_EQ(database().header().clayer, layer("0")->objectId());

    // A single undo restores both the layer and its line.
    run("key Ctrl+Z");
    EXPECT_EQ(rows(), "0 A10 A2 b");
    EXPECT_EQ(entities().size(), 2u);
}

TEST_F(LayersPane, DialogsSetTheirValueAndOkWithoutAChoiceSetsNothing)
{
    run("cell layers > b > Couleur\nset color 42\npress OK\n"
        "cell layers > b > Epaisseur de ligne\nset values 2.11 mm\npress OK\n"
        "cell layers > b > Transparence\nset values 80\npress OK");
    EXPECT_EQ(layer("b")->color().colorIndex(), 42);
    // Line weights are kept in hundredths of a millimetre: 2.11 mm is 211.
    EXPECT_EQ(layer("b")->lineWeight(), 211);
    // Alpha counts the other way from the percentage: 80 percent transparent leaves about a fifth
    // of 255.
    EXPECT_EQ(layer("b")->transparency().alpha(), 50);

    // Starts from a fully clear layer, so that any value written by an OK without a choice would
    // show.
    upgradeOpen(*layer("b"))->setTransparency(OdCmTransparency::fromAlpha(0));
    run("cell layers > b > Transparence\npress OK");
    EXPECT_EQ(layer("b")->transparency().alpha(), 0);
}

TEST_F(LayersPane, ALinetypeComesFromAFileAndSavingAsksAboutTheFinalName)
{
    // The doubled backslashes put line breaks into the written file, while a plain \n ends a step
    // of the script. The file offers two linetypes, and only the selected one may be loaded.
    run("write $SCRATCH/mine.lin *TIRETS,__ __\\nA,1,-0.5\\n*POINTS,. .\\nA,0,-1\\n\n"
        "cell layers > b > Type de Ligne\npress Load ...\npress Open File\nfile $SCRATCH/mine.lin\n"
        "set linetypes TIRETS\npress Load Selection\npress Close\nset linetypes TIRETS\n"
        "press Save ...\nfile $SCRATCH/mine.txt\npress Oui\npress OK");
    EXPECT_EQ(symbolName(layer("b")->linetypeObjectId()), "TIRETS");
    EXPECT_FALSE(database().findSymbol(OdDb::kLinetypeTable, "POINTS"));
    // No mine.txt exists when it is chosen, yet a question is answered with Oui and no such file
    // appears: the question concerns the name really written to, not the one picked.
    EXPECT_FALSE(QFile::exists(scratch("mine.txt")));
}

TEST_F(LayersPane, LinetypesWithoutAPatternAreNotSavedAsAnEmptyFile)
{
    // The box closes itself, and no file dialog follows it.
    const QStringList printed = run({"cell layers > b > Type de Ligne", "press Save ...",
                                     [] { EXPECT_EQ(topWindow().windowTitle(), "Select Linetype"); }, "press OK"});
    EXPECT_THAT(printed, testing::Contains("box: Nothing to save: no linetype of this drawing has a pattern."));
}

TEST_F(LayersPane, ALayoutAddsTheColumnsOfItsViewport)
{
    EXPECT_EQ(list().layers().columnCount(), 12);
    document().view()->SwitchLayout(layoutsOf(database()).at(1)->getLayoutName());
    // Six columns for the settings of a viewport join the twelve of the layer itself.
    EXPECT_EQ(list().layers().columnCount(), 18);
    // Steps into the layout's viewport, which the edits below need as their target.
    app().mainFrame()->RouteCommand(ID_STATUS_SPACE);
    run("cell layers > b > Gel de la fenêtre\ncell layers > b > Couleur de la fenêtre\nset color 3\npress OK");

    const OdDbObjectId viewport = activeViewportId(database());
    EXPECT_TRUE(isLayerFrozen(*layer("b"), viewport));
    // Freezing and colouring in the viewport must leave the layer's own settings as they were.
    EXPECT_FALSE(layer("b")->isFrozen());
    EXPECT_EQ(layer("b")->color(viewport).colorIndex(), 3);
    EXPECT_EQ(layer("b")->color().colorIndex(), 7);
}

TEST_F(LayersPane, AFilterNarrowsTheListAndTheToolbar)
{
    OdLyLayerFilterManager filters(database());
    filters.add(filters.root(), "Les A", "NAME==\"A*\"");
    // The filter was added directly to the database, so the pane has to be refreshed before it can
    // be chosen.
    run("press Actualiser\nset layerFilter   > Les A\npress Geler tous les calques sauf le calque courant");
    EXPECT_EQ(rows(), "A10 A2");
    EXPECT_TRUE(layer("A2")->isFrozen());
    // The button speaks of all layers, but it acts on those the filter lets through, and b is not
    // among them.
    EXPECT_FALSE(layer("b")->isFrozen());
}

TEST_F(LayersPane, AClosedDrawingLeavesNothing)
{
    // With nothing left to save, closing needs no answer to a question.
    database().markSaved();
    run("close");
    EXPECT_EQ(rows(), "");
    EXPECT_FALSE(list().isEnabled());
}

TEST_F(LayersPane, ActivatingADrawingBringsBackItsLayersAndItsUcsIconSwitch)
{
    app().mainFrame()->RouteCommand(ID_STATUS_UCS_ICON);
    ASSERT_FALSE(app().isUcsIconShown());
    // Taken before "new", which makes another window the active one.
    QMdiSubWindow* first = app().mainFrame()->mdiArea().activeSubWindow();

    run("new");
    EXPECT_TRUE(app().isUcsIconShown()) << "a new drawing shows its icon";
    EXPECT_EQ(rows(), "0");

    // The window is activated as a step of the script, and the checks wait until the step after it
    // has run too.
    run({[&] { app().mainFrame()->mdiArea().setActiveSubWindow(first); }, "count"});
    EXPECT_FALSE(app().isUcsIconShown());
    EXPECT_EQ(rows(), "0 A10 A2 b");
    // Brings the ribbon's check marks up to date before one of them is read.
    app().mainFrame()->UpdateCommandStates();
    EXPECT_FALSE(app().mainFrame()->ribbon().findAction(ID_STATUS_UCS_ICON)->isChecked());
}

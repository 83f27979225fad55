/*
 * Checks the property grid against the drawing in both directions: what a selection shows, and
 * what an edit in the grid does to the selected entities. Entities are either appended straight to
 * model space or drawn by commands, then selected by a click or through ShowSelection. The tests
 * read rows by their displayed name and compare them with values worked out by hand. Edits go
 * through the script's "set" step, and the last test checks that undo takes them back one at a
 * time.
 */
#include "drawing/entities/curves/OdDbCircle.h"
#include "drawing/entities/curves/OdDbLine.h"
#include "drawing/entities/images/OdDbRasterImage.h"
#include "program/ProgramTest.h"
#include "toolkit/propertygrid/PropertyGrid.h"
#include "ui/CMainFrame.h"
#include "ui/properties/CTsProprieteView.h"

namespace {

class PropertiesPane : public ProgramTest {
protected:
    void SetUp() override { run("ribbon Affichage > Panneaux > Propriétés"); }

    CTsProprieteView& pane() { return app().mainFrame()->propertiesPane(); }

    // The defaults of the database go in before the entity joins model space. The record is open
    // for write just for this statement, as the temporary pointer is released at its end.
    OdDbObjectId append(const OdDbEntityPtr& entity)
    {
        entity->setDatabaseDefaults(database());
        return database().getModelSpaceId().safeOpenForWrite<OdDbBlockTableRecord>()->appendOdDbEntity(entity);
    }

    OdDbObjectId appendCircle(double radius)
    {
        const auto circle = OdDbCircle::createObject();
        circle->setRadius(radius);
        return append(circle);
    }

    // A row that is missing gives "none", so a test can tell it from a row with an empty value.
    std::string shown(const QString& name)
    {
        const PropertyGridItem* row = pane().grid().FindItem(name);
        return row ? row->valueText().toStdString() : "none";
    }
};

} // namespace

TEST_F(PropertiesPane, APickedCircleShowsItsAreaAndTakesAColourAndATransparency)
{
    const OdDbObjectId circle = appendCircle(2);
    // 1.4142² + 1.4142² is about 4, so the click falls on the circle of radius 2 and not inside
    // it. Its area is π · 2² = 12.566371.
    run("ribbon Affichage > Affichage > Etendue\nclick 1.4142,1.4142");
    EXPECT_EQ(shown("Aire"), "12.566371");

    run("set Color Rouge");
    EXPECT_EQ(circle.open<OdDbEntity>()->colorIndex(), 1);
    // The typed figure is a percentage turned into an alpha: 45 gives 255 · 0.55 = 140.25, cut to
    // 140. 95 is held at 90, hence 255 · 0.10 = 25.5, cut to 25; unlimited it would give 12. A
    // text that is no number counts as 0, which is opaque.
    for (const auto& [typed, alpha] : {std::pair{"45", 140}, {"95", 25}, {"abc", 255}}) {
        run(QString("set Transparence ") + typed);
        EXPECT_EQ(circle.open<OdDbEntity>()->transparency(), OdCmTransparency::fromAlpha(alpha)) << typed;
    }
}

TEST_F(PropertiesPane, AnEditReachesEverySelectedEntity)
{
    database().findOrAddSymbol(OdDb::kLayerTable, "Murs");
    const OdDbObjectIdArray circles{appendCircle(1), appendCircle(2)};
    // One circle leaves the default colour, so colour and radius differ while the centre is shared
    // and keeps its plain value.
    circles[0].openForWrite<OdDbEntity>()->setColorIndex(3);
    pane().ShowSelection(OdDbSelectionSet(circles));
    EXPECT_EQ(shown("Color"), "*VARIE*");
    EXPECT_EQ(shown("Rayon"), "*VARIE*");
    EXPECT_EQ(shown("Centre X"), "0.000000");

    run("set Layer Murs\nset Color Bleu");
    for (const auto& circle : entities()) {
        EXPECT_EQ(circle->layer(), "Murs");
        EXPECT_EQ(circle->colorIndex(), 5);
    }
}

TEST_F(PropertiesPane, MixedClassesShowOnlyTheGeneralGroup)
{
    run("type _LINE 3,4 0,0\ntype");
    const OdDbObjectId line = entities().at(0)->objectId();
    pane().ShowSelection(OdDbSelectionSet({line}));
    // The line runs along (-3,-4) with length 5, and the angle expected is the unsigned one to the
    // X axis: arccos(-3/5) = 126.869898 degrees.
    EXPECT_EQ(shown("Angle"), "126.869898");
    pane().ShowSelection(OdDbSelectionSet({line, appendCircle(1)}));
    EXPECT_EQ(shown("Type"), "*VARIE*");
    EXPECT_EQ(pane().grid().GetPropertyCount(), 1);
}

TEST_F(PropertiesPane, OnlySoundSiteDataIsShown)
{
    const auto image = OdDbRasterImage::createObject();
    const OdDbObjectId id = append(image);
    // Group 1040 holds a real and 1000 a string. The values are read by position, so the text in
    // second place costs the longitude row alone, and the third value still arrives as the code.
    // The address has no value and gets no row.
    image->setXData("SUNPLOT", {{1040, 45.5}, {1000, QString("no longitude")}, {1000, QString("38185")}});
    pane().ShowSelection(OdDbSelectionSet({id}));
    EXPECT_EQ(shown("Latitude"), "45.500000");
    EXPECT_EQ(shown("Longitude"), "none");
    EXPECT_EQ(shown("Code INSEE"), "38185");
    EXPECT_EQ(shown("Adresse"), "none");
}

TEST_F(PropertiesPane, AClosedDrawingLeavesNothing)
{
    pane().ShowSelection(OdDbSelectionSet({appendCircle(1)}));
    database().markSaved();
    run("close");
    EXPECT_EQ(pane().grid().GetPropertyCount(), 0);
}

TEST_F(PropertiesPane, EachEditIsAStepOfItsOwn)
{
    run("type _CIRCLE 0,0 2\n"
        "ribbon Affichage > Affichage > Etendue\n"
        "click 1.4142,1.4142\n"
        "set Color Rouge\n"
        "set Transparence 45");
    // The entity is fetched anew at each use, since every undo may change what the drawing holds.
    const auto circle = [&] { return entities().at(0); };
    EXPECT_EQ(circle()->transparency(), OdCmTransparency::fromAlpha(140));
    // Three undos take back the transparency, the colour and the circle, in that order. The zoom
    // and the click between them use up no step. Colour 256 is ByLayer.
    run("key Ctrl+Z");
    EXPECT_TRUE(circle()->transparency().isByLayer());
    EXPECT_EQ(circle()->colorIndex(), 1);
    run("key Ctrl+Z");
    EXPECT_EQ(circle()->colorIndex(), 256);
    run("key Ctrl+Z");
    EXPECT_TRUE(entities().empty());
}

/*
 * Checks the rows that addGroundworksProperties gives for an entity, without opening the pane. The
 * fixture puts a zone, an array and a fan into the drawing; pageOf collects the rows and item
 * finds one by name, after which std::get also checks the kind of the value, since it throws on
 * another. Elements know their owners by handle, so some tests erase an owner to see the page
 * disappear. Others attach data to a plain line and check which page that leads to.
 */
#include "GroundworksFixture.h"
#include "drawing/database/objects/OdDbDictionary.h"
#include "drawing/entities/curves/OdDbLine.h"
#include "groundworks/entities/CAureoleEntity.h"
#include "groundworks/entities/CForageEntity.h"
#include "groundworks/entities/CReseauAureolesEntity.h"
#include "groundworks/model/ElementDatas.h"
#include "groundworks/model/ElementPropertyPages.h"

namespace {

class PropertyPages : public GroundworksDrawing {
protected:
    /// A fan of an array of the zone "Z1".
    OdDbObjectId fanInZone(const QString& position, const QString& numbering)
    {
        // Each call adds another zone and array to the same drawing; m_fans then holds the array
        // of the latest fan.
        m_fans = appendFanArrayInZone([this](const OdDbEntityPtr& entity) { return append(entity); }, "Z1", "R1");
        auto fan = CAureoleEntity::createObject();
        fan->setFanArrayHandle(m_fans.handle());
        fan->setSleevesPosition(position);
        fan->setSleevesNumbering(numbering);
        fan->setThicknessAutomatic(true);
        return append(fan);
    }

    // A missing row throws with its name and so fails the test. The result refers into the list,
    // which must therefore outlive it.
    static const PropertyItem& item(const PropertyItems& items, const QString& name)
    {
        const auto found = std::ranges::find(items, name, &PropertyItem::name);
        if (found == items.end())
            throw std::runtime_error(qPrintable("no row " + name));
        return *found;
    }

    PropertyItems pageOf(OdDbObjectId id)
    {
        PropertyItems items;
        addGroundworksProperties(*id.open<OdDbEntity>(), items);
        return items;
    }

    OdDbObjectId m_fans;
};

TEST_F(PropertyPages, FanShowsItsOwnersAndReadsItsCodes)
{
    // An empty position is shown as TOP, like "T". Of the numbering codes tried here only a
    // capital C means from the bottom; "c", "D" and an empty one do not.
    const struct {
        const char* position;
        const char* numbering;
        const char* shownPosition;
        bool isFromBottom;
    } cases[] = {
        {"M", "C", "MIDLE", true}, {"B", "c", "BOTTOM", false}, {"T", "", "TOP", false}, {"", "D", "TOP", false}};
    for (const auto& row : cases) {
        const PropertyItems items = pageOf(fanInZone(row.position, row.numbering));
        ASSERT_EQ(items.size(), 24u);
        EXPECT_EQ(std::get<QString>(item(items, "Zone").value), "Z1");
        EXPECT_EQ(std::get<QString>(item(items, "Fans").value), "R1");
        EXPECT_FALSE(item(items, "Zone").isEditable);
        EXPECT_EQ(std::get<QString>(item(items, "Sleeves Position").value), row.shownPosition);
        EXPECT_EQ(std::get<bool>(item(items, "Sleeves Numerotation").value), row.isFromBottom) << row.numbering;
        // The first option stands for true: an automatic thickness shows "NO".
        EXPECT_EQ(item(items, "Thickness Automatic").options, "NO;YES");
        EXPECT_TRUE(std::get<bool>(item(items, "Thickness Automatic").value));
        EXPECT_EQ(item(items, "Strong").group, "FParamètres Auréoles");
    }
}

TEST_F(PropertyPages, BoreholeShowsItsOwnersAndItsDrilledLength)
{
    // The borehole stores just the handle of its fan; the names of the array and the zone are
    // reached through the fan.
    const OdDbObjectId fan = fanInZone("M", "C");
    auto borehole = CForageEntity::createObject();
    borehole->setShortName("F1");
    borehole->setFanHandle(fan.handle());
    borehole->setStartPoint({0, 0, 0});
    borehole->setEndPoint({0, 0, -10});
    // The rig point and the drill point coincide and the anchor is 2.5 long. The drilled length
    // expected below is 2.5, not the 10 between the start and the end of the borehole.
    borehole->setRigPoint({1, 2, 3});
    borehole->setDrillPoint({1, 2, 3});
    borehole->setAnchorLength(2.5);
    borehole->setStrong(true);
    const OdDbObjectId id = append(borehole);
    const PropertyItems items = pageOf(id);
    ASSERT_EQ(items.size(), 30u);
    EXPECT_EQ(std::get<QString>(item(items, "Zone").value), "Z1");
    EXPECT_EQ(std::get<QString>(item(items, "Fans").value), "R1");
    EXPECT_EQ(std::get<QString>(item(items, "Short Name").value), "F1");
    EXPECT_DOUBLE_EQ(std::get<double>(item(items, "Longueur Forée").value), 2.5);
    EXPECT_DOUBLE_EQ(std::get<double>(item(items, "RIG y").value), 2);
    EXPECT_TRUE(std::get<bool>(item(items, "Strong").value));
    EXPECT_EQ(item(items, "Strong").options, "STRONG;WEAK");
    EXPECT_FALSE(item(items, "Angle YZ").isEditable);

    // The borehole is still in the drawing, but the way to its array and zone is broken, and the
    // whole page goes, not just the owner rows.
    fan.erase();
    EXPECT_TRUE(pageOf(id).empty());
}

TEST_F(PropertyPages, AnElementWhoseOwnerIsGoneShowsNoPage)
{
    const OdDbObjectId fan = fanInZone("M", "C");
    m_fans.erase();
    EXPECT_TRUE(pageOf(fan).empty());
}

TEST_F(PropertyPages, TheFirstKindFoundChoosesThePage)
{
    // The line is a standard entity; which rows it gets depends on the data attached to it.
    const OdDbObjectId entity = append(OdDbLine::createObject());
    auto geology = CGeologieDatas::createObject();
    geology->SetVoidRatio(0.4);
    attach(entity, CGeologieDatas::kKey, geology);
    EXPECT_EQ(pageOf(entity).size(), 7u);
    EXPECT_DOUBLE_EQ(std::get<double>(item(pageOf(entity), "Void Ratio").value), 0.4);

    // The geology stays attached, yet the page goes from 7 rows to the 3 of the obstacle, so the
    // data attached first do not win.
    auto obstacle = CObstacleDatas::createObject();
    obstacle->SetShortName("O1");
    attach(entity, CObstacleDatas::kKey, obstacle);
    const PropertyItems items = pageOf(entity);
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0].group, "Paramètres Obstacle");
    EXPECT_EQ(std::get<QString>(items[0].value), "O1");
}

TEST_F(PropertyPages, TargetSolidShowsItsVolumeReadOnly)
{
    const OdDbObjectId entity = append(OdDbLine::createObject());
    auto solid = CSolideCibleInjectionDatas::createObject();
    solid->SetVolume(12.5);
    attach(entity, CSolideCibleInjectionDatas::kKey, solid);
    const PropertyItems items = pageOf(entity);
    ASSERT_EQ(items.size(), 7u);
    EXPECT_FALSE(item(items, "Volume").isEditable);
    EXPECT_EQ(item(items, "Valide").options, "VALID;UNVALID");
    // The solid was not set to valid, and as the first option stands for true, this false is shown
    // as "UNVALID".
    EXPECT_FALSE(std::get<bool>(item(items, "Valide").value));
}

} // namespace

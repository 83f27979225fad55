/*
 * Sends a drawing with the whole project model through saving and reading, and checks that nothing
 * is lost, including records that this program cannot interpret. Those come back as proxies, which
 * hold their data as it came and have to survive another save. Objects are compared by handle and
 * filed fields, and two independent readers check the written file as well.
 */
#include "GroundworksFixture.h"
#include "ProjectSample.h"
#include "drawing/database/OdDbProxy.h"
#include "groundworks/model/CProjetDatas.h"
#include "groundworks/model/ElementDatas.h"
#include "groundworks/model/QRTCustObjsBrenvikModule.h"
#include "support/TestFiles.h"

#include <gmock/gmock.h>

namespace {

class ProjectDrawing : public GroundworksDrawing {
protected:
    /// A drawing of every class of the project model, with the records of other releases.
    QByteArray projectDrawing() { return writeProjectDrawing(*m_database); }
};

TEST_F(ProjectDrawing, SurvivesSavingAndKeepsWhatItCannotRead)
{
    const OdDbDatabasePtr first = readDrawing(projectDrawing()).database;
    const auto read = projectObjects(*first);
    // Every class of the module, the newer borehole and the unknown class.
    EXPECT_EQ(read.size(), 24u);

    // Spot checks on known values: the comparison further down sets two readings against each
    // other, so an error common to both would pass there.
    const auto settings = CProjetDatas::find(*first);
    ASSERT_TRUE(settings);
    EXPECT_EQ(settings->ProjectName, "Chantier A");
    EXPECT_EQ(settings->AdditionalInfo[3], "Quatrième");
    EXPECT_EQ(settings->LayerObstacles, "_BREN01_OBSTACLES");

    QStringList classes;
    for (const auto& [handle, fields] : read)
        classes << fields[0];
    // The first field names the class. An object that could not be read shows up as a proxy of it,
    // so the newer borehole is listed here beside the one that reads normally.
    EXPECT_THAT(classes.filter("proxy "), testing::UnorderedElementsAre("proxy CRingDatas", "proxy CForageEntity"));
    for (const OdRxClass* rxClass : groundworksClasses())
        EXPECT_TRUE(classes.contains(rxClass->name())) << qPrintable(rxClass->name());

    const OdDbDatabasePtr second = reopened(*first);
    // Equal handles and equal fields, proxies included: the second save has to write back what the
    // first reading kept.
    EXPECT_EQ(projectObjects(*second), read);

    const QString path = scratchFile("project.dwg", writeDrawing(*second, {{OdDb::kDwg, OdDb::kR2018}}).bytes);
    for (const char* reader : {"acad-ts", "libredwg"}) {
        const ToolResult run = runReader("read_dwg.mjs", {reader, path});
        EXPECT_EQ(run.exitCode, 0) << reader << qPrintable(run.errors.right(500));
        EXPECT_TRUE(run.output.contains("\"failure\":\"\"")) << reader << qPrintable(run.output);
        EXPECT_TRUE(run.output.contains("\"LINE\":12")) << reader << qPrintable(run.output);
        // The other reader leaves out the entities that it does not know.
        if (QString(reader) == "acad-ts")
            EXPECT_TRUE(run.output.contains("\"FORAGEENTITY\":2")) << qPrintable(run.output);
    }
}

TEST_F(ProjectDrawing, ObstaclesAndRingsShareADxfNameButNotAClass)
{
    const OdDbDatabasePtr first = readDrawing(projectDrawing()).database;
    int obstacles = 0;
    for (const OdDbObjectId id : first->liveObjects()) {
        const auto object = id.open();
        if (object->dxfName() != "OBSTACLEDATAS")
            continue;
        const bool isObstacle = object->isKindOf(CObstacleDatas::desc());
        // The DXF name does not decide the class here: the object is either a real obstacle or a
        // proxy for a ring, and the check below demands exactly one of the two.
        obstacles += isObstacle;
        EXPECT_EQ(isObstacle, !proxyDataOf(*object));
    }
    EXPECT_EQ(obstacles, 1);
}

} // namespace

namespace {

TEST_F(ProjectDrawing, OpeningCountsEveryObjectKeptAsItCame)
{
    // The newer borehole, and the class that a later release of the application brought.
    EXPECT_THAT(readDrawing(projectDrawing()).warnings,
                testing::Contains("2 objet(s) illisible(s), conservé(s) tel(s) quel(s)."));
}

} // namespace

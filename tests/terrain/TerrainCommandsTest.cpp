/*
 * Drives the terrain commands as a user would, with scripts that load a survey, triangulate it,
 * colour it, draw contour lines and subdivide the mesh. The fixture starts each test in a new
 * drawing, and `triangulate` does the loading that most other steps build on. Results are read
 * back from the drawing's entities and from the printed messages. One test leaves the commands
 * aside and files terrain data to memory, to see damaged images refused. Surveys are small shapes
 * whose lines can be worked out by hand, besides a real elevation grid and a generated field.
 */
#include "drawing/database/files/FileSearch.h"
#include "drawing/database/files/WholeFile.h"
#include "drawing/database/filing/OdDbMemoryFiler.h"
#include "drawing/entities/meshes/OdDbSubDMesh.h"
#include "drawing/entities/polylines/OdDb3dPolyline.h"
#include "drawing/entities/text/OdDbMText.h"
#include "program/ProgramTest.h"
#include "support/TestFiles.h"
#include "terrain/CTessarMntDatas.h"
#include "terrain/engine/Ressources.h"

#include <QDir>
#include <QKeyEvent>
#include <QTextStream>
#include <gmock/gmock.h>

using testing::Contains;

namespace {

// A flat square at 10.5 with its middle raised to 14.5. The last point lies 0.005 from the middle
// one and is dropped as a double, which leaves five vertices. Decimal commas are part of what is
// tested.
constexpr const char* kHill = "X;Y;Z\n0;0;10,5\n100;0;10,5\n0;100;10,5\n100;100;10,5\n50;50;14,5\n50,004;50,003;14,5\n";
// Each face is its corner count followed by vertex indices. Vertices are ordered by X, then Y, so
// index 2 is the apex: 0 is (0, 0), 1 is (0, 100), 3 is (100, 0) and 4 is (100, 100).
const std::vector<std::int32_t> kHillFaces = {3, 0, 3, 2, 3, 0, 2, 1, 3, 1, 2, 4, 3, 2, 3, 4};

/// An elevation grid in the ASCII form of GIS programs, as the survey points of its cells' centres.
QByteArray surveyOfGrid(const QString& path, int& count)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    QTextStream in(&file);
    std::map<QString, double> header;
    // Six pairs of key and number, with keys in lower case because files differ in that. The left
    // operand of >> is evaluated first, so `key` is already read when it picks the map entry.
    for (int i = 0; i < 6; ++i) {
        QString key;
        in >> key >> header[key.toLower()];
    }
    const int columns = int(header["ncols"]);
    const int rows = int(header["nrows"]);
    const double size = header["cellsize"];
    QByteArray survey = "X Y Z\n";
    count = 0;
    // The file gives the northernmost row first. With 3 rows of size 90, row 0 lies 225 above the
    // lower corner and row 2 lies 45 above it.
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            double z = 0;
            in >> z;
            // Tested after reading, so that a skipped cell still uses up its number and the next
            // ones keep their columns.
            if (z == header["nodata_value"])
                continue;
            // Fixed notation, because the default of six significant digits would drop the
            // fraction of a coordinate such as 650045.2.
            survey += QByteArray::number(header["xllcorner"] + (column + 0.5) * size, 'f', 1) + ' ' +
                      QByteArray::number(header["yllcorner"] + (rows - row - 0.5) * size, 'f', 1) + ' ' +
                      QByteArray::number(z) + '\n';
            ++count;
        }
    }
    return survey;
}

class Terrain : public ProgramTest {
protected:
    Terrain() { run("new"); }

    // Overwrites the survey of an earlier call. The mesh goes into the current drawing, so a
    // second call adds a second mesh.
    QStringList triangulate(const QByteArray& survey)
    {
        writeWholeFile(scratch("survey.csv"), survey);
        return run("type _MNTLOAD\nfile $SCRATCH/survey.csv\npress Créer\ntype _MNTTRIANGULE");
    }
    OdSmartPtr<const OdDbSubDMesh> mesh() { return entities<OdDbSubDMesh>().at(0); }
};

} // namespace

TEST_F(Terrain, ASurveyBecomesAMeshThatIsContouredAfterReopening)
{
    const QStringList printed = triangulate(kHill);
    // The count is taken before the double is dropped, hence 6 and not 5.
    EXPECT_FALSE(printed.filter(" 6 Points Chargés").isEmpty());
    EXPECT_THAT(printed, Contains("box: Points doubles éliminés"));
    EXPECT_EQ(mesh()->getFaceArray(), kHillFaces);
    EXPECT_EQ(mesh()->layer(), "TsMNT");

    // Contouring after reopening shows that the terrain was saved with the mesh and not just held
    // in memory.
    run("type _MNTCOLOR ALL\nsave $SCRATCH/hill.dwg\nclose\nopen $SCRATCH/hill.dwg\n"
        "type _MNTPARAMETERS\nset \"A plat\" False\npress OK\ntype _MNTCALCISO ALL");
    // Vertex 2 is the apex, and the highest point gets the last colour of the gradient.
    EXPECT_EQ(mesh()->getVertexColorArray().at(2).rgb(), qRgb(255, 255, 255));
    const auto lines = entities<OdDb3dPolyline>();
    // Levels 11, 12, 13 and 14 lie between 10.5 and 14.5.
    ASSERT_EQ(lines.size(), 4u);
    for (int i = 0; i < 4; ++i) {
        // With "A plat" off the lines lie at their own height, 0.005 above the level; the label
        // still gives the level itself.
        EXPECT_NEAR(lines[i]->getStartPoint()->z, 11.005 + i, 1e-9);
        EXPECT_TRUE(lines[i]->getStartPoint()->isEqualTo(*lines[i]->getEndPoint()));
    }
    EXPECT_EQ(entities<OdDbMText>().at(0)->contents(), "11.00");
}

TEST_F(Terrain, SeveralMeshesAllKeepTheirLinesAndABadGapErasesNothing)
{
    triangulate(kHill);
    triangulate("200;0;0,5\n300;0;0,5\n200;100;0,5\n300;100;0,5\n250;50;2,5");
    run("type _MNTCALCISO ALL\ntype _MNTCALCISO ALL");
    // The hill gives four lines and the second pyramid two, at 1 and 2. Contouring twice still
    // leaves six, because a new run replaces the earlier lines.
    EXPECT_EQ(entities<OdDb3dPolyline>().size(), 6u);

    const QStringList printed = run("type _MNTPARAMETERS\nset Gap 0\npress Annuler\ntype _MNTCALCISO ALL");
    EXPECT_THAT(printed, Contains("console: L'espace entre les isolignes doit être positif"));
    EXPECT_EQ(entities<OdDb3dPolyline>().size(), 6u);
}

TEST_F(Terrain, SubdivisionKeepsColoursAndIsReset)
{
    triangulate(kHill);
    run("type _MNTCOLOR ALL\ntype _MNTTSUBDIVISIONUP ALL\ntype _MNTTSUBDIVISIONUP ALL");
    // The first step cuts a triangle into three faces, the second cuts each of those into four: 4
    // * 3 * 4 = 48.
    EXPECT_EQ(mesh()->numOfFaces(), 48);
    EXPECT_EQ(mesh()->getVertexColorArray().size(), mesh()->getVertices().size());
    run("type _MNTTSUBDIVISIONRESET ALL");
    EXPECT_EQ(mesh()->getFaceArray(), kHillFaces);
    // The colours of the added vertices go with them; the five original ones keep theirs.
    EXPECT_EQ(mesh()->getVertexColorArray().size(), 5u);
}

TEST_F(Terrain, AfterDxfTheMeshIsLeftAlone)
{
    triangulate(kHill);
    run("save $SCRATCH/hill.dxf\nclose\nopen $SCRATCH/hill.dxf\ntype _MNTTSUBDIVISIONRESET ALL\ntype _MNTCALCISO "
        "ALL\nsave $SCRATCH/hill.dwg");
    // The terrain entry is still there and opens, yet neither command changes the mesh or draws a
    // line from it.
    EXPECT_TRUE(mesh()->extensionEntry(CTessarMntDatas::kKey).open<CTessarMntDatas>());
    EXPECT_EQ(mesh()->getFaceArray(), kHillFaces);
    EXPECT_EQ(entities().size(), 1u);
}

TEST_F(Terrain, FailuresNameTheirCauseAndKeepThePoints)
{
    // Three points on one line span no triangle.
    EXPECT_EQ(triangulate("0;0;0\n1;1;0\n2;2;0").filter("non alignés").size(), 1) << "once on the console";
    EXPECT_FALSE(run("bar").filter("non alignés").isEmpty()) << "and in the message bar";

    const QString codification = userDataFolder() + "/TsMNT.rsc";
    QDir().mkpath(userDataFolder());
    // A codification in the user's folder takes the place of the usual one. This one integrates no
    // point code, so nothing is left to triangulate.
    writeWholeFile(codification, QByteArray("[POINTS>]"));
    EXPECT_FALSE(triangulate(kHill).filter("n'intègre aucun point").isEmpty());
    // Loads that follow would read this file as well.
    QFile::remove(codification);

    // The failed triangulation did not discard the loaded points: all six, the double included,
    // can still be drawn as points and as texts.
    EXPECT_THAT(run("type _MNTPOINTS\ntype _MNTTEXTS\ncount"), Contains("count: MTEXT=6 POINT=6"));
    EXPECT_THAT(run("type _MNTLOAD\nfile $SCRATCH/survey.csv\nset ColY 0\npress Créer\npress Quitter"),
                Contains("box: Colone Y hors limites"));
}

TEST_F(Terrain, AnElevationGridIsColouredContouredAndSmoothed)
{
    REQUIRE_SAMPLES();
    int count = 0;
    const QByteArray survey = surveyOfGrid(samplePath("points/095b_dem_90m.asc"), count);
    EXPECT_FALSE(triangulate(survey).filter(QString(" %1 Points Chargés").arg(count)).isEmpty());
    // No cell was dropped as a double, so vertices and survey points agree in number.
    ASSERT_EQ(mesh()->getVertices().size(), std::size_t(count));
    // Compares by height alone but yields whole points, which are looked up among the vertices
    // below.
    const auto [lowest, highest] = std::ranges::minmax(mesh()->getVertices(), {}, &OdGePoint3d::z);

    // "Oui" answers a question that the small surveys above do not raise.
    run("type _MNTCOLOR ALL\ntype _MNTPARAMETERS\nset Gap 20\nset \"A plat\" False\nset Textes False\npress OK\n"
        "type _MNTCALCISO ALL\npress Oui");
    const std::vector<OdCmEntityColor> colors = mesh()->getVertexColorArray();
    ASSERT_EQ(colors.size(), std::size_t(count));
    for (const auto& [vertex, rgb] : {std::pair(lowest, qRgb(0, 0, 0)), {highest, qRgb(255, 255, 255)}}) {
        // Colours run parallel to the vertices, so a vertex's index finds its colour.
        const auto index = std::ranges::find(mesh()->getVertices(), vertex) - mesh()->getVertices().begin();
        EXPECT_EQ(colors[index].rgb(), rgb);
    }
    const auto lines = entities<OdDb3dPolyline>();
    EXPECT_GT(lines.size(), 100u);
    for (const auto& line : lines) {
        const double level = line->getStartPoint()->z - 0.005;
        // `remainder` measures to the nearest multiple, so 39.9999999999 gives nearly 0, where
        // `fmod` would give nearly 20.
        EXPECT_NEAR(std::remainder(level, 20), 0, 1e-9);
        EXPECT_GT(level, lowest.z);
        EXPECT_LT(level, highest.z);
    }

    const int faces = mesh()->numOfFaces();
    run("type _MNTTSUBDIVISIONUP ALL");
    EXPECT_EQ(mesh()->numOfFaces(), 3 * faces);
    EXPECT_EQ(mesh()->getVertexColorArray().size(), mesh()->getVertices().size());
}

TEST_F(Terrain, AStoredTerrainThatNamesMissingPointsOrEndsEarlyIsRefused)
{
    // Builds a sound terrain of two triangles, lets `damage` change it and returns the bytes it
    // would have in a file.
    const auto imageOf = [](const std::function<void(Triangulation&)>& damage) {
        Triangulation triangulation;
        triangulation.engine.points = PointStore::fromPoints({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 1}},
                                                             Ressources::parse("[POINTS>]\n[1>]\n[INTEGRE] O"));
        triangulation.engine.points.Sort();
        EXPECT_TRUE(triangulation.Triangulate());
        damage(triangulation);
        const auto datas = CTessarMntDatas::createObject();
        datas->setTerrain(std::move(triangulation), {});
        return OdDbMemoryFiler::imageOf(*datas, nullptr, OdDbDwgFiler::kFile);
    };
    const auto read = [](const QByteArray& image) {
        const auto datas = CTessarMntDatas::createObject();
        OdDbMemoryFiler::read(image, *datas, nullptr, OdDbDwgFiler::kFile);
        return datas;
    };

    const QByteArray sound = imageOf([](Triangulation&) {});
    // The undamaged image must read well, or the refusals below would prove nothing. Faces count
    // vertices from 0, while the triangles count points from 1.
    EXPECT_EQ(read(sound)->faces(), (std::vector<std::int32_t>{3, 0, 2, 1, 3, 1, 2, 3}));
    // In turn: a fifth point where there are four, a third triangle where there are two, the point
    // number 0 where numbers start at 1, and an image cut in half.
    const QByteArray damaged[] = {
        imageOf([](Triangulation& terrain) { terrain.triangles[1].vertices[2] = 5; }),
        imageOf([](Triangulation& terrain) { terrain.triangles[0].neighbours[0] = 3; }),
        imageOf([](Triangulation& terrain) { terrain.triangles[0].vertices[0] = 0; }),
        sound.left(sound.size() / 2),
    };
    for (const QByteArray& image : damaged)
        EXPECT_THROW(read(image), OdError);
}

TEST_F(Terrain, LabelsStandAtEvenDistancesAlongALine)
{
    // Levels 5, 10 and 15 cross the slope as straight lines 200 long.
    triangulate("0;0;0\n20;0;20\n0;200;0\n20;200;20");
    // A distance of 50 fits three labels on a line; one of 500, longer than the line, still leaves
    // one.
    for (const auto& [distance, labels] : {std::pair("50", std::vector<double>{25, 75, 125}), {"500", {50}}}) {
        run(QString("type _MNTPARAMETERS\nset Gap 5\nset \"Distance Textes\" %1\npress OK\ntype _MNTCALCISO ALL")
                .arg(distance));
        ASSERT_EQ(entities<OdDb3dPolyline>().size(), 3u);
        std::map<QString, std::vector<double>> along;
        for (const auto& label : entities<OdDbMText>())
            along[label->contents()].push_back(label->location().y);
        // The keys are sorted as text, which puts "5.00" after "15.00".
        EXPECT_THAT(along, testing::ElementsAre(testing::Key("10.00"), testing::Key("15.00"), testing::Key("5.00")));
        for (auto& [text, places] : along) {
            ASSERT_EQ(places.size(), labels.size()) << text.toStdString();
            // Sorted and then measured from the first label, the places do not depend on the end
            // from which a line was drawn.
            std::ranges::sort(places);
            for (std::size_t i = 0; i < places.size(); ++i)
                EXPECT_NEAR(places[i] - places[0], labels[i] - labels[0], 1e-6) << text.toStdString();
        }
    }
}

TEST_F(Terrain, APyramidsLinesAreNestedRingsAlikeOnEverySide)
{
    // A square base at 10.5 and its apex at 14.5 in the middle: levels 11 to 14 cross the four slanting edges.
    triangulate("0;0;10,5\n100;0;10,5\n0;100;10,5\n100;100;10,5\n50;50;14,5");
    run("type _MNTCALCISO ALL");
    const auto lines = entities<OdDb3dPolyline>();
    ASSERT_EQ(lines.size(), 4u);
    std::vector<double> reaches;
    for (const auto& line : lines) {
        EXPECT_TRUE(line->isClosed());
        const OdGePoint3dArray points = line->vertexPositions();
        // A level crosses just four slanting edges, so more than eight points means that points
        // were added between the crossings.
        ASSERT_GT(points.size(), 8u);
        // Turned by a quarter about the apex, every point falls on another point of the ring.
        double reach = 0;
        for (const OdGePoint3d& point : points) {
            const OdGeVector3d offset = point - OdGePoint3d(50, 50, point.z);
            // (60, 50) goes to (50, 60): the offset (x, y) becomes (-y, x).
            const OdGePoint3d turned = OdGePoint3d(50 - offset.y, 50 + offset.x, point.z);
            EXPECT_TRUE(
                std::ranges::any_of(points, [&](const OdGePoint3d& other) { return other.distanceTo(turned) < 1e-6; }))
                << point.x << ' ' << point.y;
            reach = std::max(reach, offset.length());
        }
        reaches.push_back(reach);
    }
    std::ranges::sort(reaches);
    // The levels lie 0.5, 1.5, 2.5 and 3.5 below the apex. On even slopes their reaches are as 1,
    // 3, 5 and 7, which makes each step twice the first reach.
    for (std::size_t i = 1; i < reaches.size(); ++i)
        EXPECT_NEAR(reaches[i] - reaches[i - 1], 2 * reaches[0], 1e-6) << "equally spaced, 0.5 below the apex first";
}

TEST_F(Terrain, EscapeStopsALongStepAndLeavesTheDrawingAsItWas)
{
    // Enough points for the triangulation to report its progress on the way.
    QByteArray survey;
    // A field of 150 by 150 points, 22,500 in all. The integer division comes first, so the sine
    // waves run along X, and the remainder by 7 roughens them.
    for (int i = 0; i < 150 * 150; ++i)
        survey += QByteArray::number(i / 150) + ';' + QByteArray::number(i % 150) + ';' +
                  QByteArray::number(std::sin(i / 150 / 9.0) * 10 + (i % 7) / 10.0) + '\n';
    // The key is posted before the command starts and waits in the event queue, so it is met when
    // the running step handles events. `line` is captured by value, because the step runs after
    // this call has returned.
    const auto pressingEscape = [&](const QString& line) {
        return ScenarioDriver::Step([&, line] {
            QCoreApplication::postEvent(&topWindow(), new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
            document().ExecuteCommand(line);
        });
    };
    writeWholeFile(scratch("survey.csv"), survey);
    run({"type _MNTLOAD\nfile $SCRATCH/survey.csv\npress Créer", pressingEscape("_MNTTRIANGULE")});
    EXPECT_TRUE(entities().empty());
    // Triangulating again without loading shows that the interrupted run kept the points.
    EXPECT_FALSE(run("type _MNTTRIANGULE").filter("Triangulation ...").isEmpty()) << "the points stay loaded";

    run("type _MNTPARAMETERS\nset Gap 2\npress OK\ntype _MNTCALCISO ALL\npress Oui");
    // Taken once, before the loop, so that what each interrupted command leaves is compared with
    // the same state.
    const std::vector<OdSmartPtr<const OdDbEntity>> drawn = entities();
    const std::vector<std::int32_t> faces = mesh()->getFaceArray();
    ASSERT_GT(drawn.size(), 100u);
    for (const QString line : {"_MNTCALCISO ALL", "_MNTCOLOR ALL", "_MNTTSUBDIVISIONUP ALL"}) {
        run({pressingEscape(line)});
        EXPECT_EQ(entities(), drawn) << line.toStdString();
        EXPECT_EQ(mesh()->getFaceArray(), faces) << line.toStdString();
        // No colouring has been completed so far, so any colour here would be left over from an
        // interrupted one.
        EXPECT_TRUE(mesh()->getVertexColorArray().empty()) << line.toStdString();
    }
    // The same command now takes effect, so the unchanged drawing above was due to the key.
    run("type _MNTCOLOR ALL");
    EXPECT_EQ(mesh()->getVertexColorArray().size(), mesh()->getVertices().size()) << "a step goes on without Escape";
}

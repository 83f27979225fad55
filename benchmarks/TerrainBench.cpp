/*
 * Times the terrain engine against CGAL on a million points, then the same work through the
 * running program's commands, and last the contouring and saving of a noisy survey. In the first
 * benchmark, CGAL's time on the scattered points is the unit for every ratio, the grid's included,
 * which makes the results depend less on the machine. The engine gets its points from memory,
 * while the program reads them from CSV files written beforehand to the scratch folder.
 */
#include "Bench.h"
#include "BenchProgram.h"
#include "CgalYardstick.h"
#include "ReferenceDrawing.h"
#include "app/CTessarIVApp.h"
#include "app/CTessarIVDoc.h"
#include "drawing/database/files/WholeFile.h"
#include "drawing/formats/DrawingFile.h"
#include "terrain/engine/Ressources.h"
#include "terrain/engine/Triangulation.h"

#include <random>

namespace {

constexpr int kSide = 1000;

/// Rolling ground, 50 metres from its lowest to its highest.
OdGePoint3d groundAt(double x, double y)
{
    // Sine and cosine together span -2 to 2, so heights run from 100.5 to 150.5.
    return {x, y, 100.5 + 12.5 * (std::sin(x / 1600) + std::cos(y / 1600)) + 25};
}

/// Duplicates stay, as they do for the yardstick.
Triangulation triangulated(const OdGePoint3dArray& points)
{
    Triangulation terrain;
    terrain.engine.points = PointStore::fromPoints(points, Ressources::parse("[POINTS>]\n[1>]\n[INTEGRE] O"));
    // Sorting reorders the points, so a vertex index no longer tells a point's place in the input;
    // its record's number does.
    terrain.engine.points.Sort();
    terrain.Triangulate();
    return terrain;
}

// Counts the triangles that only one side has. With 5 on each side and 4 shared, 5 + 5 - 2 * 4 =
// 2. The binary search needs the yardstick's triangles in order, each with its vertices ascending.
std::size_t trianglesNotIn(const Triangulation& ours, const CgalTriangulation& theirs)
{
    std::size_t shared = 0;
    // Taken by value, because the loop rewrites and sorts the vertices.
    for (TriangleRecord triangle : ours.triangles) {
        for (int& vertex : triangle.vertices)
            vertex = ours.engine.points.Record(vertex).number - 1;
        std::ranges::sort(triangle.vertices);
        shared += std::ranges::binary_search(theirs.triangles, triangle.vertices);
    }
    return ours.triangles.size() + theirs.triangles.size() - 2 * shared;
}

} // namespace

BENCHMARK(terrain)
{
    std::mt19937 random(1);
    std::uniform_real_distribution coordinate(0.0, 10.0 * kSide);
    OdGePoint3dArray scattered;
    OdGePoint3dArray grid;
    QByteArray survey;
    QByteArray gridSurvey;
    for (int i = 0; i < kSide * kSide; ++i) {
        // Integer division gives the row and the remainder the column: i = 1002 lies at (10, 20).
        // Nodes are 10 apart, so the grid and the scattered points cover nearly the same square
        // equally densely.
        const OdGePoint3d node = grid.emplace_back(groundAt(10 * (i / kSide), 10 * (i % kSide)));
        gridSurvey += QString::asprintf("%.3f;%.3f;%.3f\n", node.x, node.y, node.z).toLatin1();
        const OdGePoint3d point = scattered.emplace_back(groundAt(coordinate(random), coordinate(random)));
        survey += QString::asprintf("%.3f;%.3f;%.3f\n", point.x, point.y, point.z).toLatin1();
    }
    writeWholeFile(benchPath("survey.csv"), survey);
    writeWholeFile(benchPath("grid.csv"), gridSurvey);

    const CgalTriangulation cgal = triangulateWithCgal(scattered);
    Triangulation ours;
    report("triangulate a million scattered points / CGAL",
           secondsOf([&] { ours = triangulated(scattered); }) / cgal.seconds, 1.5);
    // Must come before the grid is triangulated, which overwrites `ours`.
    report("triangles that differ from CGAL's", double(trianglesNotIn(ours, cgal)), 0, "");
    report("triangulate a 1000 by 1000 grid / CGAL", secondsOf([&] { ours = triangulated(grid); }) / cgal.seconds, 1.5);

    BenchProgram program;
    const auto fileToMesh = [&](const QString& file) {
        // The new drawing is made outside the timed script.
        program.run("new");
        return program.secondsOf(
                   QString("type _MNTLOAD\nfile $SCRATCH/%1\npress Créer\ntype _MNTTRIANGULE").arg(file)) /
               cgal.seconds;
    };
    report("a million scattered points from file to mesh / CGAL", fileToMesh("survey.csv"), 4);
    report("a 1000 by 1000 grid from file to mesh / CGAL", fileToMesh("grid.csv"), 4);
    program.run("new");
    const double whole = program.secondsOf("type _MNTLOAD\nfile $SCRATCH/survey.csv\npress Créer\ntype _MNTTRIANGULE\n"
                                           "type _MNTCOLOR ALL\ntype _MNTCALCISO ALL\npress Oui");
    report("load, triangulate, colour, contour and show / CGAL", whole / cgal.seconds, 12);
}

/// A lidar survey of a rough hillside, 24,000 points with the scatter of their heights: contoured every metre, it
/// gives some 20,000 lines and more labels.
BENCHMARK(contours)
{
    std::mt19937 random(7);
    std::uniform_real_distribution across(0.0, 600.0);
    std::normal_distribution scatter(0.0, 3.0);
    QByteArray survey;
    for (int i = 0; i < 24'000; ++i) {
        // The site is 600 by 400, one point per 10 square metres on average. The ground also rises
        // by 1 in 20 along x, 30 in all, under a scatter with a standard deviation of 3.
        const double x = 652'000 + across(random);
        const double y = 6'862'000 + across(random) * 2 / 3;
        const OdGePoint3d point = groundAt(x, y) + OdGeVector3d(0, 0, (x - 652'000) / 20 + scatter(random));
        survey += QString::asprintf("%.3f;%.3f;%.3f\n", point.x, point.y, point.z).toLatin1();
    }
    writeWholeFile(benchPath("lidar.csv"), survey);

    BenchProgram program;
    program.run("new\ntype _MNTLOAD\nfile $SCRATCH/lidar.csv\npress Créer\ntype _MNTTRIANGULE");
    reportTime("contour and label a noisy survey of 24,000 points",
               program.secondsOf("type _MNTCALCISO ALL\npress Oui"), 2.5);

    // Its spline-fitted lines hold some two million vertices, each a record of the file: the save is measured per
    // object against that of the reference drawing.
    const double saving = program.secondsOf("save $SCRATCH/contours.dwg");
    // The newest window comes last in the list, so this is the drawing that was just contoured.
    const double objects = double(program.app().documents().back()->database().liveObjects().size());
    const OdDbDatabasePtr reference = referenceDrawing();
    const double referenceSaving = secondsOf([&] {
        saveDrawingFile(*reference, benchPath("reference.dwg"), {{OdDb::kDwg, OdDb::kR2018}});
    });
    // For instance, 2 s for 100,000 objects against 4 s for 400,000 is 20 µs over 10 µs, a ratio
    // of 2.
    report(QString("save it as DWG (%1 objects), per object / the reference drawing's").arg(objects, 0, 'f', 0),
           saving / objects / (referenceSaving / double(reference->liveObjects().size())), 1.5);
}

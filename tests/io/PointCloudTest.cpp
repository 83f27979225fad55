/*
 * Checks the readers of LAS, PTS and ASC point clouds, the conversion to the cell-based cloud
 * file, and the command that attaches a cloud to a drawing. The readers share one interface,
 * forEachPoint() with a visitor, through which the helpers collect points in file order and the
 * converter takes its input. Expected values come from an independent reader, from the text of the
 * samples themselves, or from a generated grid in which each point can be recognised by its
 * position.
 */
#include "drawing/formats/cloud/CloudConverter.h"
#include "drawing/formats/cloud/CloudFile.h"
#include "drawing/formats/cloud/OdDbPointCloudEx.h"
#include "io/cloud/OdPointCloudLasDataSource.h"
#include "io/cloud/TextCloudSources.h"
#include "program/ProgramTest.h"
#include "support/TestFiles.h"

#include <QDir>
#include <gmock/gmock.h>

#include <sstream>

namespace {

// The temporary source lives until forEachPoint() has finished. An OdError thrown while opening or
// reading passes through to the caller, which the tests for broken files rely on.
template <class Source>
std::vector<OdSourcePoint> pointsOf(const QString& path)
{
    std::vector<OdSourcePoint> points;
    Source(path).forEachPoint([&](const OdSourcePoint& point) { points.push_back(point); });
    return points;
}

// Sends the text through a scratch file, since the sources read from a path.
template <class Source>
OdGePoint3dArray positionsIn(const QByteArray& text)
{
    OdGePoint3dArray positions;
    for (const OdSourcePoint& point : pointsOf<Source>(scratchFile("points.txt", text)))
        positions.push_back(point.position);
    return positions;
}

} // namespace

TEST(LasReader, GivesThePointsOfAnIndependentReader)
{
    REQUIRE_SAMPLES();
    for (const QFileInfo& file : QDir(samplePath("points")).entryInfoList({"*.las", "*.laz"})) {
        SCOPED_TRACE(qPrintable(file.fileName()));
        // Samples whose names start with "garbage" are damaged on purpose and have to be refused.
        if (file.fileName().startsWith("garbage")) {
            EXPECT_THROW(pointsOf<OdPointCloudLasDataSource>(file.filePath()), OdError);
            continue;
        }
        const ToolResult theirs = runReader("las_points.mjs", {file.filePath()});
        ASSERT_EQ(theirs.exitCode, 0) << qPrintable(theirs.errors);
        const auto ours = pointsOf<OdPointCloudLasDataSource>(file.filePath());
        // The other reader prints one line for each point, so the number of lines is the number of
        // points.
        EXPECT_EQ(std::ssize(ours), theirs.output.split('\n', Qt::SkipEmptyParts).size());

        std::istringstream lines(theirs.output.toStdString());
        for (const OdSourcePoint& point : ours) {
            OdGePoint3d position;
            int intensity = 0, red = 0, green = 0, blue = 0;
            lines >> position.x >> position.y >> position.z >> intensity >> red >> green >> blue;
            ASSERT_EQ(point.position, position) << &point - ours.data();
            // The 16-bit intensity is scaled to the range of a byte: 32768 becomes 32768 * 255 /
            // 65536 = 127.5.
            ASSERT_FLOAT_EQ(point.intensity, intensity * 255.0f / 65536);
            // The file's colours have 8 bits or 16.
            const auto isNear = [&](int shift) {
                return std::abs(qRed(point.color) - (red >> shift)) + std::abs(qGreen(point.color) - (green >> shift)) +
                           std::abs(qBlue(point.color) - (blue >> shift)) <=
                       3;
            };
            // Either depth may fit: a 16-bit 65280 shifted by 8 gives 255, while 8-bit values are
            // compared as they are. The three channels together may differ by 3, which leaves room
            // for rounding.
            ASSERT_TRUE(isNear(0) || isNear(8)) << &point - ours.data();
        }
    }
}

TEST(LasReader, AFileCutShortIsAnError)
{
    REQUIRE_SAMPLES();
    for (const char* name : {"points/autzen_trim.laz", "points/simple.copc.laz", "points/simple.las"}) {
        const QByteArray whole = fileContents(samplePath(name));
        // Half of the file keeps the header but lacks points. The scratch name ends in .las for
        // the compressed samples too.
        EXPECT_THROW(pointsOf<OdPointCloudLasDataSource>(scratchFile("cut.las", whole.left(whole.size() / 2))), OdError)
            << name;
    }
}

TEST(TextClouds, GridsRunFromTheNorthAndSkipMissingCells)
{
    const QByteArray header = "ncols  2\nnrows 2\nxllcorner 100\nyllcorner 200\ncellsize 10\n";
    using Grid = OdPointCloudAscDataSource;
    // The first row is the northern one, at y = 200 + (2 - 1) * 10 = 210, and the cell's value
    // becomes z. The cell at (110, 210) holds the missing value and gives no point. Tabs, CRLF and
    // a missing final line end are part of the test.
    EXPECT_EQ(positionsIn<Grid>(header + "NODATA_value -9999\r\n 1   -9999\r\n3\t4"),
              (OdGePoint3dArray{{100, 210, 1}, {100, 200, 3}, {110, 200, 4}}));
    // Without a NODATA line all four cells count, and a row may break anywhere; two values for
    // four cells are an error.
    EXPECT_EQ(positionsIn<Grid>(header + "1 2 3\n4").size(), 4u);
    EXPECT_THROW(positionsIn<Grid>(header + "1 2\n"), OdError);

    using Pts = OdPointCloudPtsDataSource;
    // The first line announces two points, so the third is ignored. Columns after x, y and z may
    // be absent or present; fewer points than announced are an error.
    EXPECT_EQ(positionsIn<Pts>("2\n1.5  2.5 3.5 \n1 2 3 40 255 128 0\n7 8 9"),
              (OdGePoint3dArray{{1.5, 2.5, 3.5}, {1, 2, 3}}));
    EXPECT_THROW(positionsIn<Pts>("2\n1 2 3\n"), OdError);
}

TEST(CloudConverter, KeepsEveryPointToTheMillimetreAndSamplesEachCellEvenly)
{
    constexpr int kSide = 600;
    // Coordinates as large as those of a real survey: near 6,500,000 a 32-bit float moves in steps
    // of 0.5, far coarser than the millimetre asked for here.
    const OdGePoint3d corner{650'000, 6'500'000, 100};
    struct Grid : OdPointCloudDataSource {
        // A local class cannot use the variables of the function around it, so the corner is
        // handed over as a member.
        OdGePoint3d corner;
        void forEachPoint(const Visitor& visit) override
        {
            for (int i = 0; i < kSide * kSide; ++i)
                visit({corner + OdGeVector3d{double(i % kSide), double(i / kSide), 0}});
        }
    } grid;
    grid.corner = corner;
    convertPointCloud(grid, scratchPath("grid.rcs"));

    CloudFile cloud(scratchPath("grid.rcs"));
    // The cloud must really be split up, otherwise the checks for each cell would say little.
    EXPECT_GT(cloud.cells().size(), 4u);
    std::vector<int> seen(kSide * kSide);
    for (std::size_t cell = 0; cell < cloud.cells().size(); ++cell) {
        const auto batch = cloud.read(cell, UINT64_MAX);
        OdGeExtents3d firstFew;
        for (const OdGiPointBatch::Point& point : batch->points) {
            // Points are stored relative to the origin of their batch; adding it and taking off
            // the corner gives back the whole-numbered place in the grid.
            const OdGeVector3d at = batch->origin + OdGeVector3d{point.x, point.y, point.z} - corner;
            ASSERT_NEAR(at.x, std::round(at.x), 1e-3);
            // The same numbering as in the source: the point at (1, 2) is 2 * 600 + 1 = 1201. at()
            // throws for a place outside the grid.
            ++seen.at(std::lround(at.y) * kSide + std::lround(at.x));
            if (&point - batch->points.data() < 200)
                firstFew.addPoint(corner + at);
        }
        // The first 200 points of a cell must already span over 0.9 of its diagonal, so that
        // reading just a part still shows the whole cell thinly.
        EXPECT_GT(firstFew.diagonal().length(), 0.9 * cloud.cells()[cell].extents.diagonal().length());
    }
    // A lost point would leave a 0 and a doubled one a 2; all 360,000 places have to be at exactly
    // 1.
    EXPECT_EQ(std::ranges::count(seen, 1), kSide * kSide);
}

using PointCloudCommand = ProgramTest;

TEST_F(PointCloudCommand, AttachesOnTheSourcesCoordinatesAndSurvivesSaving)
{
    // The folder's name also ends in .pts and the file's extension is in capitals, so the
    // converted path must come out as Scan.rcs with the folder untouched.
    QDir().mkpath(scratch("Site.pts"));
    QFile::copy(scratchFile("scan.pts", "2\n650000 6500000 10\n650010 6500020 15\n"), scratch("Site.pts/Scan.PTS"));
    run("new\ntype _TSPOINTCLOUD\nfile $SCRATCH/Site.pts/Scan.PTS\nsave $SCRATCH/a.dwg\nsave $SCRATCH/a.dxf");
    for (const QString name : {"a.dwg", "a.dxf"}) {
        run("close\nopen $SCRATCH/" + name);
        const auto cloud = entities<OdDbPointCloudEx>().at(0);
        EXPECT_EQ(cloud->sourcePath(), scratch("Site.pts/Scan.rcs"));
        EXPECT_EQ(cloud->getGeomExtents(), (OdGeExtents3d{{650000, 6500000, 10}, {650010, 6500020, 15}}));
    }

    const QStringList printed = run("write $SCRATCH/theirs.rcs ADOCT\ntype _TSPOINTCLOUD\nfile $SCRATCH/theirs.rcs");
    // The foreign file is refused with a single message box, and the drawing still holds just the
    // cloud that it was opened with.
    EXPECT_EQ(printed.filter(QRegularExpression("^box: .*ne sont pas pris en charge")).size(), 1);
    EXPECT_EQ(entities().size(), 1u);
}

TEST(TextClouds, EverySampleGivesAsManyPointsAsItHolds)
{
    REQUIRE_SAMPLES();
    for (const QFileInfo& file : QDir(samplePath("points")).entryInfoList({"*.pts", "*.asc"})) {
        SCOPED_TRACE(qPrintable(file.fileName()));
        const QStringList lines = QString::fromLatin1(fileContents(file.filePath())).split('\n', Qt::SkipEmptyParts);
        if (file.suffix() == "pts") {
            const auto ours = pointsOf<OdPointCloudPtsDataSource>(file.filePath());
            ASSERT_EQ(std::ssize(ours), lines[0].trimmed().toInt());
            const QStringList last = lines[ours.size()].simplified().split(' ');
            EXPECT_EQ(ours.back().position, (OdGePoint3d{last[0].toDouble(), last[1].toDouble(), last[2].toDouble()}));
            continue;
        }
        const QString noData = lines[5].simplified().section(' ', -1);
        std::size_t cells = 0;
        // Rows after the announced ones are no part of the grid.
        for (const QString& row : lines.mid(6, lines[1].simplified().section(' ', -1).toInt())) {
            for (const QString& value : row.simplified().split(' ', Qt::SkipEmptyParts))
                cells += value != noData;
        }
        const auto ours = pointsOf<OdPointCloudAscDataSource>(file.filePath());
        EXPECT_EQ(ours.size(), cells);
        // The first row is the northernmost.
        const double top =
            lines[3].simplified().section(' ', -1).toDouble() +
            (lines[1].simplified().section(' ', -1).toInt() - 1) * lines[4].simplified().section(' ', -1).toDouble();
        EXPECT_NEAR(std::ranges::max(ours, {}, [](const OdSourcePoint& point) { return point.position.y; }).position.y,
                    top, 1e-6);
    }
}

// A save stores how far model space and the current layout reach, which other programs zoom to on opening.
#include "DwgVersions.h"
#include "drawing/database/NewDrawing.h"
#include "drawing/database/OdDbHeaderVariables.h"
#include "drawing/database/tables/OdDbBlockTableRecord.h"
#include "drawing/entities/curves/OdDbCircle.h"
#include "drawing/entities/curves/OdDbLine.h"
#include "support/TestFiles.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <gmock/gmock.h>

namespace {

// The z of the line falls while x and y rise, so neither end is a corner of its box: extents taken
// from the two ends as they stand would be wrong in z.
const OdGePoint3d kLineStart{-12.5, 40, 3};
const OdGePoint3d kLineEnd{630.25, 1800, -7};
const OdGePoint3d kCircleCentre{100, 80, 0};
constexpr double kCircleRadius = 20;

// Adds to model space only, so the extents of the paper never depend on these lines.
void appendLine(OdDbDatabase& drawing, const OdGePoint3d& start, const OdGePoint3d& end)
{
    const auto line = OdDbLine::createObject();
    line->setStartPoint(start);
    line->setEndPoint(end);
    drawing.getModelSpaceId().safeOpen<OdDbBlockTableRecord>()->appendOdDbEntity(line);
}

/// A line in model space and a circle on the paper of the current layout.
OdDbDatabasePtr drawingWithALineAndACircle()
{
    // The two entities lie in different spaces and reach differently, so a save that mixed up the
    // extents of model and paper would show.
    const OdDbDatabasePtr drawing = createDrawing();
    appendLine(*drawing, kLineStart, kLineEnd);
    const auto circle = OdDbCircle::createObject();
    circle->setCenter(kCircleCentre);
    circle->setRadius(kCircleRadius);
    drawing->getPaperSpaceId().safeOpen<OdDbBlockTableRecord>()->appendOdDbEntity(circle);
    return drawing;
}

// Worked out by hand from the shapes above. The line gives the lesser and the greater of each
// coordinate, with z from -7 to 3. The circle gives its centre less and plus the radius: 100 - 20
// = 80 to 120 in x, 80 - 20 = 60 to 100 in y.
const OdGePoint3d kModelMin{-12.5, 40, -7};
const OdGePoint3d kModelMax{630.25, 1800, 3};
const OdGePoint3d kPaperMin{80, 60, 0};
const OdGePoint3d kPaperMax{120, 100, 0};

// Text DXF in three versions, binary DXF in one, and DWG in R12 and each version of kDwgVersions.
// Tests that hand files to other readers sort these by type and version.
std::vector<OdDbFileFormat> savedFormats()
{
    std::vector<OdDbFileFormat> formats{{OdDb::kDxf, OdDb::kR12},
                                        {OdDb::kDxf, OdDb::kR2000},
                                        {OdDb::kDxf, OdDb::kR2018},
                                        {OdDb::kDxb, OdDb::kR2010},
                                        {OdDb::kDwg, OdDb::kR12}};
    for (const OdDb::DwgVersion version : kDwgVersions)
        formats.push_back({OdDb::kDwg, version});
    return formats;
}

QString nameOf(const OdDbFileFormat& format)
{
    // Indexed by the save type, so the order must follow the values of OdDb::SaveType. The result
    // ends a file's name, and "binary.dxf" keeps the binary files apart from the text ones under
    // the same extension.
    const char* kinds[] = {"dwg", "dxf", "binary.dxf"};
    return OdDb::versionTag(format.version) + '.' + kinds[format.type];
}

// A coordinate that is missing, or a value that is no array, reads as 0 without complaint. Callers
// that must notice an absent point have to check for the array first.
OdGePoint3d pointOf(const QJsonValue& value)
{
    const QJsonArray xyz = value.toArray();
    return {xyz[0].toDouble(), xyz[1].toDouble(), xyz[2].toDouble()};
}

/// The lines of JSON that a reader printed, by the path of each file.
std::map<QString, QJsonObject> linesByPath(const ToolResult& read)
{
    std::map<QString, QJsonObject> lines;
    for (const QString& line : read.output.split('\n', Qt::SkipEmptyParts)) {
        const QJsonObject object = QJsonDocument::fromJson(line.toUtf8()).object();
        // A line that can't be parsed ends up under the empty path, so its own file is then
        // missing from the map, which callers check for.
        lines[object["path"].toString()] = object;
    }
    return lines;
}

void expectPoint(const OdGePoint3d& found, const OdGePoint3d& expected)
{
    // The small tolerance allows for coordinates that went through decimal text. The found point
    // is printed, since the distance alone does not tell which coordinate is off.
    EXPECT_LE(found.distanceTo(expected), 1e-9) << found.x << ' ' << found.y << ' ' << found.z;
}

} // namespace

TEST(SavedExtents, AreThoseOfWhatEachSpaceHoldsInEveryFormat)
{
    const OdDbDatabasePtr drawing = drawingWithALineAndACircle();
    const OdDbDatabasePtr empty = createDrawing();
    for (const OdDbFileFormat& format : savedFormats()) {
        SCOPED_TRACE(qPrintable(nameOf(format)));
        // Kept as a value, since the drawing that was read is held only until the end of this
        // statement.
        const OdDbHeaderVariables back = readDrawing(writeDrawing(*drawing, {format}).bytes).database->header();
        expectPoint(back.model.extmin, kModelMin);
        expectPoint(back.model.extmax, kModelMax);
        expectPoint(back.paper.extmin, kPaperMin);
        expectPoint(back.paper.extmax, kPaperMax);

        // A drawing that holds nothing keeps the mark of empty extents.
        const OdDbHeaderVariables none = readDrawing(writeDrawing(*empty, {format}).bytes).database->header();
        for (const OdDbSpaceVariables& space : {none.model, none.paper}) {
            // Compared exactly with the values of a new object, not within a tolerance: the mark
            // must come back unchanged.
            EXPECT_EQ(space.extmin, OdDbSpaceVariables().extmin);
            EXPECT_EQ(space.extmax, OdDbSpaceVariables().extmax);
        }
    }
}

// Changes a drawing whose header already holds extents from an earlier save. A save that passed
// those on would still give a lower corner at x = -12.5 instead of 5,000,000.
TEST(SavedExtents, FollowTheDrawingFromOneSaveToTheNext)
{
    const OdDbDatabasePtr drawing = drawingWithALineAndACircle();
    const OdDbDatabasePtr first = readDrawing(writeDrawing(*drawing, {{OdDb::kDwg, OdDb::kR2018}}).bytes).database;
    // Erased in the drawing read back, the line no longer counts; a point far off now does.
    const OdDbObjectId line = first->getModelSpaceId().safeOpen<OdDbBlockTableRecord>()->entityIds().at(0);
    line.safeOpenForWrite<OdDbEntity>()->erase();
    appendLine(*first, {5e6, 2e6, 0}, {5e6 + 1, 2e6, 0});
    // A copy taken after the edits and before the save, so that the two checks at the end see only
    // what the save itself did to the header.
    const OdDbSpaceVariables before = first->header().model;
    const OdDbDatabasePtr second = readDrawing(writeDrawing(*first, {{OdDb::kDxf, OdDb::kR2018}}).bytes).database;
    expectPoint(second->header().model.extmin, {5e6, 2e6, 0});
    expectPoint(second->header().model.extmax, {5e6 + 1, 2e6, 0});
    // The save leaves the drawing itself as it was.
    EXPECT_EQ(first->header().model.extmin, before.extmin);
    EXPECT_EQ(first->header().model.extmax, before.extmax);
}

TEST(SavedExtents, AreReadByOtherProgramsAsWeStoredThem)
{
    const OdDbDatabasePtr drawing = drawingWithALineAndACircle();
    // `dxf` takes the binary files too. The third list goes by version alone, so it overlaps the
    // other two: it holds DWG and DXF files and leaves out those of R12.
    QStringList dxf, dwg, acadTsFiles;
    for (const OdDbFileFormat& format : savedFormats()) {
        const QString path = scratchFile("extents-" + nameOf(format), writeDrawing(*drawing, {format}).bytes);
        (format.type == OdDb::kDwg ? dwg : dxf) << path;
        // It reads R13 and later.
        if (format.version >= OdDb::kR13)
            acadTsFiles << path;
    }
    const std::pair<QString, OdGePoint3d> expected[] = {
        {"$EXTMIN", kModelMin}, {"$EXTMAX", kModelMax}, {"$PEXTMIN", kPaperMin}, {"$PEXTMAX", kPaperMax}};
    // ASSERT in a lambda returns from the lambda only: a missing variable ends the checks of this
    // file, and the loop over the files goes on.
    const auto expectExtents = [&](const std::map<QString, OdGePoint3d>& found) {
        for (const auto& [name, point] : expected) {
            ASSERT_TRUE(found.contains(name)) << qPrintable(name);
            SCOPED_TRACE(qPrintable(name));
            expectPoint(found.at(name), point);
        }
    };
    const auto pointsIn = [&](const QJsonObject& values) {
        std::map<QString, OdGePoint3d> points;
        for (const auto& [name, point] : expected) {
            // A variable that is absent is left out of the map and so reported as missing;
            // pointOf() would turn it into the origin.
            if (values[name].isArray())
                points[name] = pointOf(values[name]);
        }
        return points;
    };

    // A reader that prints a line of JSON for each file, in which `valuesOf` finds the variables.
    const auto expectRead = [&](const QString& reader, const QStringList& arguments, const QStringList& paths,
                                const std::function<QJsonObject(const QJsonObject&)>& valuesOf) {
        const ToolResult read = runReader(reader, arguments + paths);
        ASSERT_EQ(read.exitCode, 0) << qPrintable(read.errors.right(500));
        const auto lines = linesByPath(read);
        for (const QString& path : paths) {
            SCOPED_TRACE(qPrintable(arguments.front() + ' ' + path));
            ASSERT_TRUE(lines.contains(path));
            EXPECT_EQ(lines.at(path)["failure"].toString(), "");
            expectExtents(pointsIn(valuesOf(lines.at(path))));
        }
    };
    // The variables are asked for in one argument, joined by commas, and this reader puts them at
    // the top of each line. The next one puts them under "extents".
    expectRead("header_dxf.py", {"$EXTMIN,$EXTMAX,$PEXTMIN,$PEXTMAX"}, dxf,
               [](const QJsonObject& line) { return line; });
    expectRead("read_dwg.mjs", {"acad-ts"}, acadTsFiles,
               [](const QJsonObject& line) { return line["extents"].toObject(); });

    // libredwg-web gives the header of a DWG file as the DXF that it writes of it.
    for (const QString& path : dwg) {
        SCOPED_TRACE(qPrintable("libredwg-web " + path));
        const ToolResult read = runReader("read_dwg.mjs", {"libredwg-tables", path});
        ASSERT_EQ(read.exitCode, 0) << qPrintable(read.errors.right(500));
        const QJsonObject json = QJsonDocument::fromJson(read.output.toUtf8()).object();
        ASSERT_EQ(json["failure"].toString(), "");
        std::map<QString, OdGePoint3d> found;
        QString variable;
        // A 9 names the variable to which the coordinates after it belong: 9 $EXTMIN, 10 -12.5, 20
        // 40, 30 -7 fill one point. Points of other variables are gathered too and do no harm, as
        // expectExtents() looks up only its four.
        for (const auto& [code, text] : readerTags(json)) {
            if (code == 9)
                variable = text;
            else if (code == 10 || code == 20 || code == 30)
                (code == 10 ? found[variable].x : code == 20 ? found[variable].y : found[variable].z) = text.toDouble();
        }
        expectExtents(found);
    }
}

// DWG files before R13: the samples against their DXF twins, our R11/12 files read back by us and by an independent
// reader, and damaged files.
#include "drawing/database/NewDrawing.h"
#include "drawing/database/tables/OdDbBlockTableRecord.h"
#include "drawing/database/tables/OdDbSymbolTable.h"
#include "drawing/formats/DrawingFile.h"
#include "support/SampleDrawings.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <gmock/gmock.h>

using testing::IsEmpty;

namespace {

/// `blankText` is what a dimension whose text is one blank shows: the twins' writer leaves that text out.
QStringList entityLines(const OdDbDatabase& database, const QString& blankText = "\n1  ")
{
    QStringList lines;
    for (const auto& entity : database.getModelSpaceId().safeOpen<OdDbBlockTableRecord>()->entities()) {
        QString text = describeObject(*entity, OdDb::kR12);
        // Neither file has handles, so each reader numbers the entities its own way.
        text.remove(QRegularExpression("\n(5|330) \\w+")).replace(blankText + '\n', "\n");
        lines << text.split('\n');
    }
    return lines;
}

/// The twins' writer keeps six decimals.
bool isSameLine(const QString& a, const QString& b)
{
    bool areNumbers[2] = {};
    const double x = a.section(' ', 1).toDouble(&areNumbers[0]);
    const double y = b.section(' ', 1).toDouble(&areNumbers[1]);
    return a == b || (areNumbers[0] && areNumbers[1] && a.section(' ', 0, 0) == b.section(' ', 0, 0) &&
                      std::abs(x - y) <= 1e-6 * std::max(1.0, std::abs(x)));
}

QStringList layerNames(const OdDbDatabase& database)
{
    QStringList names;
    for (const auto& layer : openTable(database, OdDb::kLayerTable)->records<OdDbSymbolTableRecord>())
        names << layer->getName();
    return names;
}

} // namespace

TEST(OldDwg, SamplesHoldTheEntitiesOfTheirDxfTwins)
{
    REQUIRE_SAMPLES();
    const std::vector<SampleDrawing> samples = sampleDrawings("dwg/libredwg/r1");
    ASSERT_EQ(samples.size(), 4u); // with r14_Leader
    for (const SampleDrawing& sample : samples) {
        if (!sample.name.contains(QRegularExpression("/r1[01]_")))
            continue;
        SCOPED_TRACE(qPrintable(sample.name));
        const DrawingReadResult read = readDrawingFile(sample.path());
        EXPECT_EQ(modelSpaceCounts(*read.database), sample.counts);
        EXPECT_THAT(read.warnings, IsEmpty());
        EXPECT_THAT(read.findings, IsEmpty());
        EXPECT_EQ(read.database->originalFormat().type, OdDb::kDwg);

        const OdDbDatabasePtr twin =
            readDrawingFile(samplePath("dxf" + sample.name.mid(3).chopped(3) + "dxf")).database;
        EXPECT_EQ(layerNames(*read.database), layerNames(*twin));
        const QStringList own = entityLines(*read.database);
        const QStringList twins = entityLines(*twin);
        QStringList found;
        for (qsizetype line = 0; line < std::max(own.size(), twins.size()); ++line) {
            // The twin names the shape, which only the shape file could tell us.
            if (!isSameLine(own.value(line), twins.value(line)) && !twins.value(line).startsWith("2 DIODE"))
                found << own.value(line) + " | " + twins.value(line);
        }
        EXPECT_THAT(found, IsEmpty());
    }
}

TEST(OldDwg, SavedAsR12KeepWhatTheDxfOfR12Keeps)
{
    REQUIRE_SAMPLES();
    QStringList paths;
    std::map<QString, QString> expected;
    for (const QString& name : {"dwg/libredwg/example_2000.dwg", "dwg/libredwg/r11_entities_3d.dwg"}) {
        SCOPED_TRACE(qPrintable(name));
        const OdDbDatabasePtr drawing = readDrawingFile(samplePath(name)).database;
        const DrawingWriteResult dwg = writeDrawing(*drawing, {{OdDb::kDwg, OdDb::kR12}});
        const DrawingWriteResult dxf = writeDrawing(*drawing, {{OdDb::kDxf, OdDb::kR12}});
        ASSERT_TRUE(dwg.bytes.startsWith("AC1009"));
        const DrawingReadResult viaDwg = readDrawing(dwg.bytes);
        const OdDbDatabasePtr viaDxf = readDrawing(dxf.bytes).database;
        EXPECT_THAT(viaDwg.findings, IsEmpty());
        EXPECT_THAT(viaDwg.warnings, IsEmpty());
        EXPECT_EQ(viaDwg.database->originalFormat(), (OdDbFileFormat{OdDb::kDwg, OdDb::kR12}));
        EXPECT_EQ(modelSpaceCounts(*viaDwg.database), modelSpaceCounts(*viaDxf));
        EXPECT_EQ(layerNames(*viaDwg.database), layerNames(*viaDxf));
        const QStringList own = entityLines(*viaDwg.database, "\n1 \n");
        const QStringList dxfs = entityLines(*viaDxf, "\n1 \n");
        QStringList found;
        for (qsizetype line = 0; line < std::max(own.size(), dxfs.size()); ++line) {
            // The file keeps no dimension styles: each dimension takes the standard one.
            const bool areStyles = own.value(line).startsWith("3 ") && dxfs.value(line).startsWith("3 ");
            if (!isSameLine(own.value(line), dxfs.value(line)) && !areStyles)
                found << own.value(line) + " | " + dxfs.value(line);
        }
        EXPECT_THAT(found.mid(0, 20), IsEmpty());
        // The independent reader still refuses our larger files.
        if (name.contains("r11_")) {
            paths << scratchFile(QFileInfo(name).baseName() + ".dwg", dwg.bytes);
            expected[paths.last()] = modelSpaceCounts(*viaDwg.database);
        }
    }

    ASSERT_EQ(paths.size(), 1);
    const ToolResult read = runReader("read_dwg.mjs", QStringList("libredwg") + paths);
    EXPECT_EQ(read.exitCode, 0) << qPrintable(read.errors.right(500));
    for (const QString& line : read.output.split('\n', Qt::SkipEmptyParts)) {
        const QJsonObject json = QJsonDocument::fromJson(line.toUtf8()).object();
        SCOPED_TRACE(qPrintable(json["path"].toString()));
        EXPECT_EQ(json["failure"].toString(), "");
        QStringList counts;
        const QVariantMap found = json["counts"].toObject().toVariantMap();
        for (const auto& [type, count] : found.asKeyValueRange())
            counts << QString("%1=%2").arg(type).arg(count.toInt());
        EXPECT_EQ(counts.join(' '), expected[json["path"].toString()]);
    }
}

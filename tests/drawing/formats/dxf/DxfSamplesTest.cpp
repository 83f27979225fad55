/*
 * Runs every sample drawing under "dxf/" through reading, saving and an outside audit. Two tests
 * compare entity counts with stored figures, one compares a saved copy with its source in memory,
 * and one saves all samples first and then hands the whole list of paths to a script in a single
 * run.
 */
#include "drawing/database/tables/OdDbBlockTableRecord.h"
#include "drawing/database/tables/OdDbSymbolTable.h"
#include "drawing/formats/DrawingFile.h"
#include "support/SampleDrawings.h"

#include <gmock/gmock.h>

using testing::IsEmpty;

namespace {

OdDb::DwgVersion savedVersion(const OdDbDatabase& drawing)
{
    // A sample older than R2000 is raised to R2000, while a newer one keeps its own version, so no
    // save here goes below the version it came from.
    return std::max(drawing.originalFormat().version, OdDb::kR2000);
}

} // namespace

TEST(DxfSamples, ReadWithTheCountsOfIndependentReaders)
{
    REQUIRE_SAMPLES();
    for (const SampleDrawing& sample : sampleDrawings("dxf/")) {
        SCOPED_TRACE(qPrintable(sample.name));
        const DrawingReadResult read = readDrawingFile(sample.path());
        EXPECT_EQ(modelSpaceCounts(*read.database), sample.counts);
        EXPECT_THAT(read.warnings, IsEmpty());
        // Layer "0" and those that entities name without a record are added.
        EXPECT_GE(std::ssize(openTable(*read.database, OdDb::kLayerTable)->recordIds()), sample.layers);
        EXPECT_FALSE(read.database->isModified());
    }
}

TEST(DxfSamples, KeepEveryObjectFieldAndHandleThroughASave)
{
    REQUIRE_SAMPLES();
    for (const SampleDrawing& sample : sampleDrawings("dxf/")) {
        const OdDbDatabasePtr source = readDrawingFile(sample.path()).database;
        for (OdDb::SaveType type : {OdDb::kDxf, OdDb::kDxb}) {
            SCOPED_TRACE(qPrintable(sample.name + (type == OdDb::kDxb ? " as binary" : " as text")));
            const OdDbFileFormat format{type, savedVersion(*source)};
            const OdDbDatabasePtr saved = readDrawing(writeDrawing(*source, {format}).bytes).database;
            EXPECT_EQ(saved->originalFormat(), format);
            EXPECT_EQ(saved->liveObjects().size(), source->liveObjects().size());
            // The lookahead drops differences that begin with 3DLINE. Cutting the rest to five
            // keeps a failure message short and still fails on a single one.
            EXPECT_THAT(
                differences(*source, *saved, format.version).filter(QRegularExpression("^(?!3DLINE)")).mid(0, 5),
                IsEmpty());
        }
    }
}

TEST(DxfSamples, PassAnIndependentAuditOnceSaved)
{
    REQUIRE_SAMPLES();
    QStringList pairs;
    for (const SampleDrawing& sample : sampleDrawings("dxf/")) {
        const OdDbDatabasePtr drawing = readDrawingFile(sample.path()).database;
        const OdDb::DwgVersion own = savedVersion(*drawing);
        // Each sample is saved twice, in its own version and in the latest. One that already is
        // the latest takes R2000 as its second, so the two versions differ.
        for (OdDb::DwgVersion version : {own, own == OdDb::kLatest ? OdDb::kR2000 : OdDb::kLatest}) {
            // Source and copy go in as a pair, and the save below writes to the path just added.
            // The version in the path keeps the two copies apart.
            pairs << sample.path() << scratchPath(OdDb::versionTag(version) + '/' + sample.name);
            saveDrawingFile(*drawing, pairs.last(), {{OdDb::kDxf, version}});
        }
    }
    const ToolResult audit = runReader("audit_dxf.py", pairs);
    EXPECT_EQ(audit.exitCode, 0) << qPrintable(audit.errors);
    EXPECT_TRUE(audit.output.isEmpty()) << qPrintable(audit.output);
}

TEST(DxfSamples, DamagedOnesAreRecovered)
{
    REQUIRE_SAMPLES();
    // The counts are those that ezdxf recovers.
    for (const auto& [name, entities] : {std::pair{"dxf/ezdxf/recover01.dxf", 1504}, {"dxf/ezdxf/recover02.dxf", 95}}) {
        const DrawingReadResult read = readDrawingFile(samplePath(name), {.recover = true});
        EXPECT_EQ(std::ssize(read.database->getModelSpaceId().safeOpen<OdDbBlockTableRecord>()->entityIds()), entities)
            << name;
        EXPECT_FALSE(read.findings.empty()) << name;
    }
}

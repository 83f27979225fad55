#include "drawing/database/NewDrawing.h"
#include "drawing/database/tables/OdDbBlockTableRecord.h"
#include "drawing/entities/solids/OdDb3dSolid.h"
#include "drawing/entities/solids/OdDbSurface.h"
#include "drawing/formats/DrawingFile.h"
#include "support/TestFiles.h"

#include <gmock/gmock.h>

namespace {

using Build = std::function<void(OdDb3dSolid&)>;

struct Primitive {
    const char* name;
    Build build;
};

const Primitive kPrimitives[] = {
    {"box", [](OdDb3dSolid& solid) { solid.createBox(10, 20, 5); }},
    {"sphere", [](OdDb3dSolid& solid) { solid.createSphere(5); }},
    {"cylinder", [](OdDb3dSolid& solid) { solid.createFrustum(8, 3, 3); }},
    {"cone", [](OdDb3dSolid& solid) { solid.createFrustum(8, 3, 0); }},
    {"frustum", [](OdDb3dSolid& solid) { solid.createFrustum(8, 3, 1); }},
};

const OdDbFileFormat kSolidFormats[] = {
    {OdDb::kDwg, OdDb::kR2000}, {OdDb::kDwg, OdDb::kR2013}, {OdDb::kDwg, OdDb::kR2018},
    {OdDb::kDxf, OdDb::kR2000}, {OdDb::kDxf, OdDb::kR2018}, {OdDb::kDxb, OdDb::kR2013},
};

OdDbDatabasePtr drawingOf(const Build& build, const OdGeMatrix3d& placement = {})
{
    const OdDbDatabasePtr database = createDrawing();
    const auto solid = OdDb3dSolid::createObject();
    build(*solid);
    EXPECT_EQ(solid->transformBy(placement), eOk);
    database->getModelSpaceId().safeOpen<OdDbBlockTableRecord>()->appendOdDbEntity(solid);
    return database;
}

QString fileName(const OdDbFileFormat& format)
{
    return QString("%1-%2.%3")
        .arg(OdDb::versionTag(format.version))
        .arg(format.type == OdDb::kDxb ? "binary" : "text")
        .arg(format.type == OdDb::kDwg ? "dwg" : "dxf");
}

} // namespace

TEST(Solids, OursAreFiledAsSolidsWithTheirShapeInEveryVersion)
{
    const OdGeMatrix3d placement = OdGeMatrix3d::translation({100, -50, 7}) * OdGeMatrix3d::rotation(0.5, {1, 1, 0});
    for (const auto& [name, build] : kPrimitives) {
        const OdDbDatabasePtr drawing = drawingOf(build, placement);
        const OdGeExtents3d expected =
            drawing->getModelSpaceId().safeOpen<OdDbBlockTableRecord>()->entities().at(0)->getGeomExtents();
        for (const OdDbFileFormat& format : kSolidFormats) {
            SCOPED_TRACE(qPrintable(name + (' ' + fileName(format))));
            const OdDbDatabasePtr back = readDrawing(writeDrawing(*drawing, {format}).bytes).database;
            const auto solids = back->getModelSpaceId().safeOpen<OdDbBlockTableRecord>()->entities<OdDb3dSolid>();
            ASSERT_EQ(solids.size(), 1u);
            const OdGeExtents3d extents = solids[0]->getGeomExtents();
            EXPECT_LE(extents.min.distanceTo(expected.min), 1e-6);
            EXPECT_LE(extents.max.distanceTo(expected.max), 1e-6);
        }
    }
}

TEST(Solids, AnotherReaderFindsOurBoxClosedWithSixFaces)
{
    const OdDbDatabasePtr drawing = drawingOf(kPrimitives[0].build);
    QStringList paths;
    for (const OdDbFileFormat& format : kSolidFormats) {
        if (format.type != OdDb::kDwg)
            paths << scratchFile("box-" + fileName(format), writeDrawing(*drawing, {format}).bytes);
    }
    const ToolResult read = runReader("acis_bodies.py", paths);
    EXPECT_EQ(read.exitCode, 0) << qPrintable(read.errors);
    QStringList expected;
    for (const QString& path : paths)
        expected << path + " faces=6 closed=True";
    EXPECT_EQ(read.output.split('\n', Qt::SkipEmptyParts), expected);
}

TEST(Solids, SurfacesOfAnotherProgramHaveTheFieldsOfTheirDxfTwin)
{
    REQUIRE_SAMPLES();
    const OdDbDatabasePtr drawing = readDrawingFile(samplePath("dwg/libredwg/2004_Surface.dwg")).database;
    const OdDbDatabasePtr twin = readDrawingFile(samplePath("dxf/libredwg/2004_Surface.dxf")).database;
    int compared = 0;
    for (const auto& surface : drawing->getModelSpaceId().safeOpen<OdDbBlockTableRecord>()->entities<OdDbSurface>()) {
        SCOPED_TRACE(qPrintable(surface->dxfName()));
        const auto other = twin->getOdDbObjectId(surface->handle()).open<OdDbSurface>();
        ASSERT_TRUE(other);
        EXPECT_EQ(surface->isA(), other->isA());
        EXPECT_EQ(surface->uIsolineDensity(), other->uIsolineDensity());
        EXPECT_EQ(surface->vIsolineDensity(), other->vIsolineDensity());
        ++compared;
    }
    EXPECT_EQ(compared, 5);
}

TEST(Solids, ThoseOfAnotherProgramFollowATransformIntoEveryVersion)
{
    REQUIRE_SAMPLES();
    const OdDbDatabasePtr drawing = readDrawingFile(samplePath("dxf/ezdxf/3dsolids.dxf")).database;
    const OdGeMatrix3d move = OdGeMatrix3d::translation({1000, 2000, 30}) * OdGeMatrix3d::rotation(0.7, {0, 0, 1});
    std::map<OdDbHandle, OdGeExtents3d> expected;
    for (const OdDbObjectId id : drawing->getModelSpaceId().safeOpen<OdDbBlockTableRecord>()->entityIds()) {
        const auto solid = id.openForWrite<OdDb3dSolid>();
        if (!solid)
            continue;
        const OdGeExtents3d before = solid->getGeomExtents();
        ASSERT_EQ(solid->transformBy(move), eOk);
        expected[solid->handle()] = solid->getGeomExtents();
        EXPECT_GT(expected[solid->handle()].min.distanceTo(before.min), 100);
    }
    ASSERT_FALSE(expected.empty());
    for (const OdDbFileFormat& format : kSolidFormats) {
        SCOPED_TRACE(qPrintable(fileName(format)));
        const OdDbDatabasePtr back = readDrawing(writeDrawing(*drawing, {format}).bytes).database;
        for (const auto& [handle, extents] : expected) {
            const auto solid = back->getOdDbObjectId(handle).open<OdDb3dSolid>();
            ASSERT_TRUE(solid);
            const OdGeExtents3d found = solid->getGeomExtents();
            EXPECT_LE(found.min.distanceTo(extents.min), 1e-6);
            EXPECT_LE(found.max.distanceTo(extents.max), 1e-6);
        }
    }

    // Another reader finds the same faces in the moved payloads.
    const auto bodies = [](const QStringList& paths) {
        const ToolResult read = runReader("acis_bodies.py", paths);
        EXPECT_EQ(read.exitCode, 0) << qPrintable(read.errors);
        QStringList found = read.output.split('\n', Qt::SkipEmptyParts);
        for (QString& line : found)
            line = line.section(' ', 1);
        return found;
    };
    const QStringList source = bodies({samplePath("dxf/ezdxf/3dsolids.dxf")});
    EXPECT_FALSE(source.isEmpty());
    for (const OdDbFileFormat& format : kSolidFormats) {
        if (format.type != OdDb::kDwg)
            EXPECT_EQ(bodies({scratchFile("moved-" + fileName(format), writeDrawing(*drawing, {format}).bytes)}),
                      source);
    }
}

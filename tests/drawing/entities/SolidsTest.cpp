/*
 * Checks that solids and surfaces keep their shape, their count of drawn faces and their extents
 * when drawings are written in several formats and read back. Solids come either from the create
 * calls of OdDb3dSolid or from modeler payloads, which are put together as text here, read from
 * fixtures or found in sample drawings. The helpers build such a payload record by record, wrap it
 * in a small DXF or load it into a solid, and the tests compare what comes back. Records refer to
 * each other by their position in the payload, so helpers that add or move one must keep those
 * numbers in step. Some tests also ask an outside script what it finds in the written files.
 */
#include "drawing/database/NewDrawing.h"
#include "drawing/database/tables/OdDbBlockTableRecord.h"
#include "drawing/entities/solids/OdDb3dSolid.h"
#include "drawing/entities/solids/OdDbSurface.h"
#include "drawing/formats/DrawingFile.h"
#include "drawing/modeler/SolidShape.h"
#include "drawing/modeler/payload/Payload.h"
#include "support/TestFiles.h"

#include <gmock/gmock.h>

namespace {

using Build = std::function<void(OdDb3dSolid&)>;

// A shape and the call that gives it to a new, empty solid; the name only serves to tell failures
// apart.
struct Primitive {
    const char* name;
    Build build;
};

// The box must stay first, since the test with the outside script takes it by index 0 and expects
// six faces. The last three differ in one argument alone: 3 equals the radius before it and gives
// a cylinder, 0 closes it to a cone, and 1 leaves a frustum.
const Primitive kPrimitives[] = {
    {"box", [](OdDb3dSolid& solid) { solid.createBox(10, 20, 5); }},
    {"sphere", [](OdDb3dSolid& solid) { solid.createSphere(5); }},
    {"cylinder", [](OdDb3dSolid& solid) { solid.createFrustum(8, 3, 3); }},
    {"cone", [](OdDb3dSolid& solid) { solid.createFrustum(8, 3, 0); }},
    {"frustum", [](OdDb3dSolid& solid) { solid.createFrustum(8, 3, 1); }},
};

// Three DWG versions, two of DXF and one of DXB. Tests that hand files to the outside script pass
// over the DWG ones, so that it gets three files for each drawing.
const OdDbFileFormat kSolidFormats[] = {
    {OdDb::kDwg, OdDb::kR2000}, {OdDb::kDwg, OdDb::kR2013}, {OdDb::kDwg, OdDb::kR2018},
    {OdDb::kDxf, OdDb::kR2000}, {OdDb::kDxf, OdDb::kR2018}, {OdDb::kDxb, OdDb::kR2013},
};

// The placement is applied before the solid joins model space, so the file holds a solid that has
// already been moved. A refused transform is reported here, but the drawing is still returned.
OdDbDatabasePtr drawingOf(const Build& build, const OdGeMatrix3d& placement = {})
{
    const OdDbDatabasePtr database = createDrawing();
    const auto solid = OdDb3dSolid::createObject();
    build(*solid);
    EXPECT_EQ(solid->transformBy(placement), eOk);
    database->getModelSpaceId().safeOpen<OdDbBlockTableRecord>()->appendOdDbEntity(solid);
    return database;
}

// The version, the form and the extension together keep scratch files of different formats from
// overwriting each other. "binary" or "text" is there to tell DXB from DXF, which share the
// extension "dxf"; a DWG gets "text" as well.
QString fileName(const OdDbFileFormat& format)
{
    return QString("%1-%2.%3")
        .arg(OdDb::versionTag(format.version))
        .arg(format.type == OdDb::kDxb ? "binary" : "text")
        .arg(format.type == OdDb::kDwg ? "dwg" : "dxf");
}

/// A body of a modeller of 2010 (ASM 219), as a mechanical design program writes it: the records of `faces` in one
/// shell, whose first face is record 4. Each face carries a mesh of facets and its refinement, which we know only in
/// part.
QByteArray payloadWithFaces(const QByteArray& faces)
{
    // A reference "$n" means the n-th record counted from 0, and "$-1" means none. The three
    // header lines are no records, so asmheader is 0, body 1, lump 2 and shell 3, and `faces` has
    // to begin with record 4, to which the shell points. A test below replaces the start of the
    // body record by its exact text, so its spelling matters.
    return "21500 0 1 0 \n"
           "@17 Mechanical design @16 ASM 219.0.0.4000 @24 Thu Jan 01 00:00:00 2026 \n"
           "1 9.9999999999999995e-07 1e-10 \n"
           "asmheader $-1 -1 @12 219.0.0.4000 #\n"
           "body $-1 -1 $-1 $2 $-1 $-1 #\n"
           "lump $-1 -1 $-1 $-1 $3 $1 #\n"
           "shell $-1 -1 $-1 $-1 $-1 $4 $-1 $2 #\n" +
           faces + "End-of-ASM-data\n";
}

/// A face without loops on the whole of `surface`, as four records from `first` on.
QByteArray wholeFace(const QByteArray& surface, int first = 4, int next = -1)
{
    // With `first` 4 and `next` 8, the face is record 4, its mesh 5, the refinement 6 and the
    // surface 7; the face names 5, 7, the shell 3 and the next face 8. `surface` must therefore be
    // exactly one record, and a further face has to start at `first` + 4. The numbers put in hold
    // no percent sign, so one replacement can't disturb the next.
    return QString("face $%2 -1 $-1 $%1 $-1 $3 $-1 $%4 forward single #\n"
                   "fmesh-eye-attrib $-1 -1 $-1 $-1 $%0 $%3 #\n"
                   "eye_refinement $-1 -1 @5 grid 1 @3 tri 1 @4 surf 0 @3 adj 0 @4 grad 0 @9 postcheck 0 @4 stol 0.1 "
                   "@4 ntol 15 @4 dsil 0 @8 flatness 0 @7 pixarea 0 @4 hmax 0 @6 gridar 0 @5 mgrid 3000 @5 ugrid 0 "
                   "@5 vgrid 0 @10 end_fields #\n")
               .replace("%0", QString::number(first))
               .replace("%1", QString::number(next))
               .replace("%2", QString::number(first + 1))
               .replace("%3", QString::number(first + 2))
               .replace("%4", QString::number(first + 3))
               .toLatin1() +
           surface + '\n';
}

/// `payload` as newer writers file it: each record after its number, and a history before the end.
QByteArray numberedWithHistory(const QByteArray& payload)
{
    // The numbers go in as "-0 ", "-1 " and so on, and they match the positions that the
    // references use, because only lines ending in "#" are counted. The header lines and the end
    // marker stay as they are.
    QByteArray numbered;
    int number = 0;
    for (const QByteArray& line : payload.split('\n'))
        numbered += (line.endsWith('#') ? '-' + QByteArray::number(number++) + ' ' + line : line) + '\n';
    // The replacement holds the end marker again, which does no harm, since text just put in isn't
    // searched again.
    return numbered.replace("End-of-ASM-data", "Begin-of-ASM-History-Data\nhistory_stream $-1 1 1 #\n"
                                               "End-of-ASM-History-Section\nEnd-of-ASM-data");
}

// The radii 20 and 5 about the Z axis give the extents that the tests expect: 20 + 5 = 25 either
// way in X and Y, and 5 either way in Z. A test swaps the "I I I I" at the end for explicit
// ranges, so that text must stay in it.
const QByteArray kTorus = "torus-surface $-1 -1 $-1 0 0 0 0 0 1 20 5 1 0 0 forward_v I I I I #";
/// Without loops a cone is unbounded.
const QByteArray kCylinder = "cone-surface $-1 -1 $-1 0 0 0 0 0 1 3 0 0 1 I I 0 1 3 forward I I I I #";

// How the lines of a payload are spread over the groups of the DXF. By default each becomes a
// group 1 of its own.
enum class SolidLines {
    kOneForEachLine,
    /// As a design program of 2010 files them: after a line that ends a record, the next record in a group 3 of
    /// that line, then an empty line.
    kNextRecordContinued,
};

/// A DXF of 2010 whose model space holds a solid of that payload, its carets filed as "^ " the way its writers do.
QByteArray dxfWithSolid(const QByteArray& payload, SolidLines form = SolidLines::kOneForEachLine)
{
    // AC1024 is the version tag of 2010. The file has just a header and one entity, with no tables
    // or blocks, so a reader has to supply the rest of the drawing itself.
    QByteArray dxf = "0\nSECTION\n2\nHEADER\n9\n$ACADVER\n1\nAC1024\n0\nENDSEC\n0\nSECTION\n2\nENTITIES\n"
                     "0\n3DSOLID\n5\n2F\n100\nAcDbEntity\n8\n0\n100\nAcDbModelerGeometry\n70\n1\n";
    // Set while the next line is to be filed as a continuation. In the continued form asmheader,
    // record 0, opens a line and the body, record 1, goes into a group 3 after it; the flag then
    // drops, so the lump starts a line again. Records with even numbers open a line and odd ones
    // continue it, while the header lines, which don't end in "#", never start a continuation.
    bool isContinued = false;
    for (const QByteArray& line : payload.trimmed().split('\n')) {
        // The caret is escaped after the cipher, because the escape belongs to the DXF and not to
        // the payload: the carets that count are those of the ciphered text.
        const QByteArray filed = cipherPayload(line).replace('^', "^ ");
        dxf += isContinued ? "3\n" + filed + "\n1\n\n" : "1\n" + filed + '\n';
        isContinued = !isContinued && form == SolidLines::kNextRecordContinued && line.endsWith('#');
    }
    return dxf + "100\nAcDb3dSolid\n350\n0\n0\nENDSEC\n0\nEOF\n";
}

// Takes the first solid of model space, so the drawing must hold at least one.
OdSmartPtr<const OdDb3dSolid> solidIn(const OdDbDatabase& drawing)
{
    return drawing.getModelSpaceId().safeOpen<OdDbBlockTableRecord>()->entities<OdDb3dSolid>().at(0);
}

} // namespace

// The expected extents are those of the placed solid in memory, before any save, so this compares
// each format with the source and not with numbers given by hand.
TEST(Solids, OursAreFiledAsSolidsWithTheirShapeInEveryVersion)
{
    // A turn about the axis (1, 1, 0) leaves no face of the box square to X, Y or Z, so a
    // placement that lost its rotation in a file would show in the extents.
    const OdGeMatrix3d placement = OdGeMatrix3d::translation({100, -50, 7}) * OdGeMatrix3d::rotation(0.5, {1, 1, 0});
    for (const auto& [name, build] : kPrimitives) {
        const OdDbDatabasePtr drawing = drawingOf(build, placement);
        const OdGeExtents3d expected =
            drawing->getModelSpaceId().safeOpen<OdDbBlockTableRecord>()->entities().at(0)->getGeomExtents();
        for (const OdDbFileFormat& format : kSolidFormats) {
            SCOPED_TRACE(qPrintable(name + (' ' + fileName(format))));
            const OdDbDatabasePtr back = readDrawing(writeDrawing(*drawing, {format}).bytes).database;
            const auto solids = back->getModelSpaceId().safeOpen<OdDbBlockTableRecord>()->entities<OdDb3dSolid>();
            // Has to stop the test on failure, as the next line takes the first element.
            ASSERT_EQ(solids.size(), 1u);
            const OdGeExtents3d extents = solids[0]->getGeomExtents();
            EXPECT_LE(extents.min.distanceTo(expected.min), 1e-6);
            EXPECT_LE(extents.max.distanceTo(expected.max), 1e-6);
        }
    }
}

// Extents alone would not tell whether the faces join up. The script reports for each file how
// many faces the body has and whether it is closed.
TEST(Solids, AnotherReaderFindsOurBoxClosedWithSixFaces)
{
    const OdDbDatabasePtr drawing = drawingOf(kPrimitives[0].build);
    QStringList paths;
    for (const OdDbFileFormat& format : kSolidFormats) {
        if (format.type != OdDb::kDwg)
            paths << scratchFile("box-" + fileName(format), writeDrawing(*drawing, {format}).bytes);
    }
    // The script runs once for all the paths, and its lines are expected in the order in which the
    // paths were given.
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
    // Counts the pairs that were really compared; without it the test would pass if the drawing
    // were read with no surfaces at all.
    int compared = 0;
    for (const auto& surface : drawing->getModelSpaceId().safeOpen<OdDbBlockTableRecord>()->entities<OdDbSurface>()) {
        SCOPED_TRACE(qPrintable(surface->dxfName()));
        // The two files are matched by handle, not by order, so the twin has to keep the handles
        // of the DWG.
        const auto other = twin->getOdDbObjectId(surface->handle()).open<OdDbSurface>();
        ASSERT_TRUE(other);
        EXPECT_EQ(surface->isA(), other->isA());
        EXPECT_EQ(surface->uIsolineDensity(), other->uIsolineDensity());
        EXPECT_EQ(surface->vIsolineDensity(), other->vIsolineDensity());
        ++compared;
    }
    EXPECT_EQ(compared, 5);
}

// These payloads were not made by our own create calls, so the transform has to carry shapes that
// we only read.
TEST(Solids, ThoseOfAnotherProgramFollowATransformIntoEveryVersion)
{
    REQUIRE_SAMPLES();
    const OdDbDatabasePtr drawing = readDrawingFile(samplePath("dxf/ezdxf/3dsolids.dxf")).database;
    const OdGeMatrix3d move = OdGeMatrix3d::translation({1000, 2000, 30}) * OdGeMatrix3d::rotation(0.7, {0, 0, 1});
    std::map<OdDbHandle, OdGeExtents3d> expected;
    for (const OdDbObjectId id : drawing->getModelSpaceId().safeOpen<OdDbBlockTableRecord>()->entityIds()) {
        const auto solid = id.openForWrite<OdDb3dSolid>();
        // Model space may hold entities of other types, for which the typed open gives null.
        if (!solid)
            continue;
        const OdGeExtents3d before = solid->getGeomExtents();
        ASSERT_EQ(solid->transformBy(move), eOk);
        expected[solid->handle()] = solid->getGeomExtents();
        // Makes sure that the move shows in memory. Otherwise a transform without effect would
        // agree with itself after each save.
        EXPECT_GT(expected[solid->handle()].min.distanceTo(before.min), 100);
    }
    // With no solid found, the loops below would compare nothing and still pass.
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
        // Drops the path, which differs between the source and the scratch files: "a.dxf faces=6
        // closed=True" becomes "faces=6 closed=True". The cut is at the first space, so the path
        // itself must hold none.
        for (QString& line : found)
            line = line.section(' ', 1);
        return found;
    };
    // The unmoved sample serves as the reference, since a move and a turn change neither the
    // number of faces nor whether a body is closed.
    const QStringList source = bodies({samplePath("dxf/ezdxf/3dsolids.dxf")});
    EXPECT_FALSE(source.isEmpty());
    for (const OdDbFileFormat& format : kSolidFormats) {
        if (format.type != OdDb::kDwg)
            EXPECT_EQ(bodies({scratchFile("moved-" + fileName(format), writeDrawing(*drawing, {format}).bytes)}),
                      source);
    }
}

TEST(Solids, WhatCanBeDrawnOfABodyIsDrawnAndTheRestIsSaidOnOpening)
{
    // A torus in records 4 to 7, then a cylinder in 8 to 11.
    const QByteArray twoFaces = wholeFace(kTorus, 4, 8) + wholeFace(kCylinder, 8);
    // The second face takes records 8 to 11 and names 11 for its surface, which here is a point.
    // The torus before it must still be drawn.
    const QByteArray badSurface = wholeFace(kTorus, 4, 8) + wholeFace("point $-1 -1 $-1 40 0 0 #", 8);
    const struct {
        const char* name;
        QByteArray payload;
        // First the faces that the body has, then how many of them are drawn; the difference is
        // the number that the note on opening gives. The pyramid has {5, 1}, so its note speaks of
        // 4 faces.
        std::pair<int, int> drawnFaces;
        // The extents of what can be drawn: the sphere about (1, 2, 3) with radius 8 reaches from
        // (-7, -6, -5) to (9, 10, 11), and an undrawn cylinder adds nothing. In the last case the
        // body points to record 8, a point, instead of its lump. No face is drawn then, and the
        // extents come from the two points in records 8 and 9.
        OdGeExtents3d extents;
    } cases[] = {
        {"a face without loops on a whole torus",
         payloadWithFaces(wholeFace(kTorus)),
         {1, 1},
         {{-25, -25, -5}, {25, 25, 5}}},
        {"one whose records are numbered, with the flags, ranges and history that newer writers give",
         numberedWithHistory(payloadWithFaces(
             wholeFace(QByteArray(kTorus).replace("I I I I", "F 0 F 6.283185307179586232 F 0 F 6.283185307179586232"))
                 .replace("forward single", "forward double out F"))),
         {1, 1},
         {{-25, -25, -5}, {25, 25, 5}}},
        {"one on a whole sphere",
         payloadWithFaces(wholeFace("sphere-surface $-1 -1 $-1 1 2 3 8 1 0 0 0 0 1 forward_v I I I I #")),
         {1, 1},
         {{-7, -6, -5}, {9, 10, 11}}},
        {"beside one on an unbounded cylinder", payloadWithFaces(twoFaces), {2, 1}, {{-25, -25, -5}, {25, 25, 5}}},
        {"beside one that names a point for its surface",
         payloadWithFaces(badSurface),
         {2, 1},
         {{-25, -25, -5}, {25, 25, 5}}},
        {"a pyramid whose apex names a surface for its point, of which only the base can be drawn",
         fileContents(sourcePath("tests/fuzz/regressions/solid_payload/stale_vertex.sat")),
         {5, 1},
         {{-5, -5, 0}, {5, 5, 0}}},
        {"a body whose lump cannot be read, of which only its points are known",
         payloadWithFaces(QByteArray(wholeFace(kTorus)) + "point $-1 -1 $-1 40 50 60 #\npoint $-1 -1 $-1 -1 -2 -3 #\n")
             .replace("body $-1 -1 $-1 $2", "body $-1 -1 $-1 $8"),
         {1, 0},
         {{-1, -2, -3}, {40, 50, 60}}},
    };
    for (const auto& [name, payload, drawnFaces, extents] : cases) {
        SCOPED_TRACE(name);
        const OdDbDatabasePtr drawing = readDrawing(dxfWithSolid(payload)).database;
        const auto solid = solidIn(*drawing);
        EXPECT_EQ(solid->drawnFaces(), drawnFaces);
        const OdGeExtents3d found = solid->getGeomExtents();
        // Checked first and fatally, because the corners of invalid extents would say nothing in
        // the comparisons below.
        ASSERT_TRUE(found.isValid());
        EXPECT_LE(found.min.distanceTo(extents.min), 1e-6);
        EXPECT_LE(found.max.distanceTo(extents.max), 1e-6);
        // The note must be absent when each face is drawn, and must be a single line with the
        // right count when some are not.
        const QStringList note = undrawnShapesOf(*drawing);
        if (drawnFaces.first == drawnFaces.second)
            EXPECT_THAT(note, testing::IsEmpty());
        else
            EXPECT_THAT(note, testing::ElementsAre(QString("%1 face(s) de 1 solide(s), région(s) ou surface(s) n'ont "
                                                           "pas pu être dessinée(s).")
                                                       .arg(drawnFaces.first - drawnFaces.second)));
    }
}

TEST(Solids, ARecordThatRunsOnIntoTheNextLineOfTheDxfIsReadWhole)
{
    // Every other record comes after the "#" of the one before it, which no longer ends the line.
    const QByteArray payload = payloadWithFaces(
        wholeFace(kTorus, 4, 8) +
        wholeFace("sphere-surface $-1 -1 $-1 1 2 3 8 1 0 0 0 0 1 forward_v I I I I #", 8, 12) + wholeFace(kTorus, 12));
    // The three faces fill records 4 to 15. If the continued records were dropped, their numbers
    // would shift and the references would lead astray, so both the count of faces and the extents
    // would suffer.
    const OdDbDatabasePtr drawing = readDrawing(dxfWithSolid(payload, SolidLines::kNextRecordContinued)).database;
    for (const OdDbFileFormat& format : {OdDbFileFormat{OdDb::kDxf, OdDb::kR2010}, {OdDb::kDwg, OdDb::kR2010}}) {
        SCOPED_TRACE(qPrintable(fileName(format)));
        const OdDbDatabasePtr back = readDrawing(writeDrawing(*drawing, {format}).bytes).database;
        // The drawing as first opened is held to the same numbers as the one saved and read again.
        // The torus gives the reach of 25 and the sphere the top at 3 + 8 = 11, so the upper
        // corner needs both.
        for (const OdDbDatabase* read : {drawing.get(), back.get()}) {
            EXPECT_EQ(solidIn(*read)->drawnFaces(), std::pair(3, 3));
            const OdGeExtents3d found = solidIn(*read)->getGeomExtents();
            EXPECT_LE(found.min.distanceTo({-25, -25, -5}), 1e-6);
            EXPECT_LE(found.max.distanceTo({25, 25, 11}), 1e-6);
            EXPECT_THAT(undrawnShapesOf(*read), testing::IsEmpty());
        }
    }
}

namespace {

/// A body of one face, kept with these tests.
QByteArray solidFixture(const QString& name)
{
    return fileContents(sourcePath("tests/drawing/entities/solids/" + name));
}

// Goes through the parsed payload, so the binary form holds the same records as the text.
QByteArray inBinary(const QByteArray& payload)
{
    return writePayload(readPayload(payload), PayloadEncoding::kBinary);
}

/// A text payload in a DXF of 2010; a binary one, which no DXF of that version holds, in a DWG of 2010.
OdDbDatabasePtr openedWith(const QByteArray& payload)
{
    if (encodingOf(payload) == PayloadEncoding::kText)
        return readDrawing(dxfWithSolid(payload)).database;
    const OdDbDatabasePtr drawing = createDrawing();
    const auto solid = OdDb3dSolid::createObject();
    solid->setLoadedPayload(payload);
    drawing->getModelSpaceId().safeOpen<OdDbBlockTableRecord>()->appendOdDbEntity(solid);
    // Saving and reading again makes this drawing one that was opened from a file, as the text
    // payload is, so the notes on opening can be checked for both.
    return readDrawing(writeDrawing(*drawing, {{OdDb::kDwg, OdDb::kR2010}}).bytes).database;
}

/// Of the triangles that the solid is drawn with.
double drawnArea(const OdDb3dSolid& solid)
{
    // The mesh gives four integers for each triangle, of which the last three are the corners; the
    // first is skipped. A guide line, whose last two corners are the same, has a cross product of
    // zero and adds no area.
    const BrepMesh mesh(solid.brep());
    double area = 0;
    for (size_t i = 0; 4 * i + 3 < mesh.faces.size(); ++i) {
        const std::int32_t* corners = &mesh.faces[4 * i + 1];
        const OdGePoint3d &a = mesh.vertices[corners[0]], &b = mesh.vertices[corners[1]],
                          &c = mesh.vertices[corners[2]];
        area += (b - a).crossProduct(c - a).length() / 2;
    }
    return area;
}

/// The definition of the surface of a square of side 1, from (0.25, 0.25, 0.5) on: a blend whose own fields come
/// first, with `definition` in place of that of the fixture.
QByteArray blendSquare(const QByteArray& definition)
{
    QByteArray payload = solidFixture("blend-spline-after-own-fields.sat");
    // The cut runs from the opening brace to the first " 0.001 }" after it, the tolerance that
    // ends the definition; the 8 is the length of that text. The fixture must hold both texts.
    const qsizetype start = payload.indexOf("{ rb_blend_spl_sur"), end = payload.indexOf(" 0.001 }", start);
    return payload.replace(start, end + 8 - start, definition);
}

// Degree 1 both ways with the knots 0 and 1, then the four corners from (0.25, 0.25, 0.5) to
// (1.25, 1.25, 0.5), and last the fit tolerance 0.001, which the test reads back.
const QByteArray kSquareSpline = "nubs 1 1 open open none none 2 2 0 1 1 1 0 1 1 1 0.25 0.25 0.5 1.25 0.25 0.5 0.25 "
                                 "1.25 0.5 1.25 1.25 0.5 0.001";
/// A support surface that is a spline, a support curve of one degree and one without a spline, radii and ranges.
const QByteArray kBlendFields = "21201 @21 blend_support_surface spline forward { exactsur full nubs 1 1 open open "
                                "none none 2 2 0 1 1 1 0 1 1 1 0 0 0.5 2 0 0.5 0 2 0.5 2 2 0.5 0 } I I I I nubs 1 "
                                "open 2 0 1 1 1 0 0 1 1 @21 blend_support_surface plane 0 0 0 0 0 1 1 0 0 forward_v I "
                                "I I I nullbs 0.5 -0.5 F 0 F 1";

/// The square with its surface defined in a pcurve before it, to which its own definition refers.
QByteArray squareOnAReference(const QByteArray& definition)
{
    // References count the definitions in braces from 0 in the order in which they open. The
    // pcurve put in below opens number 0, and `definition` inside it is number 1, which is why the
    // surface says "ref 1".
    QByteArray payload = blendSquare("{ ref 1 }");
    const qsizetype start = payload.indexOf("spline-surface"), end = payload.indexOf('\n', start);
    const QByteArray surface = payload.mid(start, end - start);
    // The pcurve takes the place of the surface as record 5, so the records after it keep their
    // numbers. The surface itself goes to the end of the payload, where it becomes record 26.
    payload.replace(start, end - start,
                    "pcurve $-1 -1 $-1 0 forward { exppc full nubs 1 open 2 0 1 1 1 0 0 1 0 " + definition +
                        " } 0 1 #");
    // The face has to follow its surface from record 5 to 26, and the coedge then takes up record
    // 5 as its pcurve. These replacements depend on the exact text of the fixture.
    payload.replace(" $5 forward single", " $26 forward single");
    payload.replace("coedge $-1 -1 $-1 $7 $9 $-1 $10 forward $4 $-1", "coedge $-1 -1 $-1 $7 $9 $-1 $10 forward $4 $5");
    return payload.replace("End-of-ACIS-data", surface + "\nEnd-of-ACIS-data");
}

} // namespace

TEST(Solids, TheSplineOfAProceduralSurfaceIsReadPastItsOwnFieldsAndStandsForItWithinItsTolerance)
{
    const struct {
        const char* name;
        QByteArray payload;
        bool hasSpline;
    } cases[] = {
        {"a blend whose version and support come first, its choice a bare number",
         solidFixture("blend-spline-after-own-fields.sat"), true},
        {"a blend past nested blocks and support curves",
         blendSquare("{ rb_blend_spl_sur " + kBlendFields + " full " + kSquareSpline + " }"), true},
        {"a sweep of an ellipse along a line",
         blendSquare("{ sweep_spl_sur 21201 ellipse 0.25 0.25 0.5 0 0 1 1 0 0 1 I I straight 0.25 0.25 0.5 0 1 0 I I "
                     "0 0 1 none none full " +
                     kSquareSpline + " }"),
         true},
        {"a sweep of older files", blendSquare("{ sweep_sur 21201 null_curve 5 0 " + kSquareSpline + " }"), true},
        {"a blend defined in an earlier pcurve, to which a reference leads",
         squareOnAReference("{ rb_blend_spl_sur " + kBlendFields + " full " + kSquareSpline + " }"), true},
        {"a blend in summary, whose own support curve is no spline of the surface",
         blendSquare("{ rb_blend_spl_sur " + kBlendFields + " summary 0.5 }"), false},
    };
    for (const auto& [name, text, hasSpline] : cases) {
        // Each definition is tried in both encodings, as the fields are told apart differently in
        // text and in binary.
        for (const QByteArray& payload : {text, inBinary(text)}) {
            SCOPED_TRACE(std::string(name) + (payload == text ? " in text" : " in binary"));
            const SolidShape shape(payload);
            ASSERT_TRUE(shape.brep());
            ASSERT_EQ(shape.brep()->faces().size(), 1u);
            const BrepSurface& surface = shape.brep()->faces().front()->surface;
            EXPECT_EQ(shape.mesh().drawnFaces, int(hasSpline));
            // A surface whose spline can't be had is still kept, as free-form, but its face is not
            // drawn. In the summary case the support surface and curve do hold splines, and
            // neither may be taken for the surface.
            ASSERT_EQ(surface.kind, hasSpline ? BrepSurface::kSpline : BrepSurface::kFreeForm);
            if (!hasSpline)
                continue;
            EXPECT_TRUE(surface.isApproximate);
            EXPECT_EQ(surface.fitTolerance, 0.001);
            // Tells the right spline from that of the support surface, whose last control point is
            // (2, 2, 0.5).
            EXPECT_EQ(surface.spline->controlPoints.back().distanceTo({1.25, 1.25, 0.5}), 0);
        }
    }
}

TEST(Solids, AnIntcurveWithAVersionReadsAlikeFromTextAndBinaryAndIsWrittenWithItsChoiceSpelled)
{
    // A fatal check in here leaves only this lambda, not the test, so the other comparisons still
    // run. The sizes are checked first because the loops index both payloads alike.
    const auto sameFields = [](const Payload& found, const Payload& expected) {
        ASSERT_EQ(found.records.size(), expected.records.size());
        for (size_t i = 0; i < found.records.size(); ++i) {
            const PayloadRecord &record = found.records[i], &other = expected.records[i];
            SCOPED_TRACE(record.type.toStdString());
            ASSERT_EQ(record.fields.size(), other.fields.size());
            for (size_t at = 0; at < record.fields.size(); ++at) {
                const PayloadField &field = record.fields[at], &twin = other.fields[at];
                EXPECT_EQ(field.kind, twin.kind) << "field " << at;
                EXPECT_EQ(field.number, twin.number) << "field " << at;
                // Text keeps each number as it was written.
                if (field.kind != PayloadField::kReal && field.kind != PayloadField::kInteger)
                    EXPECT_EQ(field.text, twin.text) << "field " << at;
                EXPECT_EQ(field.vector, twin.vector) << "field " << at;
            }
        }
    };
    for (const QString name : {"closed-intcurve", "closed-intcurve-z0"}) {
        SCOPED_TRACE(name.toStdString());
        // What a modeller wrote in binary, what we wrote of it in text before, and what we write of it now.
        const Payload binary = readPayload(solidFixture(name + ".sab"));
        const QByteArray text = writePayload(binary, PayloadEncoding::kText);
        // The choice must be written as the word "full", even though the text fixtures give it as
        // a bare number.
        EXPECT_THAT(text.toStdString(), testing::HasSubstr("{ exact_int_cur 20900 full nubs 1 open 5 0 1 1 1"));
        sameFields(readPayload(solidFixture(name + ".sat")), binary);
        sameFields(readPayload(text), binary);
    }
}

TEST(Solids, EachFaceOfTheFixturesIsDrawnOnOpeningAndAfterEverySave)
{
    const struct {
        const char* name;
        QByteArray payload;
        // The height of the square, which otherwise reaches from (0.25, 0.25) to (1.25, 1.25) in
        // each case.
        double z;
    } cases[] = {
        {"a spline surface given at the head of its definition", solidFixture("exact-surface-at-head.sat"), 0.5},
        {"a blend whose spline follows its own fields", solidFixture("blend-spline-after-own-fields.sat"), 0.5},
        {"that blend in binary", inBinary(solidFixture("blend-spline-after-own-fields.sat")), 0.5},
        {"a closed intcurve in text with a bare choice", solidFixture("closed-intcurve.sat"), 0.5},
        {"that intcurve in binary", solidFixture("closed-intcurve.sab"), 0.5},
        {"one at z 0 in text", solidFixture("closed-intcurve-z0.sat"), 0},
        {"one at z 0 in binary", solidFixture("closed-intcurve-z0.sab"), 0},
    };
    const OdDbFileFormat formats[] = {
        {OdDb::kDxf, OdDb::kR2010}, {OdDb::kDxf, OdDb::kR2000}, {OdDb::kDwg, OdDb::kR2000}, {OdDb::kDwg, OdDb::kR2010}};
    for (const auto& [name, payload, z] : cases) {
        SCOPED_TRACE(name);
        const OdDbDatabasePtr drawing = openedWith(payload);
        const auto check = [z](const OdDbDatabase& read) {
            const auto solid = solidIn(read);
            EXPECT_EQ(solid->drawnFaces(), std::pair(1, 1));
            // A square of side 1 has the area 1. Extents alone would also fit a face with a
            // triangle left out, such as half the square with an area of 0.5.
            EXPECT_NEAR(drawnArea(*solid), 1, 1e-9);
            const OdGeExtents3d found = solid->getGeomExtents();
            EXPECT_LE(found.min.distanceTo({0.25, 0.25, z}), 1e-9);
            EXPECT_LE(found.max.distanceTo({1.25, 1.25, z}), 1e-9);
            EXPECT_THAT(undrawnShapesOf(read), testing::IsEmpty());
        };
        check(*drawing);
        for (const OdDbFileFormat& format : formats) {
            SCOPED_TRACE(qPrintable(fileName(format)));
            // Each format is written from the drawing as first opened, not from the last one read
            // back, so a payload rebuilt for 2000 never becomes the source of the save in 2010
            // that follows.
            const DrawingWriteResult written = writeDrawing(*drawing, {format});
            const OdDbDatabasePtr back = readDrawing(written.bytes).database;
            check(*back);
            // A file of 2000 holds a payload of its own version, rebuilt from the shape.
            if (format.version == OdDb::kR2000)
                EXPECT_EQ(readPayload(solidIn(*back)->payloadFor(format)).version, PayloadVersion::kR2000);
            else
                EXPECT_THAT(written.losses, testing::IsEmpty());
        }
    }
}

/*
 * Damages drawings and checks that a recovering read saves what it can and reports it, while a
 * plain read either copes or refuses with a cause. Most tests build or load sound bytes, spoil
 * them with zeroed, a cut or random bytes, and hand them to recovered or refusalOf. rangeOf finds
 * the record to spoil, and works on files of the 2000 format. The DXF tests read samples that are
 * faulty already, and the last test compares opened and recovered widths of a polyline in both
 * formats.
 */
#include "DwgVersions.h"
#include "drawing/database/NewDrawing.h"
#include "drawing/database/OdDbHeaderVariables.h"
#include "drawing/database/tables/OdDbBlockTableRecord.h"
#include "drawing/database/tables/OdDbLayerTableRecord.h"
#include "drawing/entities/annotation/OdDbLeader.h"
#include "drawing/entities/blocks/OdDbBlockReference.h"
#include "drawing/entities/curves/OdDbLine.h"
#include "drawing/entities/polylines/OdDb2dPolyline.h"
#include "drawing/entities/text/OdDbText.h"
#include "drawing/formats/dwg/DwgDamage.h"
#include "drawing/formats/dwg/container/DwgContainer.h"
#include "drawing/formats/dwg/records/DwgRecordFrame.h"
#include "drawing/formats/dwg/sections/DwgObjectMap.h"
#include "support/SampleDrawings.h"

#include <gmock/gmock.h>

#include <random>

namespace {

const QString kSitePlan = "dwg/facilities/A001_SITE_PLAN.dwg";

// A double, so that shares such as 0.9 * whole or a tenth are compared without rounding: a tenth
// of 95 is 9.5, not 9.
double entityCount(const OdDbDatabase& drawing)
{
    return drawing.getModelSpaceId().safeOpen<OdDbBlockTableRecord>()->entityIds().size();
}

/// Also checks that the findings are told, and that what was recovered is sound once saved.
OdDbDatabasePtr recovered(const QByteArray& bytes)
{
    const DrawingReadResult read = readDrawing(bytes, {}, {.recover = true});
    EXPECT_FALSE(read.findings.empty());
    // Saved in the version it came from and read without recovery, the result may only repeat
    // warnings about unreadable objects that the first read gave. Any other warning means that the
    // repair left something unsound.
    const DrawingReadResult again = readDrawing(dwgBytes(*read.database, read.database->originalFormat().version));
    EXPECT_THAT(again.warnings, testing::IsSubsetOf(read.warnings.filter("illisible")));
    // The save must not drop entities that the recovery brought back.
    EXPECT_EQ(entityCount(*again.database), entityCount(*read.database));
    EXPECT_NO_THROW(writeDrawing(*read.database, {{OdDb::kDxf}}));
    return read.database;
}

// The text of the error that a plain read ends with, or an empty string when the file opens. An
// exception of another type passes through and fails the test.
QString refusalOf(const QByteArray& bytes)
{
    try {
        readDrawing(bytes);
        return {};
    } catch (const OdError& error) {
        return error.description();
    }
}

/// Where a record lies in a file of the 2000 format.
std::pair<qsizetype, qsizetype> rangeOf(const QByteArray& file, OdDbHandle handle)
{
    DwgDamage damage;
    // Needs the file before it is damaged, since the place comes from its own object map.
    const auto places = readObjectMap(readDwgContainer(file, damage).section(DwgSection::kObjectMap));
    // The result is used without a check, so the handle must be in the map.
    const auto offset = std::ranges::find(places, handle.value, &DwgObjectPlace::handle)->offset;
    // The range covers the whole record and ends with its two checksum bytes, at start + size - 2.
    // In this format the offset in the map is a position in the file itself.
    return {offset, DwgRecordFrame::at(file, offset, OdDb::kR2000).bytes.size()};
}

QByteArray zeroed(QByteArray bytes, qsizetype start, qsizetype count)
{
    // As many zeros go in as bytes come out, so the offsets of everything else still hold. The
    // array is taken by value, which leaves the caller's bytes whole for the next case.
    return bytes.replace(start, count, QByteArray(count, '\0'));
}

} // namespace

TEST(DwgRecovery, AZeroedKilobyteCostsFewEntities)
{
    REQUIRE_SAMPLES();
    for (const QString& name :
         {QString("dwg/acadsharp/sample_AC1015.dwg"), QString("dwg/acadsharp/sample_AC1021.dwg"), kSitePlan}) {
        const QByteArray bytes = fileContents(samplePath(name));
        // Counted in the undamaged file, as the measure for the recovery below.
        const double whole = entityCount(*readDrawing(bytes).database);
        EXPECT_GE(entityCount(*recovered(zeroed(bytes, bytes.size() / 2, 1024))), 0.9 * whole) << qPrintable(name);
    }
}

TEST(DwgRecovery, ObjectsAreFoundWithoutTheirMapOrTheEndOfTheFile)
{
    REQUIRE_SAMPLES();
    const OdDbDatabasePtr source = readDrawingFile(samplePath(kSitePlan)).database;
    for (const OdDb::DwgVersion version : {OdDb::kR14, OdDb::kR2000, OdDb::kR2004, OdDb::kR2007, OdDb::kR2018}) {
        SCOPED_TRACE(version);
        const QByteArray bytes = dwgBytes(*source, version);
        // Taking off the end makes a plain read refuse the file, yet every kind of model space
        // entity must come back in its full number.
        const QByteArray cut = bytes.chopped(version == OdDb::kR2007 ? 12'000 : 6000);
        EXPECT_THAT(refusalOf(cut).toStdString(), testing::HasSubstr("doit être réparé"));
        EXPECT_EQ(modelSpaceCounts(*recovered(cut)), modelSpaceCounts(*source));
        // With half of the bytes gone, more than a tenth of the entities must still be found.
        EXPECT_GT(entityCount(*recovered(bytes.left(bytes.size() / 2))), entityCount(*source) / 10);
    }
}

TEST(DwgRecovery, ASampleWithoutItsObjectMapKeepsItsEntities)
{
    REQUIRE_SAMPLES();
    for (const char* name : {"libredwg/example_r13", "acadsharp/sample_AC1014", "acadsharp/sample_AC1015",
                             "libredwg/example_2000", "libredwg/2000_TS1"}) {
        SCOPED_TRACE(name);
        const QByteArray bytes = fileContents(samplePath(QString("dwg/%1.dwg").arg(name)));
        DwgDamage damage;
        const QByteArray map = readDwgContainer(bytes, damage).section(DwgSection::kObjectMap);
        // Searches the file for the bytes of the map to learn where to zero it. An empty map would
        // be found at 0, hence the two assertions before the position is used.
        const qsizetype start = bytes.indexOf(map);
        ASSERT_GT(map.size(), 100);
        ASSERT_GT(start, 0) << "a file before 2004 holds the map as it stands";
        const double whole = entityCount(*readDrawing(bytes).database);
        // Only the map is wiped; the records stay, so recovery has to find them without it.
        const QByteArray destroyed = zeroed(bytes, start, map.size());
        EXPECT_FALSE(refusalOf(destroyed).isEmpty());
        EXPECT_GE(entityCount(*recovered(destroyed)), 0.9 * whole);
    }
}

TEST(DwgRecovery, EachLostRecordIsMadeGood)
{
    const OdDbDatabasePtr drawing = createDrawing();
    std::vector<OdSmartPtr<OdDbLine>> lines;
    for (int i = 0; i < 3; ++i) {
        lines.push_back(OdDbLine::createObject());
        lines.back()->setLayer(drawing->findOrAddSymbol(OdDb::kLayerTable, "Murs"));
        drawing->getModelSpaceId().safeOpen<OdDbBlockTableRecord>()->appendOdDbEntity(lines.back());
    }
    // rangeOf reads records in this format, so the save must use it too.
    const QByteArray bytes = dwgBytes(*drawing, OdDb::kR2000);
    // Each object of the new drawing is lost in turn, the tables and dictionaries as well as the
    // lines, always from the same sound bytes.
    for (const OdDbObjectId lost : drawing->liveObjects()) {
        SCOPED_TRACE(qPrintable(lost.open()->isA()->name()));
        const auto [start, size] = rangeOf(bytes, lost.handle());
        const OdDbDatabasePtr result = recovered(zeroed(bytes, start, size));
        // Losing a line costs that line alone. Losing anything else, even the record of model
        // space, must leave all three.
        EXPECT_EQ(entityCount(*result), lost.open<OdDbLine>() ? 2 : 3);
        // The lines share one layer. When its record is the lost one they fall back to layer "0";
        // after any other loss they keep "Murs".
        for (const auto& line : result->getModelSpaceId().safeOpen<OdDbBlockTableRecord>()->entities())
            EXPECT_EQ(line->layer(), lost == lines[0]->layerId() ? "0" : "Murs");
    }

    // A wrong checksum alone loses nothing, even in a plain open.
    const auto [start, size] = rangeOf(bytes, lines[1]->handle());
    // The last two bytes of the record are its checksum, so the values stay whole and the read
    // gives one warning.
    const DrawingReadResult read = readDrawing(zeroed(bytes, start + size - 2, 2));
    EXPECT_EQ(entityCount(*read.database), 3);
    EXPECT_EQ(read.warnings.size(), 1);
}

TEST(DwgRecovery, EachReferenceToALostRecordIsMendedInARow)
{
    const OdDbDatabasePtr drawing = createDrawing();
    const auto space = drawing->getModelSpaceId().safeOpen<OdDbBlockTableRecord>();
    // The handle is read after appending, which is when the entity enters the drawing.
    const auto add = [&](const OdDbEntityPtr& entity) {
        space->appendOdDbEntity(entity);
        return entity->handle().toString();
    };
    // Asking twice for a name gives the same record, so the later calls for "Murs" and "Porte"
    // reach the one made first.
    const auto symbol = [&](OdDb::SymbolTable table, const char* name) {
        return drawing->findOrAddSymbol(table, name);
    };
    const auto text = OdDbText::createObject();
    text->setTextString("a");
    text->setTextStyle(symbol(OdDb::kTextStyleTable, "Titres"));
    // Gives the style a second holder, the header, so its loss must yield two rows.
    drawing->editHeader().textstyle = text->textStyle();
    const auto line = OdDbLine::createObject();
    // Two linetypes are used on purpose: one is held by the line and falls back to ByLayer, the
    // other by the layer and falls back to Continuous.
    line->setLinetype(symbol(OdDb::kLinetypeTable, "DASHED"));
    line->setLayer(symbol(OdDb::kLayerTable, "Murs"));
    symbol(OdDb::kLayerTable, "Murs")
        .safeOpenForWrite<OdDbLayerTableRecord>()
        ->setLinetypeObjectId(symbol(OdDb::kLinetypeTable, "HIDDEN"));
    const auto insert = OdDbBlockReference::createObject();
    symbol(OdDb::kBlockTable, "Porte")
        .safeOpenForWrite<OdDbBlockTableRecord>()
        ->appendOdDbEntity(OdDbLine::createObject());
    insert->setBlockTableRecord(symbol(OdDb::kBlockTable, "Porte"));
    const auto leader = OdDbLeader::createObject();
    leader->edit().vertices = {{0, 0, 0}, {1, 1, 0}};
    leader->setDimensionStyle(symbol(OdDb::kDimStyleTable, "ISO"));
    const QString layer = symbol(OdDb::kLayerTable, "Murs").handle().toString();
    // Each row is a finding's name, value, validation and default. %1 stands for the lost record,
    // %2 to %5 for text, line, insert and leader, and %6 for the layer.
    const struct {
        OdDb::SymbolTable table;
        const char* name;
        QStringList rows;
    } cases[] = {
        {OdDb::kTextStyleTable,
         "Titres",
         {"AcDbText(%2) | Référence %1 | Introuvable | Null",
          "En-tête | Référence %1 | Introuvable | Valeur par défaut"}},
        {OdDb::kLinetypeTable, "DASHED", {"AcDbLine(%3) | Type de ligne %1 | Introuvable | ByLayer"}},
        {OdDb::kLinetypeTable, "HIDDEN", {"AcDbLayerTableRecord(%6) | Type de ligne %1 | Introuvable | Continuous"}},
        {OdDb::kLayerTable, "Murs", {"AcDbLine(%3) | Calque %1 | Introuvable | 0"}},
        {OdDb::kBlockTable, "Porte", {"AcDbBlockTableRecord(%1) | Porte | Introuvable | Recréé"}},
        {OdDb::kDimStyleTable, "ISO", {"AcDbLeader(%5) | Référence %1 | Introuvable | Null"}},
    };
    // A braced list is evaluated from left to right, so the entities are appended and listed in
    // the order of the placeholders. This must come before the save below, or the model space
    // would be written empty.
    const QStringList holders{add(text), add(line), add(insert), add(leader), layer};
    const QByteArray bytes = dwgBytes(*drawing, OdDb::kR2000);
    for (const auto& [table, name, expected] : cases) {
        SCOPED_TRACE(name);
        // Looked up in the original drawing; the handle also finds the record in the saved bytes.
        const OdDbObjectId lost = drawing->findSymbol(table, name);
        const auto [start, size] = rangeOf(bytes, lost.handle());
        const DrawingReadResult read = readDrawing(zeroed(bytes, start, size), {}, {.recover = true});
        QStringList rows;
        for (const OdDbAuditFinding& finding : read.findings)
            rows << QStringList{finding.name, finding.value, finding.validation, finding.defaultValue}.join(" | ");
        for (const QString& row : expected) {
            QString filled = row;
            const QStringList handles = QStringList{lost.handle().toString()} + holders;
            for (qsizetype i = 0; i < handles.size(); ++i)
                filled.replace(QString("%%1").arg(i + 1), handles[i]);
            EXPECT_TRUE(rows.contains(filled)) << qPrintable(filled + "\n" + rows.join('\n'));
        }
        // No entity is lost with the record it refers to, not even the insert, whose block is made
        // again. The line inside "Porte" is not counted, as it lies outside model space.
        EXPECT_EQ(modelSpaceCounts(*recovered(zeroed(bytes, start, size))), "INSERT=1 LEADER=1 LINE=1 TEXT=1");
    }
}

TEST(DwgRecovery, AnOwnerThatTheAuditMendsIsARow)
{
    const OdDbDatabasePtr drawing = createDrawing();
    const auto line = OdDbLine::createObject();
    drawing->getModelSpaceId().safeOpen<OdDbBlockTableRecord>()->appendOdDbEntity(line);
    // Saved as it is: the model's list holds the line, which names the sheet as its owner.
    line->setOwnerId(drawing->getPaperSpaceId());
    const DrawingReadResult read = readDrawing(dwgBytes(*drawing, OdDb::kR2000), {}, {.recover = true});
    QStringList rows;
    for (const OdDbAuditFinding& finding : read.findings)
        rows << QStringList{finding.name, finding.value, finding.validation, finding.defaultValue}.join(" | ");
    // The list that holds the line wins over the owner that the line names: the row shows the
    // paper space as the value found and the model space as its replacement.
    EXPECT_THAT(rows,
                testing::Contains(QString("AcDbLine(%1) | Propriétaire %2 | Autre que sa liste | Propriétaire %3")
                                      .arg(line->handle().toString(), drawing->getPaperSpaceId().handle().toString(),
                                           drawing->getModelSpaceId().handle().toString())));
    const auto entities = read.database->getModelSpaceId().safeOpen<OdDbBlockTableRecord>()->entities();
    ASSERT_EQ(entities.size(), 1u);
    // Compared with the id in the database that was read, since the ids of the first drawing
    // belong to another database.
    EXPECT_EQ(entities[0]->ownerId(), read.database->getModelSpaceId());
}

TEST(DwgRecovery, AFileThatCannotBeReadGivesTheCause)
{
    QByteArray locked = dwgBytes(*createDrawing(), OdDb::kR2004);
    // With this byte set, the file must be refused as one that needs a password.
    locked[0x18] = 1;
    EXPECT_TRUE(refusalOf(locked).contains("mot de passe"));
    // An unknown version is named in the message; the zeros make sure that it is not refused for
    // being too short.
    EXPECT_TRUE(refusalOf(QByteArray("AC1099").append(500, '\0')).contains("AC1099"));
    // A known version with nothing after it: the refusal must speak of the header.
    EXPECT_TRUE(refusalOf("AC1032").contains("en-tête"));
}

TEST(DwgRecovery, RandomDamageGivesADrawingOrAnError)
{
    REQUIRE_SAMPLES();
    // The variable allows longer runs. Text that is no number gives 0, and then no round is run.
    const int rounds = qEnvironmentVariable("TESSAR_DAMAGE_ROUNDS", "12").toInt();
    // Seeded with the number of rounds, so a failure comes back when the same number is set;
    // another number gives other damage.
    std::mt19937 random(rounds);
    for (const char* name : {"example_r14", "2000_TS1", "example_2007", "example_2018"}) {
        const QByteArray sound = fileContents(samplePath(QString("dwg/libredwg/%1.dwg").arg(name)));
        for (int round = 0; round < rounds; ++round) {
            QByteArray bytes = sound;
            // The damage doubles from 1 byte in round 0 to 2048 in round 11, then starts over.
            // Every fourth round aims it at the first 0x500 bytes, the others at the whole file.
            for (int i = 0; i < 1 << round % 12; ++i)
                bytes[random() % (round % 4 ? bytes.size() : 0x500)] = char(random());
            try {
                // Rounds 0, 3, 6 and so on read plainly, the rest recover.
                const OdDbDatabasePtr drawing = readDrawing(bytes, {}, {.recover = round % 3 != 0}).database;
                // A drawing that was accepted must also survive a save. An error thrown in here is
                // a failure and does not reach the catch below, which takes the refusals of the
                // first read.
                EXPECT_NO_THROW(reopened(*drawing, OdDb::kR2018)) << name << ' ' << round;
            } catch (const OdError& error) {
                EXPECT_FALSE(error.description().isEmpty());
            }
        }
    }
}

TEST(DxfRecovery, TheAuditReportsDuplicateHandles)
{
    REQUIRE_SAMPLES();
    const auto findings = readDrawingFile(samplePath("dxf/ezdxf/duplicate_handles.dxf"), {.recover = true}).findings;
    // Counts the findings by their validation text alone, whatever object or handle they name.
    EXPECT_EQ(std::ranges::count(findings, "Déjà utilisé", &OdDbAuditFinding::validation), 28);
}

TEST(DxfRecovery, WhatLiesOutsideEverySectionIsReported)
{
    REQUIRE_SAMPLES();
    // Its extents follow the end of the entities, in no section, and then end a section of their own.
    const DrawingReadResult read = readDrawingFile(samplePath("dxf/ezdxf/recover01.dxf"), {.recover = true});
    QStringList rows;
    for (const OdDbAuditFinding& finding : read.findings)
        rows << QString("%1 | %2 | %3").arg(finding.value, finding.validation, finding.defaultValue);
    // Its texts name a style that it never defines.
    EXPECT_THAT(rows, testing::IsSupersetOf({"ligne 1140 | 8 valeur(s) hors de toute section | Ignorées",
                                             "ligne 1158 | fin de section hors de toute section | Ignorée",
                                             "ROMANS | Sans définition, utilisé par 63 objet(s) | Créé"}));
    // The stray values cost no entity, and the 63 texts are those that the missing style is
    // reported for.
    EXPECT_EQ(modelSpaceCounts(*read.database), "LINE=1441 TEXT=63");
}

TEST(DrawingRecovery, APolylineWhoseVerticesTakeItsDefaultWidthsKeepsThem)
{
    // A round pad: two vertices half a turn apart, 0.6 wide all round, a width said once on the polyline as boards
    // are drawn. An R12 DWG leaves the widths out of its vertices as DXF does.
    const QByteArray dxf =
        "0\nSECTION\n2\nENTITIES\n0\nPOLYLINE\n8\n0\n66\n1\n10\n0\n20\n0\n30\n0\n70\n1\n40\n0.6\n41\n"
        "0.6\n0\nVERTEX\n8\n0\n10\n-0.5\n20\n0\n30\n0\n42\n1\n0\nVERTEX\n8\n0\n10\n0.5\n20\n0\n30\n0\n"
        "42\n1\n0\nSEQEND\n8\n0\n0\nENDSEC\n0\nEOF\n";
    // The DWG bytes are made from the DXF, so the second format also tests that reading the DXF
    // and writing R12 keep the widths.
    const QByteArray dwg = dwgBytes(*readDrawing(dxf).database, OdDb::kR12);
    for (const auto& [format, bytes] : {std::pair("DXF", dxf), std::pair("DWG", dwg)}) {
        for (const bool recover : {false, true}) {
            SCOPED_TRACE(QString("%1, %2").arg(format, recover ? "recovered" : "opened").toStdString());
            const OdDbDatabasePtr drawing = readDrawing(bytes, {}, {.recover = recover}).database;
            const auto polylines =
                drawing->getModelSpaceId().safeOpen<OdDbBlockTableRecord>()->entities<OdDb2dPolyline>();
            ASSERT_EQ(polylines.size(), 1u);
            const FlatPolyline shape = polylines[0]->shape();
            ASSERT_EQ(shape.vertices.size(), 2u);
            for (const FlatPolyline::Vertex& vertex : shape.vertices) {
                // The widths 0.6 stand on the polyline, in codes 40 and 41, and on neither vertex.
                // A reader that took a missing width for 0 would fail here, and so would a repair
                // that reset it.
                EXPECT_EQ(vertex.startWidth, 0.6);
                EXPECT_EQ(vertex.endWidth, 0.6);
            }
        }
    }
}

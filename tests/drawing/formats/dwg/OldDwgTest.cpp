// DWG files before R13: the samples against their DXF twins, our R11/12 files read back by us and by an independent
// reader, and damaged files.
#include "drawing/database/NewDrawing.h"
#include "drawing/database/tables/OdDbBlockTableRecord.h"
#include "drawing/database/tables/OdDbSymbolTable.h"
#include "drawing/entities/meshes/OdDbPolyFaceMesh.h"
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
        // Extended data are not kept: the save says so.
        QString text = describeObject(*entity, OdDb::kR12).section("\n1001 ", 0, 0);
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

QStringList symbolNames(const OdDbDatabase& database, OdDb::SymbolTable table)
{
    QStringList names;
    for (const auto& symbol : openTable(database, table)->records<OdDbSymbolTableRecord>())
        names << symbol->getName();
    return names;
}

/// Sorted by name, since the file keeps the records that stand for "by block" and "by layer" apart.
QStringList symbolFields(const OdDbDatabase& database, OdDb::SymbolTable table)
{
    QStringList records;
    for (const auto& symbol : openTable(database, table)->records<OdDbSymbolTableRecord>())
        records << describeObject(*symbol, OdDb::kR12)
                       .section("\n1001 ", 0, 0)
                       .remove(QRegularExpression("\n(5|330) \\w+"));
    records.sort();
    return records;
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
        for (const OdDb::SymbolTable table : {OdDb::kLayerTable, OdDb::kLinetypeTable, OdDb::kTextStyleTable,
                                              OdDb::kViewportTable, OdDb::kBlockTable, OdDb::kRegAppTable})
            EXPECT_EQ(symbolNames(*read.database, table), symbolNames(*twin, table)) << table;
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

/// Entities out of the plane of the world and the optional fields of texts, which the samples lack.
QString tiltedEntities()
{
    const char* records[] = {
        "0\nSECTION\n2\nBLOCKS\n0\nBLOCK\n8\n0\n2\nMARK\n70\n0\n10\n0\n20\n0\n30\n0\n3\nMARK",
        "0\nLINE\n8\n0\n10\n0\n20\n0\n30\n0\n11\n1\n21\n1\n31\n0\n0\nENDBLK\n8\n0\n0\nENDSEC",
        "0\nSECTION\n2\nENTITIES",
        "0\nCIRCLE\n8\n0\n10\n1\n20\n2\n30\n3\n40\n4\n210\n0\n220\n1\n230\n0",
        "0\nARC\n8\n0\n10\n1\n20\n2\n30\n3\n40\n4\n50\n10\n51\n80\n210\n0.6\n220\n0\n230\n0.8",
        "0\nLINE\n8\n0\n39\n2\n10\n1\n20\n2\n30\n3\n11\n4\n21\n5\n31\n6\n210\n1\n220\n0\n230\n0",
        "0\nPOINT\n8\n0\n10\n1\n20\n2\n30\n3\n210\n0\n220\n0\n230\n-1",
        "0\nTEXT\n8\n0\n10\n1\n20\n2\n30\n3\n40\n0.5\n1\nTilted\n50\n30\n41\n0.8\n51\n15\n72\n1"
        "\n11\n4\n21\n5\n31\n3\n73\n2\n210\n0\n220\n-1\n230\n0",
        "0\nSOLID\n8\n0\n10\n0\n20\n0\n30\n1\n11\n1\n21\n0\n31\n1\n12\n0\n22\n1\n32\n1\n13\n1\n23"
        "\n1\n33\n1\n210\n0\n220\n1\n230\n0",
        "0\nINSERT\n8\n0\n2\nMARK\n10\n1\n20\n2\n30\n3\n41\n2\n50\n45\n210\n1\n220\n0\n230\n0",
        "0\nENDSEC\n0\nEOF\n",
    };
    return QStringList(std::begin(records), std::end(records)).join('\n');
}

TEST(OldDwg, SavedAsR12KeepWhatTheDxfOfR12KeepsAndOpenInAnotherReader)
{
    REQUIRE_SAMPLES();
    QStringList paths;
    std::map<QString, QString> expected;
    const QString tilted = scratchFile("tilted.dxf", tiltedEntities().toLatin1());
    for (const QString& path :
         {samplePath("dwg/libredwg/example_2000.dwg"), samplePath("dwg/libredwg/r11_entities_3d.dwg"),
          samplePath("dxf/libredwg/example_r12.dxf"), tilted}) {
        const QString name = QFileInfo(path).fileName();
        SCOPED_TRACE(qPrintable(name));
        const OdDbDatabasePtr drawing = readDrawingFile(path).database;
        // A DWG file of R11/12 gets a polyface mesh as its faces, which the DXF file keeps.
        for (const auto& entity : drawing->getModelSpaceId().safeOpen<OdDbBlockTableRecord>()->entities()) {
            if (entity->isA() == OdDbPolyFaceMesh::desc())
                entity->objectId().openForWrite<OdDbEntity>()->erase();
        }
        const DrawingWriteResult dwg = writeDrawing(*drawing, {{OdDb::kDwg, OdDb::kR12}});
        const DrawingWriteResult dxf = writeDrawing(*drawing, {{OdDb::kDxf, OdDb::kR12}});
        ASSERT_TRUE(dwg.bytes.startsWith("AC1009"));
        const DrawingReadResult viaDwg = readDrawing(dwg.bytes);
        const OdDbDatabasePtr viaDxf = readDrawing(dxf.bytes).database;
        EXPECT_THAT(viaDwg.findings, IsEmpty());
        EXPECT_THAT(viaDwg.warnings, IsEmpty());
        EXPECT_EQ(viaDwg.database->originalFormat(), (OdDbFileFormat{OdDb::kDwg, OdDb::kR12}));
        EXPECT_EQ(modelSpaceCounts(*viaDwg.database), modelSpaceCounts(*viaDxf));
        for (const OdDb::SymbolTable table :
             {OdDb::kLayerTable, OdDb::kLinetypeTable, OdDb::kTextStyleTable, OdDb::kBlockTable})
            EXPECT_EQ(symbolFields(*viaDwg.database, table), symbolFields(*viaDxf, table)) << table;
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
        if (name.contains("example_r12"))
            EXPECT_TRUE(dwg.losses.join('\n').contains("Les données étendues ne sont pas enregistrées"));
        paths << scratchFile(QFileInfo(name).baseName() + ".dwg", dwg.bytes);
        expected[paths.last()] = modelSpaceCounts(*viaDwg.database);
    }

    // Only the counts are compared: this reader gives z = 0 for the vertices of our 3D polylines, and its heights of
    // old polylines are no measure. The one polyline of the R11 sample with heights, a 2D one at elevation 2 (which
    // its own DXF output states), comes from it at elevation 0 with vertices at z = 0, and the sample has no 3D
    // polyline to set against ours.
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

TEST(OldDwg, DamagedFilesGiveAClearMessageOrWhatCanBeSaved)
{
    REQUIRE_SAMPLES();
    const QByteArray sample = fileContents(samplePath("dwg/libredwg/r11_entities_2d.dwg"));
    const auto withByte = [&](qsizetype place, char value) {
        QByteArray bytes = sample;
        bytes[place] = value;
        return bytes;
    };
    // The entities lie from 0x6CF to 0xB2C; the high byte of the line's length is at 0x6F4 and one of its coordinates
    // at 0x6FB.
    struct Case {
        const char* name;
        QByteArray bytes;
        /// Empty when the file is read without recovering.
        QString refusal;
        /// Of what the recovery keeps, or of what the reading gives.
        QString counts;
        QString warning;
    };
    const Case cases[] = {
        {"cut in its header", sample.left(0x300), "Le fichier s'arrête dans son en-tête", "", ""},
        {"cut among its entities", sample.left(0x765), "Le dessin doit être réparé. Sections : Le fichier est tronqué",
         "ARC=1 LINE=1 POINT=1", ""},
        {"a wrong checksum", withByte(0x6FB, 0x11), "",
         "ARC=1 ATTDEF=1 CIRCLE=1 DIMENSION=1 INSERT=2 LINE=1 POINT=1 "
         "POLYLINE=1 SHAPE=1 SOLID=1 TEXT=1 TRACE=1",
         "1 somme(s) de contrôle fausse(s) : le fichier est peut-être endommagé."},
        {"an impossible length", withByte(0x6F4, char(0xF0)),
         "Le dessin doit être réparé. Entités : Longueur impossible de l'entité à 0x6f1", "POINT=1", ""},
    };
    for (const Case& damaged : cases) {
        SCOPED_TRACE(damaged.name);
        if (damaged.refusal.isEmpty()) {
            const DrawingReadResult read = readDrawing(damaged.bytes);
            EXPECT_EQ(modelSpaceCounts(*read.database), damaged.counts);
            EXPECT_EQ(read.warnings.join('\n'), damaged.warning);
            continue;
        }
        try {
            readDrawing(damaged.bytes);
            ADD_FAILURE() << "read as it stands";
        } catch (const OdError& error) {
            EXPECT_EQ(error.description(), damaged.refusal);
        }
        if (damaged.counts.isEmpty())
            continue;
        const DrawingReadResult recovered = readDrawing(damaged.bytes, {}, {.recover = true});
        EXPECT_EQ(modelSpaceCounts(*recovered.database), damaged.counts);
        EXPECT_FALSE(recovered.findings.empty());
    }
}

TEST(OldDwg, NamesLongerThanARecordHoldsAreCutAndSaid)
{
    const QString name = "Un calque dont le nom ne tient pas en 31 octets";
    const QString dxf =
        QString("0\nSECTION\n2\nTABLES\n0\nTABLE\n2\nLAYER\n70\n1\n0\nLAYER\n2\n%1\n70\n0\n62\n3\n6\n"
                "CONTINUOUS\n0\nENDTAB\n0\nENDSEC\n0\nSECTION\n2\nENTITIES\n0\nLINE\n8\n%1\n10\n0\n20\n0\n"
                "30\n0\n11\n1\n21\n1\n31\n0\n0\nENDSEC\n0\nEOF\n")
            .arg(name);
    const OdDbDatabasePtr drawing = readDrawing(dxf.toLatin1()).database;
    const DrawingWriteResult dwg = writeDrawing(*drawing, {{OdDb::kDwg, OdDb::kR12}});
    EXPECT_TRUE(dwg.losses.contains("Noms de plus de 31 caractères, raccourcis en DWG R11/12 : 1"))
        << qPrintable(dwg.losses.join('\n'));
    const OdDbDatabasePtr back = readDrawing(dwg.bytes).database;
    EXPECT_TRUE(symbolNames(*back, OdDb::kLayerTable).contains(name.left(31)));
    const auto lines = back->getModelSpaceId().safeOpen<OdDbBlockTableRecord>()->entities();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines.front()->layer(), name.left(31));
}

// DWG files before R13: the samples against their DXF twins, our R11/12 files read back by us and by an independent
// reader, and damaged files.
#include "drawing/database/NewDrawing.h"
#include "drawing/database/files/ByteCursor.h"
#include "drawing/database/layouts/LayoutManager.h"
#include "drawing/database/layouts/OdDbLayout.h"
#include "drawing/database/tables/OdDbBlockTableRecord.h"
#include "drawing/database/tables/OdDbSymbolTable.h"
#include "drawing/database/views/OdDbViewport.h"
#include "drawing/entities/curves/OdDbLine.h"
#include "drawing/entities/meshes/OdDbPolyFaceMesh.h"
#include "drawing/formats/DrawingFile.h"
#include "drawing/formats/dwg/container/DwgChecksums.h"
#include "drawing/formats/dwg/r12/R12Entities.h"
#include "drawing/formats/dwg/r12/R12ExtendedData.h"
#include "drawing/formats/dwg/r12/R12Layout.h"
#include "support/SampleDrawings.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <gmock/gmock.h>

using testing::IsEmpty;

namespace {

/// A DXF file written as groups of its lines.
template <std::size_t N>
QByteArray dxfOf(const char* const (&records)[N])
{
    // The break goes between records and not after the last, so the closing record brings its own,
    // as "EOF\n" does. A record may also stop inside an entity or a table entry, as long as it
    // stops between two lines of the DXF text.
    return QStringList(std::begin(records), std::end(records)).join('\n').toLatin1();
}

/// `blankText` is what a dimension whose text is one blank shows: the twins' writer leaves that text out.
QStringList entityLines(const OdDbDatabase& database, const QString& blankText = "\n1  ")
{
    // The entities are flattened into one list of lines, in the order of the model space. An
    // entity too many or too few therefore shifts what follows it and shows up as a run of
    // differences, not as one.
    QStringList lines;
    for (const auto& entity : database.getModelSpaceId().safeOpen<OdDbBlockTableRecord>()->entities()) {
        // Extended data are not kept: the save says so.
        QString text = describeObject(*entity, OdDb::kR12).section("\n1001 ", 0, 0);
        // Neither file has handles, so each reader numbers the entities its own way.
        text.remove(QRegularExpression("\n(5|330) \\w+")).replace(blankText + '\n', "\n");
        // One entry per line lets the callers compare numbers with a tolerance, which a comparison
        // of whole entities would not allow.
        lines << text.split('\n');
    }
    return lines;
}

/// The twins' writer keeps six decimals.
bool isSameLine(const QString& a, const QString& b)
{
    return isSameDescribedLine(a, b, 1e-6);
}

// Names come in the order the table gives them, unsorted, so comparing two of these lists also
// checks that the records keep their places. Other records refer to a layer by its place in an
// R11/12 file.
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
    // Handles are removed before the sort, so that two files which number their records
    // differently still sort and compare alike. Extended data are cut from the first 1001 group
    // on, as for entities.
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
    // The prefix "r1" also matches the R14 sample, which the loop then skips. Stopping here on a
    // wrong count keeps the test from passing because the folder gave it nothing to read.
    ASSERT_EQ(samples.size(), 4u); // with r14_Leader
    for (const SampleDrawing& sample : samples) {
        if (!sample.name.contains(QRegularExpression("/r1[01]_")))
            continue;
        // Names the sample in the messages of the checks below, which would otherwise not say
        // which file failed.
        SCOPED_TRACE(qPrintable(sample.name));
        const DrawingReadResult read = readDrawingFile(sample.path());
        EXPECT_EQ(modelSpaceCounts(*read.database), sample.counts);
        EXPECT_THAT(read.warnings, IsEmpty());
        EXPECT_THAT(read.findings, IsEmpty());
        EXPECT_EQ(read.database->originalFormat().type, OdDb::kDwg);

        // The path of the twin is made from that of the sample: "dwg/libredwg/r11_entities_2d.dwg"
        // loses its first three and last three characters, which leaves
        // "/libredwg/r11_entities_2d.", and "dxf" is put at both ends.
        const OdDbDatabasePtr twin =
            readDrawingFile(samplePath("dxf" + sample.name.mid(3).chopped(3) + "dxf")).database;
        // Names are compared exactly and in order, here with viewports and applications too, which
        // the test of our own saves leaves out.
        for (const OdDb::SymbolTable table : {OdDb::kLayerTable, OdDb::kLinetypeTable, OdDb::kTextStyleTable,
                                              OdDb::kViewportTable, OdDb::kBlockTable, OdDb::kRegAppTable})
            EXPECT_EQ(symbolNames(*read.database, table), symbolNames(*twin, table)) << table;
        const QStringList own = entityLines(*read.database);
        const QStringList twins = entityLines(*twin);
        QStringList found;
        // Runs to the end of the longer list. Past the end of the shorter one, value() gives an
        // empty string, so a surplus line is reported against nothing instead of being read out of
        // range.
        for (qsizetype line = 0; line < std::max(own.size(), twins.size()); ++line) {
            // The twin names the shape, which only the shape file could tell us.
            if (!isSameLine(own.value(line), twins.value(line)) && !twins.value(line).startsWith("2 DIODE"))
                found << own.value(line) + " | " + twins.value(line);
        }
        // The differences are gathered first and checked once, so a failure prints them together,
        // ours to the left of the bar and the twin's to the right.
        EXPECT_THAT(found, IsEmpty());
    }
}

/// Entities out of the plane of the world and the optional fields of texts, which the samples lack.
QString tiltedEntities()
{
    // The extrusions (210, 220, 230) have a length of one, as with 0.6² + 0.8² = 1 for the arc, so
    // normalizing them changes nothing. The text adds a rotation, a width factor, an oblique angle
    // and both alignments, with the second point (11, 21, 31) that alignment needs. MARK is a
    // block of one line, defined first so that the insert has something to refer to.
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
    return QString::fromLatin1(dxfOf(records));
}

TEST(OldDwg, SavedAsR12KeepWhatTheDxfOfR12KeepsAndOpenInAnotherReader)
{
    REQUIRE_SAMPLES();
    QStringList paths;
    std::map<QString, QString> expected;
    // The made-up drawing is put in a file, so that it goes through the loop by its path like the
    // samples.
    const QString tilted = scratchFile("tilted.dxf", tiltedEntities().toLatin1());
    for (const QString& path :
         {samplePath("dwg/libredwg/example_2000.dwg"), samplePath("dwg/libredwg/r11_entities_3d.dwg"),
          samplePath("dxf/libredwg/example_r12.dxf"), tilted}) {
        const QString name = QFileInfo(path).fileName();
        SCOPED_TRACE(qPrintable(name));
        const OdDbDatabasePtr drawing = readDrawingFile(path).database;
        // A DWG file of R11/12 gets a polyface mesh as its faces, which the DXF file keeps.
        for (const auto& entity : drawing->getModelSpaceId().safeOpen<OdDbBlockTableRecord>()->entities()) {
            // The meshes go before either save, so that both files start from the same drawing and
            // the comparison of counts and lines stays fair.
            if (entity->isA() == OdDbPolyFaceMesh::desc())
                entity->objectId().openForWrite<OdDbEntity>()->erase();
        }
        // The same drawing is saved twice as R12, once in each container. Reading both back and
        // comparing the results cancels what the version itself cannot hold, so a difference that
        // remains comes from the DWG path or the DXF one, not from the age of the format.
        const DrawingWriteResult dwg = writeDrawing(*drawing, {{OdDb::kDwg, OdDb::kR12}});
        const DrawingWriteResult dxf = writeDrawing(*drawing, {{OdDb::kDxf, OdDb::kR12}});
        // AC1009 is the mark of R11/12 at the head of a file. With any other start the comparisons
        // below would say nothing, so the test stops.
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
        // These lines come from two files of the same version, and are compared by place as in the
        // test of the samples, with the tolerance of isSameLine().
        const QStringList own = entityLines(*viaDwg.database, "\n1 \n");
        const QStringList dxfs = entityLines(*viaDxf, "\n1 \n");
        QStringList found;
        for (qsizetype line = 0; line < std::max(own.size(), dxfs.size()); ++line) {
            if (!isSameLine(own.value(line), dxfs.value(line)))
                found << own.value(line) + " | " + dxfs.value(line);
        }
        // Cuts the message to the first twenty differences, since one entity out of step can shift
        // thousands of lines. The check is as strict as on the whole list: the cut list is empty
        // exactly when the full one is.
        EXPECT_THAT(found.mid(0, 20), IsEmpty());
        // This sample is the one expected to carry extended data in its model space, which an
        // R11/12 save drops, and the save has to say so.
        if (name.contains("example_r12"))
            EXPECT_TRUE(dwg.losses.join('\n').contains("Les données étendues ne sont enregistrées en DWG R11/12 que"));
        // The base names of the four drawings differ, so no saved file overwrites another in the
        // scratch folder: "tilted.dxf" becomes "tilted.dwg".
        paths << scratchFile(QFileInfo(name).baseName() + ".dwg", dwg.bytes);
        // Takes the path just appended as its key, so it has to follow that line. The counts are
        // those of our own reading of the DWG file, already checked against the DXF route above.
        expected[paths.last()] = modelSpaceCounts(*viaDwg.database);
    }

    // Only the counts are compared: this reader gives z = 0 for the vertices of our 3D polylines, and its heights of
    // old polylines are no measure. The one polyline of the R11 sample with heights, a 2D one at elevation 2 (which
    // its own DXF output states), comes from it at elevation 0 with vertices at z = 0, and the sample has no 3D
    // polyline to set against ours.
    const ToolResult read = runReader("read_dwg.mjs", QStringList("libredwg") + paths);
    EXPECT_EQ(read.exitCode, 0) << qPrintable(read.errors.right(500));
    // The reader writes one JSON object per line. The empty part after the last line break is
    // skipped, since it would parse to an object without a path.
    for (const QString& line : read.output.split('\n', Qt::SkipEmptyParts)) {
        const QJsonObject json = QJsonDocument::fromJson(line.toUtf8()).object();
        SCOPED_TRACE(qPrintable(json["path"].toString()));
        EXPECT_EQ(json["failure"].toString(), "");
        QStringList counts;
        // A QVariantMap is sorted by key, which puts the types in alphabetical order, as in "ARC=1
        // LINE=1 POINT=1". The text can then be compared as a whole with that of
        // modelSpaceCounts().
        const QVariantMap found = json["counts"].toObject().toVariantMap();
        for (const auto& [type, count] : found.asKeyValueRange())
            counts << QString("%1=%2").arg(type).arg(count.toInt());
        // operator[] gives an empty string for a path that was not stored, so a file the reader
        // names differently fails here as soon as it has entities.
        EXPECT_EQ(counts.join(' '), expected[json["path"].toString()]);
    }
}

TEST(OldDwg, DamagedFilesGiveAClearMessageOrWhatCanBeSaved)
{
    REQUIRE_SAMPLES();
    const QByteArray sample = fileContents(samplePath("dwg/libredwg/r11_entities_2d.dwg"));
    // Works on a copy, so each case differs from the sample by exactly one byte and the cases do
    // not affect one another.
    const auto withByte = [&](qsizetype place, char value) {
        QByteArray bytes = sample;
        bytes[place] = value;
        return bytes;
    };
    // The entities lie from 0x6CF to 0xB2C; the high byte of the line's length is at 0x6F4 and one of its coordinates
    // at 0x6FB.
    struct Case {
        // Two kinds of case share this type. An empty refusal means that a plain read must succeed
        // with these counts and warnings; a refusal means that it must throw this message, and the
        // counts then tell what recovery saves.
        const char* name;
        QByteArray bytes;
        /// Empty when the file is read without recovering.
        QString refusal;
        /// Of what the recovery keeps, or of what the reading gives.
        QString counts;
        // Compared with the warnings joined by line breaks, so it stands for the complete list: an
        // additional warning fails the case as well.
        QString warning;
    };
    // The changed coordinate leaves lengths and options as they were, so the entities still decode
    // and just a checksum is wrong. The changed length is another matter: its high byte of 0xF0
    // makes it at least 0xF000, or 61440 bytes, far past the end of the entities at 0xB2C. The
    // place 0x6f1 in the message is the start of that record: type, flags, then the length in two
    // bytes, low byte first, at 0x6F3 and 0x6F4. The point before it survives.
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
        // The plain read has to throw. ADD_FAILURE() records a failure without throwing, so the
        // checks of the recovery below still run when the file is wrongly accepted.
        try {
            readDrawing(damaged.bytes);
            ADD_FAILURE() << "read as it stands";
        } catch (const OdError& error) {
            EXPECT_EQ(error.description(), damaged.refusal);
        }
        // Without counts there is nothing to recover: a file cut inside its header is refused and
        // the case ends here.
        if (damaged.counts.isEmpty())
            continue;
        const DrawingReadResult recovered = readDrawing(damaged.bytes, {}, {.recover = true});
        EXPECT_EQ(modelSpaceCounts(*recovered.database), damaged.counts);
        // A recovery has to tell what it found, even when the counts are right.
        EXPECT_FALSE(recovered.findings.empty());
    }
}

TEST(OldDwg, NamesLongerThanARecordHoldsAreCutAndSaid)
{
    // This name has 47 characters, and the first 31 are "Un calque dont le nom ne tient " with the
    // blank at the end. The checks below therefore also need that last blank to survive the save
    // and the reading.
    const QString name = "Un calque dont le nom ne tient pas en 31 octets";
    // arg() fills both places of %1, so the layer in the table and the layer of the line have the
    // same name before the save.
    const QString dxf =
        QString("0\nSECTION\n2\nTABLES\n0\nTABLE\n2\nLAYER\n70\n1\n0\nLAYER\n2\n%1\n70\n0\n62\n3\n6\n"
                "CONTINUOUS\n0\nENDTAB\n0\nENDSEC\n0\nSECTION\n2\nENTITIES\n0\nLINE\n8\n%1\n10\n0\n20\n0\n"
                "30\n0\n11\n1\n21\n1\n31\n0\n0\nENDSEC\n0\nEOF\n")
            .arg(name);
    const OdDbDatabasePtr drawing = readDrawing(dxf.toLatin1()).database;
    const DrawingWriteResult dwg = writeDrawing(*drawing, {{OdDb::kDwg, OdDb::kR12}});
    // The message gives the number of names cut, then the old name and the new one, so that a user
    // can find the layer again.
    EXPECT_TRUE(dwg.losses.contains("Noms de plus de 31 caractères, raccourcis en DWG R11/12 : 1 (" + name + " → " +
                                    name.left(31) + ")"))
        << qPrintable(dwg.losses.join('\n'));
    const OdDbDatabasePtr back = readDrawing(dwg.bytes).database;
    EXPECT_TRUE(symbolNames(*back, OdDb::kLayerTable).contains(name.left(31)));
    const auto lines = back->getModelSpaceId().safeOpen<OdDbBlockTableRecord>()->entities();
    // Stops here on an empty list, since front() on it would be undefined.
    ASSERT_EQ(lines.size(), 1u);
    // The entity has to follow its layer to the shortened name; otherwise it would refer to a
    // layer that the file does not have.
    EXPECT_EQ(lines.front()->layer(), name.left(31));
}

namespace {

/// A model space without extended data, a paper space with every kind of item, and what the file cannot keep.
QByteArray paperSpaceDrawing()
{
    // Group 67 with the value 1 puts an entity on the paper; entities without it go to the model
    // space. The first paper line carries one item or more of each kind of extended data used
    // here, split between two applications. The first viewport has no extended data of its own,
    // while the second describes its view and names a layer in its closing list. The last line, in
    // the model space, carries the text that the save must report as lost.
    const char* records[] = {
        "0\nSECTION\n2\nHEADER\n9\n$ACADVER\n1\nAC1009\n9\n$TILEMODE\n70\n0\n0\nENDSEC",
        "0\nSECTION\n2\nTABLES\n0\nTABLE\n2\nLAYER\n70\n2\n0\nLAYER\n2\n0\n70\n0\n62\n7\n6\nCONTINUOUS",
        "0\nLAYER\n2\nCOTES\n70\n0\n62\n1\n6\nCONTINUOUS\n0\nENDTAB",
        "0\nTABLE\n2\nAPPID\n70\n2\n0\nAPPID\n2\nACAD\n70\n0\n0\nAPPID\n2\nTESSAR\n70\n0\n0\nENDTAB\n0\nENDSEC",
        "0\nSECTION\n2\nENTITIES",
        "0\nLINE\n8\n0\n10\n0\n20\n0\n30\n0\n11\n1\n21\n1\n31\n0",
        "0\nLINE\n8\nCOTES\n67\n1\n10\n1\n20\n2\n30\n0\n11\n3\n21\n4\n31\n0\n1001\nTESSAR\n1000\nBonjour\n1002\n{"
        "\n1070\n12\n1071\n-123456\n1002\n}\n1003\nCOTES\n1004\n0A0B0C\n1005\n2A\n1010\n1\n1020\n2\n1030\n3"
        "\n1011\n4\n1021\n5\n1031\n6\n1012\n0.5\n1022\n0\n1032\n0\n1013\n0\n1023\n0.25\n1033\n0\n1040\n7.5"
        "\n1041\n2.5\n1042\n1.5\n1001\nACAD\n1000\nsecond",
        "0\nCIRCLE\n8\n0\n67\n1\n10\n5\n20\n5\n30\n0\n40\n1",
        "0\nVIEWPORT\n8\n0\n67\n1\n10\n6\n20\n4.5\n30\n0\n40\n12\n41\n9\n68\n1\n69\n1",
        "0\nVIEWPORT\n8\n0\n67\n1\n10\n5\n20\n4\n30\n0\n40\n6\n41\n3\n68\n2\n69\n2\n1001\nACAD\n1000\nMVIEW"
        "\n1002\n{\n1070\n16\n1010\n1\n1020\n2\n1030\n0\n1010\n0\n1020\n0\n1030\n1\n1040\n15\n1040\n8\n1040\n3"
        "\n1040\n2.5\n1040\n50\n1040\n0\n1040\n0\n1070\n0\n1070\n100\n1070\n1\n1070\n3\n1070\n0\n1070\n1\n1070\n0"
        "\n1070\n0\n1040\n0\n1040\n0\n1040\n0\n1040\n0.5\n1040\n0.5\n1040\n1\n1040\n1\n1070\n0\n1002\n{\n1003\nCOTES"
        "\n1002\n}\n1002\n}",
        "0\nLINE\n8\n0\n10\n0\n20\n1\n30\n0\n11\n1\n21\n0\n31\n0\n1001\nTESSAR\n1000\nperdu",
        "0\nENDSEC\n0\nEOF\n",
    };
    return dxfOf(records);
}

} // namespace

TEST(OldDwg, PaperSpaceEntitiesAndTheirExtendedDataAreSaved)
{
    const OdDbDatabasePtr drawing = readDrawing(paperSpaceDrawing()).database;
    // Unlike entityLines(), this keeps the extended data, since they are what the test is about.
    // Handles and owners go, as they depend on the reader.
    const auto paper = [](const OdDbDatabase& database) {
        QStringList entities;
        for (const auto& entity : database.getPaperSpaceId().safeOpen<OdDbBlockTableRecord>()->entities())
            entities << describeObject(*entity, OdDb::kR12).remove(QRegularExpression("\n(5|330) \\w+"));
        return entities;
    };
    const QStringList written = paper(*drawing);
    // One line, one circle and two viewports. This check and the two after it make sure that the
    // DXF reader delivered the data; without them, the comparison with the file read back could
    // pass with the same data lost on both sides.
    ASSERT_EQ(written.size(), 4) << qPrintable(written.join("\n\n"));
    ASSERT_EQ(written.filter("1000 Bonjour").size(), 1);
    // The closing brace right after the layer tells the viewport from the line, whose own "1003
    // COTES" is followed by a 1004 item.
    ASSERT_EQ(written.filter("1003 COTES\n1002 }").size(), 1);

    const DrawingWriteResult dwg = writeDrawing(*drawing, {{OdDb::kDwg, OdDb::kR12}});
    // The one object is the model space line that carries "perdu".
    EXPECT_TRUE(dwg.losses.join('\n').contains("que dans l'espace papier : 1 objet(s)"))
        << qPrintable(dwg.losses.join('\n'));
    EXPECT_FALSE(dwg.losses.join('\n').contains("VIEWPORT")) << qPrintable(dwg.losses.join('\n'));
    const DrawingReadResult back = readDrawing(dwg.bytes);
    EXPECT_THAT(back.warnings, IsEmpty());
    EXPECT_EQ(modelSpaceCounts(*back.database), "LINE=2");
    // Compared as exact text, without tolerance, extended data included.
    EXPECT_EQ(paper(*back.database), written);

    // The other reader names no application (it calls every run ACAD), gives a layer by its place, loses colours and
    // adds to a viewport a status, its number again and a handle of its own; the rest it reads as written.
    const ToolResult read = runReader("read_dwg.mjs", {"libredwg-tags", scratchFile("paper.dwg", dwg.bytes)});
    ASSERT_EQ(read.exitCode, 0) << qPrintable(read.errors.right(500));
    const QJsonObject json = QJsonDocument::fromJson(read.output.toUtf8()).object();
    EXPECT_EQ(json["failure"].toString(), "");
    QStringList entities;
    for (const QJsonValue& entity : json["entities"].toArray()) {
        QStringList tags;
        // A tag is either a bare string, the type of the entity, or a pair of code and value.
        // Indexing a string gives an undefined value and then an empty code, so reading the code
        // before the test of the type is harmless.
        for (const QJsonValue& tag : entity.toArray()) {
            const QString code = tag[0].toString();
            const QString text = code + ' ' + tag[1].toString();
            // The number of a viewport, group 69, is dropped just when the same text is already in
            // the list. Its first appearance stays and is compared, which a plain exclusion of the
            // code would prevent.
            if (tag.isString())
                tags << tag.toString();
            else if (!QStringList({"1001", "62", "68", "348"}).contains(code) && !(code == "69" && tags.contains(text)))
                tags << text;
        }
        entities << tags.join(' ');
    }
    // The two model space lines come first, although the DXF source has the paper entities between
    // them. Layers in extended data appear by place: COTES is the second of two layers, hence
    // "1003 1". The first viewport, which had no extended data in the source, is expected with a
    // full MVIEW block of default values, because the save writes one for it.
    EXPECT_EQ(entities,
              QStringList({
                  "LINE 8 0 10 0.0 20 0.0 30 0.0 11 1.0 21 1.0 31 0.0",
                  "LINE 8 0 10 0.0 20 1.0 30 0.0 11 1.0 21 0.0 31 0.0",
                  "LINE 8 COTES 67 1 10 1.0 20 2.0 30 0.0 11 3.0 21 4.0 31 0.0 1000 Bonjour 1002 { 1070 12 "
                  "1071 -123456 1002 } 1003 1 1004 0A0B0C 1005 2A 1010 1.0 1020 2.0 1030 3.0 "
                  "1011 4.0 1021 5.0 1031 6.0 1012 0.5 1022 0.0 1032 0.0 1013 0.0 1023 0.25 1033 0.0 1040 7.5 "
                  "1041 2.5 1042 1.5 1000 second",
                  "CIRCLE 8 0 67 1 10 5.0 20 5.0 40 1.0",
                  "VIEWPORT 8 0 67 1 10 6.0 20 4.5 30 0.0 40 12.0 41 9.0 69 1 1000 MVIEW 1002 { 1070 16 1010 "
                  "0.0 1020 0.0 1030 0.0 1010 0.0 1020 0.0 1030 1.0 1040 0.0 1040 1.0 1040 0.0 1040 0.0 1040 "
                  "50.0 1040 0.0 1040 0.0 1070 0 1070 1000 1070 1 1070 3 1070 0 1070 0 1070 0 1070 0 1040 0.0 "
                  "1040 0.0 1040 0.0 1040 10.0 1040 10.0 1040 10.0 1040 10.0 1070 0 1002 { 1002 } 1002 }",
                  "VIEWPORT 8 0 67 1 10 5.0 20 4.0 30 0.0 40 6.0 41 3.0 69 2 1000 MVIEW 1002 { 1070 16 1010 "
                  "1.0 1020 2.0 1030 0.0 1010 0.0 1020 0.0 1030 1.0 1040 15.0 1040 8.0 1040 3.0 1040 2.5 1040 "
                  "50.0 1040 0.0 1040 0.0 1070 0 1070 100 1070 1 1070 3 1070 0 1070 1 1070 0 1070 0 1040 0.0 "
                  "1040 0.0 1040 0.0 1040 0.5 1040 0.5 1040 1.0 1040 1.0 1070 0 1002 { 1003 1 1002 } 1002 }",
              }));
}

TEST(OldDwg, OptionalFieldsOfPolylinesFacesAndTextsReadBackInAnotherReader)
{
    // Records are split wherever the line gets long. The second one starts inside the STANDARD
    // style and ends with "4\n": together with the break that dxfOf() adds, this gives group 4 an
    // empty value. Without that line break, the next "0" would be taken as the value and the
    // groups after it would be out of step. The text aligned to the right (72 = 2) needs its
    // second point, and 70 = 5 on the face is 1 + 4, which hides its first and third edges.
    const char* records[] = {
        "0\nSECTION\n2\nTABLES\n0\nTABLE\n2\nSTYLE\n70\n2\n0\nSTYLE\n2\nSTANDARD\n70\n0\n40\n0\n41\n1\n50\n0\n71\n0",
        "42\n2.5\n3\ntxt\n4\n\n0\nSTYLE\n2\nETROIT\n70\n0\n40\n0\n41\n0.8\n50\n0\n71\n0\n42\n2.5\n3\ntxt\n4\n",
        "0\nENDTAB\n0\nENDSEC\n0\nSECTION\n2\nENTITIES",
        // A mesh of two by two vertices with its surface densities and smoothing.
        "0\nPOLYLINE\n8\n0\n66\n1\n10\n0\n20\n0\n30\n0\n70\n16\n71\n2\n72\n2\n73\n6\n74\n7\n75\n6",
        "0\nVERTEX\n8\n0\n10\n0\n20\n0\n30\n0\n70\n64\n0\nVERTEX\n8\n0\n10\n1\n20\n0\n30\n1\n70\n64",
        "0\nVERTEX\n8\n0\n10\n0\n20\n1\n30\n2\n70\n64\n0\nVERTEX\n8\n0\n10\n1\n20\n1\n30\n3\n70\n64\n0\nSEQEND\n8\n0",
        // A closed polyline in a tilted plane.
        "0\nPOLYLINE\n8\n0\n66\n1\n10\n0\n20\n0\n30\n2\n70\n1\n210\n0\n220\n0.6\n230\n0.8",
        "0\nVERTEX\n8\n0\n10\n1\n20\n2\n30\n2\n0\nVERTEX\n8\n0\n10\n3\n20\n4\n30\n2\n0\nSEQEND\n8\n0",
        "0\n3DFACE\n8\n0\n10\n0\n20\n0\n30\n0\n11\n1\n21\n0\n31\n0\n12\n1\n22\n1\n32\n1\n13\n0\n23\n1\n33\n1\n70\n5",
        "0\nTEXT\n8\n0\n10\n1\n20\n2\n30\n0\n40\n0.5\n1\nEtroit\n7\nETROIT\n72\n2\n11\n4\n21\n2\n31\n0",
        "0\nENDSEC\n0\nEOF\n",
    };
    const OdDbDatabasePtr drawing = readDrawing(dxfOf(records)).database;
    const DrawingWriteResult dwg = writeDrawing(*drawing, {{OdDb::kDwg, OdDb::kR12}});
    const DrawingReadResult back = readDrawing(dwg.bytes);
    EXPECT_THAT(back.warnings, IsEmpty());
    // Compared with the drawing itself and not with a second save, so a field that R12 can hold
    // but the writer forgets is noticed.
    const QStringList written = entityLines(*drawing);
    // Makes sure that the text has its own style before the comparison. If the DXF reader had lost
    // it, both sides could agree without the style ever having been written.
    ASSERT_TRUE(written.contains("7 ETROIT")) << qPrintable(written.join('\n'));
    EXPECT_EQ(entityLines(*back.database), written);

    // The other reader gives the fields that the options of the records announce, and the alignment after the style's
    // index; it gives neither the style's name nor the heights of vertices.
    const ToolResult read = runReader("read_dwg.mjs", {"libredwg-tags", scratchFile("optional.dwg", dwg.bytes)});
    ASSERT_EQ(read.exitCode, 0) << qPrintable(read.errors.right(500));
    const QJsonObject json = QJsonDocument::fromJson(read.output.toUtf8()).object();
    EXPECT_EQ(json["failure"].toString(), "");
    // Keeps the groups that depend on options, plus the text itself. Coordinates and heights are
    // left to the comparison with our own reading above.
    const QStringList codes{"70", "71", "72", "73", "74", "75", "210", "220", "230", "1"};
    QStringList entities;
    for (const QJsonValue& entity : json["entities"].toArray()) {
        QStringList tags;
        for (const QJsonValue& tag : entity.toArray()) {
            if (tag.isString())
                tags << tag.toString();
            else if (codes.contains(tag[0].toString()))
                tags << tag[0].toString() + ' ' + tag[1].toString();
        }
        entities << tags.join(' ');
    }
    EXPECT_EQ(entities, QStringList({"POLYLINE 70 16 71 2 72 2 73 6 74 7 75 6", "POLYLINE 70 1 210 0.0 220 0.6 230 0.8",
                                     "3DFACE 70 5", "TEXT 1 Etroit 72 2"}));
}

TEST(OldDwg, ExtendedDataThatCannotBeReadOrSavedAreLeftOutAndSaid)
{
    // Extended data refer to layers and applications by place, counted from 0: here 0 is ACAD and
    // 1 is TESSAR.
    const R12::SymbolNames names{.layers = {"0"}, .applications = {"ACAD", "TESSAR"}};
    struct Case {
        const char* name;
        QByteArray bytes;
        /// The codes of what is kept.
        QString kept;
    };
    // An item starts with its code less 1000 in one byte: 0x01 is 1001, 0x46 is 1070, 0x28 is
    // 1040. In the whole case, 01 01 00 selects application 1, 46 07 00 is the integer 7, and 00
    // 02 "OK" is a text after its length. The sizes are passed because the bytes contain zeros, at
    // which QByteArray would otherwise stop. The last case announces a real of eight bytes and has
    // two.
    const Case cases[] = {
        {"whole", QByteArray("\x01\x01\x00\x46\x07\x00\x00\x02OK", 10), "1001 1070 1000"},
        {"an item before any application", QByteArray("\x46\x07\x00", 3), ""},
        {"an application past the table", QByteArray("\x01\x05\x00\x46\x07\x00", 6), ""},
        {"an item of no known kind", QByteArray("\x01\x00\x00\x46\x07\x00\x63\x00", 8), "1001 1070"},
        {"a number cut short", QByteArray("\x01\x00\x00\x28\x00\x00", 6), "1001"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        const R12::ExtendedData data = R12::decodeExtendedData(test.bytes, names);
        QStringList codes;
        for (const OdResBuf& tag : data.tags)
            codes << QString::number(tag.code);
        // What precedes the fault is kept and reading stops there. Items without a valid
        // application before them are not kept, as they would belong to nobody.
        EXPECT_EQ(codes.join(' '), test.kept);
        EXPECT_EQ(data.isCut, std::string_view(test.name) != "whole");
    }

    // Six tags, of which four do not come through unchanged: the unknown application and its text
    // go, the text of 300 characters is cut to 255, the most that a length in one byte can
    // announce, and the layer ABSENT has no place to refer to. The integer after it still belongs
    // to TESSAR and is kept.
    const OdResBufList tags{{1001, QString("INCONNUE")}, {1000, QString("perdu")},  {1001, QString("TESSAR")},
                            {1000, QString(300, 'x')},   {1003, QString("ABSENT")}, {1070, std::int64_t(7)}};
    const R12::EncodedExtendedData encoded = R12::encodeExtendedData(tags, names);
    EXPECT_EQ(encoded.leftOut, 4);
    const R12::ExtendedData back = R12::decodeExtendedData(encoded.bytes, names);
    EXPECT_FALSE(back.isCut);
    EXPECT_EQ(back.tags, OdResBufList({{1001, QString("TESSAR")}, {1000, QString(255, 'x')}, {1070, std::int64_t(7)}}));
}

namespace {

/// An R11 record without its checksum: the type and flags, the length, then `fields` from the layer on.
QByteArray unsealedRecord(std::uint8_t type, std::uint8_t flags, const QByteArray& fields)
{
    QByteArray record;
    // The length counts the complete record: four bytes for type, flags and the length itself, the
    // fields, and two for the checksum still to come. It is written before the checksum is
    // computed, because the checksum covers it.
    appendBytes(record, type, flags, std::uint16_t(4 + fields.size() + 2));
    return record + fields;
}

QByteArray sealed(QByteArray record)
{
    // The argument is computed before the call appends anything, so the checksum covers the record
    // without itself. The parameter is a copy, so the caller's bytes stay unsealed.
    appendBytes(record, dwgCrc16(record));
    return record;
}

QByteArray r11Record(std::uint8_t type, std::uint8_t flags, const QByteArray& fields)
{
    return sealed(unsealedRecord(type, flags, fields));
}

template <class... T>
QByteArray packed(const T&... values)
{
    // Each value takes the width of its type, in the order of the arguments. The casts at the
    // calls are thus part of the format: a bare 8 would be an int and take four bytes where the
    // record has a word of two.
    QByteArray bytes;
    (appendBytes(bytes, values), ...);
    return bytes;
}

QString tagsOf(const R12::EntityRecord& entity)
{
    QStringList tags;
    for (const OdResBuf& tag : entity.record.tags) {
        // Texts and handles print as such; other values go through real(), so integers and reals
        // look alike. QString::number() keeps six significant digits, which is what 42.4406 and
        // 2.18695 need.
        const QString value = tag.holds<QString>()      ? tag.text()
                              : tag.holds<OdDbHandle>() ? tag.handle().toString()
                                                        : QString::number(tag.real());
        tags << QString("%1 %2").arg(tag.code).arg(value);
    }
    return tags.join(", ");
}

/// Paper space entities as an R11 file holds them: a word after the handle, at the end of the common fields, gives
/// the entity's viewport when the byte of flags after the options says so.
const struct PaperSpaceRecord {
    // Shown by SCOPED_TRACE when a case fails.
    const char* name;
    /// Without the checksum.
    QByteArray bytes;
    // What tagsOf() must print once the record is sealed and decoded. A z that the record does not
    // store is still expected, as 0.
    QString tags;
    // Empty when the byte of flags announces no viewport, which differs from a viewport numbered
    // 0.
    std::optional<std::int16_t> viewport;
} kPaperSpaceRecords[] = {
    {"a line with a handle, as a title block has it",
     QByteArray::fromHex("01643000080000000402") + QByteArray::fromHex("0c6a0100") +
         packed(10.781, 2.18695, 42.4406, 2.18695),
     "8 CADRE, 5 C6A, 67 1, 10 10.781, 20 2.18695, 30 0, 11 42.4406, 21 2.18695, 31 0", 1},
    {"a line with a colour and a thickness, without a handle",
     unsealedRecord(1, 0x49,
                    packed(std::int16_t(8), std::uint16_t(0), std::uint8_t(0x04), std::uint8_t(1), 5.0, std::int16_t(2),
                           1.0, 2.0, 3.0, 4.0, 5.0, 6.0)),
     "8 CADRE, 62 1, 39 5, 67 1, 10 1, 20 2, 30 3, 11 4, 21 5, 31 6", 2},
    {"a line with extended data, a colour, a thickness and a handle",
     unsealedRecord(1, 0x69,
                    packed(std::int16_t(0), std::uint16_t(0), std::uint8_t(0x06), std::uint16_t(6)) +
                        QByteArray("\x01\x00\x00\x46\x2a\x00", 6) +
                        packed(std::uint8_t(3), 2.5, std::uint8_t(1), std::uint8_t(0x2b), std::int16_t(1), 1.0, 2.0,
                               3.0, 4.0, 5.0, 6.0)),
     "8 0, 62 3, 39 2.5, 5 2B, 67 1, 10 1, 20 2, 30 3, 11 4, 21 5, 31 6, 1001 ACAD, 1070 42", 1},
    {"a circle in paper space without a viewport",
     unsealedRecord(3, 0x40, packed(std::int16_t(8), std::uint16_t(0), std::uint8_t(0), 7.0, 8.0, 0.5)),
     "8 CADRE, 67 1, 10 7, 20 8, 30 0, 40 0.5", std::nullopt},
};

// CADRE stands at place 8, the word that most records here give as their layer. The layer table of
// titleBlockFile() has the same nine names in the same order.
const R12::SymbolNames kTitleBlockNames{.layers = {"0", "1", "2", "3", "4", "5", "6", "7", "CADRE"},
                                        .applications = {"ACAD"}};

} // namespace

// In the flags of these records, 0x40 announces the second byte of flags, 0x20 a handle, 0x08 a
// thickness and 0x01 a colour; 0x04 on a line leaves out both z. In the second byte, 0x02
// announces extended data and 0x04 a viewport. The fields follow in the order extended data,
// colour, thickness, handle, viewport, then geometry. So 0x69 with 0x06 has the five of them, and
// a slip in the order shifts the coordinates.
TEST(OldDwg, APaperSpaceRecordGivesItsViewportAfterItsCommonFields)
{
    for (const PaperSpaceRecord& test : kPaperSpaceRecords) {
        SCOPED_TRACE(test.name);
        // The names supply the texts for places 8 and 0; the checksum is added here, so the table
        // can show plain fields.
        const R12::EntityRecord entity = R12::decodeEntity(sealed(test.bytes), OdDb::kR12, kTitleBlockNames);
        EXPECT_EQ(tagsOf(entity), test.tags);
        EXPECT_EQ(entity.viewport, test.viewport);
        EXPECT_FALSE(entity.isExtendedDataCut);
    }
}

namespace {

/// The border and title block of a sheet, all in paper space, as an R11 file holds them. The file header and tables
/// are those of our own save; the entities are records of the kinds above, in a section of their own at the end.
QByteArray titleBlockFile()
{
    // The order of the layers matters: the entities appended later refer to CADRE as place 8, so a
    // layer added or moved before it changes where they land. The section of entities is empty
    // because the records are made by hand below.
    const char* source[] = {
        "0\nSECTION\n2\nHEADER\n9\n$ACADVER\n1\nAC1009\n9\n$TILEMODE\n70\n0\n9\n$HANDLING\n70\n1",
        "9\n$PLIMMIN\n10\n0\n20\n0\n9\n$PLIMMAX\n10\n60\n20\n42\n0\nENDSEC",
        "0\nSECTION\n2\nTABLES\n0\nTABLE\n2\nLAYER\n70\n9",
        "0\nLAYER\n2\n0\n70\n0\n62\n7\n6\nCONTINUOUS\n0\nLAYER\n2\n1\n70\n0\n62\n7\n6\nCONTINUOUS",
        "0\nLAYER\n2\n2\n70\n0\n62\n7\n6\nCONTINUOUS\n0\nLAYER\n2\n3\n70\n0\n62\n7\n6\nCONTINUOUS",
        "0\nLAYER\n2\n4\n70\n0\n62\n7\n6\nCONTINUOUS\n0\nLAYER\n2\n5\n70\n0\n62\n7\n6\nCONTINUOUS",
        "0\nLAYER\n2\n6\n70\n0\n62\n7\n6\nCONTINUOUS\n0\nLAYER\n2\n7\n70\n0\n62\n7\n6\nCONTINUOUS",
        "0\nLAYER\n2\nCADRE\n70\n0\n62\n5\n6\nCONTINUOUS\n0\nENDTAB\n0\nENDSEC",
        "0\nSECTION\n2\nENTITIES\n0\nENDSEC\n0\nEOF\n",
    };
    const OdDbDatabasePtr drawing = readDrawing(dxfOf(source)).database;
    QByteArray file = writeDrawing(*drawing, {{OdDb::kDwg, OdDb::kR12}}).bytes;

    // Lines with handles, from C6A on, in viewport 1: the border, the frame of the title block and its rules.
    QByteArray entities;
    std::uint16_t handle = 0xC6A;
    const auto line = [&](double x1, double y1, double x2, double y2) {
        // The length of 48 is 4 bytes of head, 2 of layer, 2 of options, 1 of flags, 1 for the
        // size of the handle, 2 of handle, 2 of viewport, 32 for four coordinates and 2 of
        // checksum. The handle goes high byte first, 0C then 6A, unlike the words around it.
        entities += sealed(packed(std::uint8_t(1), std::uint8_t(0x64), std::uint16_t(48), std::int16_t(8),
                                  std::uint16_t(0), std::uint8_t(0x04), std::uint8_t(2), std::uint8_t(handle >> 8),
                                  std::uint8_t(handle & 0xFF), std::int16_t(1), x1, y1, x2, y2));
        ++handle;
    };
    // The eight lines up to the frame's last rule take the handles C6A to C71. The test relies on
    // this order.
    line(1, 1, 59, 1), line(59, 1, 59, 41), line(59, 41, 1, 41), line(1, 41, 1, 1);
    line(10.781, 2.18695, 42.4406, 2.18695);
    line(36, 1, 36, 9), line(36, 9, 59, 9), line(36, 5, 59, 5);
    // A thick red rule without a handle, and the title, in red too, without one.
    entities += r11Record(1, 0x49,
                          packed(std::int16_t(8), std::uint16_t(0), std::uint8_t(0x04), std::uint8_t(1), 0.5,
                                 std::int16_t(1), 1.0, 9.0, 0.0, 36.0, 9.0, 0.0));
    const QByteArray title("ALIMENTATION 24 V");
    // The text is stored as its length, here 17, and then its bytes without a closing zero.
    entities += r11Record(7, 0x41,
                          packed(std::int16_t(8), std::uint16_t(0), std::uint8_t(0x04), std::uint8_t(1),
                                 std::int16_t(1), 37.0, 6.0, 1.2, std::uint16_t(title.size())) +
                              title);

    // Taken before the records are added, so it is the place where the first of them will lie.
    const auto start = std::uint32_t(file.size());
    R12::putAt(file, R12::kEntitiesStart, start);
    R12::putAt(file, R12::kEntitiesEnd, std::uint32_t(start + entities.size()));
    // Computed last, since it covers the header bytes in which the two places above were just
    // changed, and it is stored right behind them. Done earlier, it would be wrong and the reading
    // would give a warning.
    R12::putAt(file, R12::kHeaderSize, dwgCrc16(QByteArrayView(file).first(R12::kHeaderSize)));
    return file + entities;
}

} // namespace

TEST(OldDwg, TheTitleBlockOfAnR11SheetIsReadWholeOnItsPaper)
{
    const DrawingReadResult read = readDrawing(titleBlockFile());
    EXPECT_THAT(read.warnings, IsEmpty());
    EXPECT_THAT(read.findings, IsEmpty());
    // An empty text means no entity in the model space, so none of the records slipped there.
    EXPECT_EQ(modelSpaceCounts(*read.database), "");
    QStringList entities;
    for (const auto& entity : read.database->getPaperSpaceId().safeOpen<OdDbBlockTableRecord>()->entities()) {
        // Viewports are passed over, because none of the ten records added by hand is one and the
        // count below is about those.
        if (!entity->isKindOf(OdDbViewport::desc()))
            entities << entity->handle().toString() + ' ' +
                            describeObject(*entity, OdDb::kR12)
                                .remove(QRegularExpression("\n3[36]0 \\w+"))
                                .replace('\n', ' ');
    }
    ASSERT_EQ(entities.size(), 10) << qPrintable(entities.join('\n'));
    // The fifth line, so C6A + 4 = C6E. It was stored without heights and still shows z = 0 at
    // both ends.
    EXPECT_EQ(entities[4], "C6E LINE 67 1 8 CADRE 10 10.781 20 2.18695 30 0 11 42.4406 21 2.18695 31 0");
    // The rule and the title have no handle in the file, so the reader gives them one. They are
    // checked by parts, since the complete text would depend on that number.
    EXPECT_THAT(entities[8].toStdString(), testing::HasSubstr(" 62 1 "));
    EXPECT_THAT(entities[8].toStdString(), testing::HasSubstr(" 39 0.5 "));
    EXPECT_THAT(entities[9].toStdString(), testing::HasSubstr(" 1 ALIMENTATION 24 V"));
    EXPECT_THAT(entities[9].toStdString(), testing::HasSubstr(" 62 1 "));
    scratchFile("title-block-r11.dwg", titleBlockFile());

    // Nothing but the paper limits gives the sheet's paper.
    const auto layout = OdDbObjectId(read.database->getPaperSpaceId().safeOpen<OdDbBlockTableRecord>()->getLayoutId())
                            .safeOpen<OdDbLayout>();
    const std::optional<OdDbPlotSettings::Data> plotted = layout->plottedSettings();
    ASSERT_TRUE(plotted);
    // The limits go from (0, 0) to (60, 42), so the diagonal of the paper area is their
    // difference.
    EXPECT_EQ(OdDbPlotSettings::paperAreaOf(*plotted).diagonal(), OdGeVector2d(60, 42));
}

TEST(OldDwg, ARecordWhoseFieldsEndElsewhereThanItDoesIsDamaged)
{
    const R12::SymbolNames names{.layers = {"0"}, .dimStyles = {"STANDARD", "COTES"}};
    // Two words and six reals make 52 bytes of fields, so a sound record is 58 bytes long. The
    // cases below lengthen or shorten these fields or change the flags.
    const QByteArray line = packed(std::int16_t(0), std::uint16_t(0), 1.0, 2.0, 3.0, 4.0, 5.0, 6.0);
    // An aligned dimension with its extrusion and its style, the last two options of its record.
    const QByteArray dimension = packed(std::int16_t(0), std::uint16_t(0xC002), std::int16_t(0), 1.0, 2.0, 0.0, 3.0,
                                        4.0, std::uint8_t(1), 0.0, 0.6, 0.8, std::int16_t(1));
    // The records are sealed after the change, so their lengths and checksums are right and the
    // refusal must come from the fields themselves. A false colour flag takes one byte and leaves
    // the last coordinate one short. The unknown option replaces 0xC002 by 0xC802 in bytes 2 and 3
    // and adds a real at the end, so there are bytes for it, and the record is still refused.
    const struct {
        const char* name;
        QByteArray record;
        /// Empty for a damaged record.
        QString tags;
    } cases[] = {
        {"a line", r11Record(1, 0, line), "8 0, 10 1, 20 2, 30 3, 11 4, 21 5, 31 6"},
        {"a line with two bytes more", r11Record(1, 0, line + packed(std::int16_t(7))), ""},
        {"a line that says it has a colour", r11Record(1, 0x01, line), ""},
        {"a line short of its last coordinate", r11Record(1, 0, line.chopped(8)), ""},
        {"a dimension", r11Record(23, 0, dimension),
         "8 0, 2 , 10 1, 20 2, 30 0, 11 3, 21 4, 31 0, 70 1, 210 0, 220 0.6, 230 0.8, 3 COTES"},
        {"a dimension with an option that is not known",
         r11Record(23, 0, dimension.first(2) + packed(std::uint16_t(0xC802)) + dimension.sliced(4) + packed(9.0)), ""},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        try {
            // Fails in both directions: a damaged record that decodes gives tags where none are
            // expected, and a sound one that throws reaches the handler with tags still expected.
            EXPECT_EQ(tagsOf(R12::decodeEntity(test.record, OdDb::kR12, names)), test.tags);
        } catch (const OdError& error) {
            EXPECT_EQ(test.tags, "") << qPrintable(error.description());
        }
    }
}

TEST(OldDwg, ASaveNamesTheEntitiesOfLayoutsOtherThanTheCurrentOne)
{
    const OdDbDatabasePtr drawing = createDrawing();
    const auto layout = createLayout(*drawing, "Deux").safeOpen<OdDbLayout>();
    const auto block = layout->getBlockTableRecordId().openForWrite<OdDbBlockTableRecord>();
    // A new layout may already hold entities, and the message counts them too. Measuring them
    // first avoids fixing a number that depends on createLayout().
    const std::size_t before = block->entities().size();
    block->appendOdDbEntity(OdDbLine::createObject());
    block->appendOdDbEntity(OdDbLine::createObject());

    const DrawingWriteResult dwg = writeDrawing(*drawing, {{OdDb::kDwg, OdDb::kR12}});
    // The two lines are added to what the layout held, hence before + 2. The new layout did not
    // become the current one, so its entities are the ones reported.
    EXPECT_TRUE(dwg.losses.contains(QString("Seule la présentation courante est enregistrée en DWG R11/12 : %1 "
                                            "entité(s) des autres présentations non enregistrée(s)")
                                        .arg(before + 2)))
        << qPrintable(dwg.losses.join('\n'));
}

// Saves in the versions before R13: names too long for the records of R11/12 stay apart, and external references keep
// their paths. Each save is read back by us and by an independent reader.
#include "drawing/database/NewDrawing.h"
#include "drawing/database/tables/OdDbBlockTableRecord.h"
#include "drawing/database/tables/OdDbLayerTableRecord.h"
#include "drawing/database/tables/OdDbLinetypeTableRecord.h"
#include "drawing/database/tables/OdDbSymbolTable.h"
#include "drawing/database/tables/OdDbTextStyleTableRecord.h"
#include "drawing/entities/blocks/OdDbBlockReference.h"
#include "drawing/entities/curves/OdDbCircle.h"
#include "drawing/entities/text/OdDbText.h"
#include "drawing/formats/DrawingFile.h"
#include "drawing/formats/dwg/container/DwgChecksums.h"
#include "drawing/formats/dwg/r12/R12Layout.h"
#include "support/SampleDrawings.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <gmock/gmock.h>

using testing::IsEmpty;

namespace {

/// 26 characters, to which each name below adds what a record of 31 bytes cuts.
const QString kStem = "xref-Bishop-Overland-08$0$";

/// Pairs of names that share their first 31 characters, in every table, and a layer whose name is what the first
/// of its neighbours would be cut to. Every record differs from its neighbour by what it holds (a colour, a
/// description, a width, a circle's radius), so that what an entity names can be told without the names.
QByteArray longNamesDrawing()
{
    // The DXF grows as text, group codes and values on lines of their own. The calls below follow
    // the order of the file (tables, blocks, entities), and most of them close what the one before
    // left open, so they can't be moved about freely.
    QString dxf;
    // A blank within a value is written "_".
    const auto add = [&](const QString& tags) {
        for (const QString& tag : tags.split(' '))
            dxf += QString(tag).replace('_', ' ') + '\n';
    };
    // The stem leaves 5 of the 31 characters to `name`: R-OVERHANG and R-OVERBUILD would both be
    // cut to R-OVE, CENTER and CENTER2 to CENTE.
    const auto record = [&](const QString& type, const QString& name, const QString& fields) {
        add(QString("0 %1 2 %2%3 70 0 %4").arg(type, kStem, name, fields));
    };
    // The 70 after a table's name gives the number of its records, here CONTINUOUS and the four
    // long names below, so it changes with them.
    add("0 SECTION 2 TABLES 0 TABLE 2 LTYPE 70 5 0 LTYPE 2 CONTINUOUS 70 0 3 Solid_line 72 65 73 0 40 0");
    // The length of the pattern (40) is the dash plus a gap of 1: CENTER has 2 = 1 + 1, HIDDEN2
    // has 5 = 4 + 1. The description is the name without the stem, which survives a cut of the
    // record's name and is what referencesOf() reports.
    int dash = 1;
    for (const char* linetype : {"CENTER", "CENTER2", "HIDDEN", "HIDDEN2"})
        record("LTYPE", linetype, QString("3 %1 72 65 73 2 40 %2 49 %3 49 -1").arg(linetype).arg(dash + 1).arg(dash++));
    add("0 ENDTAB 0 TABLE 2 LAYER 70 4 0 LAYER 2 0 70 0 62 7 6 CONTINUOUS");
    // A layer names one linetype of a pair and the line drawn on it below names the other, so that
    // a mix-up of the two shows in either place.
    record("LAYER", "R-OVERHANG", "62 1 6 " + kStem + "CENTER2");
    record("LAYER", "R-OVERBUILD", "62 2 6 " + kStem + "CENTER");
    // With the stem this is exactly 31 characters, so it needs no cut, and its neighbours can't
    // take the name that they would be cut to.
    record("LAYER", "R-OVE", "62 3 6 " + kStem + "HIDDEN2");
    // Tables whose two long names begin alike, each after the records that it opens with.
    const struct {
        // An opening first closes the table before it, and its sixth word must be the type of the
        // records, which the loop below takes from it.
        const char* opening;
        const char* names[2];
        const char* fields[2];
    } pairs[] = {
        {"0 ENDTAB 0 TABLE 2 STYLE 70 3 0 STYLE 2 STANDARD 70 0 40 0 41 1 50 0 71 0 42 2.5 3 txt",
         {"ROMANS-NARROW", "ROMANS-WIDE"},
         {"40 0 41 0.75 50 0 71 0 42 2.5 3 romans", "40 0 41 1.25 50 0 71 0 42 2.5 3 romans"}},
        {"0 ENDTAB 0 TABLE 2 VIEW 70 2",
         {"VIEW-NORTHWEST", "VIEW-NORTHEAST"},
         {"40 10 10 0 20 0 41 10 11 0 21 0 31 1 12 0 22 0 32 0 42 50 43 0 44 0 50 0",
          "40 20 10 5 20 5 41 20 11 0 21 0 31 1 12 0 22 0 32 0 42 50 43 0 44 0 50 0"}},
        {"0 ENDTAB 0 TABLE 2 UCS 70 2",
         {"UCS-FRONT-LEFT", "UCS-FRONT-RIGHT"},
         {"10 0 20 0 30 0 11 1 21 0 31 0 12 0 22 0 32 1", "10 5 20 0 30 0 11 1 21 0 31 0 12 0 22 0 32 1"}},
        {"0 ENDTAB 0 TABLE 2 DIMSTYLE 70 3 0 DIMSTYLE 2 STANDARD 70 0",
         {"DIMS-METRIC", "DIMS-IMPERIAL"},
         {"41 2.5", "41 0.18"}},
    };
    for (const auto& table : pairs) {
        add(table.opening);
        // Counted from 0, word 5 of "0 ENDTAB 0 TABLE 2 STYLE 70 3" is STYLE.
        const QString type = QString(table.opening).section(' ', 5, 5);
        for (int which = 0; which < 2; ++which)
            record(type, table.names[which], table.fields[which]);
    }
    add("0 ENDTAB 0 ENDSEC 0 SECTION 2 BLOCKS");
    // The radius is what tells the two blocks apart once their names are cut: an insert that ends
    // up on the wrong one reports a circle of 2 for 1.
    for (const auto& [name, radius] : {std::pair{"DETAIL-NORTH", 1}, {"DETAIL-SOUTH", 2}}) {
        add(QString("0 BLOCK 8 0 2 %1%2 70 0 10 0 20 0 30 0 3 %1%2").arg(kStem, name));
        add(QString("0 CIRCLE 8 0 10 0 20 0 30 0 40 %1 0 ENDBLK 8 0").arg(radius));
    }
    add("0 ENDSEC 0 SECTION 2 ENTITIES");
    // `y` goes into both ends, which makes the line horizontal. The two names are put in by one
    // call and the number by the next, which fills the lowest marker left, %3.
    const auto line = [&](int y, const QString& layer, const QString& linetype) {
        add(QString("0 LINE 8 %1 6 %2 10 0 20 %3 30 0 11 10 21 %3 31 0").arg(layer, linetype).arg(y));
    };
    // Four lines, two inserts and two texts follow. The test counts these 8 entities and looks
    // some of them up by position, so a new one belongs at the end.
    line(0, kStem + "R-OVERHANG", kStem + "CENTER");
    line(1, kStem + "R-OVERBUILD", kStem + "CENTER2");
    line(2, kStem + "R-OVE", kStem + "HIDDEN");
    line(3, "0", kStem + "HIDDEN2");
    for (const auto& [name, x] : {std::pair{"DETAIL-NORTH", 0}, {"DETAIL-SOUTH", 10}})
        add(QString("0 INSERT 8 0 2 %1%2 10 %3 20 5 30 0").arg(kStem, name).arg(x));
    for (const auto& [name, x] : {std::pair{"ROMANS-NARROW", 0}, {"ROMANS-WIDE", 10}})
        add(QString("0 TEXT 8 0 10 %3 20 8 30 0 40 1 1 Texte 7 %1%2").arg(kStem, name).arg(x));
    add("0 ENDSEC 0 EOF");
    return dxf.toLatin1();
}

/// What each entity of model space names, told by what the records hold.
QStringList referencesOf(const OdDbDatabase& database)
{
    // Gives "?" for a linetype that can't be opened, so that a lost record shows as a difference
    // in the text and not as a crash.
    const auto description = [](OdDbObjectId linetype) {
        const auto record = linetype.open<OdDbLinetypeTableRecord>();
        return record ? record->data().description : QString("?");
    };
    QStringList references;
    for (const auto& entity : database.getModelSpaceId().safeOpen<OdDbBlockTableRecord>()->entities()) {
        const auto layer = entity->layerId().open<OdDbLayerTableRecord>();
        // For the first line of longNamesDrawing() this reads "LINE on the layer of colour 1 drawn
        // CENTER, which draws CENTER2". No record's name goes into it, so the text stays equal
        // when a save renames records, and changes when an entity or a layer is tied to the wrong
        // one.
        QString reference =
            QString("%1 on the layer of colour %2 drawn %3, which draws %4")
                .arg(entity->dxfName())
                .arg(layer ? layer->color().colorIndex() : -1)
                .arg(description(entity->linetypeId()), layer ? description(layer->data().linetype) : QString("?"));
        if (const auto* text = dynamic_cast<const OdDbText*>(entity.get())) {
            const auto style = text->textStyle().open<OdDbTextStyleTableRecord>();
            // The two styles have widths of 0.75 and 1.25; 0 stands for a style that can't be
            // opened.
            reference += QString(", in letters %1 wide").arg(style ? style->data().xScale : 0);
        }
        if (const auto* insert = dynamic_cast<const OdDbBlockReference*>(entity.get())) {
            const auto circles = insert->blockTableRecord().safeOpen<OdDbBlockTableRecord>()->entities<OdDbCircle>();
            // A block without a circle gives 0, a radius that neither block of the drawing has.
            reference += QString(", of a circle of radius %1").arg(circles.empty() ? 0 : circles.front()->radius());
        }
        references << reference;
    }
    return references;
}

// The tables in which longNamesDrawing() puts a pair of long names. A pair added there for another
// table is checked only once that table is listed here.
constexpr OdDb::SymbolTable kTables[] = {OdDb::kLayerTable, OdDb::kLinetypeTable, OdDb::kTextStyleTable,
                                         OdDb::kViewTable,  OdDb::kUcsTable,      OdDb::kDimStyleTable,
                                         OdDb::kBlockTable};

/// The names of a table, of those that files of every version hold.
QStringList namesIn(const OdDbDatabase& database, OdDb::SymbolTable table)
{
    QStringList names;
    // Records are read as their common base. The cast gives null for those of the other tables,
    // which are then kept, while the blocks that hold layouts are passed over: they would upset
    // the counts compared between versions.
    for (const auto& record : openTable(database, table)->records<OdDbSymbolTableRecord>()) {
        const auto* block = dynamic_cast<const OdDbBlockTableRecord*>(record.get());
        if (!block || !block->isLayout())
            names << record->getName();
    }
    return names;
}

// Asks a new drawing, since the type is a property of the table and not of the drawing under test.
// The name only labels failures.
QString tableName(OdDb::SymbolTable table)
{
    return openTable(*createDrawing(), table)->recordDxfName();
}

/// Whether some name of the list is another's in another case.
bool hasNamesakes(const QStringList& names)
{
    QStringList folded;
    for (const QString& name : names)
        folded << name.toCaseFolded();
    // Folding comes first, so "Plan" and "PLAN" leave one entry of two and the sizes differ. Names
    // that are equal as they stand count as well, which is how the test checks that the 8
    // references are distinct.
    folded.removeDuplicates();
    return folded.size() != names.size();
}

// Checks a run of a reader and gives the object on the first line of its output. The checks are
// EXPECT because ASSERT can only be used in a function that returns nothing; a failed run thus
// goes on with whatever could be parsed, perhaps an empty object.
QJsonObject readerLine(const ToolResult& read)
{
    EXPECT_EQ(read.exitCode, 0) << qPrintable(read.errors.right(500));
    const QJsonObject json = QJsonDocument::fromJson(read.output.section('\n', 0, 0).toUtf8()).object();
    EXPECT_EQ(json["failure"].toString(), "");
    return json;
}

/// The names of each table that libredwg finds in the DXF that it makes of a DWG file.
std::map<QString, QStringList> libreDwgTables(const QString& path)
{
    const QJsonObject json = readerLine(runReader("read_dwg.mjs", {"libredwg-tables", path}));
    std::map<QString, QStringList> names;
    QString type;
    QString section;
    // `type` is the value of the last 0 tag. A 2 after SECTION names the section, a 2 after TABLE
    // names the table itself and is dropped, and any other 2 within TABLES names a record: "0
    // LAYER 2 PLAN-A" adds PLAN-A under LAYER. Names in BLOCKS or ENTITIES stay out because
    // `section` has changed by then.
    for (const auto& [code, value] : readerTags(json)) {
        if (code == 0)
            type = value;
        else if (code == 2 && type == "SECTION")
            section = value;
        else if (code == 2 && section == "TABLES" && type != "TABLE")
            names[type] << value;
    }
    return names;
}

// One DWG format, in which names are cut to 31 characters, and two DXF formats, in which they stay
// whole. The test branches on the type for what it expects.
const OdDbFileFormat kShortNameFormats[] = {
    {OdDb::kDwg, OdDb::kR12}, {OdDb::kDxf, OdDb::kR10}, {OdDb::kDxf, OdDb::kR9}};

// Binary and text DXF both come out as "DXF", so a caller that has both must add a word to tell
// them apart.
QString formatName(OdDbFileFormat format)
{
    return QString("%1 %2").arg(format.type == OdDb::kDwg ? "DWG" : "DXF", OdDb::versionTag(format.version));
}

} // namespace

// Saves the drawing, reads it back, saves that and reads it again. What the entities name must be
// the same after both rounds, and the names settled by the first must not move in the second. The
// file of the first round then goes to another reader.
TEST(OldVersionSaves, LongNamesThatBeginAlikeStayApartAndWhatNamesThemFollows)
{
    const OdDbDatabasePtr source = readDrawing(longNamesDrawing()).database;
    const QStringList references = referencesOf(*source);
    // Without 8 distinct references the comparisons below would prove little: two equal ones could
    // change places unseen.
    ASSERT_EQ(references.size(), 8);
    ASSERT_FALSE(hasNamesakes(references));
    for (const OdDbFileFormat format : kShortNameFormats) {
        SCOPED_TRACE(qPrintable(formatName(format)));
        const DrawingWriteResult saved = writeDrawing(*source, {format});
        const OdDbDatabasePtr back = readDrawing(saved.bytes).database;
        const OdDbDatabasePtr again = readDrawing(writeDrawing(*back, {format}).bytes).database;
        EXPECT_EQ(referencesOf(*back), references);
        EXPECT_EQ(referencesOf(*again), references);
        for (const OdDb::SymbolTable table : kTables) {
            SCOPED_TRACE(qPrintable(tableName(table)));
            const QStringList names = namesIn(*back, table);
            EXPECT_FALSE(hasNamesakes(names)) << qPrintable(names.join(", "));
            for (const QString& name : names) {
                // Only DWG has the limit. In DXF the same names stay longer than 31 characters, as
                // is checked at the end of the loop.
                if (format.type == OdDb::kDwg)
                    EXPECT_LE(name.size(), 31) << qPrintable(name);
            }
            // R9 has no UCS, and DXF before R12 no dimension style.
            const bool isHeld = (table != OdDb::kUcsTable || format.version >= OdDb::kR10) &&
                                (table != OdDb::kDimStyleTable || format.type == OdDb::kDwg);
            // An equal count means that no record was dropped or merged with its neighbour. A
            // table that the format does not hold is excused from this check alone.
            if (isHeld)
                EXPECT_EQ(names.size(), namesIn(*source, table).size());
            // Saved again, nothing merges and nothing is renamed.
            EXPECT_EQ(namesIn(*again, table), names);
        }

        const QString path = scratchFile("names." + QString(format.type == OdDb::kDwg ? "dwg" : "dxf"), saved.bytes);
        if (format.type == OdDb::kDwg) {
            // value(0) gives an empty string when no such loss was reported, so the checks below
            // fail with a message and do not read past the end of the list.
            const QString shortened = saved.losses.filter("Noms de plus de 31 caractères").value(0);
            // The layer whose name fits keeps it: its neighbours are numbered.
            EXPECT_TRUE(shortened.startsWith("Noms de plus de 31 caractères, raccourcis en DWG R11/12 : 16 (" + kStem +
                                             "R-OVERHANG → " + kStem + "R-O~2, " + kStem + "R-OVERBUILD → " + kStem +
                                             "R-O~3, " + kStem + "ROMANS-NARROW → " + kStem + "ROMAN, "))
                << qPrintable(shortened);
            // The 16 are 4 linetypes, 2 layers and 2 each of styles, views, UCSs, dimension styles
            // and blocks; the layer that fits is not counted. The message spells out three of them
            // and ends with the ellipsis. ROMANS-NARROW takes the plain cut ROMAN, since no other
            // style holds it.
            EXPECT_TRUE(shortened.endsWith(", …)")) << qPrintable(shortened);
            EXPECT_THAT(namesIn(*back, OdDb::kLayerTable),
                        testing::IsSupersetOf({kStem + "R-O~2", kStem + "R-O~3", kStem + "R-OVE"}));
            // The other reader finds the same records, and the same names in the entities.
            std::map<QString, QStringList> theirs = libreDwgTables(path);
            // Lists are compared in order, so the records must also come in the same sequence.
            EXPECT_EQ(theirs["LAYER"], namesIn(*back, OdDb::kLayerTable));
            // The file keeps the two linetypes that stand for no record apart, and this reader gives them first.
            EXPECT_EQ(theirs["LTYPE"], QStringList({"BYBLOCK", "BYLAYER"}) +
                                           namesIn(*back, OdDb::kLinetypeTable).filter(QRegularExpression("^(?!By)")));
            for (const char* table : {"STYLE", "VIEW", "UCS", "DIMSTYLE"})
                EXPECT_FALSE(hasNamesakes(theirs[table])) << table;
            // It gives the name of an insert's block twice, and no text's style.
            const QJsonObject tags = readerLine(runReader("read_dwg.mjs", {"libredwg-tags", path}));
            QStringList theirNames;
            // An entity is an array: its type, then pairs of code and value. Of these the layer
            // (8), the linetype (6) and the block (2) are kept, in the order given, which ourNames
            // below must match.
            for (const QJsonValue& entity : tags["entities"].toArray()) {
                const QJsonArray parts = entity.toArray();
                QStringList names{parts[0].toString()};
                for (qsizetype part = 1; part < parts.size(); ++part) {
                    if (QStringList{"8", "6", "2"}.contains(parts[part].toArray()[0].toString()))
                        names << parts[part].toArray()[1].toString();
                }
                // Drops the second mention of the block. It would also merge a layer and a
                // linetype of one name, which this drawing does not have.
                names.removeDuplicates();
                theirNames << names.join(' ');
            }
            QStringList ourNames;
            for (const auto& entity : back->getModelSpaceId().safeOpen<OdDbBlockTableRecord>()->entities()) {
                QString names = entity->dxfName() + ' ' + entity->layer();
                // A linetype taken from the layer is left out, to match an entity for which the
                // reader gives no tag 6.
                if (entity->linetype() != "ByLayer")
                    names += ' ' + entity->linetype();
                if (const auto* insert = dynamic_cast<const OdDbBlockReference*>(entity.get()))
                    names += ' ' + symbolName(insert->blockTableRecord());
                ourNames << names;
            }
            EXPECT_EQ(theirNames, ourNames);
            // What follows holds for DXF only.
            continue;
        }
        // DXF keeps the names whole; ezdxf finds them, and the same ones in what names them.
        EXPECT_THAT(saved.losses.filter("Noms de plus"), IsEmpty());
        const QJsonObject theirs = readerLine(runReader("names_dxf.py", {path}));
        for (const auto& [type, table] : {std::pair{"LAYER", OdDb::kLayerTable}, {"LTYPE", OdDb::kLinetypeTable}}) {
            QStringList names;
            for (const QJsonValue& name : theirs["tables"][type].toArray())
                names << name.toString();
            // It adds the layer "Defpoints".
            names.removeOne("Defpoints");
            EXPECT_EQ(names, namesIn(*back, table));
        }
        // In this answer "layers" leads from a layer's name to its linetype, so this checks a
        // reference from one table to another.
        EXPECT_EQ(theirs["layers"][kStem + "R-OVERHANG"].toString(), kStem + "CENTER2");
        QStringList theirNames;
        for (const QJsonValue& entity : theirs["entities"].toArray()) {
            QStringList names;
            for (const QJsonValue& name : entity.toArray())
                names << name.toString();
            // The parts are type, layer, linetype and the block or style. An empty linetype leaves
            // two blanks in "INSERT 0  …", while the empty last part of a line leaves one at the
            // end, which is trimmed.
            theirNames << names.join(' ').trimmed();
        }
        // Positions follow the order of longNamesDrawing(): 0 to 3 are lines, 4 and 5 inserts, 6
        // and 7 texts. Those looked at are the second of a pair, which a merge would have given
        // the first one's name.
        EXPECT_EQ(theirNames.value(1), "LINE " + kStem + "R-OVERBUILD " + kStem + "CENTER2");
        EXPECT_EQ(theirNames.value(5), "INSERT 0  " + kStem + "DETAIL-SOUTH");
        EXPECT_EQ(theirNames.value(7), "TEXT 0  " + kStem + "ROMANS-WIDE");
    }
}

// Writes each drawing in every format listed below and reads it back with our own reader. The
// saves before R13 are kept on disk under unique paths, so that each outside reader can then take
// its files in one run.
TEST(OldVersionSaves, AnExternalReferenceThatIsNotFoundKeepsItsPathInEveryVersion)
{
    struct Case {
        QString name;
        QByteArray drawing;
        QString block;
        QString path;
    };
    std::vector<Case> cases{
        {"a drawing of ours",
         "0\nSECTION\n2\nBLOCKS\n0\nBLOCK\n8\n0\n2\nMechanical - Xref\n70\n4\n10\n0\n20\n0\n30\n0\n3\nMechanical - "
         "Xref\n1\nMechanical - Xref.dwg\n0\nENDBLK\n8\n0\n0\nENDSEC\n0\nSECTION\n2\nENTITIES\n0\nINSERT\n8\n0\n2\n"
         "Mechanical - Xref\n10\n0\n20\n0\n30\n0\n0\nENDSEC\n0\nEOF\n",
         "Mechanical - Xref", "Mechanical - Xref.dwg"},
    };
    // The sample takes part only where the sample files are present. Its path holds a single
    // backslash, ".\06457.dwg", and must come back with it.
    if (haveSamples())
        cases.push_back({"a sample", fileContents(samplePath("dwg/xref/XrefGraph.dwg")), "06457", ".\\06457.dwg"});
    std::vector<OdDbFileFormat> formats;
    for (const OdDb::DwgVersion version : {OdDb::kR9, OdDb::kR10, OdDb::kR12, OdDb::kR13, OdDb::kR14, OdDb::kR2000,
                                           OdDb::kR2004, OdDb::kR2007, OdDb::kR2010, OdDb::kR2013, OdDb::kR2018}) {
        // Of 11 versions by 3 types, 3 pairs are left out, DWG in R9 and R10 and binary DXF in R9,
        // which leaves 30 formats.
        for (const OdDb::SaveType type : {OdDb::kDwg, OdDb::kDxf, OdDb::kDxb}) {
            // No DWG before R11, and no binary DXF before R10.
            if ((type == OdDb::kDwg && version < OdDb::kR12) || (type == OdDb::kDxb && version < OdDb::kR10))
                continue;
            formats.push_back({type, version});
        }
    }
    // The saves of the versions before R13, by path, with the block and the path that the other readers must find.
    std::map<QString, std::pair<QString, QString>> dwgs;
    std::map<QString, std::pair<QString, QString>> dxfs;
    for (const Case& drawing : cases) {
        SCOPED_TRACE(qPrintable(drawing.name));
        const OdDbDatabasePtr source = readDrawing(drawing.drawing).database;
        for (const OdDbFileFormat format : formats) {
            // Without the word "binary" the text and binary DXF of one version would share a
            // scratch file and a key in the map, and one would replace the other.
            const QString name = QString("%1 %2").arg(formatName(format), format.type == OdDb::kDxb ? "binary" : "");
            SCOPED_TRACE(qPrintable(name));
            const QByteArray saved = writeDrawing(*source, {format}).bytes;
            const OdDbDatabasePtr back = readDrawing(saved).database;
            const auto block = openTable(*back, OdDb::kBlockTable)->getAt(drawing.block).open<OdDbBlockTableRecord>();
            // Ends the whole test when the block is missing, since the next lines look into it.
            ASSERT_TRUE(block);
            EXPECT_TRUE(block->data().isXref);
            EXPECT_EQ(block->data().xrefPath, drawing.path);
            // For each drawing this keeps one DWG file (R12) and five DXF files: text in R9, R10
            // and R12, binary in R10 and R12.
            if (format.version < OdDb::kR13) {
                const QString path = scratchFile(
                    QString("%1 %2.%3").arg(drawing.block, name.trimmed(), format.type == OdDb::kDwg ? "dwg" : "dxf"),
                    saved);
                (format.type == OdDb::kDwg ? dwgs : dxfs)[path] = {drawing.block, drawing.path};
            }
        }
    }

    // The other readers find it too.
    const auto pathsOf = [](const std::map<QString, std::pair<QString, QString>>& saves) {
        QStringList paths;
        for (const auto& [path, expected] : saves)
            paths << path;
        return paths;
    };
    for (const bool isDwg : {true, false}) {
        const std::map<QString, std::pair<QString, QString>>& saves = isDwg ? dwgs : dxfs;
        const ToolResult read = isDwg ? runReader("read_dwg.mjs", QStringList("libredwg-blocks") + pathsOf(saves))
                                      : runReader("names_dxf.py", pathsOf(saves));
        EXPECT_EQ(read.exitCode, 0) << qPrintable(read.errors.right(500));
        const QStringList lines = read.output.split('\n', Qt::SkipEmptyParts);
        // One line is due for each file. The loop below goes by the lines that came, so a file
        // passed over in silence would only show here.
        EXPECT_EQ(std::size_t(lines.size()), saves.size());
        for (const QString& line : lines) {
            const QJsonObject json = QJsonDocument::fromJson(line.toUtf8()).object();
            const QString path = json["path"].toString();
            SCOPED_TRACE(qPrintable(path));
            EXPECT_EQ(json["failure"].toString(), "");
            // Must come before at(), which throws on a path that is not in the map.
            ASSERT_TRUE(saves.contains(path));
            const auto& [block, expected] = saves.at(path);
            // The DXF reader gives an object that leads from a block's name to its path, the DWG
            // reader an array of blocks that has to be searched.
            if (!isDwg) {
                EXPECT_EQ(json["blocks"][block].toString(), expected);
                continue;
            }
            QStringList paths;
            for (const QJsonValue& found : json["blocks"].toArray()) {
                if (found["name"].toString() == block)
                    paths << found["xref_pname"].toString();
            }
            // Compared as a list of one, so the block must be found exactly once and with its path
            // unchanged.
            EXPECT_EQ(paths, QStringList{expected});
        }
    }
}

// No save of ours gives two records one name, so the test makes such a file: it saves distinct
// names in DWG R12, then changes the last letter of two of them in the bytes.
TEST(OldVersionSaves, RecordsOfAnR11FileThatShareANameAreKeptApart)
{
    // As earlier saves left them: two layers and two linetypes whose names were cut alike.
    const QByteArray dxf =
        "0\nSECTION\n2\nTABLES\n0\nTABLE\n2\nLTYPE\n70\n2\n0\nLTYPE\n2\nTIRETS-A\n70\n0\n3\nA\n72\n65\n"
        "73\n2\n40\n3\n49\n2\n49\n-1\n0\nLTYPE\n2\nTIRETS-B\n70\n0\n3\nB\n72\n65\n73\n2\n40\n5\n49\n4\n49\n"
        "-1\n0\nENDTAB\n0\nTABLE\n2\nLAYER\n70\n2\n0\nLAYER\n2\nPLAN-A\n70\n0\n62\n1\n6\nTIRETS-B\n0\nLAYER\n2\n"
        "PLAN-B\n70\n0\n62\n2\n6\nTIRETS-A\n0\nENDTAB\n0\nENDSEC\n0\nSECTION\n2\nENTITIES\n0\nLINE\n8\nPLAN-A\n"
        "6\nTIRETS-A\n10\n0\n20\n0\n30\n0\n11\n1\n21\n0\n31\n0\n0\nLINE\n8\nPLAN-B\n6\nTIRETS-B\n10\n0\n20\n1\n"
        "30\n0\n11\n1\n21\n1\n31\n0\n0\nENDSEC\n0\nEOF\n";
    const OdDbDatabasePtr source = readDrawing(dxf).database;
    QByteArray dwg = writeDrawing(*source, {{OdDb::kDwg, OdDb::kR12}}).bytes;
    for (const auto& [table, name] : {std::pair{R12::kLayers, "PLAN-B"}, {R12::kLinetypes, "TIRETS-B"}}) {
        // A record opens with its flags, then its name.
        const qsizetype start = dwg.indexOf(QByteArray(name) + '\0') - 1;
        ASSERT_GT(start, 0);
        const std::uint16_t size = R12::recordSize(R12::tables()[table], OdDb::kR12);
        // The name begins at start + 1, so its last letter is at start + its length: the B of
        // PLAN-B, 6 characters long, is at start + 6.
        dwg[start + qsizetype(std::strlen(name))] = 'A';
        // The last two bytes of a record are the checksum of those before them, low byte first:
        // 0x1234 is stored as 34 12. It has to be worked out after the letter has changed, or it
        // would belong to the old name.
        const std::uint16_t sum = dwgCrc16(QByteArrayView(dwg).sliced(start, size - 2));
        dwg[start + size - 2] = char(sum & 0xFF);
        dwg[start + size - 1] = char(sum >> 8);
    }
    const DrawingReadResult back = readDrawing(dwg);
    // The first record of a name keeps it and the second gets "~2".
    EXPECT_EQ(back.warnings.join('\n'),
              "2 nom(s) en double dans leur table, renommé(s) : LAYER PLAN-A → PLAN-A~2, LTYPE TIRETS-A → TIRETS-A~2");
    // Colours and descriptions were left alone, so equal references mean that the second line
    // still finds the second layer and linetype, though their names have changed.
    EXPECT_EQ(referencesOf(*back.database), referencesOf(*source));
    const QStringList layers = namesIn(*back.database, OdDb::kLayerTable);
    EXPECT_TRUE(layers.contains("PLAN-A~2")) << qPrintable(layers.join(", "));
    // Saved again, they stay apart.
    const OdDbDatabasePtr again = readDrawing(writeDrawing(*back.database, {{OdDb::kDwg, OdDb::kR12}}).bytes).database;
    EXPECT_EQ(referencesOf(*again), referencesOf(*source));
    // The names from the first reading are already distinct, so a second round must not number
    // them again.
    EXPECT_EQ(namesIn(*again, OdDb::kLayerTable), layers);
}

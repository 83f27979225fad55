// The header and the symbol tables of DWG files before R13: the samples against their DXF twins, and a drawing whose
// every setting differs from the defaults, saved as R11/12 and read back by us and by an independent reader.
#include "drawing/database/tables/OdDbBlockTableRecord.h"
#include "drawing/entities/dimensions/OdDbDimension.h"
#include "drawing/formats/DrawingFile.h"
#include "drawing/formats/dwg/container/DwgChecksums.h"
#include "drawing/formats/dxf/DxfRecordReader.h"
#include "support/SampleDrawings.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <gmock/gmock.h>

using testing::IsEmpty;

namespace {

/// Each variable of a DXF header with its values, one line each: "$LTSCALE 40=2.5".
std::map<QString, QString> headerVariables(const OdResBufList& tags)
{
    std::map<QString, QString> variables;
    // Empty until the first tag 9, so whatever comes before it, such as the section's own name,
    // gathers under an empty key that is erased at the end.
    QString name;
    for (const OdResBuf& tag : tags) {
        if (tag.code == 9) {
            name = tag.text();
            // Makes the entry even if no value follows, so that a variable without values is still
            // present and not taken for a missing one.
            variables[name];
            continue;
        }
        // Seventeen significant digits bring a double back exactly, so the text adds no rounding
        // of its own to the comparisons.
        const QString value = tag.holds<double>()         ? QString::number(tag.real(), 'g', 17)
                              : tag.holds<std::int64_t>() ? QString::number(tag.integer())
                                                          : tag.text();
        QString& line = variables[name];
        // Values are joined by one blank, in the order of the tags: $INSBASE with 10, 20 and 30
        // gives "10=1.5 20=2.5 30=3.5". isSameLine relies on that blank to take the line apart
        // again.
        line += QString(line.isEmpty() ? "%1=%2" : " %1=%2").arg(tag.code).arg(value);
    }
    variables.erase(QString());
    return variables;
}

/// What the DXF of R12 keeps of a drawing's header.
std::map<QString, QString> headerOf(OdDbDatabase& database)
{
    // Every header is compared through the same R12 writer, whether its drawing came from DWG or
    // DXF, so both sides have the same names, codes and forms of number.
    const DrawingWriteResult dxf = writeDrawing(database, {{OdDb::kDxf, OdDb::kR12}});
    DxfRecordReader reader(dxf.bytes, false);
    while (std::optional<DxfRecord> record = reader.next()) {
        // A record runs up to the next tag 0, and the header's variables have none between them,
        // so the whole section is the tags of its SECTION record.
        if (record->type == "SECTION" && record->first(2).text() == "HEADER")
            return headerVariables(record->tags);
    }
    return {};
}

bool isSameValue(const QString& a, const QString& b, double tolerance)
{
    // Equal texts pass at once; otherwise both must read as numbers. The tolerance is absolute up
    // to 1 and grows with the expected value beyond that: at 1e-9, a date near 2459714 may be off
    // by about 0.0025 day, while 0.5 may be off by 1e-9 only.
    bool areNumbers[2] = {};
    const double x = a.toDouble(&areNumbers[0]);
    const double y = b.toDouble(&areNumbers[1]);
    return a == b || (areNumbers[0] && areNumbers[1] && std::abs(x - y) <= tolerance * std::max(1.0, std::abs(x)));
}

/// Numbers compare to the last bits that a text of them keeps, or to `tolerance`.
bool isSameLine(const QString& a, const QString& b, double tolerance = 1e-9)
{
    const QStringList as = a.split(' ');
    const QStringList bs = b.split(' ');
    // The loop below indexes both lists together, so they must be of one length; a point in 2D
    // never equals one in 3D.
    if (as.size() != bs.size())
        return false;
    for (qsizetype i = 0; i < as.size(); ++i) {
        // The code is what precedes the first equals sign, and the rest is the value, whole even
        // if it holds another such sign. A text with blanks falls into several pieces; a piece
        // without the sign is then compared as if it were a code, that is, letter for letter.
        if (as[i].section('=', 0, 0) != bs[i].section('=', 0, 0) ||
            !isSameValue(as[i].section('=', 1), bs[i].section('=', 1), tolerance))
            return false;
    }
    return true;
}

/// What differs between the two headers, for each variable of `expected`.
QStringList differences(const std::map<QString, QString>& expected, const std::map<QString, QString>& actual,
                        const QStringList& leftOut = {}, double tolerance = 1e-9)
{
    QStringList found;
    for (const auto& [name, values] : expected) {
        const auto other = actual.find(name);
        // Tested before the lookup's result is used, so a variable left out is not reported as
        // missing either.
        if (leftOut.contains(name))
            continue;
        if (other == actual.end())
            found << name + " missing";
        else if (!isSameLine(values, other->second, tolerance))
            found << name + ": " + values + " | " + other->second;
    }
    return found;
}

/// The records of a table that the DXF of R12 keeps, by name, each field as if it were a variable: "40" "40=2.5".
using Records = std::map<QString, std::map<QString, QString>>;

Records recordsIn(const OdResBufList& tags, const QString& table)
{
    Records records;
    // The record being filled. It stays null from a tag 0 until the name of a record of the right
    // type, so fields of other types, and any that precede the name, are dropped. Pointers into a
    // std::map stay valid as it grows.
    std::map<QString, QString>* record = nullptr;
    QString type;
    for (const OdResBuf& tag : tags) {
        if (tag.code == 0) {
            type = tag.text();
            record = nullptr;
        } else if (type == table && tag.code == 2) {
            // The line "2 VIEW" that opens a table does not come here, since the type is then
            // TABLE. A second record of the same name goes on filling the first.
            record = &records[tag.text()];
        } else if (record && tag.code != 5 && tag.code != 105 && tag.code != 330) {
            // The tag is put behind a tag 9 that holds its own code, which makes it a header of
            // one variable, so headerVariables writes fields just as it writes settings. A code
            // that comes twice in a record keeps its last value.
            const OdResBufList one{{9, QString::number(tag.code)}, tag};
            (*record)[QString::number(tag.code)] = headerVariables(one).begin()->second;
        }
    }
    return records;
}

Records recordsOf(OdDbDatabase& database, const QString& table)
{
    const DrawingWriteResult dxf = writeDrawing(database, {{OdDb::kDxf, OdDb::kR12}});
    DxfRecordReader reader(dxf.bytes, false);
    OdResBufList tags;
    while (std::optional<DxfRecord> record = reader.next()) {
        // The reader holds the tag 0 apart, as the record's type. It is put back here because
        // recordsIn finds the bounds of the records by it, and so takes this list and the
        // independent reader's alike.
        tags.push_back({0, record->type});
        std::ranges::copy(record->tags, std::back_inserter(tags));
    }
    return recordsIn(tags, table);
}

// Goes one level deeper than the overload for headers, which it calls for the fields of each
// record. A scale that changed in COTES would read "COTES 40: 40=2 | 40=1".
QStringList differences(const Records& expected, const Records& actual)
{
    QStringList found;
    for (const auto& [name, fields] : expected) {
        const auto other = actual.find(name);
        if (other == actual.end())
            found << name + " missing";
        else
            for (const QString& difference : differences(fields, other->second))
                found << name + " " + difference;
    }
    return found;
}

/// A drawing of every table that the header names, with settings that all differ from the defaults.
QByteArray settingsDrawing()
{
    QStringList lines;
    // Each word becomes a line of the DXF, so codes and values must alternate and no value may
    // hold a blank. An X alone as a value ends up as an empty line.
    const auto add = [&](const QString& record) { lines << record.split(' '); };
    // Each entry is a name and its pairs of code and value; the tag 9 is added by the loop below.
    // A value must differ from a new drawing's, or a setting that the save lost would come back
    // looking right.
    const char* header[] = {
        "$INSBASE 10 1.5 20 2.5 30 3.5",
        "$LIMMIN 10 -5 20 -6",
        "$LIMMAX 10 500 20 400",
        "$LIMCHECK 70 1",
        "$ELEVATION 40 0.75",
        "$UCSNAME 2 DEUX",
        "$UCSORG 10 2 20 0 30 0",
        "$UCSXDIR 10 0 20 1 30 0",
        "$UCSYDIR 10 -1 20 0 30 0",
        "$PINSBASE 10 4 20 5 30 6",
        "$PLIMMIN 10 -1 20 -2",
        "$PLIMMAX 10 420 20 297",
        "$PLIMCHECK 70 1",
        "$PELEVATION 40 0.25",
        "$PUCSNAME 2 UN",
        "$PUCSORG 10 1 20 0 30 0",
        "$PUCSXDIR 10 0 20 -1 30 0",
        "$PUCSYDIR 10 1 20 0 30 0",
        "$TEXTSIZE 40 3.5",
        "$TRACEWID 40 0.4",
        "$TEXTSTYLE 7 NOTES",
        "$CLAYER 8 AXES",
        "$CELTYPE 6 DASHED",
        "$CECOLOR 62 5",
        "$THICKNESS 40 1.25",
        "$PLINEWID 40 0.3",
        "$PLINEGEN 70 1",
        "$SKPOLY 70 1",
        "$SKETCHINC 40 0.5",
        "$SPLINETYPE 70 5",
        "$SPLINESEGS 70 12",
        "$SURFTAB1 70 10",
        "$SURFTAB2 70 11",
        "$SURFTYPE 70 8",
        "$SURFU 70 9",
        "$SURFV 70 7",
        "$DIMASO 70 0",
        "$DIMSHO 70 0",
        "$DIMPOST 1 mm",
        "$DIMAPOST 1 po",
        "$DIMSCALE 40 2",
        "$DIMASZ 40 2.5",
        "$DIMEXO 40 0.625",
        "$DIMDLI 40 3.75",
        "$DIMEXE 40 1.25",
        "$DIMRND 40 0.5",
        "$DIMDLE 40 0.125",
        "$DIMTP 40 0.01",
        "$DIMTM 40 0.02",
        "$DIMTOL 70 1",
        "$DIMTIH 70 0",
        "$DIMTOH 70 0",
        "$DIMSE1 70 1",
        "$DIMSE2 70 1",
        "$DIMTAD 70 1",
        "$DIMZIN 70 8",
        "$DIMTXT 40 2.5",
        "$DIMCEN 40 -0.09",
        "$DIMTSZ 40 0.2",
        "$DIMALTF 40 2.54",
        "$DIMLFAC 40 10",
        "$DIMTVP 40 0.3",
        "$DIMTFAC 40 0.75",
        "$DIMGAP 40 0.625",
        "$DIMALT 70 1",
        "$DIMALTD 70 3",
        "$DIMTOFL 70 1",
        "$DIMSAH 70 1",
        "$DIMTIX 70 1",
        "$DIMSOXD 70 1",
        "$LUNITS 70 4",
        "$LUPREC 70 2",
        "$AUNITS 70 1",
        "$AUPREC 70 3",
        "$UNITMODE 70 1",
        "$ANGBASE 50 30",
        "$ANGDIR 70 1",
        "$ORTHOMODE 70 1",
        "$MIRRTEXT 70 1",
        "$FILLETRAD 40 2.5",
        "$CHAMFERA 40 1.5",
        "$CHAMFERB 40 2",
        "$DRAGMODE 70 1",
        "$OSMODE 70 33",
        "$COORDS 70 2",
        "$ATTDIA 70 1",
        "$ATTREQ 70 0",
        "$BLIPMODE 70 1",
        "$MAXACTVP 70 48",
        "$WORLDVIEW 70 0",
        "$REGENMODE 70 0",
        "$FILLMODE 70 0",
        "$QTEXTMODE 70 1",
        "$LTSCALE 40 2.5",
        "$PSLTSCALE 70 0",
        "$ATTMODE 70 2",
        "$PDMODE 70 34",
        "$PDSIZE 40 0.5",
        "$SPLFRAME 70 1",
        "$SHADEDGE 70 1",
        "$SHADEDIF 70 50",
        "$VISRETAIN 70 0",
        "$MENU 1 tessar",
        "$TDCREATE 40 2459714.4381152778",
        "$TDINDWG 40 0.0416666667",
        "$TDUSRTIMER 40 0.02",
        "$USERI1 70 1",
        "$USERI2 70 -2",
        "$USERI3 70 3",
        "$USERI4 70 400",
        "$USERI5 70 5",
        "$USERR1 40 1.5",
        "$USERR2 40 -2.5",
        "$USERR3 40 3.5",
        "$USERR4 40 4.5",
        "$USERR5 40 1e-3",
        "$DIMSTYLE 2 COTES",
        "$DIMCLRD 70 3",
    };
    add("0 SECTION 2 HEADER 9 $ACADVER 1 AC1009");
    for (const char* variable : header)
        add(QString("9 ") + variable);
    add("0 ENDSEC 0 SECTION 2 TABLES");
    // The layers, line types, text styles, coordinate systems and dimension styles that the header
    // names as current are defined in these tables.
    add("0 TABLE 2 LTYPE 70 2 0 LTYPE 2 CONTINUOUS 70 0 3 Solid 72 65 73 0 40 0");
    // 73 counts the dashes and 40 is the length of the pattern: a dash of 0.5 and a gap of 0.25
    // make 0.75.
    add("0 LTYPE 2 DASHED 70 0 3 Dashed 72 65 73 2 40 0.75 49 0.5 49 -0.25 0 ENDTAB");
    add("0 TABLE 2 LAYER 70 2 0 LAYER 2 0 70 0 62 7 6 CONTINUOUS 0 LAYER 2 AXES 70 0 62 1 6 DASHED 0 ENDTAB");
    add("0 TABLE 2 STYLE 70 2 0 STYLE 2 STANDARD 70 0 40 0 41 1 50 0 71 0 42 0.2 3 txt 4 X");
    add("0 STYLE 2 NOTES 70 0 40 0 41 0.8 50 0 71 0 42 2.5 3 romans 4 X 0 ENDTAB");
    add("0 TABLE 2 VIEW 70 2 0 VIEW 2 PLAN 70 0 40 120 10 50 20 40 41 180 11 0 21 0 31 1 12 0 22 0 32 0 42 50 43 0 44 "
        "0 "
        "50 0 71 0");
    // Unlike PLAN, whose target, clipping, twist and mode are zero, ISO gives these fields values
    // of their own, so that one that is lost or swapped shows.
    add("0 VIEW 2 ISO 70 0 40 75.5 10 -3 20 4 41 90.25 11 1 21 -1 31 1 12 10 22 20 32 5 42 35 43 2.5 44 -1.5 50 15 "
        "71 3 0 ENDTAB");
    add("0 TABLE 2 UCS 70 2 0 UCS 2 UN 70 0 10 1 20 0 30 0 11 1 21 0 31 0 12 0 22 1 32 0");
    add("0 UCS 2 DEUX 70 0 10 2 20 0 30 0 11 1 21 0 31 0 12 0 22 1 32 0 0 ENDTAB");
    add("0 TABLE 2 DIMSTYLE 70 2 0 DIMSTYLE 2 Standard 70 0 3 X 4 X 5 X 6 X 7 X 40 1 41 0.18 42 0.0625 43 0.38 44 0.18 "
        "45 0 46 0 47 0 48 0 71 0 72 0 73 1 74 1 75 0 76 0 77 0 78 0 140 0.18 141 0.09 142 0 143 25.4 144 1 145 0 "
        "146 1 147 0.09 170 0 171 2 172 0 173 0 174 0 175 0 176 0 177 0 178 0");
    // The numbers follow the header's $DIM variables, such as 40 2 for $DIMSCALE and 41 2.5 for
    // $DIMASZ. POINT and FLECHE are blocks that the next section defines.
    add("0 DIMSTYLE 2 COTES 70 0 3 mm 4 po 5 POINT 6 POINT 7 FLECHE 40 2 41 2.5 42 0.625 43 3.75 44 1.25 45 0.5 46 "
        "0.125 "
        "47 0.01 48 0.02 71 1 72 0 73 0 74 0 75 1 76 1 77 1 78 8 140 2.5 141 -0.09 142 0.2 143 2.54 144 10 145 0.3 "
        "146 0.75 147 0.625 170 1 171 3 172 1 173 1 174 1 175 1 176 1 177 2 178 3 0 ENDTAB");
    add("0 ENDSEC 0 SECTION 2 BLOCKS 0 BLOCK 8 0 2 POINT 70 0 10 0 20 0 30 0 3 POINT 0 POINT 8 0 10 0 20 0 30 0");
    add("0 ENDBLK 8 0 0 BLOCK 8 0 2 FLECHE 70 0 10 0 20 0 30 0 3 FLECHE 0 LINE 8 0 10 0 20 0 30 0 11 1 21 1 31 0");
    add("0 ENDBLK 8 0");
    // Each dimension below has an anonymous block for its picture, and names it by its code 2.
    for (const char* block : {"*D1", "*D2"})
        add(QString("0 BLOCK 8 0 2 %1 70 1 10 0 20 0 30 0 3 %1 0 LINE 8 0 10 0 20 0 30 0 11 5 21 0 31 0 0 ENDBLK 8 0")
                .arg(block));
    add("0 ENDSEC 0 SECTION 2 ENTITIES 0 LINE 8 AXES 10 0 20 0 30 0 11 10 21 10 31 0");
    // One dimension for each style, in a known order, so that a save that mixed the styles up
    // would be seen.
    for (const auto& [block, style] : {std::pair{"*D1", "Standard"}, std::pair{"*D2", "COTES"}})
        add(QString("0 DIMENSION 8 0 2 %1 10 5 20 1 30 0 11 2.5 21 1.5 31 0 70 0 1 X 3 %2 13 0 23 0 33 0 14 5 24 0 "
                    "34 0")
                .arg(block, style));
    add("0 ENDSEC 0 EOF");
    // A text of one blank stands for an empty one.
    return lines.join('\n').replace("\nX\n", "\n\n").toLatin1() + '\n';
}

} // namespace

TEST(OldDwg, SamplesHoldTheHeadersOfTheirDxfTwins)
{
    REQUIRE_SAMPLES();
    for (const SampleDrawing& sample : sampleDrawings("dwg/libredwg/r1")) {
        // The prefix also lets through later releases whose names begin with r1; only R10 and R11
        // are wanted here.
        if (!sample.name.contains(QRegularExpression("/r1[01]_")))
            continue;
        SCOPED_TRACE(qPrintable(sample.name));
        const OdDbDatabasePtr read = readDrawingFile(sample.path()).database;
        // The twin has the same path under dxf: "dwg/libredwg/r11_x.dwg" loses its first and last
        // three letters, which leaves "/libredwg/r11_x.", and gets "dxf" at both ends.
        const QString twinPath = samplePath("dxf" + sample.name.mid(3).chopped(3) + "dxf");
        // Only what the twin holds: the others are its reader's defaults.
        std::map<QString, QString> twin = headerOf(*readDrawingFile(twinPath).database);
        const QString twinText = fileContents(twinPath);
        // The line end after the name matters: without it $DIMALT would be found in $DIMALTD. It
        // also requires the twin to have CRLF line ends.
        std::erase_if(twin, [&](const auto& variable) { return !twinText.contains(variable.first + "\r\n"); });
        // Its writer keeps six decimals, gives no time spent in the drawing, and gives the creation for the last
        // update. R10 names the axes of the coordinate system otherwise, and its twin gives the extents in 2D.
        QStringList leftOut{"$TDINDWG", "$TDUSRTIMER", "$TDUPDATE"};
        if (sample.name.contains("r10_"))
            leftOut << "$FLATLAND"
                    << "$UCSXORI"
                    << "$UCSYORI"
                    << "$EXTMAX";
        EXPECT_THAT(differences(twin, headerOf(*read), leftOut, 1e-6), IsEmpty());
    }
}

TEST(OldDwg, SettingsSavedAsR12KeepWhatTheDxfOfR12Keeps)
{
    const OdDbDatabasePtr drawing = readDrawing(settingsDrawing()).database;
    const DrawingWriteResult dwg = writeDrawing(*drawing, {{OdDb::kDwg, OdDb::kR12}});
    const OdDbDatabasePtr viaDwg = readDrawing(dwg.bytes).database;
    // What to expect comes from a round trip through the DXF of R12, not from the fixture itself,
    // so the DWG is not asked for what the R12 form drops anyway.
    const OdDbDatabasePtr viaDxf = readDrawing(writeDrawing(*drawing, {{OdDb::kDxf, OdDb::kR12}}).bytes).database;
    const std::map<QString, QString> expected = headerOf(*viaDxf);
    // The save itself is the last update; the two that the file has no known place for are named below.
    EXPECT_THAT(differences(expected, headerOf(*viaDwg), {"$TDUPDATE", "$DIMSTYLE", "$DIMCLRD"}), IsEmpty());
    for (const char* table : {"DIMSTYLE", "VIEW"}) {
        SCOPED_TRACE(table);
        // A guard for the next line: with no expected records there would be nothing to compare,
        // and the check would pass.
        EXPECT_EQ(recordsOf(*viaDxf, table).size(), 2u);
        EXPECT_THAT(differences(recordsOf(*viaDxf, table), recordsOf(*viaDwg, table)), IsEmpty());
    }
    EXPECT_THAT(dwg.losses.filter("Table "), IsEmpty());
    // What the file has no known place for is named; each dimension keeps its style.
    EXPECT_THAT(dwg.losses, testing::Contains("Variables que le DWG R11/12 ne conserve pas, non enregistrées : "
                                              "$DIMSTYLE, $DIMCLRD"));
    EXPECT_THAT(dwg.losses.filter("cote"), IsEmpty());
    EXPECT_EQ(modelSpaceCounts(*viaDwg), "DIMENSION=2 LINE=1");
    const auto styles = [](const OdDbDatabase& database) {
        QStringList names;
        for (const auto& entity : database.getModelSpaceId().safeOpen<OdDbBlockTableRecord>()->entities()) {
            // The cast passes over the LINE, so the names come in the order of the dimensions in
            // model space.
            if (const auto* dimension = dynamic_cast<const OdDbDimension*>(entity.get()))
                names << symbolName(dimension->dimensionStyle());
        }
        return names;
    };
    EXPECT_EQ(styles(*viaDwg), QStringList({"Standard", "COTES"}));
    // Each setting that the fixture gives differs from what a new drawing has, so none was written as a default.
    const std::map<QString, QString> fresh =
        headerOf(*readDrawing("0\nSECTION\n2\nENTITIES\n0\nENDSEC\n0\nEOF\n").database);
    QStringList unchanged;
    // The text before the first tag 9 is dropped; each further piece begins with the name of a
    // variable, and only that first line of it is used.
    for (const QString& line : QString(settingsDrawing()).split("\n9\n").mid(1)) {
        const QString name = line.section('\n', 0, 0);
        // $ACADVER tells the version of the file written, the same for both. Variables that a new
        // drawing does not write have no default to compare with.
        if (name != "$ACADVER" && fresh.contains(name) && isSameLine(fresh.at(name), expected.at(name)))
            unchanged << name;
    }
    EXPECT_THAT(unchanged, IsEmpty());

    // From here on the same bytes go to an independent reader, since our writer and reader could
    // share a mistake that a round trip does not show.
    const QString path = scratchFile("settings.dwg", dwg.bytes);
    const ToolResult read = runReader("read_dwg.mjs", {"libredwg-tables", path});
    // These two stop the test at once, with the tool's own errors, as everything after them would
    // compare an empty answer.
    ASSERT_EQ(read.exitCode, 0) << qPrintable(read.errors.right(500));
    const QJsonObject json = QJsonDocument::fromJson(read.output.toUtf8()).object();
    ASSERT_EQ(json["failure"].toString(), "");
    OdResBufList tags;
    for (const auto& [code, value] : readerTags(json))
        tags.push_back({code, value});
    // Takes a line such as "50=0.2617993877991494" and gives back "50=15" up to rounding, which
    // the tolerance of the comparison absorbs. Both of its uses have the code 50.
    const auto degrees = [](const QString& radians) {
        return QString("50=%1").arg(qRadiansToDegrees(radians.section('=', 1).toDouble()), 0, 'g', 17);
    };
    Records theirViews = recordsIn(tags, "VIEW");
    // It gives the angles of views, and of the header, in radians.
    for (auto& [name, view] : theirViews)
        view["50"] = degrees(view["50"]);
    EXPECT_THAT(differences(recordsOf(*viaDwg, "VIEW"), theirViews), IsEmpty());
    EXPECT_THAT(differences(recordsOf(*viaDwg, "DIMSTYLE"), recordsIn(tags, "DIMSTYLE")), IsEmpty());
    // Keeps the tags up to the end of the header alone. headerVariables gives every tag to the
    // last name it met, so the tables after it would otherwise pile up on the last variable.
    tags.erase(std::ranges::find(tags, OdResBuf{0, QString("ENDSEC")}), tags.end());
    std::map<QString, QString> theirs = headerVariables(tags);
    // It gives a date as its days plus its milliseconds over 10^8.
    for (const char* date : {"$TDCREATE", "$TDUPDATE", "$TDINDWG", "$TDUSRTIMER"}) {
        const double value = theirs[date].section('=', 1).toDouble();
        const double days = std::floor(value);
        // An hour in the drawing comes as 0.036: times 1e8 that is 3,600,000 milliseconds, and
        // over the 86,400,000 of a day it is 0.0416666667, as the fixture has it. Rounding to
        // whole milliseconds removes the noise that a large count of days leaves in the fraction.
        theirs[date] = QString("40=%1").arg(days + std::round((value - days) * 1e8) / 86'400'000.0, 0, 'g', 17);
    }
    theirs["$ANGBASE"] = degrees(theirs["$ANGBASE"]);
    // It counts its own handles, and gives snap and grid with the viewports. Our file has no handles, which the DXF
    // writer always gives.
    EXPECT_THAT(differences(headerOf(*viaDwg), theirs,
                            {"$HANDSEED", "$HANDLING", "$SNAPMODE", "$SNAPUNIT", "$SNAPBASE", "$SNAPANG", "$SNAPSTYLE",
                             "$SNAPISOPAIR", "$GRIDMODE", "$GRIDUNIT", "$DIMSTYLE"}),
                IsEmpty());
}

TEST(OldDwg, TextsAreReadInTheCodePageThatTheHeaderNames)
{
    // The layer's name is the two bytes C0 C1, which are ÀÁ in Windows-1252 and АБ in
    // Windows-1251, so the same bytes must give two names as the code page changes.
    const QByteArray dxf = "0\nSECTION\n2\nTABLES\n0\nTABLE\n2\nLAYER\n70\n1\n0\nLAYER\n2\n\xC0\xC1\n70\n0\n62\n3\n6\n"
                           "CONTINUOUS\n0\nENDTAB\n0\nENDSEC\n0\nSECTION\n2\nENTITIES\n0\nLINE\n8\n\xC0\xC1\n10\n0\n"
                           "20\n0\n30\n0\n11\n1\n21\n1\n31\n0\n0\nENDSEC\n0\nEOF\n";
    QByteArray dwg = writeDrawing(*readDrawing(dxf).database, {{OdDb::kDwg, OdDb::kR12}}).bytes;
    // The header of R11 ends at 0x6BD with its checksum; the code page is at 0x3F9.
    constexpr qsizetype kCodePage = 0x3F9;
    constexpr qsizetype kHeaderSize = 0x6BD;
    // Makes sure that the offset is right before the bytes are patched. The size is given because
    // the literal holds a zero, which would end it early.
    ASSERT_EQ(dwg.mid(kCodePage, 2), QByteArray("\x1E\x00", 2)); // Windows-1252, which we write
    const auto withPage = [&](char number) {
        QByteArray bytes = dwg;
        bytes[kCodePage] = number;
        // The checksum is taken after the page is changed, over the bytes before 0x6BD, and stored
        // low byte first. With the old sum the header would no longer match, and the test wants a
        // read without warnings.
        const std::uint16_t sum = dwgCrc16(QByteArrayView(bytes).first(kHeaderSize));
        bytes[kHeaderSize] = char(sum & 0xFF);
        bytes[kHeaderSize + 1] = char(sum >> 8);
        return bytes;
    };
    for (const auto& [number, name] : {std::pair{char(30), QString("ÀÁ")}, std::pair{char(29), QString("АБ")}}) {
        const DrawingReadResult read = readDrawing(withPage(number));
        EXPECT_THAT(read.warnings, IsEmpty());
        const auto lines = read.database->getModelSpaceId().safeOpen<OdDbBlockTableRecord>()->entities();
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines.front()->layer(), name);
    }
}

TEST(OldDwg, TextsLongerThanTheirPlacesAreCutAndSaid)
{
    // Written out rather than built from words as in settingsDrawing, since the dimension style's
    // suffix holds blanks, one of them at its start.
    const QByteArray dxf = "0\nSECTION\n2\nHEADER\n9\n$MENU\n1\nC:\\menus\\architecture\n0\nENDSEC\n0\nSECTION\n2\n"
                           "TABLES\n0\nTABLE\n2\nDIMSTYLE\n70\n1\n0\nDIMSTYLE\n2\nLONGUE\n70\n0\n3\n mm (millimetres)\n"
                           "0\nENDTAB\n0\nENDSEC\n0\nEOF\n";
    const DrawingWriteResult dwg = writeDrawing(*readDrawing(dxf).database, {{OdDb::kDwg, OdDb::kR12}});
    // Other losses may be reported as well; only these two are required.
    EXPECT_THAT(dwg.losses, testing::IsSupersetOf({"Textes trop longs pour les tables du DWG R11/12, raccourcis : 1",
                                                   "Variables trop longues pour le DWG R11/12, raccourcies : $MENU"}));
    const OdDbDatabasePtr back = readDrawing(dwg.bytes).database;
    // The path keeps its first 14 characters out of 21.
    EXPECT_EQ(headerOf(*back).at("$MENU"), "1=C:\\menus\\archi");
    // The suffix keeps 15 characters out of 17, its leading blank included.
    EXPECT_EQ(recordsOf(*back, "DIMSTYLE").at("LONGUE").at("3"), "3= mm (millimetre");
}

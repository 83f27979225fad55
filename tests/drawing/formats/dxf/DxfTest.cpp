/*
 * Builds small DXF files in memory, reads them, writes them in chosen versions and reads the
 * result again, checking what is kept, converted, reported or refused. Most inputs are strings
 * with bars for line breaks, which the helpers wrap into sections. Several tests also search the
 * saved bytes, since a round trip alone would not show a field written twice or in the wrong
 * place. Some put files in scratch folders and pass their paths to outside scripts, which must
 * exit with 0 and whose output is compared too. The expected messages are the program's French
 * ones, so a change of wording breaks these tests.
 */
#include "drawing/database/NewDrawing.h"
#include "drawing/database/tables/OdDbBlockTableRecord.h"
#include "drawing/database/tables/OdDbLayerTableRecord.h"
#include "drawing/database/views/OdAbstractViewPE.h"
#include "drawing/database/views/OdDbViewportTableRecord.h"
#include "drawing/entities/curves/OdDbEllipse.h"
#include "drawing/entities/curves/OdDbLine.h"
#include "drawing/entities/curves/OdDbUnboundedLine.h"
#include "drawing/entities/dimensions/OdDbDimension.h"
#include "drawing/entities/meshes/OdDbFace.h"
#include "drawing/entities/polylines/OdDb2dPolyline.h"
#include "drawing/entities/polylines/OdDbPolyline.h"
#include "drawing/entities/solids/OdDb3dSolid.h"
#include "drawing/entities/text/OdDbMText.h"
#include "drawing/entities/text/OdDbText.h"
#include "drawing/formats/DrawingFile.h"
#include "drawing/text/mtext/MTextLayout.h"
#include "support/SampleDrawings.h"

#include <gmock/gmock.h>

#include <csignal>
#include <sys/resource.h>

using testing::HasSubstr;
using testing::Not;

namespace {

/// A file from lines separated by "|".
QByteArray dxf(QByteArray lines)
{
    // Two bars in a row leave an empty line, which is how a group gets an empty value, as in "3||"
    // or "1||". No value can hold a bar itself.
    return lines.replace('|', '\n') + '\n';
}

// Both arguments must be empty or end with a bar, because the next group is joined straight on.
// Without it the last value and the following 0 would merge into one line and shift every pair
// after them.
QByteArray withEntities(const QByteArray& entities, const QByteArray& header = {})
{
    return dxf("0|SECTION|2|HEADER|" + header + "0|ENDSEC|0|SECTION|2|ENTITIES|" + entities + "0|ENDSEC|0|EOF");
}

OdSmartPtr<const OdDbEntity> firstEntity(const OdDbDatabase& drawing)
{
    return drawing.getModelSpaceId().safeOpen<OdDbBlockTableRecord>()->entities().at(0);
}

} // namespace

TEST(Dxf, DamageIsReportedWithItsCauseAndLine)
{
    const struct {
        QByteArray bytes;
        const char* message;
    } cases[] = {
        {dxf("0|SECTION|2|ENTITIES|0|LINE|10|1.0"), "ligne 8 : le fichier est tronqué"},
        {dxf("0|SECTION|2|ENTITIES|0|LINE|10|one|0|ENDSEC|0|EOF"), "ligne 8 : nombre attendu pour le code 10, « one »"},
        {dxf("0|SECTION|2|ENTITIES|0|LINE|10|1|oops|20|2|0|ENDSEC|0|EOF"),
         "ligne 9 : code de groupe attendu, « oops »"},
        {"Dear diary,\nnothing today.\n", "ni DWG ni DXF"},
        {"", "vide"},
    };
    // The read is wrapped in a lambda because ThrowsMessage calls it itself and catches what it
    // throws. Only a part of the message has to match, so text around it may change.
    for (const auto& [bytes, message] : cases)
        EXPECT_THAT([bytes = bytes] { readDrawing(bytes); }, testing::ThrowsMessage<OdError>(HasSubstr(message)));
}

TEST(Dxf, AFileWithoutViewOrExtentsOpensOnItsEntities)
{
    // Survey drawings lie far from the origin, where the drawing's limits would show nothing.
    const OdDbDatabasePtr drawing =
        readDrawing(withEntities("0|LINE|8|0|10|652000|20|6861000|11|652100|21|6861050|")).database;
    // The line spans 652000 to 652100 and 6861000 to 6861050, so the view must centre on 652050,
    // 6861025. The width has to hold the 100 units of the line with a margin of less than ten.
    const OdDbCamera camera = activeTileId(*drawing).safeOpen<OdDbViewportTableRecord>()->view().camera;
    EXPECT_NEAR(camera.lookedAt().x, 652050, 1e-6);
    EXPECT_NEAR(camera.lookedAt().y, 6861025, 1e-6);
    EXPECT_GE(camera.width, 100);
    EXPECT_LT(camera.width, 110);
}

TEST(Dxf, RecoveryReadsPastBadLines)
{
    // Three things are wrong here: "oops" where a code is due, the radius "x", and a final LINE
    // cut off after its code 10. Skipping just the one line "oops" brings codes and values back in
    // step for the records that follow.
    const QByteArray bytes =
        dxf("0|SECTION|2|ENTITIES|0|LINE|10|1|oops|20|0|0|CIRCLE|40|x|10|3|20|4|0|POINT|10|1|20|1|0|LINE|10");
    const DrawingReadResult read = readDrawing(bytes, {}, {.recover = true});
    // Two LINE records begin but one is counted, while the circle stays in spite of its unreadable
    // radius.
    EXPECT_EQ(modelSpaceCounts(*read.database), "CIRCLE=1 LINE=1 POINT=1");
    EXPECT_GE(read.findings.size(), 3u);
}

TEST(Dxf, ARecoveryReportsEachRecordMadeForANameWithoutOne)
{
    // The file defines layer "0", linetype CONTINUOUS and text style STANDARD; whatever else is named gets a record.
    const QByteArray tables =
        "0|SECTION|2|TABLES|0|TABLE|2|LTYPE|0|LTYPE|2|CONTINUOUS|70|0|3||72|65|73|0|40|0|0|ENDTAB|"
        "0|TABLE|2|LAYER|0|LAYER|2|0|70|0|62|7|6|CONTINUOUS|%1"
        "0|ENDTAB|0|TABLE|2|STYLE|0|STYLE|2|STANDARD|70|0|40|0|41|1|3|txt|0|ENDTAB|0|ENDSEC|";
    // Used twice in the first case, so a single row must report two users of ROMANS and not one
    // row per text.
    const QByteArray text = "0|TEXT|8|0|10|0|20|0|40|1|1|a|7|ROMANS|";
    // Names are gathered from entities, from other table records and from the header. In the third
    // case the layer has its own record and gives no row, but its linetype HIDDEN has none and
    // does; Titres is named by the header alone, which the row says in place of a count.
    const struct {
        QByteArray layers;
        QByteArray entities;
        QByteArray header;
        QStringList rows;
    } cases[] = {
        {"", text + text, "", {"AcDbTextStyleTable | ROMANS | Sans définition, utilisé par 2 objet(s) | Créé"}},
        {"",
         "0|LINE|8|Murs|6|DASHED|10|0|20|0|11|1|21|1|",
         "",
         {"AcDbLayerTable | Murs | Sans définition, utilisé par 1 objet(s) | Créé",
          "AcDbLinetypeTable | DASHED | Sans définition, utilisé par 1 objet(s) | Créé"}},
        {"0|LAYER|2|Cachés|70|0|62|1|6|HIDDEN|",
         "0|INSERT|8|Cachés|2|Porte|10|0|20|0|0|LEADER|8|0|3|ISO|76|2|10|0|20|0|30|0|10|1|20|1|30|0|",
         "9|$TEXTSTYLE|7|Titres|",
         {"AcDbBlockTable | Porte | Sans définition, utilisé par 1 objet(s) | Créé",
          "AcDbLinetypeTable | HIDDEN | Sans définition, utilisé par 1 objet(s) | Créé",
          "AcDbTextStyleTable | Titres | Sans définition, utilisé par l'en-tête | Créé",
          "AcDbDimStyleTable | ISO | Sans définition, utilisé par 1 objet(s) | Créé"}},
        {"",
         "0|LINE|8|0|10|0|20|0|11|1|21|1|1001|THEIRS|1000|note|",
         "",
         {"AcDbRegAppTable | THEIRS | Sans définition, utilisé par 1 objet(s) | Créé"}},
    };
    for (const auto& [layers, entities, header, rows] : cases) {
        SCOPED_TRACE(entities.toStdString());
        // The table text is copied before "%1" is filled in, because replace() changes the array
        // it is called on and the next case needs the placeholder again.
        const QByteArray bytes =
            dxf("0|SECTION|2|HEADER|" + header + "0|ENDSEC|" + QByteArray(tables).replace("%1", layers) +
                "0|SECTION|2|ENTITIES|" + entities + "0|ENDSEC|0|EOF");
        // A plain open keeps the names as quietly.
        const DrawingReadResult plain = readDrawing(bytes);
        EXPECT_TRUE(plain.findings.empty());
        const DrawingReadResult read = readDrawing(bytes, {}, {.recover = true});
        QStringList made;
        for (const OdDbAuditFinding& finding : read.findings) {
            // A recovery may have other things to report. Only findings named after a symbol table
            // count here, and the order in which they come does not matter.
            if (finding.name.endsWith("Table"))
                made << QStringList{finding.name, finding.value, finding.validation, finding.defaultValue}.join(" | ");
        }
        EXPECT_THAT(made, testing::UnorderedElementsAreArray(rows));
    }
    // Both keep the name that the texts carry.
    for (const bool recover : {false, true}) {
        const OdDbDatabasePtr drawing = readDrawing(withEntities(text), {}, {.recover = recover}).database;
        const auto texts = drawing->getModelSpaceId().safeOpen<OdDbBlockTableRecord>()->entities<OdDbText>();
        ASSERT_EQ(texts.size(), 1u);
        EXPECT_EQ(symbolName(texts[0]->textStyle()), "ROMANS");
    }
}

TEST(Dxf, TextsAreDecodedByCodePageAndEscapes)
{
    // Without a header the bytes are taken as Western European, where 0x80 is the euro sign. From
    // AC1021 on the text is UTF-8, so the code page named in the fourth case must not be applied.
    // In the last, \M+1 followed by 89E6 gives the same character as the bytes 89 E6 do under
    // ANSI_932, and "^ " stands for a plain caret.
    const struct {
        QByteArray header;
        QByteArray stored;
        const char* layer;
    } cases[] = {
        {"", "\xE9t\xE9 \x80", "été €"},
        {"9|$DWGCODEPAGE|3|ANSI_1251|", "\xD1\xEB\xEE\xE9", "Слой"},
        {"9|$DWGCODEPAGE|3|ANSI_932|", "\x89\xE6\x91\x77", "画層"},
        {"9|$ACADVER|1|AC1021|9|$DWGCODEPAGE|3|ANSI_1252|", "été", "été"},
        {"", "\\U+03A9 \\M+189E6 a^ b", "Ω 画 a^b"},
    };
    for (const auto& [header, stored, layer] : cases) {
        const OdDbDatabasePtr drawing = readDrawing(withEntities("0|LINE|8|" + stored + "|", header)).database;
        EXPECT_EQ(firstEntity(*drawing)->layer(), layer);
        // One version lies before the change to UTF-8 and one after it, so every name has to
        // survive both ways of writing. R2000 cannot hold all these characters in one code page
        // and depends on escapes for the rest.
        for (OdDb::DwgVersion version : {OdDb::kR2000, OdDb::kR2018}) {
            const OdDbDatabasePtr saved = readDrawing(writeDrawing(*drawing, {{OdDb::kDxf, version}}).bytes).database;
            EXPECT_EQ(firstEntity(*saved)->layer(), layer);
        }
    }
}

TEST(Dxf, TheFieldsOfEveryEntityAreReadWhereverAnotherProgramPutsThem)
{
    using Check = std::function<void(const OdDbEntity&)>;
    // Coordinates alone, without a subclass marker, so that a case can put other fields before or
    // after them.
    const QByteArray line = "10|0|20|0|30|0|11|10|21|0|31|0|";
    // Each case places common fields such as layer, colour or linetype somewhere other than the
    // usual spot. They are taken over when they stand in a class that has no field of that code,
    // and left alone when the class has one or is unknown.
    const struct {
        const char* name;
        QByteArray record;
        Check check;
        /// In the saved file: the fields in their place, and what stays where it stood.
        std::vector<const char*> saved;
    } cases[] = {
        {"a colour among the fields of the class, as a mechanical design program writes it",
         "0|LINE|5|1F|100|AcDbEntity|8|Contours|100|AcDbLine|62|3|" + line,
         [](const OdDbEntity& entity) {
             EXPECT_EQ(entity.layer(), "Contours");
             EXPECT_EQ(entity.colorIndex(), 3);
         },
         {"100 AcDbEntity 8 Contours 62 3 100 AcDbLine 10 0"}},
        {"all of them there",
         "0|LINE|5|20|100|AcDbEntity|100|AcDbLine|8|Walls|6|DASHED|62|5|420|16711680|430|RAL$RAL 3020|370|50|48|2.5|"
         "60|1|440|33554534|284|1|" +
             line,
         [](const OdDbEntity& entity) {
             EXPECT_EQ(entity.layer(), "Walls");
             EXPECT_EQ(entity.linetype(), "DASHED");
             // The true colour 16711680 is 0xFF0000 and wins over the index 5 given by code 62.
             // The mask removes the top byte, which is not part of the colour compared here.
             EXPECT_EQ(entity.color().rgb() & 0xFFFFFF, 0xFF0000u);
             EXPECT_EQ(entity.color().bookName(), "RAL");
             EXPECT_EQ(entity.color().colorName(), "RAL 3020");
             EXPECT_EQ(entity.lineWeight(), 50);
             EXPECT_EQ(entity.linetypeScale(), 2.5);
             EXPECT_FALSE(entity.isVisible());
             // 33554534 is 0x02000066, and its low byte 0x66 is the alpha of 102.
             EXPECT_EQ(entity.transparency().alpha(), 102);
             EXPECT_EQ(entity.properties().shadowMode, 1);
         },
         {"100 AcDbEntity 8 Walls 6 DASHED 62 ", "100 AcDbLine 10 0"}},
        {"before any marker",
         "0|CIRCLE|5|2A|8|Walls|62|1|100|AcDbEntity|100|AcDbCircle|10|0|20|0|30|0|40|5|",
         [](const OdDbEntity& entity) {
             EXPECT_EQ(entity.layer(), "Walls");
             EXPECT_EQ(entity.colorIndex(), 1);
         },
         {"100 AcDbEntity 8 Walls 62 1 100 AcDbCircle 10 0"}},
        {"twice: the standard place wins, and the other stays where it stood",
         "0|LINE|5|21|100|AcDbEntity|8|0|62|2|100|AcDbLine|62|3|" + line,
         [](const OdDbEntity& entity) { EXPECT_EQ(entity.colorIndex(), 2); },
         {"100 AcDbEntity 8 0 62 2 100 AcDbLine 10 0", "31 0.0 62 3"}},
        {"in a subclass of another program's, whose fields we do not know",
         "0|LINE|5|22|100|AcDbEntity|8|0|100|AcDbLine|" + line + "100|TheirExtension|62|4|",
         [](const OdDbEntity& entity) { EXPECT_TRUE(entity.color().isByLayer()); },
         {"100 TheirExtension 62 4"}},
        {"under a code that the class has a field of",
         "0|MTEXT|5|23|100|AcDbEntity|8|0|100|AcDbMText|10|0|20|0|30|0|40|2.5|1|Text|48|30|",
         [](const OdDbEntity& entity) { EXPECT_EQ(entity.linetypeScale(), 1); },
         {"48 30"}},
    };
    for (const auto& [name, record, check, saved] : cases) {
        SCOPED_TRACE(name);
        // AC1024 is the version R2010 that the save below uses, so nothing is dropped or converted
        // for the sake of an older format.
        const OdDbDatabasePtr drawing = readDrawing(withEntities(record, "9|$ACADVER|1|AC1024|")).database;
        check(*firstEntity(*drawing));
        const QByteArray bytes = writeDrawing(*drawing, {{OdDb::kDxf, OdDb::kR2010}}).bytes;
        // simplified() turns each line break and run of spaces into one space, so a code, its
        // value and the next code can be searched as one phrase such as "62 3 100 AcDbLine".
        const std::string text = bytes.simplified().toStdString();
        for (const char* expected : saved)
            EXPECT_THAT(text, HasSubstr(expected));
        // What was read is written once, and read again the same.
        EXPECT_THAT(text, testing::Not(testing::ContainsRegex("AcDbLine (8|6|62|370|48|60|440|284) ")));
        // The same check runs on the drawing read back, so moving a field to its proper place may
        // not change its meaning. The temporary result lives to the end of the statement and keeps
        // the database alive during the check.
        check(*firstEntity(*readDrawing(bytes).database));
    }
}

TEST(Dxf, TheNameAndFlagsOfASymbolAreReadWhereverAnotherProgramPutsThem)
{
    // The first layer has its name and flags after the marker, the second before its handle and
    // any marker. Flag 4 means locked and flag 1 frozen, so losing either field shows in the
    // checks.
    const QByteArray layers =
        "0|TABLE|2|LAYER|70|2|"
        "0|LAYER|5|10|100|AcDbSymbolTableRecord|2|Locked|70|4|100|AcDbLayerTableRecord|62|1|6|CONTINUOUS|"
        "0|LAYER|2|Frozen|70|1|5|11|100|AcDbSymbolTableRecord|100|AcDbLayerTableRecord|62|2|6|CONTINUOUS|"
        "0|ENDTAB|";
    const OdDbDatabasePtr drawing =
        readDrawing(
            dxf("0|SECTION|2|HEADER|9|$ACADVER|1|AC1015|0|ENDSEC|0|SECTION|2|TABLES|" + layers + "0|ENDSEC|0|EOF"))
            .database;
    const auto layer = [&](OdDbDatabase& database, const char* name) {
        return database.findSymbol(OdDb::kLayerTable, name).safeOpen<OdDbLayerTableRecord>();
    };
    EXPECT_TRUE(layer(*drawing, "Locked")->isLocked());
    EXPECT_TRUE(layer(*drawing, "Frozen")->isFrozen());
    const QByteArray saved = writeDrawing(*drawing, {{OdDb::kDxf, OdDb::kR2000}}).bytes;
    // The name must fill a whole line, and exactly one. Both line endings are counted, and since
    // no line can match both patterns the sum counts nothing twice.
    EXPECT_EQ(saved.count("\nLocked\r\n") + saved.count("\nLocked\n"), 1);
    const OdDbDatabasePtr back = readDrawing(saved).database;
    EXPECT_TRUE(layer(*back, "Locked")->isLocked());
    EXPECT_TRUE(layer(*back, "Frozen")->isFrozen());
}

TEST(Dxf, WhatWeDoNotUnderstandIsWrittenBack)
{
    // Code 290 is no field of a line that the reader knows, yet it must come back in its place,
    // ahead of the extended data.
    const QByteArray unknownTag = "100|AcDbLine|10|0|20|0|11|1|21|1|290|1|";
    // The record announces two billion items and then ends. The reader may not trust such a count;
    // the entity still has to be counted as a MESH and written back with its number unchanged.
    const QByteArray impossibleCount = "0|MESH|5|A2|100|AcDbEntity|8|0|100|AcDbSubDMesh|92|2000000000|";
    // The WIDGET refers to the line by its handle A0, so that handle has to be the same after the
    // save or the reference would point elsewhere.
    const QByteArray bytes =
        withEntities("0|LINE|5|A0|100|AcDbEntity|8|0|" + unknownTag + "1001|THEIRS|1000|note|" +
                         "0|WIDGET|5|A1|100|AcDbEntity|8|0|100|TheirWidget|40|2.5|340|A0|" + impossibleCount,
                     "9|$ACADVER|1|AC1015|9|$THEIRS|70|3|");
    // None of the odd content stops a plain open, without recovery. It yields one warning for the
    // whole file.
    const DrawingReadResult read = readDrawing(bytes);
    EXPECT_EQ(modelSpaceCounts(*read.database), "LINE=1 MESH=1 WIDGET=1");
    EXPECT_EQ(read.warnings.size(), 1);

    const std::string saved = writeDrawing(*read.database, {{OdDb::kDxf}}).bytes.simplified().toStdString();
    for (const char* kept :
         {"290 1 1001 THEIRS 1000 note", "100 TheirWidget 40 2.5 340 A0", "92 2000000000", "$THEIRS 70 3"})
        EXPECT_THAT(saved, HasSubstr(kept));
}

TEST(Dxf, WhatWeDoNotUnderstandOfANewerVersionIsNamedWhenAnOlderOneLeavesItOut)
{
    const QByteArray bytes = withEntities("0|LINE|5|A0|100|AcDbEntity|8|0|100|AcDbLine|10|0|20|0|11|1|21|1|290|1|",
                                          "9|$ACADVER|1|AC1015|9|$THEIRS|70|3|");
    const OdDbDatabasePtr drawing = readDrawing(bytes).database;
    // The file is AC1015, which is R2000. Data not understood may belong to that version, so a
    // save as R14 leaves it out and counts it by record: one for the header variable and one for
    // the line's code 290.
    const DrawingWriteResult older = writeDrawing(*drawing, {{OdDb::kDxf, OdDb::kR14}});
    EXPECT_THAT(older.bytes.simplified().toStdString(), testing::Not(HasSubstr("$THEIRS")));
    EXPECT_THAT(
        older.losses,
        testing::Contains("Données d'une version plus récente de DXF, non enregistrées dans celle-ci : 1 HEADER, "
                          "1 LINE"));
    // A save in the version the data came from can keep it all, so nothing is listed as lost.
    EXPECT_THAT(writeDrawing(*drawing, {{OdDb::kDxf, OdDb::kR2000}}).losses, testing::IsEmpty());
}

TEST(Dxf, AnOldFileSavedInItsVersionKeepsWhatWeDoNotUnderstand)
{
    const QByteArray bytes = withEntities("0|LINE|8|0|10|0|20|0|11|1|21|1|290|1|1001|THEIRS|1000|note|",
                                          "9|$ACADVER|1|AC1009|9|$THEIRS|70|3|");
    const OdDbDatabasePtr drawing = readDrawing(bytes).database;
    // AC1009 is R12, so source and target agree and the unknown data stays, even though this
    // version has no subclass markers to show where it belongs.
    const std::string saved = writeDrawing(*drawing, {{OdDb::kDxf, OdDb::kR12}}).bytes.simplified().toStdString();
    for (const char* kept : {"290 1 1001 THEIRS 1000 note", "$THEIRS 70 3"})
        EXPECT_THAT(saved, HasSubstr(kept));
}

TEST(Dxf, ASaveThatFailsPartWayLeavesTheOldFile)
{
    // The old file is put in place first, in a folder of its own, so that the listing at the end
    // shows whatever a failed save leaves behind.
    const QString path = scratchFile("full/plan.dxf", "the old drawing");
    const OdDbDatabasePtr drawing = createDrawing();
    drawing->getModelSpaceId().safeOpen<OdDbBlockTableRecord>()->appendOdDbEntity(OdDbLine::createObject());

    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // Only the soft limit drops to 2000 bytes. The hard limit is kept, because an ordinary process
    // that lowers it cannot raise it again.
    const rlimit tight{2000, usual.rlim_max};
    // By default this signal ends the process when a write passes the limit. Ignored, the write
    // fails with an error instead, which the save can turn into an exception.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tight);
    // The outcome is kept in a flag and checked later, once the limit is back to normal. The limit
    // holds for the whole process and would hit any other file written meanwhile.
    bool hasFailed = false;
    try {
        saveDrawingFile(*drawing, path, {{OdDb::kDxf}});
    } catch (const OdError& error) {
        hasFailed = error.code() == eFileWriteError;
    }
    setrlimit(RLIMIT_FSIZE, &usual);

    EXPECT_TRUE(hasFailed);
    EXPECT_EQ(fileContents(path), "the old drawing");
    // Hidden files are listed too, so a temporary file left beside the drawing would be noticed.
    EXPECT_EQ(QFileInfo(path).dir().entryList(QDir::Files | QDir::Hidden), QStringList("plan.dxf"));
    // The changes are not on disk, so a failed save may not mark the drawing as saved.
    EXPECT_TRUE(drawing->isModified());
}

// Builds five entities that the oldest versions lack, then checks the simpler ones that replace
// them by count, outline and detail. A bulge of 1 makes the first segment a half circle, so a
// conversion that straightened arcs would be caught.
TEST(Dxf, OldVersionsGetWhatTheyLackAsEntitiesTheyKnow)
{
    const OdDbDatabasePtr drawing = createDrawing();
    const auto space = drawing->getModelSpaceId().safeOpen<OdDbBlockTableRecord>();
    const auto polyline = OdDbPolyline::createObject();
    polyline->appendVertex({0, 0}, 1);
    polyline->appendVertex({10, 0});
    polyline->appendVertex({10, 5});
    polyline->setConstantWidth(0.5);
    const auto text = OdDbMText::createObject();
    text->setContents("Haut\\PBas");
    text->setLocation({20, 10, 0});
    const auto box = OdDb3dSolid::createObject();
    box->createBox(4, 4, 4);
    box->transformBy(OdGeMatrix3d::translation({30, 0, 2}));
    const auto ellipse = OdDbEllipse::createObject();
    ellipse->setEllipArc({.center = {0, 20, 0}, .majorAxis = {6, 0, 0}, .minorAxis = {0, 3, 0}});
    const auto ray = OdDbRay::createObject();
    ray->setUnitDir({1, 1, 0});
    OdGeExtents3d expected;
    for (const OdDbEntityPtr& entity : {OdDbEntityPtr(polyline), OdDbEntityPtr(text), OdDbEntityPtr(box),
                                        OdDbEntityPtr(ellipse), OdDbEntityPtr(ray)}) {
        space->appendOdDbEntity(entity);
        // The ray has no end, hence no finite extents, and it is not saved in these versions
        // either. The expected box covers the other four.
        if (entity != ray)
            expected.addExt(entity->getGeomExtents());
    }

    for (const OdDb::DwgVersion version : {OdDb::kR12, OdDb::kR10, OdDb::kR9}) {
        SCOPED_TRACE(qPrintable(OdDb::versionTag(version)));
        const DrawingWriteResult written = writeDrawing(*drawing, {{OdDb::kDxf, version}});
        EXPECT_THAT(written.losses.join('\n').toStdString(), HasSubstr("non enregistrés : 1 RAY"));
        const OdDbDatabasePtr back = readDrawing(written.bytes).database;
        // The six sides of the box become two triangles each, twelve faces in all. The two
        // polylines come from the lightweight polyline and the ellipse, and the two texts from the
        // two paragraphs of the multiline text.
        EXPECT_EQ(modelSpaceCounts(*back), "3DFACE=12 POLYLINE=2 TEXT=2");
        // Each edge of the box shows on both of its sides, and no diagonal shows.
        int shownEdges = 0;
        for (const auto& face : back->getModelSpaceId().safeOpen<OdDbBlockTableRecord>()->entities<OdDbFace>()) {
            for (int corner = 0; corner < 3; ++corner)
                shownEdges += face->isEdgeVisibleAt(corner);
        }
        // Twelve triangles have 36 edges. Each of the six sides hides its diagonal in both of its
        // triangles, which takes away 12 and leaves 24, or two for each of the 12 edges of the
        // box.
        EXPECT_EQ(shownEdges, 24);
        OdGeExtents3d extents;
        for (const auto& entity : back->getModelSpaceId().safeOpen<OdDbBlockTableRecord>()->entities())
            extents.addExt(entity->getGeomExtents());
        EXPECT_LE(extents.min.distanceTo(expected.min), 1e-6);
        EXPECT_LE(extents.max.distanceTo(expected.max), 1e-6);
        const auto older = back->getModelSpaceId().safeOpen<OdDbBlockTableRecord>()->entities<OdDb2dPolyline>();
        ASSERT_FALSE(older.empty());
        // The polyline was appended first, so it is expected before the converted ellipse. The
        // constant width of 0.5 must turn up as the width of a vertex.
        const FlatPolyline shape = older[0]->shape();
        ASSERT_EQ(shape.vertices.size(), 3u);
        EXPECT_EQ(shape.vertices[0].bulge, 1);
        EXPECT_EQ(shape.vertices[1].point, (OdGePoint2d{10, 0}));
        EXPECT_EQ(shape.vertices[2].startWidth, 0.5);
        const auto texts = back->getModelSpaceId().safeOpen<OdDbBlockTableRecord>()->entities<OdDbText>();
        ASSERT_EQ(texts.size(), 2u);
        // The paragraphs become separate texts in reading order, and the break between them is not
        // left behind in either string.
        EXPECT_EQ(texts[0]->textString() + texts[1]->textString(), "HautBas");
    }
    // R13 lacks only the lightweight polyline, which came with R14.
    for (const OdDb::SaveType type : {OdDb::kDxf, OdDb::kDwg}) {
        const DrawingWriteResult written = writeDrawing(*drawing, {{type, OdDb::kR13}});
        EXPECT_THAT(written.losses.join('\n').toStdString(), HasSubstr("connaît : 1 LWPOLYLINE"));
        EXPECT_EQ(modelSpaceCounts(*readDrawing(written.bytes).database),
                  "3DSOLID=1 ELLIPSE=1 MTEXT=1 POLYLINE=1 RAY=1");
    }
    // All the conversions above worked on something other than the drawing itself: after five
    // saves it still holds its five original entities.
    EXPECT_EQ(modelSpaceCounts(*drawing), "3DSOLID=1 ELLIPSE=1 LWPOLYLINE=1 MTEXT=1 RAY=1");
}

TEST(Dxf, AMultilineTextWithoutDirectionRunsAlongWorldXWhereItsPlaneHoldsIt)
{
    // A text mirrored upside down is written with its normal reversed and no direction: four mirrored copies of
    // one text fall in place only when world X is taken. A rotation alone turns the plane's own X axis.
    const struct {
        QByteArray codes;
        // With the normal at -Z the plane's own X axis is world -X. A rotation of 0 therefore
        // gives -X and one of 90 gives +Y, whereas no rotation at all gives world X. With the
        // normal along X, world X does not lie in the plane, so the plane's own axis is used,
        // which is world Y.
        OdGeVector3d direction;
    } cases[] = {
        {"", OdGeVector3d::kXAxis},
        {"210|0|220|0|230|-1|", OdGeVector3d::kXAxis},
        {"210|0|220|0|230|-1|11|-1|21|0|31|0|", -OdGeVector3d::kXAxis},
        {"210|0|220|0|230|-1|50|0|", -OdGeVector3d::kXAxis},
        {"210|0|220|0|230|-1|50|90|", OdGeVector3d::kYAxis},
        {"210|1|220|0|230|0|", OdGeVector3d::kYAxis},
    };
    for (const auto& [codes, direction] : cases) {
        const OdDbDatabasePtr drawing =
            readDrawing(withEntities("0|MTEXT|8|0|10|5|20|5|40|1|1|Text|" + codes)).database;
        const OdDbDatabasePtr back = readDrawing(writeDrawing(*drawing, {{OdDb::kDxf, OdDb::kLatest}}).bytes).database;
        // The direction is checked on the first reading and again after a save, since the writer
        // must store it so that it does not depend on the rule for a missing one.
        for (const OdDbDatabasePtr& read : {drawing, back}) {
            const auto texts = read->getModelSpaceId().safeOpen<OdDbBlockTableRecord>()->entities<OdDbMText>();
            ASSERT_EQ(texts.size(), 1u);
            EXPECT_TRUE(texts[0]->direction().isEqualTo(direction)) << codes.toStdString();
        }
    }
}

namespace {

/// Fourteen short paragraphs, which fill three columns 30 wide and 20 high.
QByteArray columnText()
{
    QStringList lines;
    for (int line = 1; line <= 14; ++line)
        lines << QString("Ligne %1").arg(line);
    return lines.join("\\P").toLatin1();
}

/// The same text of dynamic columns, as DXF 2018 writes it and as the versions from 2000 to 2010 do: the first text
/// holds it all, and one empty text stands for each further column, which the column data of the first name.
/// `heights` are those of the columns, or empty for an automatic height of 20.
QByteArray dynamicColumns(bool isLegacy, const QList<double>& heights)
{
    // Code 46 gives the height of 20 only when the columns are automatic. With separate heights it
    // is 0 and the column data carries them instead.
    QByteArray shared = "10|0|20|0|30|0|40|2.5|41|30|46|" + QByteArray(heights.isEmpty() ? "20" : "0") + "|71|1|72|1|";
    if (!isLegacy) {
        // The column data follows as an embedded object: 72 is the count of 3, 44 the width of 30
        // and 45 the gap of 5. The full width in 42 fits these, as 3 x 30 + 2 x 5 = 100. Code 73
        // says whether the height is automatic.
        QByteArray columns = "101|Embedded Object|70|1|10|1|20|0|30|0|11|0|21|0|31|0|40|30|41|" +
                             QByteArray(heights.isEmpty() ? "20" : "0") + "|42|100|43|20|71|2|72|3|44|30|45|5|73|" +
                             QByteArray(heights.isEmpty() ? "1" : "0") + "|74|0|";
        for (const double height : heights)
            columns += "46|" + QByteArray::number(height) + "|";
        return withEntities("0|MTEXT|5|A0|100|AcDbEntity|8|0|100|AcDbMText|" + shared + "1|" + columnText() +
                                "|73|1|44|1|" + columns,
                            "9|$ACADVER|1|AC1032|");
    }
    // In the older form the same data is extended data, in which a number naming the field comes
    // before its value. So 1070, 76, 1070, 3 gives three columns, and 1070, 48, 1040, 30 a width
    // of 30.
    QByteArray info = "1000|ACAD_MTEXT_COLUMN_INFO_BEGIN|1070|75|1070|2|1070|79|1070|" +
                      QByteArray(heights.isEmpty() ? "1" : "0") + "|1070|76|1070|3|1070|78|1070|0|1070|48|1040|30|" +
                      "1070|49|1040|5|";
    // Separate heights come after their own count. Automatic columns leave out the whole field and
    // rely on the defined height below.
    if (!heights.isEmpty()) {
        info += "1070|50|1070|" + QByteArray::number(heights.size()) + "|";
        for (const double height : heights)
            info += "1040|" + QByteArray::number(height) + "|";
    }
    // The count of 3 includes the first text, which is why only two handles follow. They must be
    // those given to the empty texts at the end.
    info += "1000|ACAD_MTEXT_COLUMN_INFO_END|1000|ACAD_MTEXT_COLUMNS_BEGIN|1070|47|1070|3|1005|A1|1005|A2|"
            "1000|ACAD_MTEXT_COLUMNS_END|";
    const QByteArray definedHeight =
        heights.isEmpty() ? "1000|ACAD_MTEXT_DEFINED_HEIGHT_BEGIN|1070|46|1040|20|1000|ACAD_MTEXT_DEFINED_HEIGHT_END|"
                          : "";
    QByteArray entities = "0|MTEXT|5|A0|100|AcDbEntity|8|0|100|AcDbMText|" + shared + "1|" + columnText() +
                          "|73|1|44|1|1001|ACAD|" + info + definedHeight;
    // The further texts have an empty content, written as "1||", and repeat the defined height if
    // there is one. All three share one position, so a reader that took them for separate texts
    // would show three entities.
    for (const char* handle : {"A1", "A2"}) {
        entities += "0|MTEXT|5|" + QByteArray(handle) + "|100|AcDbEntity|8|0|100|AcDbMText|" + shared +
                    "1||73|1|44|1|" + (definedHeight.isEmpty() ? QByteArray() : "1001|ACAD|" + definedHeight);
    }
    return withEntities(entities, "9|$ACADVER|1|AC1024|");
}

/// Each run of the only text of the model space, as "x y text".
QStringList mtextRuns(const OdDbDatabase& drawing)
{
    const auto entities = drawing.getModelSpaceId().safeOpen<OdDbBlockTableRecord>()->entities();
    // Anything but a single multiline text gives a short note with the number of entities. A
    // comparison of runs then fails with that note, and columns left as separate texts cannot pass
    // unseen.
    const auto* mtext = entities.size() == 1 ? dynamic_cast<const OdDbMText*>(entities.front().get()) : nullptr;
    if (!mtext)
        return {QString("%1 entities").arg(entities.size())};
    QStringList runs;
    for (const MTextLayout::Run& run : mtext->data().layOut(&drawing).runs)
        runs << QString("%1 %2 %3").arg(run.position.x, 0, 'f', 3).arg(run.position.y, 0, 'f', 3).arg(run.text);
    return runs;
}

} // namespace

TEST(Dxf, DynamicColumnsOfOlderFilesFlowAsThoseOf2018Do)
{
    const struct {
        const char* name;
        QList<double> heights;
        /// The runs that start each column.
        QStringList columnHeads;
        /// As the other reader gives the columns of the older file and of our save as 2018.
        QString legacyColumns;
        // The first numbers are those that dynamicColumns() writes: kind 2, three columns,
        // automatic or not, width 30, gap 5 and then any heights. The figure after the bar falls
        // from 2 to 0, as our save needs no further texts.
        QString savedColumns;
    } cases[] = {
        {"an automatic height", {}, {"Ligne 1", "Ligne 6", "Ligne 11"}, "2 3 1 30 5  | 2", "2 3 1 30 5  | 0"},
        {"a height for each column",
         {9, 25, 0},
         {"Ligne 1", "Ligne 3", "Ligne 9"},
         "2 3 0 30 5 9,25,0 | 2",
         "2 3 0 30 5 9,25,0 | 0"},
    };
    // These two lists run in step. Each case adds two files and two results, in the order legacy
    // then saved, and the last loop takes the results from the front.
    QStringList judged;
    QStringList expected;
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        const QByteArray legacy = dynamicColumns(true, test.heights);
        const DrawingReadResult read = readDrawing(legacy);
        EXPECT_THAT(read.warnings, testing::IsEmpty());
        const QStringList runs = mtextRuns(*read.database);
        // Both forms of the same columns must lay out alike, run by run, in position as well as in
        // text.
        EXPECT_EQ(runs, mtextRuns(*readDrawing(dynamicColumns(false, test.heights)).database));
        QStringList heads;
        double lastX = 0;
        for (const QString& run : runs) {
            // A new column is found by a jump to the right of more than 1 from the start of the
            // last one; columns lie 35 apart here, a width of 30 and a gap of 5. The first run
            // always counts. With heights of 9 and 25 the columns hold two and six lines, and the
            // last, of height 0, takes the remaining six.
            if (const double x = run.section(' ', 0, 0).toDouble(); heads.isEmpty() || x > lastX + 1) {
                // Everything from the third field on is taken, since "Ligne 1" contains a space
                // itself.
                heads << run.section(' ', 2);
                lastX = x;
            }
        }
        EXPECT_EQ(heads, test.columnHeads) << qPrintable(runs.join('\n'));

        // A save as 2018 keeps the columns, in the one text that this version has.
        const DrawingWriteResult saved = writeDrawing(*read.database, {{OdDb::kDxf, OdDb::kR2018}});
        EXPECT_EQ(mtextRuns(*readDrawing(saved.bytes).database), runs);
        EXPECT_THAT(QString(saved.bytes).toStdString(), Not(HasSubstr("ACAD_MTEXT_COLUMN")));
        // The list grows between the two insertions, so the files are numbered through: legacy-0,
        // saved-1, legacy-2, saved-3.
        judged << scratchFile(QString("legacy-%1.dxf").arg(judged.size()), legacy)
               << scratchFile(QString("saved-%1.dxf").arg(judged.size()), saved.bytes);
        const QString text = QString(columnText()).replace("\\P", "/");
        expected << test.legacyColumns + " | " + text << test.savedColumns + " | " + text;
    }
    for (const QString& path : judged) {
        const ToolResult columns = runReader("mtext_columns.py", {path});
        ASSERT_EQ(columns.exitCode, 0) << qPrintable(columns.errors);
        EXPECT_EQ(columns.output.trimmed(), expected.takeFirst()) << qPrintable(path);
    }
}

TEST(Dxf, ASaveNamesWhatItSimplifiesAsADwgSaveOfItsVersionDoes)
{
    const OdDbDatabasePtr drawing = createDrawing();
    const auto space = drawing->getModelSpaceId().safeOpen<OdDbBlockTableRecord>();
    // Each call adds one text with a single special feature, so the number of simplified texts
    // tells how many of these features a version lacks.
    const auto text = [&](const std::function<void(MTextBody&)>& set) {
        const auto mtext = OdDbMText::createObject();
        mtext->setContents("Note");
        set(mtext->edit());
        space->appendOdDbEntity(mtext);
    };
    text([](MTextBody& body) { body.lineSpacingFactor = 1.5; });
    text([](MTextBody& body) { body.background.flags = MTextBody::Background::kFilled; });
    text([](MTextBody& body) {
        body.width = 20;
        body.columns = {.type = MTextBody::Columns::kStatic, .count = 2, .width = 10, .gutter = 1};
    });

    const struct {
        OdDb::DwgVersion version;
        // The count falls by one at each step: R2000 keeps the line spacing, R2004 the background
        // as well, and R2018 also the columns. R14 has none of the three.
        QStringList simpler;
    } cases[] = {
        {OdDb::kR14, {kSavedSimpler + QString(" : 3 MTEXT")}},
        {OdDb::kR2000, {kSavedSimpler + QString(" : 2 MTEXT")}},
        {OdDb::kR2004, {kSavedSimpler + QString(" : 1 MTEXT")}},
        {OdDb::kR2018, {}},
    };
    QStringList audits;
    for (const auto& [version, simpler] : cases) {
        SCOPED_TRACE(qPrintable(OdDb::versionTag(version)));
        const DrawingWriteResult dxf = writeDrawing(*drawing, {{OdDb::kDxf, version}});
        EXPECT_EQ(dxf.losses.filter(kSavedSimpler), simpler);
        // Both formats must report the same simplifications. Other losses may differ between them,
        // so only the lines with this wording are compared.
        EXPECT_EQ(writeDrawing(*drawing, {{OdDb::kDwg, version}}).losses.filter(kSavedSimpler), simpler);
        // The script takes its arguments in pairs, and "-" fills the place of the source path.
        audits << "-" << scratchFile(OdDb::versionTag(version) + "/texts.dxf", dxf.bytes);
    }
    const ToolResult audit = runReader("audit_dxf.py", audits);
    EXPECT_EQ(audit.exitCode, 0) << qPrintable(audit.errors);
    EXPECT_EQ(audit.output, "");
}

TEST(Dxf, TheTextOfADimensionIsConvertedForAnOldVersionAsOtherTextsAre)
{
    // The file names a block that it lacks, as some programs write: the copy made for the old version builds the
    // dimension's block, and its text must become one that the version knows as well.
    const QByteArray vertical =
        "0|DIMENSION|5|A0|100|AcDbEntity|8|0|100|AcDbDimension|2|*D1|10|0|20|10|30|0|11|-5|21|5|"
        "31|0|70|32|100|AcDbAlignedDimension|13|0|23|0|33|0|14|0|24|10|34|0|50|90|"
        "100|AcDbRotatedDimension|";
    const QByteArray note = "0|MTEXT|5|A1|100|AcDbEntity|8|0|100|AcDbMText|10|20|20|0|30|0|40|1|1|Note|";
    const QByteArray source = withEntities(vertical + note, "9|$ACADVER|1|AC1015|");
    const OdDbDatabasePtr drawing = readDrawing(source).database;

    // The source goes to the script beside each save, so that what was already amiss in it can be
    // told from what the save brought in.
    const QString sourcePath = scratchFile("dimension.dxf", source);
    QStringList audits;
    for (const OdDb::DwgVersion version : {OdDb::kR12, OdDb::kR2000, OdDb::kLatest}) {
        SCOPED_TRACE(qPrintable(OdDb::versionTag(version)));
        const DrawingWriteResult written = writeDrawing(*drawing, {{OdDb::kDxf, version}});
        audits << sourcePath << scratchFile(OdDb::versionTag(version) + "/dimension.dxf", written.bytes);
        if (version != OdDb::kR12)
            continue;
        // No such record may remain anywhere in the file, in the model space or in a block.
        EXPECT_FALSE(written.bytes.contains("MTEXT"));
        // Two are converted: the note, and the text in the block built for the dimension.
        EXPECT_THAT(written.losses,
                    testing::Contains("Objets convertis en entités que cette version connaît : 2 MTEXT"));
        const OdDbDatabasePtr back = readDrawing(written.bytes).database;
        const auto dimensions = back->getModelSpaceId().safeOpen<OdDbBlockTableRecord>()->entities<OdDbDimension>();
        ASSERT_EQ(dimensions.size(), 1u);
        QStringList texts;
        for (const auto& text : dimensions[0]->dimBlockId().safeOpen<OdDbBlockTableRecord>()->entities<OdDbText>())
            texts << text->textString();
        // The dimension is rotated by 90 and so measures along Y, from 0 to 10. Its text must be
        // there as a plain text in the block that the dimension names.
        EXPECT_EQ(texts, QStringList("10.0000"));
    }
    // The source's dimension names no block that it has: that is all ezdxf may find, and only in saves that keep it.
    const ToolResult audit = runReader("audit_dxf.py", audits);
    EXPECT_EQ(audit.exitCode, 0) << qPrintable(audit.errors);
    EXPECT_EQ(audit.output, "");
}

TEST(Dxf, APageSetupThatCameWithoutItsOwnerIsWrittenUnderTheDictionaryThatHoldsIt)
{
    // The page setup D1 names no owner, but the dictionary D0 lists it under "A4", and D0 itself
    // belongs to C. The owner has to be worked out from that entry.
    const QByteArray objects = "0|SECTION|2|OBJECTS|0|DICTIONARY|5|C|100|AcDbDictionary|3|ACAD_PLOTSETTINGS|350|D0|"
                               "0|DICTIONARY|5|D0|330|C|100|AcDbDictionary|3|A4|350|D1|"
                               "0|PLOTSETTINGS|5|D1|100|AcDbPlotSettings|1|A4|2|none_device|"
                               "4|ISO_A4_(210.00_x_297.00_MM)|0|ENDSEC|";
    const OdDbDatabasePtr drawing =
        readDrawing(dxf("0|SECTION|2|HEADER|9|$ACADVER|1|AC1015|0|ENDSEC|" + objects + "0|EOF")).database;
    const OdDbHandle pageSetup{0xD1};
    QStringList audits;
    for (const OdDbFileFormat format :
         {OdDbFileFormat{OdDb::kDxf, OdDb::kR2000}, {OdDb::kDxf, OdDb::kLatest}, {OdDb::kDwg, OdDb::kR2000}}) {
        SCOPED_TRACE(qPrintable(OdDb::versionTag(format.version)));
        const DrawingWriteResult written = writeDrawing(*drawing, {format});
        const OdDbDatabasePtr back = readDrawing(written.bytes).database;
        // The handle is the same in each format, so the object can be looked up again by it. Its
        // owner must now be D0, although the source never said so on the object.
        EXPECT_EQ(back->getOdDbObjectId(pageSetup).safeOpen()->ownerId().handle(), OdDbHandle{0xD0});
        // The script reads DXF only, so the DWG save is checked just by reading it back.
        if (format.type == OdDb::kDxf)
            audits << "-" << scratchFile(OdDb::versionTag(format.version) + "/page.dxf", written.bytes);
    }
    const ToolResult audit = runReader("audit_dxf.py", audits);
    EXPECT_EQ(audit.exitCode, 0) << qPrintable(audit.errors);
    EXPECT_EQ(audit.output, "");
}

/*
 * Checks what the IFC and DGN importers bring in from sound, damaged and unsupported files. The
 * IFC tests identify a product by the number in the name of its block, which lets them compare a
 * damaged import with the whole one, with the report in the warnings and with the output of an
 * independent reader. Damage is made in memory and written to a scratch file, since the importers
 * take a path. The expected messages are the French texts shown to the user, so rewording one of
 * them in the importer means changing it here. The last test looks at the linked program instead
 * of an import.
 */
#include "drawing/database/tables/OdDbBlockTableRecord.h"
#include "drawing/entities/StandardClasses.h"
#include "drawing/entities/blocks/OdDbBlockReference.h"
#include "drawing/entities/curves/OdDbCircle.h"
#include "drawing/formats/dgn/DgnImportModule.h"
#include "drawing/formats/ifc/IfcImportModule.h"
#include "support/IfcFixtures.h"
#include "support/SampleDrawings.h"

#include <QCoreApplication>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <gmock/gmock.h>

namespace {

// Registers the entity classes before the body of each test that uses this fixture.
class Importers : public testing::Test {
protected:
    Importers() { registerStandardClasses(); }
};

// Needs a result that has a database; a refused import may have none.
auto modelSpace(const ImportResult& result)
{
    return result.database->getModelSpaceId().safeOpen<OdDbBlockTableRecord>();
}

/// Those of model space and of the blocks, but for references and fills.
int elementCount(const ImportResult& result)
{
    int count = 0;
    for (OdDbObjectId id : result.database->liveObjects()) {
        const auto entity = id.open<OdDbEntity>();
        // The condition adds 0 or 1. An entity whose owner is not a block record, but another
        // entity for instance, is not counted.
        count += entity && entity->ownerId().open<OdDbBlockTableRecord>() &&
                 !QStringList{"BLOCK", "ENDBLK", "INSERT", "HATCH"}.contains(entity->dxfName());
    }
    return count;
}

/// The product that each reference shows, by its number, with where the reference lies.
std::map<int, OdGeExtents3d> productsOf(const ImportResult& result)
{
    std::map<int, OdGeExtents3d> products;
    // A refused import gives an empty map, so callers can ask for its products without checking
    // the status.
    if (!result.database)
        return products;
    // The number is cut out of the block name: "IfcBuildingElementProxy_113 Box 1" gives
    // "IfcBuildingElementProxy_113" up to the space, then "113" after the underscore. A name
    // without an underscore would give 0, and of two references with the same number the later one
    // stays.
    for (const auto& reference : modelSpace(result)->entities<OdDbBlockReference>())
        products[symbolName(reference->blockTableRecord()).section(' ', 0, 0).section('_', 1).toInt()] =
            reference->getGeomExtents();
    return products;
}

/// With what was taken in place of what was lost.
QString damageReport(const ImportResult& result)
{
    // The second alternative picks up the sentences on what was assumed, such as "Les longueurs
    // IFC sont lues en mètres". Other warnings are left out, so the exact comparisons do not
    // depend on them.
    return result.warnings.filter(QRegularExpression("^(Fichier IFC endommagé|Les .* IFC)")).join('\n');
}

} // namespace

// Each case damages one spot of a file of five boxes and states the products that must still come
// in and the exact report. A final import damages what the boxes share and must be refused.
TEST_F(Importers, ADamagedIfcFileBringsInTheProductsWhoseLinesAreSound)
{
    const QByteArray boxes = ifcBoxesFile();
    // Fails when the text to damage is not in the fixture; otherwise a changed fixture would leave
    // the file sound and the case would test nothing. Every occurrence is replaced, not just the
    // first.
    const auto replaced = [&](const QByteArray& before, const QByteArray& after) {
        EXPECT_TRUE(boxes.contains(before)) << before.constData();
        return QByteArray(boxes).replace(before, after);
    };
    // Overwrites from the first text up to, but not including, the second, and keeps the length.
    // Zeroing from #110 to #113 thus wipes the lines #110, #111 and #112, which the report counts
    // as 3, and leaves the line of the product itself readable.
    const auto zeroed = [&](const QByteArray& from, const QByteArray& to) {
        QByteArray damaged = boxes;
        const qsizetype start = damaged.indexOf(from), end = damaged.indexOf(to);
        return damaged.replace(start, end - start, QByteArray(end - start, '\0'));
    };
    constexpr auto kLeftOut = " objet(s) IFC laissé(s) de côté";
    constexpr auto kOrigin = "Les objets IFC sont placés par rapport à l'origine, faute de placement de base lisible.";
    struct Case {
        const char* name;
        QByteArray file;
        std::set<int> products;
        // What follows "Fichier IFC endommagé : " in the warnings. Left empty, it means that no
        // damage may be reported at all.
        QString report;
    };
    // A product is named by type and number while its own line can be read, and by its number
    // alone when only another line cites it. In the file cut in a line, #132 breaks off and counts
    // as unreadable, while #133 and #143 are cited but absent. The literal with \x7F is split in
    // two because a hexadecimal escape would take the digits of 113 as its own.
    const Case cases[] = {
        {"sound", boxes, {103, 113, 123, 133, 143}, {}},
        {"a product's own line",
         replaced("'Box 1',$,$,", "'Box 1',$,$;"),
         {103, 123, 133, 143},
         QString("1 ligne(s) illisible(s), 1%1 : IfcBuildingElementProxy_113").arg(kLeftOut)},
        // Only the relation that holds it tells what it was.
        {"a product's own number",
         replaced("#113=IFCBUILDING", "\x7F"
                                      "113=IFCBUILDING"),
         {103, 123, 133, 143},
         QString("1 ligne(s) illisible(s), 1%1 : #113").arg(kLeftOut)},
        {"a number of a placement",
         replaced("((4.,", "((4\xB7,"),
         {103, 113, 133, 143},
         QString("1 ligne(s) illisible(s), 1%1 : IfcBuildingElementProxy_123").arg(kLeftOut)},
        {"a stray quote",
         replaced("(#130,$,$)", "(#130,'$,$)"),
         {103, 113, 123, 143},
         QString("1 ligne(s) illisible(s), 1%1 : IfcBuildingElementProxy_133").arg(kLeftOut)},
        {"a lost line break",
         replaced(";\n#142=", ";\x7F#142="),
         {103, 113, 123, 133},
         QString("1 ligne(s) illisible(s), 1%1 : IfcBuildingElementProxy_143").arg(kLeftOut)},
        {"lines zeroed",
         zeroed("#110=", "#113="),
         {103, 123, 133, 143},
         QString("3 ligne(s) illisible(s), 1%1 : IfcBuildingElementProxy_113").arg(kLeftOut)},
        {"a line that no product needs",
         replaced("'2YvctVUKr0kugbFTf53O9L'", "'2YvctVUKr0kugbFTf53O9L\x01'"),
         {103, 113, 123, 133, 143},
         QString("1 ligne(s) illisible(s), 0%1").arg(kLeftOut)},
        {"a letter of a keyword",
         replaced("IFCAXIS2PLACEMENT3D(#130", "IFCAXIS2PLACEMENT3E(#130"),
         {103, 113, 123, 143},
         QString("1 ligne(s) illisible(s), 1%1 : IfcBuildingElementProxy_133").arg(kLeftOut)},
        {"a reference turned into a number",
         replaced("'Box 4',$,$,#142,", "'Box 4',$,$,-142,"),
         {103, 113, 123, 133},
         QString("1 ligne(s) illisible(s), 1%1 : IfcBuildingElementProxy_143").arg(kLeftOut)},
        {"a lost point line",
         replaced("#120=IFCCARTESIANPOINT((4.,0.,0.));\n", ""),
         {103, 113, 133, 143},
         QString(
             "0 ligne(s) illisible(s), 1 ligne(s) citée(s) mais absente(s) (#120), 1%1 : IfcBuildingElementProxy_123")
             .arg(kLeftOut)},
        {"a lost product line",
         replaced("#133=IFCBUILDINGELEMENTPROXY('3YvctVUKr0kugbFTf53O3L',$,'Box 3',$,$,#132,#12,$,$);\n", ""),
         {103, 113, 123, 143},
         QString("0 ligne(s) illisible(s), 1 ligne(s) citée(s) mais absente(s) (#133), 1%1 : #133").arg(kLeftOut)},
        // Of what a type relation and a material relation join, the type and the material come in as no object.
        {"objects that only relations of other kinds name",
         replaced("#100=", "#15=IFCRELDEFINESBYTYPE('4YvctVUKr0kugbFTf53O9L',$,$,$,(#103,#153),#154);\n"
                           "#16=IFCRELASSOCIATESMATERIAL('5YvctVUKr0kugbFTf53O9L',$,$,$,(#154,#163),#155);\n#100="),
         {103, 113, 123, 133, 143},
         QString("0 ligne(s) illisible(s), 4 ligne(s) citée(s) mais absente(s) (#153, #154, #155, #163), 2%1 : #153, "
                 "#163")
             .arg(kLeftOut)},
        {"a damaged line that shows a type",
         replaced("#100=", "#16=IFCRELASSOCIATESMATERIAL('5YvctVUKr0kugbFTf53O9L',$,$,$,(#163),#155);\n"
                           "#163=IFCBUILDINGELEMENTPROXYTYPE('6YvctVUKr0kugbFTf53O9L',$,'Type',$,$,$,$,$,$,.NOT\x01);\n"
                           "#100="),
         {103, 113, 123, 133, 143},
         QString("1 ligne(s) illisible(s), 1 ligne(s) citée(s) mais absente(s) (#155), 0%1").arg(kLeftOut)},
        {"a product's number taken by an earlier line",
         replaced("#110=", "#113="),
         {103, 123, 133, 143},
         QString(
             "0 ligne(s) illisible(s), 1 ligne(s) citée(s) mais absente(s) (#110), 1 numéro(s) donné(s) à plusieurs "
             "lignes (#113), 1%1 : IfcBuildingElementProxy_113")
             .arg(kLeftOut)},
        // What followed the cut is not even named.
        {"a file cut in a line",
         boxes.left(boxes.indexOf("#132=") + 12),
         {103, 113, 123},
         "fichier coupé avant la fin de ses données, ce qui suivait la coupure perdu, 1 ligne(s) illisible(s), 2 "
         "ligne(s) citée(s) mais absente(s) (#133, #143), 2 objet(s) IFC cité(s) laissé(s) de côté : #133, #143"},
        {"a file cut in its last 20 bytes",
         boxes.chopped(20),
         {103, 113, 123, 133, 143},
         QString("fichier coupé avant sa fin, 0 ligne(s) illisible(s), 0%1").arg(kLeftOut)},
        {"the head zeroed",
         zeroed("ISO", "#1="),
         {103, 113, 123, 133, 143},
         QString("en-tête illisible, 0 ligne(s) illisible(s), 0%1").arg(kLeftOut)},
        // Every product stands on it: they still stand right relative to one another.
        {"the root placement",
         replaced("#7=IFCLOCALPLACEMENT($,#3);", "#7=IFCLOCALPLACEMENT($\xF7#3);"),
         {103, 113, 123, 133, 143},
         QString("1 ligne(s) illisible(s), placement de base #7 illisible, 0%1\n%2").arg(kLeftOut, kOrigin)},
        {"the root's axes, which are also the context's",
         replaced("#3=IFCAXIS2PLACEMENT3D(#2,$,$);", "#3=IFCAXIS2PLACEMENT3D(#2,$,$)\xF7"),
         {103, 113, 123, 133, 143},
         QString("1 ligne(s) illisible(s), placement de base #7 illisible, 0%1\n%2").arg(kLeftOut, kOrigin)},
        {"the length unit",
         replaced("LENGTHUNIT", "LENGTH\x01UNIT"),
         {103, 113, 123, 133, 143},
         QString("1 ligne(s) illisible(s), unité de longueur illisible, 0%1\n"
                 "Les longueurs IFC sont lues en mètres, faute d'unité lisible.")
             .arg(kLeftOut)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ImportResult result = IfcImportModule().import(scratchFile("boxes.ifc", c.file));
        ASSERT_EQ(result.status, ImportResult::kSuccess) << qPrintable(result.cause);
        const auto products = productsOf(result);
        std::set<int> numbers;
        // Boxes stand 2 apart, in steps of 10 in their numbers. For 123 the integer part gives 2 *
        // 20 / 10 = 4, the x of point #120, and half the width of the profile brings the lower
        // edge to 3.5. The cases that lose the root placement must meet the same positions.
        for (const auto& [number, extents] : products) {
            numbers.insert(number);
            // Each where it stood; the profile is centred on the point.
            EXPECT_NEAR(extents.min.x, 2 * (number - 103) / 10 - 0.5, 1e-9) << number;
        }
        // Equal sets, so a product that came in although its lines were damaged fails the case
        // just as a missing one does.
        EXPECT_EQ(numbers, c.products);
        EXPECT_EQ(damageReport(result), c.report.isEmpty() ? "" : "Fichier IFC endommagé : " + c.report);
    }

    // Without the shape that they share nothing can come in.
    const ImportResult refused =
        IfcImportModule().import(scratchFile("boxes.ifc", replaced("(#8,$,#9,", "(#8,$,#9\x02")));
    // A single unreadable line costs all five boxes here. With nothing to show the status is a bad
    // file, and the counts move from the warnings to the cause.
    EXPECT_EQ(refused.status, ImportResult::kBadFile);
    EXPECT_EQ(refused.cause,
              QString("Aucun objet du fichier IFC n'a pu être lu : 1 ligne(s) illisible(s), 5%1.").arg(kLeftOut));
}

TEST_F(Importers, ADamagedIfcSampleLosesOnlyTheProductsItNames)
{
    REQUIRE_SAMPLES();
    const QString path = samplePath("ifc/tested_sample_project.ifc");
    const QByteArray sound = fileContents(path);
    const auto whole = productsOf(IfcImportModule().import(path));
    // With no products in the whole file the loops below would have nothing to compare.
    ASSERT_FALSE(whole.empty());

    // A byte in 10,000 damaged at random, always alike; 4 KB zeroed in the middle.
    QByteArray scattered = sound;
    // The fixed seed damages the same bytes on each run, so a failure can be repeated.
    QRandomGenerator random(24);
    // The first and the last 1,000 bytes are spared. In a file of 50,000 bytes, 5 draws fall
    // between 1,000 and 48,999; a draw may hit the same place twice or write the byte that was
    // already there.
    for (qsizetype i = 0; i < sound.size() / 10'000; ++i)
        scattered[random.bounded(sound.size() - 2'000) + 1'000] = char(random.bounded(256));
    QByteArray zeroed = sound;
    // As many bytes go in as come out, so what follows keeps its offset.
    zeroed.replace(sound.size() / 2, 4'096, QByteArray(4'096, '\0'));
    // What lies beyond the cut is not even named.
    const QByteArray cut = sound.left(sound.size() * 9 / 10);

    for (const auto& [name, damaged] : {std::pair{"scattered", scattered}, {"zeroed", zeroed}, {"cut", cut}}) {
        SCOPED_TRACE(name);
        const ImportResult result = IfcImportModule().import(scratchFile("damaged.ifc", damaged));
        ASSERT_EQ(result.status, ImportResult::kSuccess) << qPrintable(result.cause);
        const QString report = damageReport(result);
        EXPECT_TRUE(report.contains(" ligne(s) illisible(s)")) << qPrintable(report);
        // What came in stands where it stood; what did not is named.
        const auto products = productsOf(result);
        EXPECT_FALSE(products.empty());
        for (const auto& [number, extents] : whole) {
            const auto found = products.find(number);
            if (found == products.end()) {
                // The word boundary keeps _12 from being found in _123. The cut file is exempt
                // because a product cited only beyond the cut leaves no trace to report.
                EXPECT_TRUE(damaged == cut || report.contains(QRegularExpression(QString("_%1\\b").arg(number))))
                    << number;
            } else {
                EXPECT_TRUE(found->second.min.isEqualTo(extents.min, OdGeTol{1e-6})) << number;
                EXPECT_TRUE(found->second.max.isEqualTo(extents.max, OdGeTol{1e-6})) << number;
            }
        }
        // The other direction: damage must not make up a product that the whole file does not
        // have.
        for (const auto& [number, extents] : products)
            EXPECT_TRUE(whole.count(number)) << number;
    }
}

TEST_F(Importers, ACutIfcSampleCountsAndNamesEveryProductThatItCitesAndLeavesOut)
{
    REQUIRE_SAMPLES();
    for (const QFileInfo& file : QDir(samplePath("ifc")).entryInfoList({"*.ifc"})) {
        const QByteArray sound = fileContents(file.filePath());
        // The products of the whole file, as another reader finds them.
        const QJsonArray theirs =
            QJsonDocument::fromJson(runReader("ifc_products.mjs", {file.filePath()}).output.toUtf8())
                .object()["ids"]
                .toArray();
        // The next line also relies on this, as it takes the middle element.
        ASSERT_FALSE(theirs.isEmpty()) << qPrintable(file.fileName());
        const int deleted = theirs[theirs.size() / 2].toInt();
        // Latin-1 turns each byte into one character, so the position of the match is also an
        // offset into the bytes. Decoding as UTF-8 could shift it.
        const QRegularExpressionMatch line =
            QRegularExpression(QString("\\n#%1 *=[^\\n]*\\n").arg(deleted)).match(QString::fromLatin1(sound));
        ASSERT_TRUE(line.hasMatch()) << deleted;
        // Keeps the line break before the line and removes the line with its own. Of "\n#7=X;\n",
        // 7 characters long, the 6 after the first break go.
        const QByteArray withoutLine = QByteArray(sound).remove(line.capturedStart() + 1, line.capturedLength() - 1);

        for (const auto& [name, damaged] : {std::pair{"89 %", sound.left(sound.size() * 89 / 100)},
                                            {"68 %", sound.left(sound.size() * 68 / 100)},
                                            {"a product line deleted", withoutLine}}) {
            SCOPED_TRACE(qPrintable(file.fileName() + ", " + name));
            const ImportResult result = IfcImportModule().import(scratchFile("damaged.ifc", damaged));
            // Where nothing can come in, the cause says as much.
            ASSERT_EQ(result.status, result.database ? ImportResult::kSuccess : ImportResult::kBadFile);
            // Only the first line of the report holds the counts; a sentence on the placement or
            // the unit may follow it.
            const QString report = result.database ? damageReport(result).section('\n', 0, 0) : result.cause;
            // Captures the count and the list of names: "1 objet(s) IFC laissé(s) de côté : #113"
            // gives 1 and "#113". Without a list the third group is empty, and so is the split
            // below.
            const QRegularExpressionMatch counted =
                QRegularExpression("(\\d+) objet\\(s\\) IFC (cité\\(s\\) )?laissé\\(s\\) de côté(?: : (.*))?\\.?$")
                    .match(report);
            ASSERT_TRUE(counted.hasMatch()) << qPrintable(report);
            const QStringList listed = counted.captured(3).split(", ", Qt::SkipEmptyParts);
            // A refusal counts them only: none came in.
            const bool isListedWhole = result.database && !listed.contains("…");
            // The list ends in an ellipsis when it is shortened; only a full one can be checked
            // against the count.
            if (isListedWhole)
                EXPECT_EQ(listed.size(), counted.captured(1).toInt());

            // Each product that the damaged file still cites, by its own line or in another, and that does not come
            // in is counted and named, but for those whose shapes cannot be computed even in the whole file.
            const auto products = productsOf(result);
            const QString warnings = result.warnings.join('\n');
            int lost = 0;
            for (const QJsonValue id : theirs) {
                const int number = id.toInt();
                // The lookahead keeps #12 from being found in #123.
                const QRegularExpression cited(QString("#%1(?!\\d)").arg(number));
                const QRegularExpression named(QString("(_|#)%1\\b").arg(number));
                // Skips a product that came in, one that the damaged file no longer cites, and one
                // that the warnings name after the phrase on shapes that could not be computed.
                // Without that phrase the section is empty and excuses nothing.
                if (products.count(number) || !QString::fromLatin1(damaged).contains(cited) ||
                    warnings.section(" dont la forme n'a pas pu être calculée", 1).contains(named))
                    continue;
                ++lost;
                EXPECT_TRUE(!isListedWhole || counted.captured(3).contains(named)) << number;
            }
            // Not an equality: the importer may count objects that the loop skipped or that the
            // other reader does not list.
            EXPECT_GE(counted.captured(1).toInt(), lost);
            // Comparing with a std::string compares the characters; two plain pointers would
            // compare addresses. With its own line gone the product can be named by number only.
            if (name == std::string("a product line deleted"))
                EXPECT_TRUE(listed.contains(QString("#%1").arg(deleted))) << qPrintable(report);
            // What only a number names is the product of a line of the whole file, no type, property or material:
            // one that stands on a placement of its own.
            for (const QString& number : listed.filter(QRegularExpression("^#\\d+$"))) {
                // A quoted text, in which a doubled quote stands for one quote, or $ for no value,
                // with the comma after it.
                const QString text = "('(?:[^']|'')*'|\\$) *, *";
                // Matches the attributes that a product begins with: identifier, owner or $, three
                // optional texts, then a reference to the placement. In the line of box 3 above,
                // the texts are 'Box 3', $ and $, and the placement is #132. An entity without a
                // reference in that position does not match.
                const QRegularExpression product(
                    QString("\\n%1 *= *IFC\\w+ *\\( *'[^']*' *, *(#\\d+|\\$) *, *%2%2%2#\\d+ *,").arg(number, text));
                EXPECT_TRUE(QString::fromLatin1(sound).contains(product)) << qPrintable(number);
            }
        }
    }
}

TEST_F(Importers, IfcSamplesHaveTheProductsAndExtentsOfAnIndependentReader)
{
    REQUIRE_SAMPLES();
    for (const QFileInfo& file : QDir(samplePath("ifc")).entryInfoList({"*.ifc"})) {
        SCOPED_TRACE(qPrintable(file.fileName()));
        const ImportResult result = IfcImportModule().import(file.filePath());
        ASSERT_EQ(result.status, ImportResult::kSuccess) << qPrintable(result.cause);
        const QJsonObject theirs =
            QJsonDocument::fromJson(runReader("ifc_products.mjs", {file.filePath()}).output.toUtf8()).object();
        // An empty list, as from a reader that failed to run, would let the product check pass
        // without looking at anything.
        ASSERT_FALSE(theirs["ids"].toArray().isEmpty());

        QSet<int> ours;
        const QJsonObject colors = theirs["colors"].toObject();
        for (const auto& [block, attributes] : result.ifcInstances) {
            // Cuts the number out of the block name in the same way as productsOf.
            const int id = symbolName(block).section(' ', 0, 0).section('_', 1).toInt();
            ours << id;
            // The colours of the file's styles; web-ifc makes white what none names, where we take a grey.
            const QJsonArray theirColor = colors[QString::number(id)].toArray();
            const auto shapes = block.safeOpen<OdDbBlockTableRecord>()->entities();
            // There is nothing to compare when the other reader gives no colour or when the block
            // is empty; front() below needs at least one shape.
            if (theirColor.isEmpty() || shapes.empty())
                continue;
            // Only the first shape of the block is compared.
            const QRgb color = shapes.front()->color().rgb();
            if (theirColor == QJsonArray{255, 255, 255} && qGray(color) == 200)
                continue;
            EXPECT_EQ(QJsonArray({qRed(color), qGreen(color), qBlue(color)}), theirColor) << id;
        }
        // IFC++ cannot mesh the faces of a structural model; the user is told of each.
        for (const QJsonValue id : theirs["ids"].toArray()) {
            // The space at the end keeps the number 12 from matching a warning on 123.
            const QString reported = QString("IfcStructuralSurfaceMember_%1 ").arg(id.toInt());
            EXPECT_TRUE(ours.contains(id.toInt()) || result.warnings.join(' ').contains(reported)) << id.toInt();
        }

        // Grows to the box around everything in model space, for comparison with the overall box
        // of the other reader.
        OdGeExtents3d extents;
        for (const auto& reference : modelSpace(result)->entities())
            extents.addExt(reference->getGeomExtents());
        // The tolerance is a hundredth of the size along the same axis: 0.2 for a model 20 long.
        // An axis without any extent leaves no tolerance.
        for (int axis = 0; axis < 3; ++axis) {
            EXPECT_NEAR(extents.min[axis], theirs["min"][axis].toDouble(), extents.diagonal()[axis] / 100);
            EXPECT_NEAR(extents.max[axis], theirs["max"][axis].toDouble(), extents.diagonal()[axis] / 100);
        }
    }
}

TEST_F(Importers, DgnSamplesHaveEveryElement)
{
    REQUIRE_SAMPLES();
    // As ogrinfo lists them.
    for (const auto& [name, elements] :
         {std::pair{"seed_3d", 0}, {"smalltest", 4}, {"out", 10}, {"tag", 583}, {"testDGN7", 244}}) {
        const ImportResult result = DgnImportModule().import(samplePath(QString("dgn/%1.dgn").arg(name)));
        ASSERT_EQ(result.status, ImportResult::kSuccess) << name;
        // Fills do not count here: smalltest has 4 elements, although the check below finds five
        // entities in it, one of them a HATCH.
        EXPECT_EQ(elementCount(result), elements) << name;
    }

    const ImportResult small = DgnImportModule().import(samplePath("dgn/smalltest.dgn"));
    EXPECT_EQ(modelSpaceCounts(*small.database), "CIRCLE=1 HATCH=1 LINE=1 LWPOLYLINE=1 TEXT=1");
    const auto circle = modelSpace(small)->entities<OdDbCircle>().at(0);
    EXPECT_NEAR(circle->radius(), 4.6796, 1e-4);
    EXPECT_EQ(circle->layer(), "Level 2");
    // The last entity is checked, so this also depends on the order in which the elements come in.
    EXPECT_EQ(modelSpace(small)->entities().back()->color().rgb(), qRgb(0xB4, 0, 0));
}

TEST_F(Importers, DamagedAndUnsupportedFilesAreRefusedWithACause)
{
    REQUIRE_SAMPLES();
    const QByteArray house = fileContents(samplePath("ifc/IfcOpenHouse_IFC4.ifc"));
    // The list is built first, so all four imports have run before the first result is checked.
    // The cut IFC file ends right after "DATA;", whose 5 characters are added to its position: the
    // header is whole but no object follows.
    for (const ImportResult& result :
         {DgnImportModule().import(samplePath("dgn/knot_oob.dgn")),
          DgnImportModule().import(scratchFile("cut.dgn", fileContents(samplePath("dgn/tag.dgn")).left(50'001))),
          IfcImportModule().import(scratchFile("cut.ifc", house.left(house.indexOf("DATA;") + 5))),
          IfcImportModule().import(scratchFile("text.ifc", "Dear diary"))}) {
        EXPECT_EQ(result.status, ImportResult::kBadFile);
        EXPECT_FALSE(result.cause.isEmpty());
    }
    // The cause has to name the version, so that the user learns that the format is the reason.
    EXPECT_TRUE(DgnImportModule().import(samplePath("dgn/testDGN8.dgn")).cause.contains("V8"));
}

TEST_F(Importers, TheirLibrariesAreNotLoadedWithTheProgram)
{
    // ldd lists the libraries that the loader brings in at start, including those that other
    // libraries need.
    const QString linked = runTool("ldd", {QCoreApplication::applicationDirPath() + "/TessarIV"}).output;
    // Shows that ldd did list the libraries. Empty output, from a wrong path for instance, would
    // satisfy the next check on its own.
    EXPECT_THAT(linked.toStdString(), testing::HasSubstr("libQt6Widgets"));
    EXPECT_THAT(linked.toStdString(), testing::Not(testing::ContainsRegex("libgdal|libIfcPlusPlus")));
}

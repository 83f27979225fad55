/*
 * Checks that what a file stores as already evaluated, the text of a field or the visible parts of
 * a dynamic block, is shown as stored and survives saving. A helper reads a sample, writes it in
 * several formats, reads each result back and returns the drawings with the losses that the writer
 * reported. The tests then run the same checks on the source and on its copies, so a difference
 * points either to the reader or to one format.
 */
#include "drawing/database/objects/OdDbDictionary.h"
#include "drawing/database/tables/OdDbBlockTableRecord.h"
#include "drawing/entities/blocks/OdDbBlockReference.h"
#include "drawing/entities/text/OdDbAttribute.h"
#include "drawing/formats/DrawingFile.h"
#include "support/SampleDrawings.h"

#include <gmock/gmock.h>

namespace {

const OdDbFileFormat kDwgFormats[] = {{OdDb::kDwg, OdDb::kR2000}, {OdDb::kDwg, OdDb::kR2018}};
const OdDbFileFormat kDxfFormats[] = {{OdDb::kDxf, OdDb::kR2018}, {OdDb::kDxb, OdDb::kR2010}};

// The tests unpack this by position, so the order of the members matters. The losses stay empty
// for the sample itself, which was never written.
struct Saved {
    QString name;
    OdDbDatabasePtr drawing;
    QStringList losses;
};

/// The sample as it is read, then as it comes back from each format.
std::vector<Saved> readAndSaved(const QString& sample, std::span<const OdDbFileFormat> formats)
{
    const OdDbDatabasePtr source = readDrawingFile(samplePath(sample)).database;
    std::vector<Saved> drawings{{sample, source, {}}};
    // Each format is written from the source and not from the copy before it, so a loss in one
    // format cannot show up in the next.
    for (const OdDbFileFormat& format : formats) {
        const DrawingWriteResult written = writeDrawing(*source, {format});
        drawings.push_back({sample + " as " + OdDb::versionTag(format.version) +
                                (format.type == OdDb::kDwg   ? " dwg"
                                 : format.type == OdDb::kDxf ? " dxf"
                                                             : " dxb"),
                            readDrawing(written.bytes).database, written.losses});
    }
    return drawings;
}

int countOf(const OdDbDatabase& drawing, const QString& dxfName)
{
    return int(
        std::ranges::count_if(drawing.liveObjects(), [&](OdDbObjectId id) { return id.open()->dxfName() == dxfName; }));
}

} // namespace

TEST(StoredStates, AFieldShowsTheTextThatItsFileStored)
{
    REQUIRE_SAMPLES();
    // A date field on an attribute, evaluated long ago.
    std::vector<Saved> drawings = readAndSaved("dxf/ezdxf/uncommon.dxf", kDxfFormats);
    // The second list starts with the source again. Without it five drawings remain: the source,
    // two copies of the DXF kinds and two DWG copies.
    std::ranges::move(readAndSaved("dxf/ezdxf/uncommon.dxf", kDwgFormats) | std::views::drop(1),
                      std::back_inserter(drawings));
    for (const auto& [name, drawing, losses] : drawings) {
        SCOPED_TRACE(qPrintable(name));
        const auto attribute = drawing->getOdDbObjectId(OdDbHandle(0x5FC)).open<OdDbAttribute>();
        ASSERT_TRUE(attribute);
        EXPECT_EQ(attribute->textString(), "21/04/2020");
        // A DWG file cannot hold what was read of a field in DXF, and the user is told.
        if (drawing->originalFormat().type == OdDb::kDwg) {
            EXPECT_THAT(losses.join(' ').toStdString(), testing::ContainsRegex("non enregistrés en DWG.* 4 FIELD"));
            continue;
        }
        // The field hangs below the attribute: extension dictionary, then ACAD_FIELD, then TEXT.
        // Each level is asserted because the next line dereferences it.
        const auto fields = attribute->extensionDictionary().open<OdDbDictionary>();
        ASSERT_TRUE(fields);
        const auto field = fields->getAt("ACAD_FIELD").open<OdDbDictionary>();
        ASSERT_TRUE(field);
        const auto definition = field->getAt("TEXT").open();
        ASSERT_TRUE(definition);
        EXPECT_EQ(definition->dxfName(), "FIELD");
    }
}

TEST(StoredStates, ADynamicBlockShowsTheStateThatEachReferenceStored)
{
    REQUIRE_SAMPLES();
    for (const auto& [sample, formats] :
         {std::pair{"dxf/acadsharp/BLOCKVISIBILITYPARAMETER.dxf", std::span<const OdDbFileFormat>(kDxfFormats)},
          {"dwg/acadsharp/BLOCKVISIBILITYPARAMETER.dwg", std::span<const OdDbFileFormat>(kDwgFormats)}}) {
        // Filled by the first drawing, the sample as read, which is thus compared with itself; the
        // saved copies are then held against it.
        std::vector<OdGeExtents3d> extentsAsRead;
        for (const auto& [name, drawing, losses] : readAndSaved(sample, formats)) {
            SCOPED_TRACE(qPrintable(name));
            EXPECT_THAT(losses, testing::IsEmpty());
            // The visibility state of each reference is its anonymous block, where the parts that it hides are
            // invisible.
            std::multiset<int> visibleParts;
            std::vector<OdGeExtents3d> extents;
            for (const auto& reference :
                 drawing->getModelSpaceId().safeOpen<OdDbBlockTableRecord>()->entities<OdDbBlockReference>()) {
                const auto parts = reference->blockTableRecord().safeOpen<OdDbBlockTableRecord>()->entities();
                visibleParts.insert(
                    int(std::ranges::count_if(parts, [](const auto& part) { return part->isVisible(); })));
                const auto dictionary = reference->extensionDictionary().open<OdDbDictionary>();
                EXPECT_TRUE(dictionary && dictionary->has("AcDbBlockRepresentation"));
                extents.push_back(reference->getGeomExtents());
            }
            // Four references: one shows two parts, two show three and one shows four. A multiset
            // leaves their order out of the comparison.
            EXPECT_EQ(visibleParts, (std::multiset{2, 3, 3, 4}));
            EXPECT_EQ(countOf(*drawing, "BLOCKVISIBILITYPARAMETER"), 1);
            if (extentsAsRead.empty())
                extentsAsRead = extents;
            // The extents are paired by position, so a save must also keep the order of the
            // references. Unequal counts would make the loop index past the end.
            ASSERT_EQ(extents.size(), extentsAsRead.size());
            for (std::size_t i = 0; i < extents.size(); ++i) {
                EXPECT_LE(extents[i].min.distanceTo(extentsAsRead[i].min), 1e-9);
                EXPECT_LE(extents[i].max.distanceTo(extentsAsRead[i].max), 1e-9);
            }
        }
    }
}

/*
 * Builds a small DXF drawing as alternating group codes and values, reads it from memory, and
 * checks the colours of its multilines in the picture and in the parts they explode into. The
 * helpers return the tags of one multiline and of one style; the test sets them among a header, a
 * layer table and the dictionary that ties style names to handles. The drawing read replaces the
 * fixture's own, so the device has to be made anew before anything is drawn.
 */
#include "Studio.h"

#include "drawing/entities/polylines/OdDbMline.h"
#include "drawing/formats/DrawingFile.h"

namespace {

/// Two lines 10 apart along y = `y`, from x = 0 to 100, in the style that the tags name.
QStringList multiline(const QString& handle, const QStringList& style, double y)
{
    const QString height = QString::number(y);
    QStringList tags{"0", "MLINE", "5", handle, "100", "AcDbEntity", "8", "Murs", "62", "5", "100", "AcDbMline"};
    tags << style
         << QStringList{"40", "1", "70", "0", "71", "1", "72", "2", "73", "2", "10", "0", "20", height, "30", "0"};
    // Each vertex has the direction (1, 0, 0) under 12 and the miter (0, 1, 0) under 13, so an
    // offset of 5 lies straight above it: with `y` = 40 the two lines run at 45 and 35.
    for (const char* x : {"0", "100"}) {
        tags << QStringList{"11", x,    "21", height, "31", "0",  "12", "1",  "22",
                            "0",  "32", "0",  "13",   "0",  "23", "1",  "33", "0"};
        // 74 announces two values under 41: the offset along the miter, then a start at 0. One
        // such group is due for each of the two lines that 73 counts.
        for (const char* offset : {"5", "-5"})
            tags << QStringList{"74", "2", "41", offset, "41", "0", "75", "0"};
    }
    return tags;
}

/// Both lines in that colour index.
QStringList style(const QString& handle, const QString& name, int colour)
{
    QStringList tags{"0",  "MLINESTYLE", "5",  handle, "330", "17", "100", "AcDbMlineStyle",
                     "2",  name,         "70", "0",    "3",   "",   "62",  "256",
                     "51", "90",         "52", "90",   "71",  "2"};
    // Under 62, 256 means by layer and 0 by block. The 71 above has to equal the number of these
    // groups.
    for (const char* offset : {"5", "-5"})
        tags << QStringList{"49", offset, "62", QString::number(colour), "6", "BYLAYER"};
    return tags;
}

} // namespace

using Multiline = Studio;

TEST_F(Multiline, TakesTheColourOfItsLayerWhereItsStyleSaysByLayer)
{
    // Blue multilines on a red layer: where the style's lines are by layer they are red, and by block blue. The last
    // names its style without its handle.
    const QStringList file =
        QStringList{"0", "SECTION", "2", "HEADER",  "9",  "$ACADVER", "1",  "AC1015", "9", "$HANDSEED",  "5",  "200",
                    "0", "ENDSEC",  "0", "SECTION", "2",  "TABLES",   "0",  "TABLE",  "2", "LAYER",      "70", "1",
                    "0", "LAYER",   "2", "Murs",    "70", "0",        "62", "1",      "6", "CONTINUOUS", "0",  "ENDTAB",
                    "0", "ENDSEC",  "0", "SECTION", "2",  "ENTITIES"} +
        multiline("100", {"2", "STANDARD", "340", "A1"}, 0) + multiline("101", {"2", "ENBLOC", "340", "A2"}, 40) +
        multiline("102", {"2", "STANDARD"}, 80) + QStringList{"0",   "ENDSEC",
                                                              "0",   "SECTION",
                                                              "2",   "OBJECTS",
                                                              "0",   "DICTIONARY",
                                                              "5",   "C",
                                                              "330", "0",
                                                              "100", "AcDbDictionary",
                                                              "3",   "ACAD_MLINESTYLE",
                                                              "350", "17",
                                                              "0",   "DICTIONARY",
                                                              "5",   "17",
                                                              "330", "C",
                                                              "100", "AcDbDictionary",
                                                              "3",   "ENBLOC",
                                                              "350", "A2",
                                                              "3",   "STANDARD",
                                                              "350", "A1"} +
        style("A1", "STANDARD", 256) + style("A2", "ENBLOC", 0) + QStringList{"0", "ENDSEC", "0", "EOF", ""};
    database = readDrawing(file.join('\n').toLatin1()).database;
    // The device made by the constructor belongs to the drawing just replaced. The camera comes
    // last because it is set on the new device's view: 120 units over 100 pixels show y from -20
    // to 100, enough for lines from -5 to 85.
    showLayout({200, 100});
    lookAt({50, 40, 0}, 120);
    EXPECT_EQ(colourAt({50, 5, 0}), kRed);
    EXPECT_EQ(colourAt({50, -5, 0}), kRed);
    EXPECT_EQ(colourAt({50, 45, 0}), kBlue);
    EXPECT_EQ(colourAt({50, 85, 0}), kRed);

    // Exploded, they keep those colours.
    const auto multilines = database->getModelSpaceId().safeOpen<OdDbBlockTableRecord>()->entities<OdDbMline>();
    ASSERT_EQ(multilines.size(), 3u);
    // The third multiline has no 340 handle, so only the name STANDARD can have led to its style.
    EXPECT_EQ(multilines[2]->style(), multilines[0]->style());
    // A by-block line takes the multiline's own blue, so the parts of index 1 must not be by
    // layer.
    for (const auto& [index, isByLayer] : {std::pair(0, true), std::pair(1, false), std::pair(2, true)}) {
        OdDbEntityPtrArray parts;
        ASSERT_EQ(multilines[index]->explode(parts), eOk);
        ASSERT_EQ(parts.size(), 2u);
        for (const OdDbEntityPtr& part : parts)
            EXPECT_EQ(part->color().isByLayer(), isByLayer) << index;
    }
}

/*
 * Checks how fonts are found, read and drawn, largely on SHX files that are built in memory. One
 * helper makes a single shape record, three others pack such records into the three kinds of
 * container, and the result goes to a scratch file that the font code opens by path. Glyphs are
 * then compared by advance and ink, scaled so that capitals are 1 high. The last two tests need no
 * such files: they cover the special codes and box of a text run, and the writing of lengths and
 * angles.
 */
#include "drawing/text/Font.h"
#include "drawing/database/files/ByteCursor.h"
#include "drawing/text/NumberFormat.h"
#include "drawing/text/Shapes.h"
#include "drawing/text/SpecialCodes.h"
#include "drawing/text/TextRun.h"
#include "drawing/text/fonts/InstalledFonts.h"
#include "support/TestFiles.h"

namespace {

using Definitions = std::vector<std::pair<std::uint16_t, QByteArray>>;

QByteArray shape(const char* name, std::initializer_list<int> program)
{
    // The extra byte keeps the name's terminating zero, which parts the name from the program.
    QByteArray bytes(name, qstrlen(name) + 1);
    for (const int code : program)
        bytes += char(code);
    // Code 0 ends a shape's program, so callers leave it out of their lists.
    return bytes + '\0';
}

QByteArray shapeFile(const Definitions& shapes)
{
    QByteArray file("AutoCAD-86 shapes 1.0\r\n\x1A");
    // The header gives the lowest and highest number and the count, so the definitions must be in
    // ascending order and not empty.
    for (const std::uint16_t field : {shapes.front().first, shapes.back().first, std::uint16_t(shapes.size())})
        appendBytes(file, field);
    // All numbers and sizes come first and the bodies follow in the same order; a body is found by
    // adding up the sizes before it.
    for (const auto& [number, bytes] : shapes)
        appendBytes(file, std::array{number, std::uint16_t(bytes.size())});
    for (const auto& [number, bytes] : shapes)
        file += bytes;
    return file + "EOF";
}

QByteArray unicodeFont(const Definitions& shapes)
{
    QByteArray file("AutoCAD-86 unifont 1.0\r\n\x1A");
    appendBytes(file, std::uint16_t(shapes.size()));
    // Unlike in a plain shape file, each body directly follows its own number and size.
    for (const auto& [number, bytes] : shapes) {
        appendBytes(file, std::array{number, std::uint16_t(bytes.size())});
        file += bytes;
    }
    return file;
}

QByteArray bigFont(const Definitions& shapes)
{
    QByteArray file("AutoCAD-86 bigfont 1.0\r\n\x1A");
    appendBytes(file, std::array<std::uint16_t, 5>{8, std::uint16_t(shapes.size()), 1, 0xA1, 0xFE});
    // Bodies start after the index, whose entries take 8 bytes: number, size and a 32-bit offset.
    // With two shapes the header ends at 35, so the first body lies at 35 + 16 = 51.
    std::uint32_t offset = file.size() + 8 * shapes.size();
    for (const auto& [number, bytes] : shapes) {
        appendBytes(file, std::array{number, std::uint16_t(bytes.size())});
        // Writes this body's offset and moves on to the next: a 9-byte body at 51 puts the
        // following one at 60.
        appendBytes(file, std::exchange(offset, offset + bytes.size()));
    }
    for (const auto& [number, bytes] : shapes)
        file += bytes;
    return file;
}

// Shape 0 describes the font itself. Its first value, 6, is the capital height, so glyphs are
// divided by 6.
const QByteArray kCapitalsOfSix = shape("font", {6, 2, 2});
/// An L, 6 high and 4 wide, with a move that only vertical text makes, and then 2 to the next letter.
const QByteArray kLetterL = shape("L", {2, 14, 8, -2, -6, 0x64, 1, 0x6C, 0x40, 2, 0x20});

void expectInk(const Glyph& glyph, const OdGeExtents2d& ink)
{
    // The distances of both corners are added, so 0.02 bounds their joint error and leaves room
    // for arcs drawn as short chords.
    EXPECT_LT(glyph.ink.min.distanceTo(ink.min) + glyph.ink.max.distanceTo(ink.max), 0.02);
}

} // namespace

TEST(Font, MissingFontsHaveStandInsWhoseCapitalsAreOneHigh)
{
    for (const char* name : {"arial.ttf", "TIMES.TTF", "txt", "romans.shx", "C:\\Fonts\\unheard-of.ttf", ""}) {
        const Font& font = Font::of({.fileName = name});
        EXPECT_NEAR(font.glyph(U'H').ink.max.y, 1, 1e-9) << name;
        // A character that no font has would look like the question mark, so differing contours
        // show that a real glyph was found.
        for (const char32_t character : {U'é', U'⌀', U'Ж', U'√'})
            EXPECT_NE(font.glyph(character).contours, font.glyph(U'?').contours) << name;
    }
    // Arial's own widths: 1479, 1139, 455, 455 and 1139 units, to capitals of 1466.
    EXPECT_NEAR(Font::of({.typeface = "Arial"}).advanceOf(u"Hello"), 4667.0 / 1466, 1e-9);
    // The bold file name must lead to a bold face, whose letters are wider than the regular 3.18.
    EXPECT_GT(Font::of({.fileName = "arialbd.ttf"}).advanceOf(u"Hello"), 4667.0 / 1466 + 0.1);
}

TEST(Font, ReadsTheThreeKindsOfShxFile)
{
    // In a plain shape file the degree sign sits at 127, which is how the '°' case below finds its
    // glyph.
    const QString plain = scratchFile("plain.shx", shapeFile({{0, kCapitalsOfSix}, {'L', kLetterL}, {127, kLetterL}}));
    // Code 7 draws another shape, whose number takes two bytes in a unicode font: 0, 'L'. So Ł
    // comes out as the same L.
    const QString unicode = scratchFile(
        "unicode.shx", unicodeFont({{0, kCapitalsOfSix}, {'L', kLetterL}, {0x141, shape("", {7, 0, 'L'})}}));
    // 0xD6D0 is the GBK code of 中, so the character has to be encoded before it is looked up.
    const QString big = scratchFile("gbtest.shx", bigFont({{0, kCapitalsOfSix}, {0xD6D0, kLetterL}}));
    const std::pair<OdGiFont, char32_t> cases[] = {
        {{plain}, U'L'}, {{plain}, U'°'}, {{unicode}, U'L'}, {{unicode}, U'Ł'}, {{plain, big}, U'中'}};
    for (const auto& [names, character] : cases) {
        const Glyph& glyph = Font::of(names).glyph(character);
        EXPECT_FALSE(glyph.isFilled) << int(character);
        // The foot of 4 and the closing move of 2 make 6 units, and 6 / 6 = 1.
        EXPECT_NEAR(glyph.advance, 1, 1e-9);
        expectInk(glyph, {{0, 0}, {4.0 / 6, 1}});
    }
    EXPECT_TRUE(Font::of({plain}).glyph(U'M').isFilled) << "what the file lacks comes from another font";
}

TEST(Font, IdeographsStandingInForAMissingBigFontFillItsSquare)
{
    if (!installedFontWith(U'中', false))
        GTEST_SKIP() << "No installed font has ideographs";
    const Glyph& glyph = Font::of({.fileName = "txt", .bigFontFileName = "gbcbig.shx"}).glyph(U'中');
    // Standing in for a big font, the ideograph is fitted to a square as high as the capitals;
    // otherwise it keeps its font's larger proportions, as the last check shows.
    EXPECT_NEAR(glyph.advance, 1, 1e-9);
    EXPECT_GT(glyph.ink.max.y - glyph.ink.min.y, 0.7);
    EXPECT_LT(glyph.ink.max.y, 1.05);
    EXPECT_GT(Font::of({.fileName = "txt"}).glyph(U'中').advance, 1.2) << "without a big font, as its own font has it";
}

TEST(Font, ShapesDrawArcsAndSurviveDamage)
{
    // RING is an octant arc of radius 2 that starts at its rightmost point and goes full circle,
    // hence x from -4 to 0. DOME bulges fully to a half circle over a chord of 4, so it rises by
    // 2. LOOP calls itself five times over, and CUT ends before the 0, 0 pair that closes its list
    // of moves.
    const QByteArray bytes = shapeFile({{1, shape("RING", {10, 2, 0x00})},
                                        {2, shape("DOME", {12, 4, 0, -127})},
                                        {3, shape("LOOP", {0x10, 7, 3, 7, 3, 7, 3, 7, 3, 7, 3})},
                                        {4, shape("CUT", {0x10, 9, 1})}});
    const QString path = scratchFile("shapes.shx", bytes);
    // The name is stored as RING, so the lookup must ignore case.
    expectInk(*findShape(path, shapeNumber(path, "ring", nullptr), nullptr), {{-4, -2}, {0, 2}});
    expectInk(*findShape(path, 2, nullptr), {{0, 0}, {4, 2}});
    EXPECT_TRUE(findShape(path, 3, nullptr) && findShape(path, 4, nullptr));
    // The header takes 30 bytes and the table of four shapes 16 more, so 40 bytes end inside the
    // table and no shape can be read.
    EXPECT_FALSE(findShape(scratchFile("cut.shx", bytes.left(40)), 1, nullptr));
    EXPECT_TRUE(findShape("ltypeshp.shx", 132, nullptr));
}

TEST(TextRun, DecodesSpecialCodesAndPlacesGlyphsWithinItsBox)
{
    // Letters of codes count in either case. Of the five percent signs, three give one "%" and the
    // other two begin %%065, the character 65, "A". The closing %% has no code after it and stays
    // as it is.
    const DecodedText text = decodeSpecialCodes("%%c12%%u%%P0%%U 50% %%%%%065%%D\\U+20AC%%");
    EXPECT_EQ(text.characters, QString("⌀12±0 50% %A°€%%"));
    ASSERT_EQ(text.rules.size(), 1u);
    // The underline runs from after "⌀12", at 3, up to but not including 5, and so covers "±0".
    EXPECT_EQ(std::pair(text.rules[0].from, text.rules[0].to), std::pair(qsizetype(3), qsizetype(5)));

    // The accent rises above the capitals and the g hangs below the baseline, so a box from
    // baseline to capital height would fail.
    const OdGiText run = measuredRun("Égal", Font::of({.typeface = "Arial"}), 1.5);
    for (const PlacedGlyph& placed : glyphsOf(run))
        EXPECT_TRUE(run.box.contains(placed.origin + placed.glyph->ink.min.asVector()) &&
                    run.box.contains(placed.origin + placed.glyph->ink.max.asVector()));
}

TEST(NumberFormat, WritesEveryUnit)
{
    using enum LengthUnit;
    // The values sit where rounding goes wrong: 2.675 is stored slightly too low yet must round
    // up, -0.001 must lose its sign, dropping zeros must not turn 100 into 1, and 23.99 inches
    // must carry into 2 feet rather than give 12 inches.
    const std::tuple<double, LengthUnit, NumberFormat, const char*> lengths[] = {
        {2.675, Decimal, {2}, "2.68"},
        {-0.001, Decimal, {2}, "0.00"},
        {0.5, Decimal, {3, u',', true, true}, ",5"},
        {100, Decimal, {0, u'.', true, true}, "100"},
        {15.5, Scientific, {2}, "1.55E+01"},
        {15.5, Engineering, {2}, "1'-3.50\""},
        {23.99, Architectural, {4}, "2'"},
        {12.25, Architectural, {4}, "1'-0 1/4\""},
        {-15.5, Fractional, {4}, "-15 1/2"},
    };
    for (const auto& [length, unit, format, text] : lengths)
        EXPECT_EQ(formatLength(length, unit, format), QString(text));
    // This is 29°59'59.964", whose seconds round to 60 and must carry through the minutes into the
    // degrees.
    EXPECT_EQ(formatAngle(toRadians(29.99999), AngleUnit::DegreesMinutesSeconds, {4}), QString("30°0'0\""));
    EXPECT_EQ(formatAngle(kHalfPi, AngleUnit::Grads, {1}), QString("100.0g"));
    // Angles run counterclockwise from east, so 210° lies 60° from south (270°) towards west.
    EXPECT_EQ(formatAngle(toRadians(210), AngleUnit::Surveyor, {0}), QString("S 60° W"));
}

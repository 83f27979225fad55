/*
 * Checks the layout of formatted text by parsing a string, laying it out in a frame and looking at
 * the runs and strokes that result. The font is monospaced, so positions can be written as whole
 * columns and lines in the expected strings. Further tests cover the scope of formats, random
 * input and the scaling of lengths inside the codes.
 */
#include "drawing/text/mtext/MTextLayout.h"
#include "drawing/text/Font.h"
#include "drawing/text/mtext/MTextLine.h"
#include "drawing/text/mtext/MTextScaling.h"
#include "support/TestFiles.h"

#include <random>

namespace {

std::vector<MTextParagraph> parse(const QString& contents)
{
    return parseMText(contents, {.font = &Font::of({.typeface = "Courier New"})}, nullptr);
}

MTextLayout layOut(const QString& contents, const MTextFrame& frame = {})
{
    return layOutMText(parse(contents), 1, frame);
}

double characterWidth()
{
    return Font::of({.typeface = "Courier New"}).advanceOf(u"x");
}

/// Each run as "text@column,line".
QString grid(const MTextLayout& layout)
{
    QStringList runs;
    // The first baseline lies 1 below the top and lines are 5/3 apart, so a second line at -8/3
    // gives 5/3 * 6 / 10 = 1. Adding 0.0 turns a negative zero into a plain one, which would
    // otherwise print as "-0".
    for (const MTextLayout::Run& run : layout.runs)
        runs << QString("%1@%2,%3")
                    .arg(run.text)
                    .arg(std::round(run.position.x / characterWidth() * 10) / 10 + 0.0)
                    .arg(std::round((-run.position.y - 1) * 6) / 10 + 0.0);
    return runs.join('|');
}

} // namespace

TEST(MTextLayout, WrapsAlignsAndIndents)
{
    const double c = characterWidth();
    // Indents and tabs are lengths in the codes, so a count of columns is written out as a width,
    // with enough decimals to round back to the same column.
    const auto columns = [&](double count) { return QString::number(count * c, 'f', 9); };
    // In the justified case "a b c" leaves 2 of 7 columns, one more for each gap, so b moves to 3
    // and c to 6. The right tab at 6 ends "abc" there, and the decimal tab at 10 puts the point of
    // "12.5" there. With columns, two lines fit a height of 3, and the next column starts at 4 + 1
    // = 5.
    const std::tuple<QString, MTextFrame, const char*> cases[] = {
        {"one two three", {}, "one two three@0,0"},
        {"one two three\\P\\Pend", {8 * c}, "one two@0,0|three@0,1|end@0,3"},
        {"unbreakable a\\~b c", {3 * c}, "unbreakable@0,0|a\u00A0b@0,1|c@0,2"},
        {"ab{\\C1;cd} ef", {3 * c}, "ab@0,0|cd@2,0|ef@0,1"},
        {"abcd\\Pef", {0, {1, 0}}, "abcd@-4,0|ef@-2,1"},
        {"\\pqc;ab\\P\\pqr;ab", {10 * c}, "ab@4,0|ab@8,1"},
        {"\\pqj;a b c defgh", {7 * c}, "a @0,0|b @3,0|c@6,0|defgh@0,1"},
        {"\\pi-" + columns(3) + ",l" + columns(3) + ";1.\tabc def", {8 * c}, "1.@0,0|abc@3,0|def@3,1"},
        {"\\ptr" + columns(6) + ",D" + columns(10) + ";\tabc\t12.5", {}, "abc@3,0|12.5@8,0"},
        {"a\\Pb\\Pc\\Nd", {.width = 4 * c, .columnHeights = {3, 9, 0}, .gutter = c}, "a@0,0|b@0,1|c@5,0|d@10,0"},
        {"a\\Pb", {.lineSpacingFactor = 2}, "a@0,0|b@0,2"},
    };
    for (const auto& [contents, frame, expected] : cases)
        EXPECT_EQ(grid(layOut(contents, frame)), QString(expected)) << qPrintable(contents);
}

TEST(MTextLayout, FormatsHoldUntilTheirGroupEnds)
{
    const MTextLayout layout = layOut("a{\\H2x;\\W0.5;\\c255;\\fArial|b1|i0;\\Lb}c\\A1;{\\H.7x;\\S1/16;}");
    // The runs are a, b, c and the two halves of the fraction.
    ASSERT_EQ(layout.runs.size(), 5u);
    const MTextFormat& inner = layout.runs[1].format;
    EXPECT_EQ(std::pair(inner.height, inner.widthFactor), std::pair(2.0, 0.5));
    // The lowest byte of the colour number is red, so 255 is pure red.
    EXPECT_EQ(inner.color->rgb(), qRgb(255, 0, 0));
    EXPECT_TRUE(inner.font->names().isBold);
    EXPECT_TRUE(layout.runs[2].format.height == 1 && !layout.runs[2].format.color);

    ASSERT_EQ(layout.strokes.size(), 2u);
    // The first stroke is the underline of b, the second the fraction bar.
    const double bar = layout.strokes[1].from.y;
    EXPECT_GT(layout.runs[3].position.y, bar);
    // The denominator's capitals are 0.7 high, so even their tops stay under the bar.
    EXPECT_LT(layout.runs[4].position.y + 0.7, bar);
    EXPECT_EQ(plainTextOf(parse(escapedForMText("{a}\\P\nb") + "\\S1#2;")), QString("{a}\\P\nb1/2"));
}

TEST(MTextLayout, GarbageDoesNoHarm)
{
    const QString alphabet = "\\\\\\\\{};,^/#|x-.019 \tPNSHWQTACcpiltqs%";
    // A fixed seed and the generator's raw output give the same texts on every run, so a failure
    // can be repeated.
    std::mt19937 random(1);
    for (int round = 0; round < 3000; ++round) {
        QString contents;
        for (int i = 0; i < 30; ++i)
            contents += alphabet[random() % alphabet.size()];
        const OdGeExtents2d box = layOut(contents, {5}).box;
        EXPECT_TRUE(box.min.isFinite() && box.max.isFinite()) << qPrintable(contents);
    }
}

TEST(MTextScaling, ReachesOnlyLengthsInDrawingUnits)
{
    // Multiples and ratios such as sm1.5, \H2x and \W2 stay, and so does \\H7, where the doubled
    // backslash makes plain text.
    EXPECT_EQ(withScaledLengths(R"(\pi-1.5,l3,sm1.5,t4,c8;12 {\H2.5;a\H2x;b} \\H7;\pxi3;\W2;)", 2),
              R"(\pi-3,l6,sm1.5,t8,c16;12 {\H5;a\H2x;b} \\H7;\pxi3;\W2;)");
}

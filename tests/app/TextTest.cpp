/*
 * Feeds tables of inputs to the text helpers and compares each result with the expected one. The
 * tables concentrate on borders: empty text, values out of range, carries, unbalanced quotes and
 * text that needs no change. The functions are called directly, with no program running.
 */
#include "app/text/CTsTranslate.h"
#include "app/text/FormatText.h"
#include "app/text/IncrementLabel.h"
#include "app/text/NumberText.h"
#include "app/text/RepairUtf8Text.h"
#include "app/text/SplitCsvFields.h"
#include "drawing/geometry/OdGePoint.h"
#include "support/TestFiles.h"

// Pairs of a text and what belongs to it. The text is usually the input, but for FormatDouble it
// is the expected output.
template <class Result>
using Cases = std::vector<std::pair<QString, Result>>;

TEST(NumberText, ReadsTheNumberAtTheStartAndOtherwiseZero)
{
    // A comma is a decimal sign, not a thousands separator: "1,234.5" reads as 1.234 and stops at
    // the point.
    for (const auto& [text, value] : Cases<double>{{"\u00A0 12,5 ", 12.5},
                                                   {"12.5 m", 12.5},
                                                   {"1,234.5", 1.234},
                                                   {"-.5", -0.5},
                                                   {"+1e3", 1000},
                                                   {"", 0},
                                                   {"nan", 0},
                                                   {"--1", 0}})
        EXPECT_EQ(ParseDouble(text), value) << qPrintable(text);
    // Reading stops at the first character that is no digit, so "1e3" is 1 here but 1000 as a
    // double. Values out of range stick at the nearest limit instead of wrapping.
    for (const auto& [text, value] : Cases<int>{{" 42 ", 42},
                                                {"12,7", 12},
                                                {"-3", -3},
                                                {"1e3", 1},
                                                {"a1", 0},
                                                {"99999999999", INT_MAX},
                                                {"-99999999999", INT_MIN}})
        EXPECT_EQ(ParseInt(text), value) << qPrintable(text);
}

TEST(NumberText, WritesWithoutTrailingZeros)
{
    for (const auto& [text, value] :
         Cases<double>{{"2.5", 2.5}, {"10", 10}, {"0", 0}, {"-0", -0.0001}, {"1234567.25", 1234567.25}})
        EXPECT_EQ(FormatDouble(value), text);
    EXPECT_EQ(FormatInt(0), "");
    // Points drop the minus of a value that rounds to zero, whereas FormatDouble keeps it and
    // writes "-0".
    EXPECT_EQ(FormatPoint2d({0.04, -0.03}), "[0.0 0.0]");
    EXPECT_EQ(UnitsName(20) + UnitsName(21) + UnitsName(-1), "kParsecs??????");
    // The %s inside the argument is left as text; were it expanded again, it would take the 3
    // meant for %d.
    EXPECT_EQ(FormatText("Étage %s : %d, %.1f", QString("é %s"), 3, 2.5), "Étage é %s : 3, 2.5");
}

TEST(IncrementLabel, CarriesThroughDigitsLettersAndBlanks)
{
    // A carry runs from right to left and keeps the kind and case of the character. In "Zz" the z
    // becomes a, the Z becomes A, and the carry left over adds another A in front. Blanks are
    // stepped over, so "P 9" carries into the P.
    for (const auto& [label, next] : Cases<QString>{{"", "1"},
                                                    {"Calque1", "Calque2"},
                                                    {"A9", "B0"},
                                                    {"99", "100"},
                                                    {"Zz", "AAa"},
                                                    {"9Z", "10A"},
                                                    {"P 9", "Q 0"},
                                                    {" ", " "}})
        EXPECT_EQ(IncrementLabel(label), next);
}

TEST(SplitCsvFields, HonoursQuotesAndEmptyFields)
{
    // An empty field counts between commas but not after the last one. Two quotes inside a quoted
    // field stand for one, a quote within an unquoted field is ordinary text, and an unclosed
    // quote runs to the end of the line.
    for (const auto& [line, fields] : Cases<QStringList>{{"", {}},
                                                         {"a,,c", {"a", "", "c"}},
                                                         {"a,b,", {"a", "b"}},
                                                         {R"("a,""b",c"d)", {"a,\"b", "c\"d"}},
                                                         {R"(a,"b")", {"a", "b"}},
                                                         {R"("open,end)", {"open,end"}}})
        EXPECT_EQ(SplitCsvFields(line), fields) << qPrintable(line);
}

TEST(RepairUtf8Text, RepairsOnceAndTakesEitherBlank)
{
    // The letter à is the bytes C3 A0, and A0 shows as a no-break space that may since have become
    // a plain one. Text misread twice is repaired by one level only: "ÃƒÂ©" gives "Ã©".
    for (const auto& [misread, name] : Cases<QString>{{"FenÃªtre dâ€™Ã©tage", "Fenêtre d’étage"},
                                                      {"Mur Ã  vide", "Mur à vide"},
                                                      {"Mur Ã\u00A0 vide", "Mur à vide"},
                                                      {"â€œaâ€", "“a”"},
                                                      {"ÃƒÂ©", "Ã©"},
                                                      {"Déjà bon", "Déjà bon"}})
        EXPECT_EQ(RepairUtf8Text(misread), name);
}

TEST(CTsTranslate, TranslatesExactKeysOnly)
{
    CTsTranslate dictionary;
    dictionary.Fill();
    EXPECT_EQ(dictionary.Translate("Calques"), "Calques");
    dictionary.setLanguage(CTsTranslate::kEnglish);
    // A key must match in full, including case, line breaks and placeholders. A text that has no
    // entry comes back unchanged.
    for (const auto& [french, shown] : Cases<QString>{{"Calques", "Layers"},
                                                      {"calques", "calques"},
                                                      {"Commande", "Commande"},
                                                      {"\nCalque %s gelé", "\nLayer %s Frozen"}})
        EXPECT_EQ(dictionary.Translate(french), shown);
}

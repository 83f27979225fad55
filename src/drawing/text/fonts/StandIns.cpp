/*
 * Looks names up in fixed tables and keeps no state between calls. File names are matched by a
 * stem at their start, and what follows the stem gives the style. Family and SHX names are
 * searched with regular expressions, where the first rule that fits decides, so the order of those
 * tables is part of their meaning. Tolerance letters and linetype shapes are found by their offset
 * from a first letter or number.
 */
#include "drawing/text/fonts/StandIns.h"

#include <QRegularExpression>

#include <algorithm>
#include <span>
#include <string_view>

namespace {

constexpr const char* kSans = "Liberation Sans";
constexpr const char* kSerif = "Liberation Serif";
constexpr const char* kMono = "Liberation Mono";
constexpr const char* kTechnical = "osifont";

struct FontFile {
    const char* stem;
    const char* family;
};
/// A longer stem comes before one that it starts with.
constexpr FontFile kFontFiles[] = {
    {"arialn", "Arial Narrow"}, {"ariblk", "Arial Black"}, {"arial", "Arial"},     {"times", "Times New Roman"},
    {"cour", "Courier New"},    {"calibri", "Calibri"},    {"verdana", "Verdana"}, {"tahoma", "Tahoma"},
    {"segoeui", "Segoe UI"},    {"consola", "Consolas"},   {"georgia", "Georgia"}, {"gothic", "Century Gothic"},
    {"trebuc", "Trebuchet MS"}, {"isocpeu", "ISOCPEUR"},   {"simsun", "SimSun"},   {"simhei", "SimHei"},
};

// `pattern` is searched anywhere in the name unless it carries anchors of its own.
struct Rule {
    const char* pattern;
    const char* family;
    double widthFactor = 1;
    bool isBold = false;
    bool isItalic = false;
};

// The Liberation fonts have the widths of their models, but other capitals, and capitals are what sets the scale.
constexpr double kAsArial = 1409.0 / 1466;
constexpr double kAsTimes = 1341.0 / 1356;
constexpr double kAsCourier = 1349.0 / 1170;

// Narrow cases stand above wide ones. "DejaVu Sans Mono" must meet "mono" before "sans", "MS Sans
// Serif" must meet "sans" before "serif", and "romans" must meet the anchored rule before plain
// "roman".
constexpr Rule kFamilyRules[] = {
    {"narrow|cond|swis.*cn", kSans, 0.82 * kAsArial},
    {"black|heavy", kSans, 1.1, true},
    {"^(iso|txt|simplex|roman[sd]|gdt|amgdt)", kTechnical},
    {"cour", kMono, kAsCourier},
    {"mono|consol", kMono, 0.95},
    {"sans", kSans, kAsArial},
    {"times|serif|georgia|garamond|roman|book|palatino|cambria|dutch", kSerif, kAsTimes},
    {"", kSans, kAsArial},
};

// The "$" limits the factor 1.12 to whole names: "txt" gets it, "txt8" does not. A name must
// therefore come without its extension.
constexpr Rule kShxRules[] = {
    {"^monotxt", kMono, 1.05},
    {"^(romanc|romant|complex)", kSerif},
    {"^(italic|script)", kSerif, 1, false, true},
    {"^(txt|simplex|roman[sd])$", kTechnical, 1.12},
    {"", kTechnical},
};

StandIn firstMatch(std::span<const Rule> rules, const QString& name)
{
    // The result is dereferenced unchecked, so each table needs a rule that fits whatever name
    // comes. That rule must stay last, since those after it would not be reached.
    const Rule& rule = *std::ranges::find_if(rules, [&](const Rule& candidate) {
        return name.contains(QRegularExpression(candidate.pattern, QRegularExpression::CaseInsensitiveOption));
    });
    return {{rule.family, rule.isBold, rule.isItalic}, rule.widthFactor};
}

OdGePoint2dArray circleRound(const OdGePoint2d& centre)
{
    constexpr int kChords = 24;
    OdGePoint2dArray points;
    // Runs to kChords inclusive, so that the last point meets the first again and closes the
    // outline.
    for (int i = 0; i <= kChords; ++i)
        points.push_back(centre + OdGeVector2d::fromAngle(kTwoPi * i / kChords));
    return points;
}

/// One meander of the insulation symbol: up, over a half circle, and down again.
OdGePoint2dArray meander()
{
    constexpr int kChords = 12;
    OdGePoint2dArray points{{0, 0}};
    // The angle falls from 225° at i = 0 over 90° at i = 6, the top, to -45° at i = 12.
    for (int i = 0; i <= kChords; ++i)
        points.push_back(OdGePoint2d{0, 2} + OdGeVector2d::fromAngle(kPi * (1.25 - 1.5 * i / kChords)));
    points.push_back({0, 0});
    return points;
}

} // namespace

Typeface typefaceOfFile(const QString& baseName)
{
    for (const FontFile& file : kFontFiles) {
        if (!baseName.startsWith(file.stem))
            continue;
        // "arialbd" leaves "bd", bold; "arialbi" leaves "bi", both; "trebucit" leaves "it",
        // italic. A lone "z" also means both.
        const QString suffix = baseName.mid(qstrlen(file.stem));
        const bool isBoth = suffix == u"z";
        return {file.family, isBoth || suffix.startsWith(u'b'), isBoth || suffix.endsWith(u'i') || suffix == u"it"};
    }
    return {baseName, baseName.contains(u"bold"), baseName.contains(u"italic")};
}

StandIn standInForFamily(const QString& family)
{
    return firstMatch(kFamilyRules, family);
}

StandIn standInForShx(const QString& baseName)
{
    return firstMatch(kShxRules, baseName);
}

bool isToleranceFont(const QString& baseName)
{
    return baseName.endsWith(u"gdt", Qt::CaseInsensitive);
}

char32_t toleranceSymbol(char32_t letter)
{
    // One symbol for each letter from a to z, in that order: "j" is at index 9 and gives the
    // position symbol. Other characters pass unchanged.
    constexpr std::u32string_view kSymbols = U"∠⊥⏥⌓○∥⌭↗⌯⌖⌒ⓁⓂ⌀□Ⓟ℄◎Ⓢ⌰⏤⌴⌵↧⌲⌳";
    return letter >= U'a' && letter <= U'z' ? kSymbols[letter - U'a'] : letter;
}

std::optional<Glyph> standInLinetypeShape(int number)
{
    constexpr int kFirstNumber = 130;
    const OdGePoint2dArray shapes[] = {
        {{0, -1}, {0, 1}},                                  // TRACK1
        {{0, 0}, {1, 1}, {3, -1}, {4, 0}},                  // ZIG
        {{0, 0}, {0, 1}, {2, 1}, {2, -1}, {0, -1}, {0, 0}}, // BOX
        circleRound({1, 0}),                                // CIRC1
        meander(),                                          // BAT
    };
    // The index is the distance from kFirstNumber, so the order of `shapes` is fixed: 132 gives
    // the box.
    if (number < kFirstNumber || number >= kFirstNumber + std::ssize(shapes))
        return std::nullopt;
    Glyph glyph{{shapes[number - kFirstNumber]}};
    glyph.measureInk();
    return glyph;
}

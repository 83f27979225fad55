/*
 * Finds the font files behind a drawing's font names and loads glyphs from them on demand.
 * Font::of keeps the fonts and lets requests that lead to the same files share one. A new font
 * opens its named files and turns to an installed face when the main one is missing. Glyphs are
 * then looked up character by character through several faces, and kept for as long as the font
 * lives.
 */
#include "drawing/text/Font.h"

#include "drawing/database/OdDbDatabase.h"
#include "drawing/text/fonts/FontFiles.h"
#include "drawing/text/fonts/InstalledFonts.h"
#include "drawing/text/fonts/OutlineFace.h"
#include "drawing/text/fonts/StandIns.h"

#include <deque>

namespace {

constexpr double kItalicSlant = 0.2;
constexpr double kBlankWidth = 0.5;

struct Request {
    OdGiFont names;
    QString drawingPath;

    bool operator==(const Request&) const = default;
};

struct RequestHash {
    std::size_t operator()(const Request& request) const
    {
        return qHashMulti(0, request.names.fileName, request.names.typeface);
    }
};

/// A character that looks the same, and that more fonts have.
char32_t lookAlike(char32_t character)
{
    return character == U'⌀' || character == U'∅' ? U'Ø' : character == U'\u00A0' ? U' ' : character;
}

std::optional<Glyph> glyphFrom(const FontFace* face, char32_t character)
{
    if (!face)
        return std::nullopt;
    std::optional<Glyph> glyph = face->loadGlyph(character);
    return glyph || lookAlike(character) == character ? glyph : face->loadGlyph(lookAlike(character));
}

const FontFace* open(const std::optional<InstalledFont>& font)
{
    return font ? openFontFile(font->path, font->faceIndex) : nullptr;
}

/// A big font draws each ideograph in a square as high as the text; an outline font's are larger than its capitals.
void fitIntoBigFontCell(Glyph& glyph)
{
    // Without an advance there is nothing to divide by. An advance of 1.25 gives a scale of 0.8,
    // which shrinks the height along with the width.
    if (glyph.advance <= 0)
        return;
    const double scale = 1 / glyph.advance;
    for (OdGePoint2dArray& contour : glyph.contours)
        for (OdGePoint2d& point : contour)
            point = {point.x * scale, point.y * scale};
    glyph.advance = 1;
    glyph.measureInk();
}

} // namespace

const Font& Font::of(const OdGiFont& names, const OdDbDatabase* database)
{
    static std::unordered_map<Request, const Font*, RequestHash> known;
    static std::deque<Font> fonts;
    // A font can have two entries: the request as made, and the one with the found paths and no
    // drawing. References into an unordered_map outlast a rehash, so this one survives the second
    // lookup, and the deque leaves its elements in place as it grows.
    const Font*& font = known[{names, database ? database->filename() : QString()}];
    if (!font) {
        // Whatever leads to the same files shares their glyphs.
        const Font*& same = known[{fonts.emplace_back(names, database).names(), {}}];
        if (same)
            fonts.pop_back();
        else
            same = &fonts.back();
        font = same;
    }
    return *font;
}

Font::Font(const OdGiFont& names, const OdDbDatabase* database) : m_names(names)
{
    const auto openNamed = [&](QString& fileName) {
        const QString path = findFontFile(fileName, database);
        const FontFace* face = openFontFile(path);
        if (face)
            fileName = path;
        return face;
    };
    m_face = openNamed(m_names.fileName);
    m_bigFace = openNamed(m_names.bigFontFileName);
    if (!m_face)
        useInstalledFace(names);
}

void Font::useInstalledFace(const OdGiFont& names)
{
    const QString baseName = fontBaseName(names.fileName);
    Typeface wanted{names.typeface, names.isBold, names.isItalic};
    if (wanted.family.isEmpty() && namesOutlineFont(names.fileName))
        wanted = typefaceOfFile(baseName);
    const StandIn standIn = wanted.family.isEmpty() ? standInForShx(baseName) : standInForFamily(wanted.family);

    std::optional<InstalledFont> font = matchInstalledFont({wanted.family}, wanted.isBold, wanted.isItalic);
    if (!font || font->family.compare(wanted.family, Qt::CaseInsensitive) != 0) {
        wanted.isItalic |= standIn.typeface.isItalic;
        font = matchInstalledFont({standIn.typeface.family}, wanted.isBold || standIn.typeface.isBold, wanted.isItalic);
        m_widthFactor = standIn.widthFactor;
        m_standsInForTolerances = isToleranceFont(baseName) || isToleranceFont(wanted.family);
    }
    m_face = open(font);
    // Upright outlines are sheared: a point one unit high moves 0.2 to the right. A face that is
    // italic already keeps its own slope.
    if (const auto* outlines = dynamic_cast<const OutlineFace*>(m_face); outlines && !outlines->isItalic())
        m_slant = wanted.isItalic ? kItalicSlant : 0;
}

double Font::advanceOf(QStringView text) const
{
    double advance = 0;
    forEachCharacter(text, [&](char32_t character) { advance += glyph(character).advance; });
    return advance;
}

const Glyph& Font::rareGlyph(char32_t character) const
{
    const auto [entry, isNew] = m_glyphs.try_emplace(character);
    if (isNew)
        entry->second = loadGlyph(m_standsInForTolerances ? toleranceSymbol(character) : character);
    // Pointers to the map's elements outlast later insertions, which lets glyph() skip the map for
    // the first 256 characters.
    if (character < m_common.size())
        m_common[character] = &entry->second;
    return entry->second;
}

// Asks in turn the big font for characters from 0x2E80 up, the main face, the big font for the
// others, and an installed font that has the character.
Glyph Font::loadGlyph(char32_t character) const
{
    if (character < U' ')
        return loadGlyph(U' ');
    const bool isAsian = character >= 0x2E80;
    std::optional<Glyph> glyph = isAsian ? glyphFrom(m_bigFace, character) : std::nullopt;
    if (glyph)
        return *glyph;
    if ((glyph = glyphFrom(m_face, character))) {
        // With a width factor of 0.8 and a slant of 0.2, the point (0.5, 1) moves to x = 0.6. The
        // ink is measured again afterwards because descent() reads it.
        for (OdGePoint2dArray& contour : glyph->contours)
            for (OdGePoint2d& point : contour)
                point.x = point.x * m_widthFactor + point.y * m_slant;
        glyph->advance *= m_widthFactor;
        glyph->measureInk();
    }
    if (!glyph)
        glyph = glyphFrom(m_bigFace, character);
    if (!glyph)
        glyph = glyphFrom(open(installedFontWith(character, m_names.isBold)), character);
    // Stands in for the big font that was meant.
    if (glyph && isAsian && !m_names.bigFontFileName.isEmpty())
        fitIntoBigFontCell(*glyph);
    if (glyph)
        return *glyph;
    // The recursion ends here: a missing question mark or space becomes a blank, and other
    // characters are tried once more as a question mark.
    return character == U'?' || QChar::isSpace(character) ? Glyph{.advance = kBlankWidth} : loadGlyph(U'?');
}

// A font as a drawing names it, with a glyph for every character: from the file itself when the user has it, else
// from a stand-in, and character by character from whichever installed font has what these lack.
// Fonts live as long as the program and belong to the user-interface thread. They need no window.
#pragma once

#include "drawing/database/sink/OdGiPrimitives.h"
#include "drawing/text/fonts/Glyph.h"

#include <array>
#include <unordered_map>

class FontFace;

class Font {
public:
    /// The drawing, which may be null, is where the search for files starts.
    static const Font& of(const OdGiFont& names, const OdDbDatabase* database = nullptr);

    Font(const OdGiFont& names, const OdDbDatabase* database);
    Font(const Font&) = delete;

    /// With the whole paths of the files that were found, so that it leads here without the drawing.
    const OdGiFont& names() const { return m_names; }

    const Glyph& glyph(char32_t character) const
    {
        return character < m_common.size() && m_common[character] ? *m_common[character] : rareGlyph(character);
    }
    /// In text heights.
    double advanceOf(QStringView text) const;
    /// How far its small letters reach below the baseline.
    double descent() const { return std::max(0.0, -glyph(U'p').ink.min.y); }

private:
    const Glyph& rareGlyph(char32_t character) const;
    Glyph loadGlyph(char32_t character) const;
    void useInstalledFace(const OdGiFont& names);

    OdGiFont m_names;
    const FontFace* m_face = nullptr;
    const FontFace* m_bigFace = nullptr;
    /// What makes a stand-in look more like the real thing.
    double m_widthFactor = 1;
    double m_slant = 0;
    bool m_standsInForTolerances = false;
    mutable std::array<const Glyph*, 256> m_common{};
    mutable std::unordered_map<char32_t, Glyph> m_glyphs;
};

/// Calls `visit` with each code point.
void forEachCharacter(QStringView text, const auto& visit)
{
    for (const QChar *unit = text.data(), *end = unit + text.size(); unit != end; ++unit) {
        const bool isPair = unit->isHighSurrogate() && unit + 1 != end && unit[1].isLowSurrogate();
        visit(isPair ? QChar::surrogateToUcs4(unit[0], unit[1]) : char32_t(unit->unicode()));
        unit += isPair;
    }
}

// One font file, as a source of glyphs.
#pragma once

#include "drawing/text/fonts/Glyph.h"

#include <optional>

class FontFace {
public:
    virtual ~FontFace() = default;

    /// Nothing when the file lacks the character.
    virtual std::optional<Glyph> loadGlyph(char32_t character) const = 0;
};

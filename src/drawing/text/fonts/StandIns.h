// What is drawn when a drawing names a font that this machine does not have.
#pragma once

#include "drawing/text/fonts/Glyph.h"

#include <QString>

#include <optional>

/// The typeface in a well-known Windows font file.
struct Typeface {
    QString family;
    bool isBold = false;
    bool isItalic = false;
};

/// "arialbd" is Arial, bold. An unknown name is taken for a family. `baseName` is in lower case.
Typeface typefaceOfFile(const QString& baseName);

struct StandIn {
    Typeface typeface;
    /// Brings its letters to about the width of those that it replaces.
    double widthFactor = 1;
};

StandIn standInForFamily(const QString& family);
StandIn standInForShx(const QString& baseName);

/// Whether the font shows the symbols of geometric tolerances in place of small letters.
bool isToleranceFont(const QString& baseName);
char32_t toleranceSymbol(char32_t letter);

/// The shapes that the standard complex linetypes use.
std::optional<Glyph> standInLinetypeShape(int number);

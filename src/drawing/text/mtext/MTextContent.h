// The contents of a multi-line text once its inline codes are read: paragraphs of spans, each in one format.
#pragma once

#include "drawing/database/traits/OdCmColor.h"
#include "drawing/text/SpecialCodes.h"

#include <bitset>
#include <optional>

class Font;
class OdDbDatabase;

struct MTextFormat {
    enum class Alignment { Bottom, Middle, Top };

    const Font* font = nullptr;
    double height = 1;
    double widthFactor = 1;
    double obliquing = 0;
    /// A factor on the distance from one character to the next.
    double tracking = 1;
    /// Nothing: the entity's.
    std::optional<OdCmColor> color;
    /// Among taller text of the same line.
    Alignment alignment = Alignment::Bottom;
    /// Indexed by `TextRule`.
    std::bitset<3> rules;
};

struct MTextSpan {
    enum class Kind { Text, Tab, Fraction, DiagonalFraction, Tolerance };

    Kind kind = Kind::Text;
    MTextFormat format;
    /// The upper part of a stack.
    QString text;
    QString lowerText;

    bool isStack() const { return kind != Kind::Text && kind != Kind::Tab; }
};

/// Lengths are in drawing units.
struct MTextParagraphFormat {
    enum class Alignment { OfAttachment, Left, Centre, Right, Justified, Distributed };
    enum class Spacing { OfEntity, Multiple, AtLeast, Exactly };
    struct TabStop {
        enum class Kind { Left, Centre, Right, Decimal };
        double position = 0;
        Kind kind = Kind::Left;
    };

    /// From the left indent.
    double firstIndent = 0;
    double leftIndent = 0;
    double rightIndent = 0;
    double spaceBefore = 0;
    double spaceAfter = 0;
    Alignment alignment = Alignment::OfAttachment;
    Spacing spacing = Spacing::OfEntity;
    double spacingFactor = 1;
    std::vector<TabStop> tabStops;
};

struct MTextParagraph {
    MTextParagraphFormat format;
    std::vector<MTextSpan> spans;
    /// The text height where it ends, which is the height of an empty one.
    double heightAtEnd = 1;
    bool startsColumn = false;
};

/// Always at least one paragraph. Unknown or broken codes do no harm. Fonts are looked for beside the drawing, if any.
std::vector<MTextParagraph> parseMText(const QString& contents, const MTextFormat& initial,
                                       const OdDbDatabase* database);

/// Without its formatting; paragraphs end with a line feed.
QString plainTextOf(const std::vector<MTextParagraph>& paragraphs);

/// The contents that show exactly these characters.
QString escapedForMText(QString plainText);

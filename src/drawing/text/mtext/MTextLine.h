// Breaks a paragraph into lines and places the words along each.
#pragma once

#include "drawing/text/mtext/MTextContent.h"

/// What is never split: a word or part of one in one format, one blank, a tab or a stack.
struct MTextPiece {
    const MTextSpan* span = nullptr;
    QStringView text;
    double width = 0;
    /// From the left edge of the column.
    double x = 0;
    bool isBlank = false;
    bool mayBreakAfter = false;
};

struct MTextLine {
    std::vector<MTextPiece> pieces;
    /// Where its last visible piece ends.
    double end = 0;
    bool endsParagraph = false;
};

/// The pieces point into the paragraph. A width of zero wraps nothing; a word that is too long sticks out.
std::vector<MTextLine> breakIntoLines(const MTextParagraph& paragraph, double width, double defaultTabDistance);

/// In drawing units.
double widthOf(QStringView text, const MTextFormat& format);

/// The room for the slash of a diagonal fraction, in text heights.
inline constexpr double kSlashWidth = 0.4;

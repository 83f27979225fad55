// Sets a multi-line text in lines and columns. The result lies in the text's own plane, in drawing units, with the
// attachment point at the origin.
#pragma once

#include "drawing/geometry/OdGeExtents.h"
#include "drawing/text/mtext/MTextContent.h"

struct MTextFrame {
    /// Of one column. Zero: lines are not wrapped.
    double width = 0;
    /// Where the attachment point lies: 0 at the left or top, 0.5 in the middle, 1 at the right or bottom.
    OdGeVector2d attachment;
    double lineSpacingFactor = 1;
    /// Whether taller characters leave the spacing as it is.
    bool isSpacingExact = false;
    /// Empty for a text without columns. The last column takes whatever is left.
    std::vector<double> columnHeights;
    double gutter = 0;
};

struct MTextLayout {
    struct Run {
        QString text;
        MTextFormat format;
        /// The start of its baseline.
        OdGePoint2d position;
    };
    /// An underline, the bar of a fraction and the like.
    struct Stroke {
        OdGePoint2d from;
        OdGePoint2d to;
        std::optional<OdCmColor> color;
    };

    std::vector<Run> runs;
    std::vector<Stroke> strokes;
    /// Round the lines as they were set, from the top of the first to the baseline of the last.
    OdGeExtents2d box;
    /// The same with the full width of the columns.
    OdGeExtents2d frame;
};

MTextLayout layOutMText(const std::vector<MTextParagraph>& paragraphs, double textHeight, const MTextFrame& frame);

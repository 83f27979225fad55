/*
 * Sets parsed paragraphs into positioned runs of text and strokes. Paragraphs are first broken
 * into lines and each line is measured; then the lines are taken in order, each moved down to its
 * baseline or into the next column, aligned, and written to the layout. All this happens with the
 * top left corner at the origin and y pointing up, so baselines are negative. Only at the end is
 * the whole shifted to its attachment point, because its full size is not known earlier.
 */
#include "drawing/text/mtext/MTextLayout.h"

#include "drawing/text/mtext/MTextLine.h"

#include <algorithm>

namespace {

using Alignment = MTextParagraphFormat::Alignment;
using Spacing = MTextParagraphFormat::Spacing;

// In text heights.
constexpr double kLinePitch = 5.0 / 3;
// One third. Two lines of equal plain text are thus 2/3 + 1 = 5/3 heights apart, the same as
// kLinePitch.
constexpr double kHalfLeading = (kLinePitch - 1) / 2;
constexpr double kDefaultTabDistance = 4;
constexpr double kStackGap = 0.4;
constexpr double kDiagonalRise = 0.6;

// From the bottom to the top of the span: 1 text height for plain text, 1.6 for a diagonal
// fraction, 2.4 for the other stacks.
double heightOf(const MTextSpan& span)
{
    if (span.kind == MTextSpan::Kind::DiagonalFraction)
        return span.format.height * (1 + kDiagonalRise);
    return span.format.height * (span.isStack() ? 2 + kStackGap : 1);
}

/// A superscript or subscript.
bool isHalfStack(const MTextSpan& span)
{
    return span.kind == MTextSpan::Kind::Tolerance && (span.text.isEmpty() || span.lowerText.isEmpty());
}

/// How far the bottom of a span lies above the baseline of a line whose text is so high.
double riseOf(const MTextSpan& span, double textHeight)
{
    // Bottom, Middle and Top give 0, 0.5 and 1, so the enum order matters. A fraction of height
    // 2.4 in a line of height 1 has a rise of -0.7 when centred, which means that it reaches below
    // the baseline.
    const double share = isHalfStack(span) ? 0.5 : int(span.format.alignment) / 2.0;
    return (textHeight - heightOf(span)) * share;
}

// A broken line with its measures. It points into the caller's paragraphs, which must stay in
// place until the layout is done.
struct SetLine : MTextLine {
    const MTextParagraph* paragraph = nullptr;
    bool startsParagraph = false;
    double textHeight = 0;
    double ascent = 0;
    double descent = 0;

    // To be called once, after `paragraph` is set: the measures start at 0 and only grow.
    void measure()
    {
        for (const MTextPiece& piece : pieces)
            textHeight = std::max(textHeight, piece.span->format.height);
        if (pieces.empty())
            textHeight = paragraph->heightAtEnd;
        ascent = textHeight;
        for (const MTextPiece& piece : pieces) {
            // A superscript or subscript must not push the lines apart.
            if (isHalfStack(*piece.span))
                continue;
            // A centred fraction of height 2.4 in text of height 1 rises by -0.7, so the ascent
            // becomes 1.7 and the descent 0.7.
            const double rise = riseOf(*piece.span, textHeight);
            ascent = std::max(ascent, rise + heightOf(*piece.span));
            descent = std::max(descent, -rise);
        }
    }
};

class Typesetter {
public:
    Typesetter(const MTextFrame& frame, double textHeight) : m_frame(frame), m_textHeight(textHeight) {}

    MTextLayout set(const std::vector<MTextParagraph>& paragraphs)
    {
        std::vector<SetLine> lines = linesOf(paragraphs);
        m_width = m_frame.width;
        // Without a given width the longest line sets it, so there must be at least one line. This
        // has to come before align(), which moves the ends.
        if (m_width <= 0)
            m_width = std::ranges::max_element(lines, {}, &SetLine::end)->end;
        const SetLine* previous = nullptr;
        for (SetLine& line : lines) {
            // The order matters: moveDownTo() settles the column that align() needs for x and the
            // baseline that emitLine() needs for y.
            moveDownTo(line, previous);
            align(line);
            emitLine(line);
            previous = &line;
        }
        attach();
        return std::move(m_layout);
    }

private:
    std::vector<SetLine> linesOf(const std::vector<MTextParagraph>& paragraphs) const
    {
        std::vector<SetLine> lines;
        for (const MTextParagraph& paragraph : paragraphs) {
            const std::size_t first = lines.size();
            for (MTextLine& line : breakIntoLines(paragraph, m_frame.width, kDefaultTabDistance * m_textHeight)) {
                // The line's paragraph is stored before measure(), which reads the height of an
                // empty line from it.
                lines.push_back({std::move(line), &paragraph, lines.size() == first});
                lines.back().measure();
            }
        }
        return lines;
    }

    // The distance between two baselines. `natural` grows with the contents of both lines, while
    // `nominal` depends on the text height of the whole alone.
    double pitch(const SetLine& line, const SetLine& previous) const
    {
        const MTextParagraphFormat& format = line.paragraph->format;
        const double natural = previous.descent + (previous.textHeight + line.textHeight) * kHalfLeading + line.ascent;
        const double nominal = m_textHeight * kLinePitch;
        // A factor of 0, which "s*" leaves behind, falls back to the spacing of the entity.
        switch (format.spacingFactor > 0 ? format.spacing : Spacing::OfEntity) {
        case Spacing::Multiple:
            return natural * format.spacingFactor;
        case Spacing::AtLeast:
            return std::max(natural, nominal * format.spacingFactor);
        case Spacing::Exactly:
            return nominal * format.spacingFactor;
        default:
            return (m_frame.isSpacingExact ? nominal : natural) * m_frame.lineSpacingFactor;
        }
    }

    void moveDownTo(const SetLine& line, const SetLine* previous)
    {
        if (!previous) {
            // Puts the top of the first line at y = 0.
            m_baseline = -line.ascent;
            return;
        }
        m_baseline -= pitch(line, *previous);
        if (line.startsParagraph)
            m_baseline -= previous->paragraph->format.spaceAfter + line.paragraph->format.spaceBefore;
        // The last column takes all remaining lines, however long it grows. Without column heights
        // there is one column.
        if (m_column + 1 >= m_frame.columnHeights.size())
            return;
        const double height = m_frame.columnHeights[m_column];
        // A height of 0 sets no limit, so only a column mark ends such a column. The small factor
        // keeps a line that fits exactly from being pushed on by rounding. The first line returned
        // earlier, so a mark on it leaves no empty column.
        if ((line.startsParagraph && line.paragraph->startsColumn) || (height > 0 && -m_baseline > height * 1.000001)) {
            ++m_column;
            m_baseline = -line.ascent;
        }
    }

    double columnLeft() const { return m_column * (m_width + m_frame.gutter); }

    void align(SetLine& line) const
    {
        const Alignment alignment = line.paragraph->format.alignment;
        const double room = m_width - line.paragraph->format.rightIndent - line.end;
        // The share of the free room that goes to the left of the line: 1 for Right, 0 for Left,
        // Justified and Distributed.
        const double share = alignment == Alignment::OfAttachment ? m_frame.attachment.x
                             : alignment == Alignment::Centre     ? 0.5
                                                                  : alignment == Alignment::Right;
        const bool isSpread =
            alignment == Alignment::Distributed || (alignment == Alignment::Justified && !line.endsParagraph);
        const auto blanks = std::ranges::count_if(line.pieces, &MTextPiece::isBlank);
        // In a spread line the shift grows after each blank, so later pieces move further. With a
        // room of 6 and 3 blanks, each blank adds 2 and the end moves by 6. A line without blanks
        // does not reach the division.
        double shift = columnLeft() + room * share;
        for (MTextPiece& piece : line.pieces) {
            piece.x += shift;
            if (isSpread && piece.isBlank && room > 0)
                shift += room / blanks;
        }
        line.end += shift;
    }

    void emitLine(const SetLine& line)
    {
        m_layout.box.addPoint({line.pieces.empty() ? line.end : line.pieces.front().x, m_baseline - line.descent});
        m_layout.box.addPoint({line.end, m_baseline + line.ascent});
        for (auto piece = line.pieces.begin(); piece != line.pieces.end();) {
            // Neighbours of one span make one run, unless the line was spread between them.
            MTextPiece run = *piece;
            while (++piece != line.pieces.end() && piece->span == run.span &&
                   std::abs(piece->x - run.x - run.width) < 1e-9 * m_textHeight) {
                // Joins two views into one, which requires that neighbouring pieces follow each
                // other without a gap in the text of their span.
                run.text = {run.text.begin(), piece->text.end()};
                run.width += piece->width;
            }
            const OdGePoint2d position{run.x, m_baseline + riseOf(*run.span, line.textHeight)};
            if (run.span->isStack())
                emitStack(*run.span, position, run.width);
            else
                emitText(run.text, run.span->format, position);
            // Rules run on to the next piece, so an underline bridges the room that spreading
            // added after a blank.
            emitRules(run.span->format, position, piece == line.pieces.end() ? run.width : piece->x - run.x);
        }
    }

    void emitText(QStringView text, const MTextFormat& format, const OdGePoint2d& position)
    {
        // Blank text makes no run, though emitRules() still draws its underline. The text is
        // copied, so the layout does not depend on the spans.
        if (!text.trimmed().isEmpty())
            m_layout.runs.push_back({text.toString(), format, position});
    }

    void emitRules(const MTextFormat& format, const OdGePoint2d& position, double width)
    {
        for (const TextRule rule : {TextRule::Under, TextRule::Over, TextRule::Through}) {
            const double y = position.y + heightOfRule(rule) * format.height;
            if (format.rules[int(rule)])
                m_layout.strokes.push_back({{position.x, y}, {position.x + width, y}, format.color});
        }
    }

    void emitStack(const MTextSpan& stack, const OdGePoint2d& corner, double width)
    {
        const MTextFormat& format = stack.format;
        const double upperWidth = widthOf(stack.text, format);
        const double lowerWidth = widthOf(stack.lowerText, format);
        // Takes y in text heights above the lower left corner of the stack.
        const auto at = [&](double x, double heights) { return corner + OdGeVector2d{x, heights * format.height}; };
        if (stack.kind == MTextSpan::Kind::DiagonalFraction) {
            const double overlap = kSlashWidth * format.height / 2;
            emitText(stack.text, format, at(0, kDiagonalRise));
            emitText(stack.lowerText, format, at(width - lowerWidth, 0));
            // The slash rises from the foot of the upper part's end to the full height at the
            // lower part's start, and reaches half its width over each.
            m_layout.strokes.push_back(
                {at(upperWidth - overlap, 0), at(width - lowerWidth + overlap, 1 + kDiagonalRise), format.color});
            return;
        }
        const bool hasBar = stack.kind == MTextSpan::Kind::Fraction;
        // A fraction centres both parts under and over the bar; a tolerance sets them flush left
        // without one.
        emitText(stack.text, format, at(hasBar ? (width - upperWidth) / 2 : 0, 1 + kStackGap));
        emitText(stack.lowerText, format, at(hasBar ? (width - lowerWidth) / 2 : 0, 0));
        // Halfway up the gap between the parts: at 1.2 heights, between 1 and 1.4.
        if (hasBar)
            m_layout.strokes.push_back({at(0, 1 + kStackGap / 2), at(width, 1 + kStackGap / 2), format.color});
    }

    void attach()
    {
        // Spans the columns in use and reaches down to the lowest line, so every line must have
        // been emitted.
        const OdGeVector2d size{columnLeft() + m_width, -m_layout.box.min.y};
        // The attachment is a share of the size. For a size of 100 by 40 and an attachment of
        // (0.5, 1) the shift is (-50, 40), which puts the middle of the bottom edge at the origin.
        const OdGeVector2d shift{-size.x * m_frame.attachment.x, size.y * m_frame.attachment.y};
        for (MTextLayout::Run& run : m_layout.runs)
            run.position += shift;
        for (MTextLayout::Stroke& stroke : m_layout.strokes) {
            stroke.from += shift;
            stroke.to += shift;
        }
        m_layout.box = {m_layout.box.min + shift, m_layout.box.max + shift};
        m_layout.frame = {OdGePoint2d{0, -size.y} + shift, OdGePoint2d{size.x, 0} + shift};
        // Lines wider than the frame may stick out of it, so the frame is grown to hold them.
        m_layout.frame.addExt(m_layout.box);
    }

    const MTextFrame& m_frame;
    double m_textHeight;
    double m_width = 0;
    std::size_t m_column = 0;
    double m_baseline = 0;
    MTextLayout m_layout;
};

} // namespace

MTextLayout layOutMText(const std::vector<MTextParagraph>& paragraphs, double textHeight, const MTextFrame& frame)
{
    return Typesetter(frame, textHeight).set(paragraphs);
}

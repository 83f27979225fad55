/*
 * Cuts a paragraph into unsplittable pieces and fills lines with them from left to right.
 * breakIntoLines has piecesOf measure everything but tabs beforehand, because the width of a tab
 * depends on where it falls in its line. Each pass of its loop places pieces until one oversteps
 * the limit, goes back to the last permitted break and leaves the remainder to the next pass.
 * Pieces point to spans and view their text, so the paragraph must outlive the lines.
 */
#include "drawing/text/mtext/MTextLine.h"

#include "drawing/text/Font.h"

#include <algorithm>
#include <span>

namespace {

using TabStop = MTextParagraphFormat::TabStop;

/// Frames are often drawn tight round their text, and our fonts are not the author's to the last unit.
constexpr double kWrapSlack = 1.01;

bool breaksAnywhere(QChar character)
{
    const QChar::Script script = character.script();
    return script == QChar::Script_Han || script == QChar::Script_Hiragana || script == QChar::Script_Katakana;
}

// "ab cd" gives three pieces, of which only the blank allows a break after it. A word whose format
// changes halfway lies in two spans, and stays together because its first part allows none.
void addWords(std::vector<MTextPiece>& pieces, const MTextSpan& span)
{
    for (QStringView rest = span.text; !rest.isEmpty();) {
        const auto standsAlone = [](QChar c) { return c == u' ' || (c.unicode() > 0xFF && breaksAnywhere(c)); };
        const bool isAlone = standsAlone(rest.front());
        const QStringView word = rest.first(isAlone ? 1 : std::ranges::find_if(rest, standsAlone) - rest.begin());
        pieces.push_back({&span, word, widthOf(word, span.format), 0, word.front() == u' ', isAlone});
        rest = rest.sliced(word.size());
    }
}

double widthOfStack(const MTextSpan& stack)
{
    const double upper = widthOf(stack.text, stack.format);
    const double lower = widthOf(stack.lowerText, stack.format);
    if (stack.kind == MTextSpan::Kind::DiagonalFraction)
        return upper + kSlashWidth * stack.format.height + lower;
    return std::max(upper, lower);
}

std::vector<MTextPiece> piecesOf(const MTextParagraph& paragraph)
{
    std::vector<MTextPiece> pieces;
    for (const MTextSpan& span : paragraph.spans) {
        if (span.kind == MTextSpan::Kind::Text)
            addWords(pieces, span);
        else if (span.isStack())
            pieces.push_back({.span = &span, .width = widthOfStack(span)});
        else
            pieces.push_back({.span = &span, .isBlank = true, .mayBreakAfter = true});
    }
    return pieces;
}

/// How much of what follows a tab lies before its stop.
double widthBeforeStop(TabStop::Kind kind, std::span<const MTextPiece> following)
{
    if (kind == TabStop::Kind::Left)
        return 0;
    double width = 0;
    for (const MTextPiece& piece : following) {
        if (piece.span->kind == MTextSpan::Kind::Tab)
            break;
        // A decimal stop lines up the first point or comma: of 12.50 only the width of 12 counts.
        // Without such a mark the text is set as at a right stop.
        const auto mark = std::ranges::find_if(piece.text, [](QChar c) { return c == u'.' || c == u','; });
        if (kind == TabStop::Kind::Decimal && mark != piece.text.end())
            return width + widthOf({piece.text.begin(), mark}, piece.span->format);
        width += piece.width;
    }
    return kind == TabStop::Kind::Centre ? width / 2 : width;
}

double afterTab(double x, const MTextParagraphFormat& format, double defaultDistance,
                std::span<const MTextPiece> following)
{
    // The tolerance lets an x that rounding left just short of a stop count as standing on it:
    // with stops every 4 units, 7.9999999 leads to 12, not to 8.
    const double beyond = x + defaultDistance * 1e-6;
    const auto stop = std::ranges::upper_bound(format.tabStops, beyond, {}, &TabStop::position);
    const bool hasStop = stop != format.tabStops.end();
    if (format.leftIndent > beyond && (!hasStop || format.leftIndent < stop->position))
        return format.leftIndent;
    if (!hasStop)
        return (std::floor(beyond / defaultDistance) + 1) * defaultDistance;
    // Text too wide for the room before its stop leaves the tab no width: at x = 10, 8 units
    // before a right stop at 15 would begin at 7, so 10 stands.
    return std::max(x, stop->position - widthBeforeStop(stop->kind, following));
}

} // namespace

double widthOf(QStringView text, const MTextFormat& format)
{
    return format.font->advanceOf(text) * format.height * format.widthFactor * format.tracking;
}

std::vector<MTextLine> breakIntoLines(const MTextParagraph& paragraph, double width, double defaultTabDistance)
{
    const MTextParagraphFormat& format = paragraph.format;
    const double limit = width > 0 ? width * kWrapSlack - format.rightIndent : kInfinity;
    std::vector<MTextPiece> pieces = piecesOf(paragraph);
    std::vector<MTextLine> lines;
    std::span<MTextPiece> rest = pieces;
    do {
        const double start = format.leftIndent + (lines.empty() ? format.firstIndent : 0);
        double x = start;
        std::size_t count = 0;
        for (std::size_t lastBreak = 0; count < rest.size(); ++count) {
            MTextPiece& piece = rest[count];
            if (piece.span->kind == MTextSpan::Kind::Tab)
                piece.width = afterTab(x, format, defaultTabDistance, rest.subspan(count + 1)) - x;
            piece.x = x;
            x += piece.width;
            // Blanks may hang over the limit; the next visible piece causes the break. As
            // lastBreak must be above zero, every line takes at least one piece and the outer loop
            // ends.
            if (x > limit && !piece.isBlank && lastBreak > 0) {
                count = lastBreak;
                break;
            }
            if (piece.mayBreakAfter)
                lastBreak = count + 1;
        }
        // The end is first set to the start of the line, and stays there if nothing visible
        // follows. An empty paragraph still yields one such line.
        MTextLine line{{rest.begin(), rest.begin() + count}, start, count == rest.size()};
        while (!line.pieces.empty() && line.pieces.back().isBlank && !line.endsParagraph)
            line.pieces.pop_back();
        for (const MTextPiece& piece : line.pieces)
            if (!piece.isBlank)
                line.end = piece.x + piece.width;
        lines.push_back(std::move(line));
        rest = rest.subspan(count);
    } while (!rest.empty());
    return lines;
}

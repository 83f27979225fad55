/*
 * Reads the inline codes of a multi-line text in one pass from left to right. Plain characters
 * gather in a buffer, which becomes a span in the current format as soon as a code, a tab or a
 * paragraph end interrupts it. Braces save and restore the character format through a stack, while
 * the paragraph format lies outside them and carries over from one paragraph to the next. The way
 * back is covered too: parsed paragraphs can be flattened to plain text, and plain text can be
 * escaped so that it parses to itself.
 */
#include "drawing/text/mtext/MTextContent.h"

#include "drawing/database/files/CodePage.h"
#include "drawing/text/Font.h"

#include <algorithm>
#include <utility>

namespace {

using Paragraph = MTextParagraphFormat;

/// In the order of `TextRule`. The capital switches on.
constexpr QStringView kRuleCodes = u"lok";
// In degrees. Keeps the slant away from 90, where its tangent has no bound.
constexpr double kSteepestObliquing = 85;

/// Takes the number that `text` starts with; 0 when there is none.
double takeNumber(QStringView& text)
{
    // Takes the longest run of characters that could belong to a number, and takes it even if it
    // turns out not to be one: "2.5x" gives 2.5 and leaves "x", "1-2" gives 0 and leaves nothing.
    // An "e" counts only after the first character.
    qsizetype length = 0;
    const auto isExponent = [&] { return length > 0 && text[length].toLower() == u'e'; };
    while (length < text.size() &&
           (text[length].isDigit() || QStringView(u"+-.").contains(text[length]) || isExponent()))
        ++length;
    const double number = text.first(length).toDouble();
    text = text.sliced(length);
    return std::isfinite(number) ? number : 0;
}

QChar takeChar(QStringView& text)
{
    // A null character stands for the end of the text, so callers can read on without a check of
    // their own.
    if (text.isEmpty())
        return {};
    return std::exchange(text, text.sliced(1)).front();
}

bool takeIf(QStringView& text, char16_t character)
{
    return text.startsWith(character) && !takeChar(text).isNull();
}

std::vector<Paragraph::TabStop> readTabStops(QStringView list, double unit)
{
    std::vector<Paragraph::TabStop> stops;
    for (QStringView item : list.split(u',', Qt::SkipEmptyParts)) {
        // A prefix that is not in the list has index -1 and so becomes 0, Left; "c", "r" and "D"
        // become Centre, Right and Decimal. This ties the string to the order of TabStop::Kind.
        // With a unit of 2.5, "c4" is a centred stop at 10.
        const qsizetype kind = QStringView(u"crD").indexOf(item.front()) + 1;
        // Drops the prefix and whatever else precedes the first digit. An item without digits,
        // such as "*", adds no stop.
        while (!item.isEmpty() && !item.front().isDigit())
            takeChar(item);
        if (!item.isEmpty())
            stops.push_back({takeNumber(item) * unit, Paragraph::TabStop::Kind(kind)});
    }
    std::ranges::sort(stops, {}, &Paragraph::TabStop::position);
    return stops;
}

// Good for one parse(), which moves the result out. It holds only a view of the contents, so their
// string must outlive it.
class Parser {
public:
    Parser(QStringView contents, const MTextFormat& initial, const OdDbDatabase* database)
        : m_rest(contents), m_format(initial), m_initialHeight(initial.height), m_database(database)
    {}

    std::vector<MTextParagraph> parse()
    {
        while (!m_rest.isEmpty())
            read(takeChar(m_rest));
        // Runs even for empty contents, which gives the one paragraph that callers rely on. A "\P"
        // at the very end thus leaves an empty paragraph behind it.
        endParagraph();
        return std::move(m_paragraphs);
    }

private:
    void read(QChar character)
    {
        switch (character.unicode()) {
        case u'\\':
            return readCode(takeChar(m_rest));
        case u'{':
            // The format stays the same at an opening brace, so the buffered text need not be
            // ended here.
            return m_outerFormats.push_back(m_format);
        case u'}':
            return closeGroup();
        case u'\n':
            return endParagraph();
        case u'\r':
            return;
        case u'\t':
            // Text before the tab must become a span first, or it would land behind the tab.
            endSpan();
            return m_paragraph.spans.push_back({MTextSpan::Kind::Tab, m_format});
        default:
            m_text += character;
        }
    }

    void readCode(QChar code)
    {
        if (code == u'~') {
            m_text += QChar::Nbsp;
        } else if (code == u'P' || code == u'X' || code == u'N') {
            endParagraph();
            // Set after endParagraph(), so that it marks the paragraph that begins here and not
            // the one that ended.
            m_paragraph.startsColumn = code == u'N';
        } else if (kRuleCodes.contains(code.toLower())) {
            endSpan();
            m_format.rules[kRuleCodes.indexOf(code.toLower())] = code.isUpper();
        } else if (QStringView(u"ACcFfHQSTWp").contains(code)) {
            endSpan();
            readFormatCode(code.unicode());
        } else {
            // An escaped backslash or brace stands for itself. An unknown code is kept as text
            // together with its backslash, and a lone backslash at the end of the contents stays
            // as it is.
            if (!QStringView(u"\\{}").contains(code))
                m_text += u'\\';
            if (!code.isNull())
                m_text += code;
        }
    }

    void readFormatCode(char16_t code)
    {
        switch (code) {
        case u'A':
            m_format.alignment = MTextFormat::Alignment(std::clamp(readNumber(), 0.0, 2.0));
            return;
        case u'C':
            m_format.color = OdCmColor::fromIndex(int(std::clamp(readNumber(), 0.0, 256.0)));
            return;
        case u'c': {
            // Red is in the lowest byte: 255 is pure red and 16711680 pure blue. The clamp to 24
            // bits is why the last shift needs no mask.
            const int bgr = int(std::clamp(readNumber(), 0.0, double(0xFFFFFF)));
            m_format.color = OdCmColor::fromRgb(bgr & 0xFF, bgr >> 8 & 0xFF, bgr >> 16);
            return;
        }
        case u'H':
            return readSize(m_format.height);
        case u'W':
            return readSize(m_format.widthFactor);
        case u'T':
            return readSize(m_format.tracking);
        case u'Q':
            // The remainder brings the angle into -180 to 180 before the clamp, so 350 becomes -10
            // and not 85.
            m_format.obliquing =
                toRadians(std::clamp(std::remainder(readNumber(), 360), -kSteepestObliquing, kSteepestObliquing));
            return;
        case u'S':
            return readStack();
        case u'p':
            return readParagraphFormat(readArgument());
        default:
            readFont(readArgument(), code == u'F');
        }
    }

    QStringView readArgument()
    {
        const qsizetype end = m_rest.indexOf(u';');
        const QStringView argument = end < 0 ? m_rest : m_rest.first(end);
        // mid() accepts a start beyond the end, which occurs when the closing semicolon is absent
        // and the argument is the whole rest.
        m_rest = m_rest.mid(argument.size() + 1);
        return argument;
    }

    double readNumber()
    {
        const double number = takeNumber(m_rest);
        takeIf(m_rest, u';');
        return number;
    }

    void readSize(double& size)
    {
        // "2x" multiplies the current size: at height 2.5 it gives 5. A zero, an absent number or
        // an overflow leaves the size as it was.
        double value = std::abs(takeNumber(m_rest));
        if (takeIf(m_rest, u'x') || takeIf(m_rest, u'X'))
            value *= size;
        takeIf(m_rest, u';');
        if (value > 0 && std::isfinite(value))
            size = value;
    }

    /// "Arial|b1|i0|c0|p34" names a typeface, "romans.shx,gbcbig|c0" files.
    void readFont(QStringView argument, bool namesFile)
    {
        const QList<QStringView> parts = argument.split(u'|');
        const QString name = parts.front().trimmed().toString();
        if (name.isEmpty())
            return;
        OdGiFont font;
        if (namesFile || name.endsWith(u".shx", Qt::CaseInsensitive)) {
            font.fileName = name.section(u',', 0, 0);
            font.bigFontFileName = name.section(u',', 1, 1);
        } else {
            font.typeface = name;
        }
        font.isBold = parts.contains(u"b1");
        font.isItalic = parts.contains(u"i1");
        // The format keeps a bare pointer, so the font must outlive the parsed paragraphs.
        m_format.font = &Font::of(font, m_database);
    }

    void readStack()
    {
        MTextSpan stack{MTextSpan::Kind::Text, m_format};
        // The semicolon is tested before the backslash is taken, so an escaped one is read as text
        // and does not end the stack. For this reason readArgument() cannot be used here.
        while (!m_rest.isEmpty() && !takeIf(m_rest, u';')) {
            const bool isEscaped = takeIf(m_rest, u'\\');
            const QChar character = takeChar(m_rest);
            const qsizetype divider = QStringView(u"/#^").indexOf(character);
            // Only the first unescaped divider splits; later ones are text of the lower part. Its
            // index in "/#^" is added to Fraction, so the three stack kinds must keep that order.
            // Without a divider the span stays plain text.
            if (divider >= 0 && !isEscaped && !stack.isStack())
                stack.kind = MTextSpan::Kind(int(MTextSpan::Kind::Fraction) + divider);
            else
                (stack.isStack() ? stack.lowerText : stack.text) += character;
        }
        // Decoded after the split, so that a decoded character cannot act as a divider or an
        // escape.
        stack.text = decodeSpecialCodes(stack.text).characters;
        stack.lowerText = decodeSpecialCodes(stack.lowerText.trimmed()).characters;
        m_paragraph.spans.push_back(std::move(stack));
    }

    /// After an "x", lengths count in text heights. A "*" in place of a value restores the default.
    void readParagraphFormat(QStringView argument)
    {
        Paragraph& format = m_paragraph.format;
        double unit = 1;
        while (!argument.isEmpty()) {
            const QChar key = takeChar(argument);
            double* const lengths[] = {&format.firstIndent, &format.leftIndent, &format.rightIndent,
                                       &format.spaceBefore, &format.spaceAfter};
            // "xi1,l2" at an initial height of 2.5 sets a first indent of 2.5 and a left indent of
            // 5. Commas match no key and are passed over. For "i*" the number is 0, and the "*" is
            // then passed over in the same way.
            if (const qsizetype length = QStringView(u"ilrba").indexOf(key); length >= 0) {
                *lengths[length] = takeNumber(argument) * unit;
            } else if (key == u'x') {
                unit = m_initialHeight;
            } else if (key == u'q') {
                // An unknown letter or "*" has index -1 and so selects the first enumerator, the
                // default. The strings here and below follow the order of their enums.
                format.alignment = Paragraph::Alignment(QStringView(u"lcrjd").indexOf(takeChar(argument)) + 1);
            } else if (key == u's') {
                format.spacing = Paragraph::Spacing(QStringView(u"mae").indexOf(takeChar(argument)) + 1);
                format.spacingFactor = takeNumber(argument);
            } else if (key == u't') {
                // Tab stops are themselves separated by commas, so the list takes all that remains
                // of the argument.
                format.tabStops = readTabStops(std::exchange(argument, {}), unit);
            }
        }
    }

    void closeGroup()
    {
        // A closing brace without an opening one is ignored.
        if (m_outerFormats.empty())
            return;
        endSpan();
        m_format = m_outerFormats.back();
        m_outerFormats.pop_back();
    }

    void endSpan()
    {
        if (!m_text.isEmpty())
            m_paragraph.spans.push_back(
                {MTextSpan::Kind::Text, m_format, decodeSpecialCodes(std::exchange(m_text, {})).characters});
    }

    void endParagraph()
    {
        endSpan();
        m_paragraph.heightAtEnd = m_format.height;
        // Only the paragraph format passes to the next paragraph; spans and the column mark start
        // afresh. The character format and open braces continue.
        m_paragraphs.push_back(std::exchange(m_paragraph, {m_paragraph.format}));
    }

    QStringView m_rest;
    MTextFormat m_format;
    // Kept apart because "\H" changes m_format.height, while paragraph lengths count in the height
    // at the start.
    double m_initialHeight;
    const OdDbDatabase* m_database;
    std::vector<MTextFormat> m_outerFormats;
    // Read since the last span ended and all in m_format, so endSpan() must come before any change
    // of m_format.
    QString m_text;
    MTextParagraph m_paragraph;
    std::vector<MTextParagraph> m_paragraphs;
};

} // namespace

std::vector<MTextParagraph> parseMText(const QString& contents, const MTextFormat& initial,
                                       const OdDbDatabase* database)
{
    // The parser must be used up within this statement, since a temporary string that it views
    // ends with it.
    return Parser(withoutUnicodeEscapes(contents), initial, database).parse();
}

QString plainTextOf(const std::vector<MTextParagraph>& paragraphs)
{
    QStringList lines;
    for (const MTextParagraph& paragraph : paragraphs) {
        QString line;
        for (const MTextSpan& span : paragraph.spans) {
            // A stack with both parts reads "1/2", whatever its kind. With one part empty there is
            // no slash.
            line += span.kind == MTextSpan::Kind::Tab ? QStringLiteral("\t") : span.text;
            if (!span.text.isEmpty() && !span.lowerText.isEmpty())
                line += u'/';
            line += span.lowerText;
        }
        lines << line;
    }
    return lines.join(u'\n');
}

QString escapedForMText(QString plainText)
{
    // Backslashes go first; otherwise those added before braces and for "\P" would be doubled.
    return plainText.replace("\\", "\\\\").replace("{", "\\{").replace("}", "\\}").replace("\n", "\\P");
}

/*
 * Splits the data section of a STEP file into instances and finds a new start after damage.
 * scanStepData locates the section, then gives each position to a fresh InstanceParser, a
 * recursive descent parser whose methods move one shared position, m_at, and stop where the text
 * breaks the syntax. After a sound instance the scan goes on from that position; after a failure
 * nextStart searches from it for a line that startsAgain accepts. The views in the result point
 * into the text passed in, which must outlive them.
 */
#include "drawing/formats/ifc/StepData.h"

namespace {

/// Lists nested deeper are damage, or an attack on the stack.
constexpr int kDeepestList = 64;
/// Instance numbers stay below 10^9, so within an int.
constexpr std::size_t kLongestNumber = 9;

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool isLetter(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
}

bool startsWith(std::string_view text, std::size_t at, std::string_view start)
{
    return text.substr(at, start.size()) == start;
}

std::size_t skipIndent(std::string_view text, std::size_t at)
{
    while (at < text.size() && (text[at] == ' ' || text[at] == '\t' || text[at] == '\r'))
        ++at;
    return at;
}

/// Whether the line from `at` starts an instance, "#12=".
bool startsInstance(std::string_view text, std::size_t at)
{
    at = skipIndent(text, at);
    if (at >= text.size() || text[at] != '#')
        return false;
    const std::size_t digits = ++at;
    while (at < text.size() && isDigit(text[at]))
        ++at;
    if (at == digits)
        return false;
    // A "#12" at the head of a wrapped list is no start: without "=" behind it, it only names an
    // instance.
    while (at < text.size() && (text[at] == ' ' || text[at] == '\t'))
        ++at;
    return at < text.size() && text[at] == '=';
}

/// Whether the line from `at` starts an instance or ends the data section. Every writer begins each instance on a line
/// of its own, so these are where reading can start again after damage.
bool startsAgain(std::string_view text, std::size_t at)
{
    return startsWith(text, skipIndent(text, at), "ENDSEC") || startsInstance(text, at);
}

/// After `at`, the start of the next line, or the end of the next zeroed stretch, where reading can start again; or the
/// end.
std::size_t nextStart(std::string_view text, std::size_t at)
{
    // The explicit length keeps the zero byte in the set; without it the view would end before
    // that byte.
    constexpr std::string_view kBreaks("\n\0", 2);
    for (std::size_t line = text.find_first_of(kBreaks, at); line != std::string_view::npos;
         line = text.find_first_of(kBreaks, line + 1)) {
        if (startsAgain(text, line + 1))
            return line + 1;
    }
    return text.size();
}

/// One instance, from its "#": a number, "=", then a record, or several partial ones in brackets, and ";".
class InstanceParser {
public:
    InstanceParser(std::string_view text, std::size_t at) : m_text(text), m_at(at) {}

    /// Where the instance ends when it is sound; where it went wrong when not.
    std::size_t at() const { return m_at; }

    StepInstance parse()
    {
        const std::size_t start = m_at;
        StepInstance found;
        int id = 0;
        if (!take('#') || !number(id) || !(blanks(), take('=')))
            return found;
        // Set before the rest is checked, so a damaged instance whose number was readable still
        // carries its id.
        found.id = id;
        blanks();
        if (take('(')) {
            // Each partial record is read at depth 0, so places start again from 0 in each while
            // the kinds run on: #7=(A(1)B(2)); gives the kinds "12" and no keyword.
            do {
                blanks();
                if (!keyword() || !(blanks(), take('(')) || !parameters(found, 0))
                    return found;
                blanks();
            } while (!take(')'));
        } else {
            const std::size_t from = m_at;
            if (!keyword())
                return found;
            const std::string_view name = m_text.substr(from, m_at - from);
            blanks();
            if (!take('('))
                return found;
            found.keyword = name;
            if (!parameters(found, 0))
                return found;
        }
        blanks();
        if (!take(';'))
            return found;
        found.text = m_text.substr(start, m_at - start);
        found.isSound = true;
        return found;
    }

private:
    bool isAtEnd() const { return m_at >= m_text.size(); }
    char peek() const { return isAtEnd() ? '\0' : m_text[m_at]; }

    bool take(char wanted)
    {
        if (peek() != wanted)
            return false;
        ++m_at;
        return true;
    }

    /// False where a line break leads to the next instance: what is still open was cut there.
    bool crossesLine()
    {
        // On false, m_at must stay on the line break: nextStart then finds this very break and
        // resumes right after it. One step further, the next instance would be lost with the
        // damaged one.
        if (startsAgain(m_text, m_at + 1))
            return false;
        ++m_at;
        return true;
    }

    void blanks()
    {
        for (;;) {
            const char c = peek();
            if (c == ' ' || c == '\t' || c == '\r') {
                ++m_at;
            } else if (c == '\n') {
                if (!crossesLine())
                    return;
            } else if (c == '/' && startsWith(m_text, m_at, "/*")) {
                const std::size_t end = m_text.find("*/", m_at + 2);
                if (end == std::string_view::npos ||
                    m_text.substr(m_at, end - m_at).find("\n#") != std::string_view::npos)
                    return;
                m_at = end + 2;
            } else {
                return;
            }
        }
    }

    bool number(int& value)
    {
        const std::size_t from = m_at;
        value = 0;
        // Stops after nine digits, before the int could overflow; a tenth digit then fails the
        // test below, so 1234567890 is refused.
        while (isDigit(peek()) && m_at - from < kLongestNumber)
            value = value * 10 + (m_text[m_at++] - '0');
        return m_at > from && !isDigit(peek());
    }

    bool keyword()
    {
        if (!isLetter(peek()))
            return false;
        while (isLetter(peek()) || isDigit(peek()))
            ++m_at;
        return true;
    }

    bool digits()
    {
        const std::size_t from = m_at;
        while (isDigit(peek()))
            ++m_at;
        return m_at > from;
    }

    bool real()
    {
        if (peek() == '+' || peek() == '-')
            ++m_at;
        bool hasDigits = digits();
        // digits() runs first so that the fraction is consumed even when digits came before the
        // point. "1.", ".5" and "1.5E-3" pass; a lone "." and "1.E" do not.
        if (take('.'))
            hasDigits = digits() || hasDigits;
        if (hasDigits && (peek() == 'E' || peek() == 'e')) {
            ++m_at;
            if (peek() == '+' || peek() == '-')
                ++m_at;
            return digits();
        }
        return hasDigits;
    }

    bool enumeration()
    {
        ++m_at;
        return keyword() && take('.');
    }

    /// Quotes within are doubled. A control character is damage, but for line breaks that a writer wrapped.
    bool string()
    {
        ++m_at;
        while (!isAtEnd()) {
            const char c = m_text[m_at];
            if (c == '\'') {
                ++m_at;
                // A second quote right behind the first belongs to the text: 'it''s' goes on at
                // the s, while 'it' followed by a comma ends there.
                if (!take('\''))
                    return true;
            } else if (c == '\n') {
                if (!crossesLine())
                    return false;
            } else if ((unsigned char)c < ' ' && c != '\t' && c != '\r') {
                // A zero byte ends up here, so a string that runs into a zeroed stretch stops at
                // its first byte and nextStart searches from there.
                return false;
            } else {
                ++m_at;
            }
        }
        return false;
    }

    bool binary()
    {
        ++m_at;
        while (isDigit(peek()) || (peek() >= 'A' && peek() <= 'F'))
            ++m_at;
        return take('"');
    }

    /// After the opening bracket, through the closing one. The places count in the instance's own list alone.
    bool parameters(StepInstance& found, int depth)
    {
        // Each nested list or typed value adds a level of recursion. The instance's own list has
        // depth 0, so 64 levels within it pass and the next one fails.
        if (depth > kDeepestList)
            return false;
        blanks();
        if (take(')'))
            return true;
        for (int place = 0;; ++place) {
            blanks();
            if (depth == 0) {
                // Left alone at greater depths, so a nested reference takes the place of the
                // outermost parameter around it: ('g',#1,$,$,#10,(#11,#12)) yields the pairs (1,
                // 1), (4, 10), (5, 11) and (5, 12).
                m_place = place;
                found.kinds += peek();
            }
            if (!parameter(found, depth))
                return false;
            blanks();
            if (take(')'))
                return true;
            if (!take(','))
                return false;
        }
    }

    bool parameter(StepInstance& found, int depth)
    {
        const char c = peek();
        if (c == '$' || c == '*') {
            ++m_at;
            return true;
        }
        if (c == '\'')
            return string();
        if (c == '"')
            return binary();
        if (c == '#') {
            ++m_at;
            int id = 0;
            if (!number(id))
                return false;
            found.references.emplace_back(m_place, id);
            return true;
        }
        if (c == '(') {
            ++m_at;
            return parameters(found, depth + 1);
        }
        // A point opens both .T. and .5, so the character behind it decides; the size is tested
        // first to keep that look within the text.
        if (c == '.' && isLetter(m_at + 1 < m_text.size() ? m_text[m_at + 1] : '\0'))
            return enumeration();
        if (isDigit(c) || c == '+' || c == '-' || c == '.')
            return real();
        // A typed value, IFCLABEL('Wall').
        if (keyword()) {
            blanks();
            return take('(') && parameters(found, depth + 1);
        }
        return false;
    }

    std::string_view m_text;
    std::size_t m_at;
    int m_place = 0;
};

/// Just after the "DATA;" that begins a line, or nothing.
std::size_t dataStart(std::string_view file)
{
    for (std::size_t at = file.find("DATA;"); at != std::string_view::npos; at = file.find("DATA;", at + 1)) {
        std::size_t before = at;
        // Only blanks may stand between the start of the line and the word; otherwise, as in
        // "XDATA;", the search goes on.
        while (before > 0 && (file[before - 1] == ' ' || file[before - 1] == '\t' || file[before - 1] == '\r'))
            --before;
        if (before == 0 || file[before - 1] == '\n')
            return at + 5;
    }
    return std::string_view::npos;
}

/// Blanks and comments between instances.
std::size_t skipBetween(std::string_view file, std::size_t at)
{
    while (at < file.size()) {
        const char c = file[at];
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
            ++at;
        } else if (startsWith(file, at, "/*")) {
            const std::size_t end = file.find("*/", at + 2);
            at = end == std::string_view::npos ? file.size() : end + 2;
        } else {
            break;
        }
    }
    return at;
}

} // namespace

StepData scanStepData(std::string_view file)
{
    StepData data;
    std::size_t start = dataStart(file);
    if (start != std::string_view::npos) {
        data.header = file.substr(0, start);
    } else {
        start = 0;
        while (start < file.size() && !startsInstance(file, start))
            start = nextStart(file, start);
        if (start == file.size())
            return data;
        // Blanks and comments alone before the first instance are no loss, so they add no entry.
        if (skipBetween(file, 0) < start) {
            StepInstance lost;
            lost.text = file.substr(0, start);
            data.instances.push_back(lost);
        }
    }
    std::size_t at = skipBetween(file, start);
    // Each round moves forward: a sound instance ends behind its ";", and nextStart returns a
    // point behind the break it found, or the end of the file.
    for (; at < file.size() && !startsWith(file, at, "ENDSEC"); at = skipBetween(file, at)) {
        InstanceParser parser(file, at);
        StepInstance instance = parser.parse();
        if (instance.isSound) {
            at = parser.at();
        } else {
            const std::size_t end = nextStart(file, parser.at());
            instance.text = file.substr(at, end - at);
            // The parser fills both lists as it reads, so a failure leaves them half full. The id
            // and keyword stay, if they were read.
            instance.references.clear();
            instance.kinds.clear();
            at = end;
        }
        data.instances.push_back(std::move(instance));
    }
    // The loop stops short of the end of the file only at "ENDSEC".
    data.isEnded = at < file.size();
    return data;
}

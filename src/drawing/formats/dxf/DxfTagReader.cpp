/*
 * Turns the bytes of a DXF file into typed tags, skipping comments. The constructor tells text
 * from binary by the sentinel; next then calls nextText or nextBinary, and both leave strings and
 * handles to fromText. The cursor, the line count and the DIMSTYLE flag carry over from tag to
 * tag, so tags must be read in order. After an error, resynchronize must run before next, or
 * values could be read as codes.
 */
#include "drawing/formats/dxf/DxfTagReader.h"

#include <QStringDecoder>

#include <algorithm>
#include <charconv>

namespace {

constexpr int kCommentCode = 999;
constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";

std::string_view trimmed(std::string_view text)
{
    while (!text.empty() && uchar(text.front()) <= ' ')
        text.remove_prefix(1);
    while (!text.empty() && uchar(text.back()) <= ' ')
        text.remove_suffix(1);
    return text;
}

// std::from_chars takes neither leading spaces nor a plus sign, hence the trimming. The whole text
// must be used up. A number out of range isn't refused: value keeps its 0.
template <class T, class... Base>
std::optional<T> parse(std::string_view text, Base... base)
{
    text = trimmed(text);
    if (text.starts_with('+'))
        text.remove_prefix(1);
    T value{};
    const auto [end, error] = std::from_chars(text.begin(), text.end(), value, base...);
    return error != std::errc::invalid_argument && end == text.end() ? std::optional(value) : std::nullopt;
}

QString quoted(std::string_view text)
{
    constexpr std::size_t kLongestShown = 40;
    text = trimmed(text).substr(0, kLongestShown);
    return QString("« %1 »").arg(QString::fromLatin1(text.data(), qsizetype(text.size())));
}

double parseReal(int code, std::string_view text)
{
    if (const auto value = parse<double>(text))
        return *value;
    // What some Windows programs print for infinity and NaN.
    if (trimmed(text).empty() || text.find(".#") != text.npos)
        return 0;
    throw OdError(eBadDxfSequence, QString("nombre attendu pour le code %1, %2 trouvé").arg(code).arg(quoted(text)));
}

/// "^J" is a line feed, and "^ " the caret itself.
void expandCarets(QString& text)
{
    // 'J' - '@' is 74 - 64 = 10, the line feed. As the search moves on past the caret, "^ J"
    // becomes "^J" and isn't expanded again.
    for (qsizetype at = 0; (at = text.indexOf('^', at)) >= 0 && at + 1 < text.size(); ++at) {
        const char16_t next = text[at + 1].unicode();
        if (next == ' ')
            text.remove(at + 1, 1);
        else if (next == 'I' || next == 'J' || next == 'M')
            text.replace(at, 2, QChar(next - '@'));
    }
}

} // namespace

bool looksLikeDxf(QByteArrayView bytes)
{
    constexpr int kTagsTried = 8;
    try {
        DxfTagReader reader(bytes);
        // The sentinel alone is enough for a binary file, so the loop is skipped for it.
        for (int i = 0; i < kTagsTried && !reader.isBinary(); ++i) {
            if (const auto tag = reader.next(); tag && tag->code == 0 && tag->text() == "SECTION")
                return true;
        }
        return reader.isBinary();
    } catch (const OdError&) {
        return false;
    }
}

DxfTagReader::DxfTagReader(QByteArrayView bytes) : m_bytes(bytes), m_cursor(bytes)
{
    const std::string_view start(bytes.data(), bytes.size());
    m_isBinary = start.starts_with(kBinaryDxfSentinel);
    if (m_isBinary) {
        m_cursor.skip(kBinaryDxfSentinel.size());
        // Expects code 0 in the first tag: one zero byte before the name with short codes, two
        // with wide ones.
        m_hasWideCodes = start.substr(kBinaryDxfSentinel.size()).starts_with(std::string_view("\0\0", 2));
    } else if (start.starts_with(kUtf8Mark)) {
        m_cursor.skip(kUtf8Mark.size());
        m_codePage.reset();
    }
}

QString DxfTagReader::describe(std::size_t place) const
{
    return QString(m_isBinary ? "octet %1" : "ligne %1").arg(place);
}

std::string_view DxfTagReader::until(char terminator)
{
    const std::string_view rest(m_bytes.data() + m_cursor.position(), m_cursor.remaining());
    const std::string_view text = rest.substr(0, rest.find(terminator));
    // Without a terminator the text runs to the end, which the skip must not pass.
    m_cursor.skip(std::min(text.size() + 1, rest.size()));
    return text;
}

std::string_view DxfTagReader::line()
{
    m_place = ++m_linesRead;
    std::string_view text = until('\n');
    while (text.ends_with('\r'))
        text.remove_suffix(1);
    return text;
}

QString DxfTagReader::decode(std::string_view bytes) const
{
    const QByteArrayView view(bytes.data(), qsizetype(bytes.size()));
    QString text = m_codePage ? m_codePage->decode(view) : QString::fromUtf8(view);
    if (!m_codePage && text.contains(QChar::ReplacementCharacter))
        text = decodeTextFile(view);
    // Searching the raw bytes only saves work. In Shift-JIS a trail byte may equal '^', but
    // expandCarets sees the decoded text.
    if (bytes.find('^') != bytes.npos)
        expandCarets(text);
    return bytes.find('\\') == bytes.npos ? text : withoutUnicodeEscapes(std::move(text));
}

OdResBuf DxfTagReader::fromText(int code, std::string_view value) const
{
    using enum OdDxfType;
    switch (odDxfType(code)) {
    case Real:
        return {code, parseReal(code, value)};
    case Bool:
    case Int8:
    case Int16:
    case Int32:
    case Int64: {
        const auto whole = parse<std::int64_t>(value);
        // A whole number written as 3.0 fails the integer parse and goes through parseReal, which
        // also reads a blank as 0.
        return {code, whole ? *whole : OdResBuf{code, parseReal(code, value)}.integer()};
    }
    case Binary:
        return {code, QByteArray::fromHex(QByteArray::fromRawData(value.data(), qsizetype(value.size())))};
    case Handle:
    case Reference:
        // A value that isn't hexadecimal is kept as text, like the block name in a DIMSTYLE.
        if (const auto handle = parse<std::uint64_t>(value, 16); handle && !(code == 5 && m_isInDimStyle))
            return {code, OdDbHandle{*handle}};
        [[fallthrough]];
    default:
        return {code, decode(code == 0 ? trimmed(value) : value)};
    }
}

std::optional<OdResBuf> DxfTagReader::nextText()
{
    const std::string_view codeLine = line();
    if (m_cursor.atEnd())
        return std::nullopt;
    const auto code = parse<int>(codeLine);
    if (!code) {
        m_isOutOfStep = true;
        throw OdError(eBadDxfSequence, QString("code de groupe attendu, %1 trouvé").arg(quoted(codeLine)));
    }
    // Both lines are consumed before the value is parsed, so a bad value leaves the codes in step.
    return fromText(*code, line());
}

OdResBuf DxfTagReader::nextBinary()
{
    constexpr int kWideCodeFollows = 255;
    m_place = m_cursor.position();
    // The length of a value depends on its code, so after an error the start of the next tag is
    // unknown. Raised in advance to cover every throw below; only resynchronize looks at it.
    m_isOutOfStep = true;
    // With short codes, one too large for a byte, such as 1001, comes as 255 and then 16 bits.
    int code = m_hasWideCodes ? kWideCodeFollows : m_cursor.read<std::uint8_t>();
    if (code == kWideCodeFollows)
        code = m_cursor.read<std::int16_t>();

    using enum OdDxfType;
    switch (odDxfType(code)) {
    case Real:
        return {code, m_cursor.read<double>()};
    case Bool:
        return {code, std::int64_t(m_cursor.read<std::uint8_t>())};
    case Int8:
    case Int16:
        return {code, std::int64_t(m_cursor.read<std::int16_t>())};
    case Int32:
        return {code, std::int64_t(m_cursor.read<std::int32_t>())};
    case Int64:
        return {code, m_cursor.read<std::int64_t>()};
    case Binary:
        return {code, m_cursor.bytes(m_cursor.read<std::uint8_t>()).toByteArray()};
    case Unknown:
        throw OdError(eBadDxfSequence, QString("code de groupe inconnu : %1").arg(code));
    default:
        return fromText(code, until('\0'));
    }
}

std::optional<OdResBuf> DxfTagReader::next()
{
    while (!m_cursor.atEnd()) {
        std::optional<OdResBuf> tag = m_isBinary ? nextBinary() : nextText();
        if (tag && tag->code == 0)
            m_isInDimStyle = tag->text() == QLatin1String("DIMSTYLE");
        if (!tag || tag->code != kCommentCode)
            return tag;
    }
    return std::nullopt;
}

void DxfTagReader::resynchronize()
{
    if (!std::exchange(m_isOutOfStep, false))
        return;
    // Lets through LINE or 3DFACE, but not a group code such as 70 or 333, which may follow a
    // value of 0.
    const auto isRecordName = [](std::string_view name) {
        const auto isAllowed = [](char c) { return (c >= 'A' && c <= 'Z') || c == '_' || c == '3'; };
        return name.size() >= 3 && name.back() != '3' && std::ranges::all_of(name, isAllowed);
    };
    while (!m_cursor.atEnd()) {
        // An empty text marks the second zero byte of a wide code 0; with short codes, each zero
        // byte is tried as one.
        const bool isCodeZero = m_isBinary ? until('\0').empty() || !m_hasWideCodes : trimmed(line()) == "0";
        if (!isCodeZero)
            continue;
        const std::size_t nameStart = m_cursor.position();
        const bool isRecord = isRecordName(trimmed(until(m_isBinary ? '\0' : '\n')));
        // Back to the candidate, which may itself be the code 0 of the next tag.
        m_cursor.seek(nameStart);
        if (isRecord) {
            const std::string_view before(m_bytes.data(), nameStart);
            // Back to the code, so that next reads the whole tag. In a text file its line will be
            // counted again, hence the decrement.
            m_cursor.seek(m_isBinary ? nameStart - (m_hasWideCodes ? 2 : 1) : before.rfind('0'));
            m_linesRead -= !m_isBinary;
            return;
        }
    }
}

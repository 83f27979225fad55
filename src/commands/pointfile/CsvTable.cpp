/*
 * Splits a text held in memory into its non-blank lines, and a line into cells when these are
 * asked for. The constructor stores the bytes and keeps views into them, so m_contents must not
 * change afterwards. Rows are lines shifted by m_firstRow, while line() counts from the first line
 * of text. The separator must be set before cells are cut, since nothing cut is kept.
 */
#include "commands/pointfile/CsvTable.h"

#include "drawing/database/files/CodePage.h"

#include <QStringDecoder>

#include <algorithm>

namespace {

std::string_view trimmed(std::string_view text, std::string_view blanks = " \t")
{
    // For a text of blanks alone both searches give npos: the minimum removes the whole text, and
    // npos + 1 wraps to 0.
    text.remove_prefix(std::min(text.find_first_not_of(blanks), text.size()));
    return text.substr(0, text.find_last_not_of(blanks) + 1);
}

QString decoded(std::string_view text)
{
    return decodeTextFile({text.data(), qsizetype(text.size())});
}

} // namespace

CsvTable::CsvTable(QByteArray contents) : m_contents(std::move(contents))
{
    // Only a byte order mark is recognised here. UTF-16 must become UTF-8 first, because the lines
    // and cells are cut at single bytes.
    if (QStringDecoder::encodingForData(m_contents))
        m_contents = decodeTextFile(m_contents).toUtf8();
    const char* const end = m_contents.cend();
    for (const char* start = m_contents.cbegin(); start < end;) {
        const char* stop = std::find_if(start, end, [](char byte) { return byte == '\n' || byte == '\r'; });
        if (const std::string_view text(start, stop); !trimmed(text).empty())
            m_lines.push_back(text);
        // CR LF leaves an empty text between its two bytes, which the blank test drops.
        start = stop + 1;
    }
}

QString CsvTable::line(int index) const
{
    return index < std::ssize(m_lines) ? decoded(m_lines[index]) : QString();
}

int CsvTable::columnCount() const
{
    // The column names count too: a column may be named and yet empty in every row.
    std::size_t most = 0;
    std::vector<std::string_view> found;
    for (const std::string_view line : m_lines) {
        split(line, found);
        most = std::max(most, found.size());
    }
    return int(most);
}

int CsvTable::lineNumberOf(int row) const
{
    // Empty lines are no rows, so the line breaks before the row are counted: CR LF, LF or CR alone.
    const std::string_view before(m_contents.cbegin(), m_lines[row + m_firstRow].data());
    int breaks = 0;
    for (std::size_t at = 0; at < before.size(); ++at)
        breaks += before[at] == '\n' || (before[at] == '\r' && (at + 1 == before.size() || before[at + 1] != '\n'));
    return breaks + 1;
}

void CsvTable::cells(int row, std::vector<std::string_view>& found) const
{
    split(m_lines[row + m_firstRow], found);
}

void CsvTable::split(std::string_view line, std::vector<std::string_view>& found) const
{
    found.clear();
    bool endsWithSeparator = false;
    for (std::string_view rest = line; !(rest = trimmed(rest, " ")).empty();) {
        const std::size_t closingQuote = rest.starts_with('"') ? rest.find('"', 1) : rest.npos;
        const bool isQuoted = closingQuote != rest.npos;
        // The search starts at the closing quote, so "a;b";c gives a;b and c. A quote that is
        // never closed is ordinary text.
        const std::size_t end = std::min(rest.find(m_separator, isQuoted ? closingQuote : 0), rest.size());
        found.push_back(trimmed(isQuoted ? rest.substr(1, closingQuote - 1) : rest.substr(0, end)));
        endsWithSeparator = end < rest.size();
        rest.remove_prefix(std::min(end + 1, rest.size()));
    }
    // "1;2;" has an empty third cell, as a spreadsheet has; blanks after the last cell are none.
    if (endsWithSeparator && m_separator != ' ')
        found.emplace_back();
}

QStringList CsvTable::cellTexts(int row) const
{
    std::vector<std::string_view> found;
    cells(row, found);
    QStringList texts;
    for (std::string_view cell : found)
        texts << decoded(cell);
    return texts;
}

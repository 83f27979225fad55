// A delimited text file as rows of cells. Cells are cut out when they are asked for, so a survey of millions of lines
// costs little more memory than its file. Empty lines are no rows, and a run of blanks is one separator.
#pragma once

#include <QByteArray>
#include <QStringList>

#include <string_view>
#include <vector>

class CsvTable {
public:
    CsvTable() = default;
    explicit CsvTable(QByteArray contents);

    void setSeparator(char separator) { m_separator = separator; }
    /// The first line then is no row.
    void setHasColumnNames(bool hasNames) { m_firstRow = hasNames && !m_lines.empty(); }

    /// Whatever the separator and the column names; empty beyond the end.
    QString line(int index) const;
    int rowCount() const { return int(m_lines.size()) - m_firstRow; }
    /// That of the longest row, or of the column names.
    int columnCount() const;
    /// Without their quotes and outer blanks. They point into the table.
    void cells(int row, std::vector<std::string_view>& found) const;
    QStringList cellTexts(int row) const;
    /// The row as the file has it, and the number of its line there, counted from 1 as an editor counts them.
    QString rowText(int row) const { return line(row + m_firstRow); }
    int lineNumberOf(int row) const;

private:
    void split(std::string_view line, std::vector<std::string_view>& found) const;

    QByteArray m_contents;
    std::vector<std::string_view> m_lines;
    char m_separator = ',';
    int m_firstRow = 0;
};

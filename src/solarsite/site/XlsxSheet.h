// The first sheet of an .xlsx workbook, read as a grid of cells. Only what a cell shows as text is kept: numbers,
// booleans and empty cells have none.
#pragma once

#include <QString>

#include <optional>
#include <vector>

struct XlsxSheet {
    /// Rows from 0, each as long as its last used column; a cell without text is empty.
    std::vector<std::vector<std::optional<QString>>> rows;

    /// Null outside the sheet, or for a cell without text.
    const std::optional<QString>* cell(std::size_t row, std::size_t column) const;
    std::size_t columnCount() const;
};

/// Nothing when the file is missing, is no workbook, or has no sheet.
std::optional<XlsxSheet> readFirstXlsxSheet(const QString& path);

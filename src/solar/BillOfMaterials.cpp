#include "solar/BillOfMaterials.h"

#include "drawing/database/OdDbDatabase.h"
#include "drawing/database/files/WholeFile.h"
#include "drawing/database/tables/OdDbBlockTableRecord.h"
#include "solar/CModuleEntity.h"

#include <QFile>
#include <QTemporaryDir>

#include <xlsxwriter.h>

namespace {

enum Column : lxw_col_t { kDesignation = 1, kType, kQuantity, kUnit };
constexpr lxw_row_t kHeaderRow = 1;
constexpr lxw_color_t kHeaderBorderColor = 0x969696;
/// In characters.
constexpr double kTextColumnWidth = 24;

lxw_format* addCellFormat(lxw_workbook* book, const char* font, double size)
{
    lxw_format* format = workbook_add_format(book);
    format_set_font_name(format, font);
    format_set_font_size(format, size);
    format_set_border(format, LXW_BORDER_THIN);
    return format;
}

void fillSheet(lxw_workbook* book, const ModuleCounts& counts)
{
    lxw_worksheet* sheet = workbook_add_worksheet(book, "Strings");
    worksheet_set_column(sheet, kDesignation, kType, kTextColumnWidth, nullptr);
    lxw_format* header = addCellFormat(book, "Arial Black", 10);
    format_set_bold(header);
    format_set_align(header, LXW_ALIGN_CENTER);
    format_set_border_color(header, kHeaderBorderColor);
    lxw_format* body = addCellFormat(book, "Arial", 8);

    lxw_col_t column = kDesignation;
    for (const char* title : {"Désignation", "Marque / type", "Qté", "Unité"})
        worksheet_write_string(sheet, kHeaderRow, column++, title, header);
    lxw_row_t row = kHeaderRow;
    for (const auto& [type, count] : counts) {
        worksheet_write_string(sheet, ++row, kDesignation, "Module PV", body);
        worksheet_write_string(sheet, row, kType, type.toUtf8().constData(), body);
        worksheet_write_number(sheet, row, kQuantity, count, body);
        worksheet_write_string(sheet, row, kUnit, "u", body);
    }
}

} // namespace

ModuleCounts countModulesByType(const OdDbDatabase& database)
{
    ModuleCounts counts;
    for (const auto& module : database.getModelSpaceId().safeOpen<OdDbBlockTableRecord>()->entities<CModuleEntity>())
        ++counts[module->GetModuleName()];
    return counts;
}

void writeBillOfMaterials(const ModuleCounts& counts, const QString& path)
{
    // The library writes only to a named file, and in place.
    const QTemporaryDir folder;
    const QString draft = folder.filePath("bill.xlsx");
    lxw_workbook* book = folder.isValid() ? workbook_new(QFile::encodeName(draft).constData()) : nullptr;
    if (!book)
        throw OdError(eFileWriteError, path + " : " + folder.errorString());
    fillSheet(book, counts);
    if (const lxw_error error = workbook_close(book))
        throw OdError(eFileWriteError, path + " : " + lxw_strerror(error));
    writeWholeFile(path, readWholeFile(draft));
}

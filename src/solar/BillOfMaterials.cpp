/*
 * Counts the modules of a drawing by type name and writes the counts as a workbook. The workbook
 * is first built in a temporary folder, closed, and read back part by part; only a draft that
 * passes is copied to the path asked for. A failure before that copy throws with the target still
 * untouched.
 */
#include "solar/BillOfMaterials.h"

#include "drawing/database/OdDbDatabase.h"
#include "drawing/database/files/WholeFile.h"
#include "drawing/database/tables/OdDbBlockTableRecord.h"
#include "solar/CModuleEntity.h"

#include <QFile>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <unzip.h>
#include <xlsxwriter.h>

#include <memory>

namespace {

// The library counts rows and columns from 0, so a start at 1 leaves the first of each empty and
// puts the first title in cell B2.
enum Column : lxw_col_t { kDesignation = 1, kType, kQuantity, kUnit };
constexpr lxw_row_t kHeaderRow = 1;
constexpr lxw_color_t kHeaderBorderColor = 0x969696;
/// In characters.
constexpr double kTextColumnWidth = 24;

// The workbook owns the format and frees it when it is closed, so callers keep the pointer no
// longer than that.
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
    // The range runs from kDesignation to kType, both included; the two narrow columns keep the
    // default width.
    worksheet_set_column(sheet, kDesignation, kType, kTextColumnWidth, nullptr);
    lxw_format* header = addCellFormat(book, "Arial Black", 10);
    format_set_bold(header);
    format_set_align(header, LXW_ALIGN_CENTER);
    format_set_border_color(header, kHeaderBorderColor);
    lxw_format* body = addCellFormat(book, "Arial", 8);

    lxw_col_t column = kDesignation;
    // The titles are placed by counting up from kDesignation, so their order must stay that of the
    // Column values.
    for (const char* title : {"Désignation", "Marque / type", "Qté", "Unité"})
        worksheet_write_string(sheet, kHeaderRow, column++, title, header);
    // The row is raised before each use, so the first type lands just under the header. With two
    // types, the rows are 2 and 3, shown as 3 and 4 in a spreadsheet. The map gives them sorted by
    // name.
    lxw_row_t row = kHeaderRow;
    for (const auto& [type, count] : counts) {
        worksheet_write_string(sheet, ++row, kDesignation, "Module PV", body);
        worksheet_write_string(sheet, row, kType, type.toUtf8().constData(), body);
        worksheet_write_number(sheet, row, kQuantity, count, body);
        worksheet_write_string(sheet, row, kUnit, "u", body);
    }
}

/// The library does not check its writes to its own temporary files, so a full disk can leave a part cut short inside
/// a sound archive. Each part is read back, and each of XML parsed to its end.
bool readsBackWhole(const QString& workbook)
{
    const std::unique_ptr<void, decltype(&unzClose)> archive(unzOpen64(QFile::encodeName(workbook).constData()),
                                                             unzClose);
    // An archive that does not open takes an error status, which skips the loop and makes the
    // final comparison false.
    int status = archive ? unzGoToFirstFile(archive.get()) : UNZ_BADZIPFILE;
    for (; status == UNZ_OK; status = unzGoToNextFile(archive.get())) {
        char name[256];
        unz_file_info64 information{};
        if (unzGetCurrentFileInfo64(archive.get(), &information, name, sizeof name, nullptr, 0, nullptr, 0) != UNZ_OK ||
            unzOpenCurrentFile(archive.get()) != UNZ_OK)
            return false;
        QByteArray part(qsizetype(information.uncompressed_size), Qt::Uninitialized);
        // The result is the number of bytes read, or a negative error code, so one comparison with
        // the declared size catches both a short part and a failed read.
        const int read = unzReadCurrentFile(archive.get(), part.data(), unsigned(part.size()));
        // Closing is where the library reports a wrong checksum, once the part has been read to
        // its end.
        if (unzCloseCurrentFile(archive.get()) != UNZ_OK || read != part.size())
            return false;
        if (QByteArrayView(name).endsWith(".xml") || QByteArrayView(name).endsWith(".rels")) {
            QXmlStreamReader xml(part);
            // The reader is also at its end after an error, so the loop stops on broken XML, and
            // only hasError tells this from a complete document.
            while (!xml.atEnd())
                xml.readNext();
            if (xml.hasError())
                return false;
        }
    }
    // Only running past the last part counts as success; any other status that ended the loop is a
    // failure.
    return status == UNZ_END_OF_LIST_OF_FILE;
}

} // namespace

ModuleCounts countModulesByType(const OdDbDatabase& database)
{
    ModuleCounts counts;
    // A type met for the first time starts at 0 in the map, so the increment makes it 1. An empty
    // model space gives an empty map.
    for (const auto& module : database.getModelSpaceId().safeOpen<OdDbBlockTableRecord>()->entities<CModuleEntity>())
        ++counts[module->GetModuleName()];
    return counts;
}

void writeBillOfMaterials(const ModuleCounts& counts, const QString& path)
{
    // The library writes only to a named file, and in place.
    const QTemporaryDir folder;
    const QString draft = folder.filePath("bill.xlsx");
    // A folder that could not be made leaves the pointer null, so both failures end in the same
    // throw.
    lxw_workbook* book = folder.isValid() ? workbook_new(QFile::encodeName(draft).constData()) : nullptr;
    if (!book)
        throw OdError(eFileWriteError, path + " : " + folder.errorString());
    fillSheet(book, counts);
    // Closing writes the file and frees the workbook, even when it fails, so nothing may use the
    // pointer after this line.
    if (const lxw_error error = workbook_close(book))
        throw OdError(eFileWriteError, path + " : " + lxw_strerror(error));
    if (!readsBackWhole(draft))
        throw OdError(eFileWriteError, path + " : le classeur n'a pas pu être écrit en entier");
    // The draft has to be read while the temporary folder lives, since its destructor deletes it
    // on return.
    writeWholeFile(path, readWholeFile(draft));
}

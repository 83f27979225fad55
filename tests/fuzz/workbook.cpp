// Workbooks (.xlsx): the first sheet, read as the site lookups read it.
#include "solarsite/site/XlsxSheet.h"
#include "support/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    startFuzzing();
    if (const std::optional<XlsxSheet> sheet = readFirstXlsxSheet(fuzzFile(fuzzBytes(data, size), ".xlsx"))) {
        const std::size_t columns = sheet->columnCount();
        for (std::size_t row = 0; row < std::min<std::size_t>(sheet->rows.size(), 100); ++row)
            sheet->cell(row, columns);
    }
    return 0;
}

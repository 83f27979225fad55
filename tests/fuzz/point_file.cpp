// Delimited files of surveyed points. The first byte picks the settings that the file is read with.
#include "commands/pointfile/PointFile.h"
#include "support/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 1)
        return 0;
    const std::uint8_t choice = data[0];
    PointFileSettings settings;
    settings.separator = PointFileSettings::Separator(choice & 3);
    settings.hasColumnNames = choice & 4;
    settings.isWgs84 = choice & 8;
    settings.columns = {1 + (choice >> 4 & 3), 2, 1 + (choice >> 6)};
    try {
        PointFile file(QByteArray(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1)), settings);
        file.read().leftOutMessage();
        file.setSettings(settings);
        for (int row = 0; row < std::min(file.table().rowCount(), 50); ++row)
            file.table().line(row);
    } catch (const std::exception&) {
    }
    return 0;
}

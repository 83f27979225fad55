/*
 * Finds the commune nearest to a point, then the climate zones of that commune. The geocoding half
 * asks the service and picks the closest feature of its JSON answer. The workbook half locates its
 * columns by their header texts, so their order in the sheet is free, and scans the rows for the
 * commune's code.
 */
#include "solarsite/site/SiteLookups.h"

#include "drawing/database/files/FileSearch.h"
#include "solarsite/services/SiteServices.h"
#include "solarsite/site/XlsxSheet.h"

#include <nlohmann/json.hpp>

#include <array>

namespace {

constexpr const char* kWorkbook = "TsGeoService/Zones_neige_vent_seismes.xlsx";

// Null, numbers and other types give an empty text instead of the exception that get() would
// throw.
QString textOf(const nlohmann::json& value)
{
    return value.is_string() ? QString::fromStdString(value.get<std::string>()) : QString();
}

} // namespace

Commune ReadReverseGeocode(const QByteArray& answer)
{
    const nlohmann::json root = nlohmann::json::parse(answer.begin(), answer.end());
    Commune nearest;
    // Larger than a real distance in metres, so the first feature with a usable distance replaces
    // it.
    double bestDistance = 1e26;
    const auto features = root.find("features");
    if (features == root.end() || !features->is_array())
        return nearest;
    for (const nlohmann::json& feature : *features) {
        // A feature without what is looked for is passed over.
        const auto properties = feature.is_object() ? feature.find("properties") : feature.end();
        if (properties == feature.end() || !properties->is_object())
            continue;
        const auto distance = properties->find("distance");
        if (distance == properties->end() || !distance->is_number())
            continue;
        // The comparison is strict: of two features at the same distance the earlier one stays.
        if (distance->get<double>() < bestDistance) {
            bestDistance = distance->get<double>();
            nearest.code = textOf(properties->value("citycode", nlohmann::json()));
            nearest.label = textOf(properties->value("label", nlohmann::json()));
        }
    }
    return nearest;
}

Commune ReverseGeocode(double latitude, double longitude)
{
    // "%f" writes six decimals, about a tenth of a metre in latitude.
    const QString path = QString::asprintf("/geocodage/reverse?lat=%f&lon=%f", latitude, longitude);
    return ReadReverseGeocode(requestFromService(kGeocodingService, path));
}

QString climateZonesWorkbookPath()
{
    const QString found = findDataFile(kWorkbook);
    // When the file is found nowhere, the path where it would stand in the first data folder is
    // returned, so the result is never empty.
    return found.isEmpty() ? dataFolders().first() + '/' + kWorkbook : found;
}

bool LookupClimateZones(const QString& communeCode, ClimateZones& zones, const QString& workbook)
{
    // Every code cell contains the empty text.
    if (communeCode.isEmpty())
        return false;
    const std::optional<XlsxSheet> sheet =
        readFirstXlsxSheet(workbook.isEmpty() ? climateZonesWorkbookPath() : workbook);
    if (!sheet || sheet->rows.empty())
        return false;

    constexpr std::array<const char*, 4> kHeaders{"Code commune", "Zone neige EC & NV65", "Région de vent EC & NV65",
                                                  "Zone sismicité EC"};
    // A column stays empty until its header is met, which tells a missing header from column 0.
    std::array<std::optional<std::size_t>, 4> columns;
    for (std::size_t column = 0; column < sheet->rows[0].size(); ++column) {
        const auto* header = sheet->cell(0, column);
        for (std::size_t which = 0; which < kHeaders.size(); ++which) {
            // The last column of that header counts.
            if (header && header->value().compare(QString::fromUtf8(kHeaders[which]), Qt::CaseInsensitive) == 0)
                columns[which] = column;
        }
    }
    if (std::ranges::any_of(columns, [](const auto& column) { return !column; }))
        return false;

    // A blank zone reads "N/A" and does not make the lookup fail.
    const auto text = [&](std::size_t row, std::size_t column) {
        const auto* cell = sheet->cell(row, column);
        return cell && !cell->value().isEmpty() ? cell->value() : QString("N/A");
    };
    // Row 0 holds the headers. The match is by containment, so "1001" is also found in a cell
    // "01001", and the first such row ends the search.
    for (std::size_t row = 1; row < sheet->rows.size(); ++row) {
        const auto* code = sheet->cell(row, *columns[0]);
        if (!code || !code->value().contains(communeCode))
            continue;
        zones = {text(row, *columns[1]), text(row, *columns[2]), text(row, *columns[3])};
        return true;
    }
    return false;
}

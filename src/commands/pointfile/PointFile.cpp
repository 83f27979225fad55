#include "commands/pointfile/PointFile.h"

#include "app/geometry/LatLonToUtm.h"
#include "app/settings/AppSettings.h"
#include "app/text/NumberText.h"
#include "toolkit/settings/SettingsSection.h"

#include <QRegularExpression>

#include <algorithm>
#include <charconv>

namespace {

constexpr char kSeparators[] = {'\t', ' ', ';', ','};
constexpr const char* kColumnSettings[] = {"ColX", "ColY", "ColZ"};

/// Satellite elevation models mark the sea with -32768.
constexpr double kNoElevation = -32000;
constexpr double kSeaElevation = -20;

/// What ParseDouble gives, without making a text of each of millions of cells.
double numberIn(std::string_view cell)
{
    char digits[64];
    cell = cell.substr(cell.starts_with('+'), sizeof digits);
    double value = 0;
    std::from_chars(digits, std::ranges::replace_copy(cell, digits, ',', '.').out, value);
    return std::isfinite(value) ? value : 0;
}

} // namespace

PointFileSettings PointFileSettings::load()
{
    const SettingsSection options(kOptionsSection);
    PointFileSettings settings;
    for (int axis = 0; axis < 3; ++axis)
        settings.columns[axis] = ParseInt(options.ReadString(kColumnSettings[axis], QString::number(axis + 1)));
    if (const int code = options.ReadInt("Separateur", kSemicolon); code >= kTab && code <= kComma)
        settings.separator = Separator(code);
    settings.hasColumnNames = options.ReadInt("FirstLine") != 0;
    settings.isWgs84 = options.ReadInt("IsWGS84") != 0;
    settings.zScale = ParseDouble(options.ReadString("ZScale", "1.0"));
    settings.zOffset = ParseDouble(options.ReadString("Elevation", "0.0"));
    return settings;
}

void PointFileSettings::store() const
{
    const SettingsSection options(kOptionsSection);
    for (int axis = 0; axis < 3; ++axis)
        options.WriteString(kColumnSettings[axis], QString::number(columns[axis]));
    options.WriteInt("Separateur", separator);
    options.WriteInt("FirstLine", hasColumnNames);
    options.WriteInt("IsWGS84", isWgs84);
    options.WriteString("ZScale", FormatDouble(zScale));
    options.WriteString("Elevation", FormatDouble(zOffset));
    for (const char* unused : {"NbX", "NbY"})
        options.WriteInt(unused, options.ReadInt(unused, 10));
}

PointFile::PointFile(QByteArray contents, const PointFileSettings& settings)
    : m_table(std::move(contents)), m_settings(settings)
{
    detectSeparator();
    detectColumnNames();
    setSettings(m_settings);
}

void PointFile::setSettings(const PointFileSettings& settings)
{
    m_settings = settings;
    m_table.setSeparator(kSeparators[settings.separator]);
    m_table.setHasColumnNames(settings.hasColumnNames);
}

void PointFile::detectSeparator()
{
    using enum PointFileSettings::Separator;
    const QString secondLine = m_table.line(1);
    for (auto candidate : {m_settings.separator, kSpace, kTab, kComma, kSemicolon}) {
        if (secondLine.contains(kSeparators[candidate])) {
            m_settings.separator = candidate;
            break;
        }
    }
    m_table.setSeparator(kSeparators[m_settings.separator]);
}

void PointFile::detectColumnNames()
{
    static const QRegularExpression kNumeric("^[+-]?[0-9.,]*([0-9.,][eE][+-]?[0-9]+)?$");
    const QStringList cells = m_table.rowCount() > 0 ? m_table.cellTexts(0) : QStringList();
    const auto exists = [&](int column) { return column >= 1 && column <= cells.size(); };
    const auto isName = [&](int column) { return !kNumeric.match(cells[column - 1]).hasMatch(); };
    if (std::ranges::all_of(m_settings.columns, exists) && std::ranges::any_of(m_settings.columns, isName))
        m_settings.hasColumnNames = true;
}

OdGePoint3dArray PointFile::points(const std::function<void(int)>& onRow) const
{
    OdGePoint3dArray points;
    points.reserve(m_table.rowCount());
    std::vector<std::string_view> cells;
    const auto cell = [&](int axis) {
        const std::size_t index = m_settings.columns[axis] - 1;
        return index < cells.size() ? cells[index] : std::string_view();
    };

    // The first point chooses the zone for all, or a survey across a zone's border would be torn apart.
    int zone = 0;
    for (int row = 0; row < m_table.rowCount(); ++row) {
        if (onRow)
            onRow(row);
        m_table.cells(row, cells);
        if (cell(0).empty() || cell(1).empty())
            continue;
        OdGePoint3d point{numberIn(cell(0)), numberIn(cell(1)), numberIn(cell(2))};
        if (m_settings.isWgs84) {
            const UtmPosition utm = LatLonToUtm(float(point.x), float(point.y), zone);
            zone = utm.zone;
            point = {utm.easting, utm.northing, point.z < kNoElevation ? kSeaElevation : point.z};
        }
        point.z = point.z * m_settings.zScale + m_settings.zOffset;
        if (point.isFinite())
            points.push_back(point);
    }
    return points;
}

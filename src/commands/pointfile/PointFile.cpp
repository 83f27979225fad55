/*
 * Turns a delimited text into points, with the columns, separator, scale and offset of
 * PointFileSettings. The constructor starts from the given settings, corrects the separator and
 * then the header flag from the text, and passes both to the table. read() then goes through the
 * rows once, sorting them into points and lines left out for one of two reasons. Rows with a blank
 * Z are settled after that pass, since only the whole file tells whether they count. The settings
 * and the table must agree on separator and header, which setSettings() sees to.
 */
#include "commands/pointfile/PointFile.h"

#include "app/geometry/LatLonToUtm.h"
#include "app/settings/AppSettings.h"
#include "app/text/FormatText.h"
#include "app/text/NumberText.h"
#include "toolkit/settings/SettingsSection.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace {

// Indexed by PointFileSettings::Separator, so the order must be that of the enum.
constexpr char kSeparators[] = {'\t', ' ', ';', ','};
constexpr const char* kColumnSettings[] = {"ColX", "ColY", "ColZ"};

/// Satellite elevation models mark the sea with -32768.
constexpr double kNoElevation = -32000;
// Takes the place of a missing elevation before the scale and the offset are applied.
constexpr double kSeaElevation = -20;

/// The whole cell, with "." or "," as decimal mark, without making a text of each of millions of cells. A survey
/// written "1.0, 2.0, 3.0" is cut at its blanks, and a cell may end in the comma or the semicolon that follows it.
std::optional<double> numberIn(std::string_view cell)
{
    if (cell.ends_with(',') || cell.ends_with(';')) {
        cell.remove_suffix(1);
        cell = cell.substr(0, cell.find_last_not_of(" \t") + 1);
    }
    // A cell of more than 64 characters is refused as no number, so the copy below can't run past
    // the buffer.
    char digits[64];
    const bool hasPlus = cell.starts_with('+');
    cell.remove_prefix(hasPlus);
    // std::from_chars takes no leading plus, so it was removed above. Without the last test "+-5"
    // would then pass as -5.
    if (cell.empty() || cell.size() > sizeof digits || (hasPlus && cell.starts_with('-')))
        return std::nullopt;
    // "1,5" becomes "1.5". "1,234.5" becomes "1.234.5", where the parsing stops at the second
    // point and the cell is refused, not cut short.
    const char* const end = std::ranges::replace_copy(cell, digits, ',', '.').out;
    double value = 0;
    const auto [stop, error] = std::from_chars(digits, end, value);
    // std::from_chars also accepts "inf" and "nan", which must not become coordinates.
    if (error != std::errc() || stop != end || !std::isfinite(value))
        return std::nullopt;
    return value;
}

/// Long enough to know the line again.
constexpr int kShownLineLength = 80;

constexpr double kMostLatitude = 90;
constexpr double kMostLongitude = 180;

QString leftOutSentence(const LeftOutLines& lines, const QString& reason)
{
    const QString shown =
        lines.firstText.size() > kShownLineLength ? lines.firstText.left(kShownLineLength) + "…" : lines.firstText;
    const QString format = lines.count == 1 ? "%d ligne écartée, %s : ligne %d, « %s »"
                                            : "%d lignes écartées, %s ; la première : ligne %d, « %s »";
    return FormatText(format, lines.count, reason, lines.firstLine, shown);
}

} // namespace

PointFileSettings PointFileSettings::load()
{
    const SettingsSection options(kOptionsSection);
    PointFileSettings settings;
    for (int axis = 0; axis < 3; ++axis)
        settings.columns[axis] = ParseInt(options.ReadString(kColumnSettings[axis], QString::number(axis + 1)));
    // The code later indexes kSeparators, so a stored value outside 0 to 3 is ignored and the
    // semicolon stays.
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
    // No setting of PointFileSettings holds these two. They are written back with the value they
    // have, or 10 when there is none.
    for (const char* unused : {"NbX", "NbY"})
        options.WriteInt(unused, options.ReadInt(unused, 10));
}

PointFile::PointFile(QByteArray contents, const PointFileSettings& settings)
    : m_table(std::move(contents)), m_settings(settings)
{
    // The order matters: the column names are looked for in cells, which can be cut only once the
    // separator is known.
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
    // The second line is asked because the first may hold column names. In a file of one line
    // nothing matches, and the separator of the settings stays.
    const QString secondLine = m_table.line(1);
    // The first candidate found wins, and the one from the settings comes first: with a semicolon
    // set, "1,5;2,5;3" is cut at its semicolons although it has commas too. "1.0, 2.0, 3.0" has no
    // semicolon and is cut at its blanks.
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
    // Words only make a header. A first line of survey is read, or reported when it is faulty, whatever the last file
    // was: a header that the settings remember from it would take this file's first point away.
    if (m_table.rowCount() == 0)
        return;
    std::vector<std::string_view> cells;
    m_table.cells(0, cells);
    // Columns count from 1 and may be 0 or beyond the line. The lambdas below index the cells
    // unchecked, so the function ends first if a column is missing.
    const auto exists = [&](int column) { return column >= 1 && column <= std::ssize(cells); };
    if (!std::ranges::all_of(m_settings.columns, exists))
        return;
    const auto isNumber = [&](int column) { return numberIn(cells[column - 1]).has_value(); };
    const auto isFilled = [&](int column) { return !cells[column - 1].empty(); };
    // With columns 1, 2 and 3, "X;Y;Z" is a header and "1;2;3" is not. Three blank cells are no
    // header, hence the test for a filled one.
    if (std::ranges::none_of(m_settings.columns, isNumber) && std::ranges::any_of(m_settings.columns, isFilled))
        m_settings.hasColumnNames = true;
    else if (std::ranges::all_of(m_settings.columns, isNumber))
        m_settings.hasColumnNames = false;
}

QString PointFileReading::leftOutMessage() const
{
    QStringList sentences;
    if (withoutNumbers.count > 0)
        sentences << leftOutSentence(withoutNumbers, "faute des nombres que demandent les colonnes");
    if (outsideDegrees.count > 0) {
        sentences << leftOutSentence(outsideDegrees, "hors des degrés d'une latitude (±90°) et d'une longitude "
                                                     "(±180°) WGS84");
    }
    return sentences.join('\n');
}

// With WGS84 x is the latitude and y the longitude. The zone goes into the conversion and comes
// back from it, so the caller's variable carries it from one point to the next.
std::optional<OdGePoint3d> PointFile::pointOf(double x, double y, double z, int& zone) const
{
    OdGePoint3d point{x, y, z};
    if (m_settings.isWgs84) {
        const UtmPosition utm = LatLonToUtm(x, y, zone);
        zone = utm.zone;
        // A Z of -32768 becomes -20 here, and with a scale of 2 and an offset of 5 it ends as -35.
        point = {utm.easting, utm.northing, z < kNoElevation ? kSeaElevation : z};
    }
    point.z = point.z * m_settings.zScale + m_settings.zOffset;
    // A huge scale or offset can overflow even when the numbers read were finite. Such a row gives
    // no point.
    return point.isFinite() ? std::optional(point) : std::nullopt;
}

void PointFile::noteFirstLine(LeftOutLines& lines, std::optional<int> firstRow) const
{
    if (!firstRow)
        return;
    // Finding the line number scans the text from its start, so it is done once for a reason and
    // not for each row left out.
    lines.firstLine = m_table.lineNumberOf(*firstRow);
    lines.firstText = m_table.rowText(*firstRow);
}

PointFileReading PointFile::read(const std::function<void(int)>& onRow) const
{
    PointFileReading reading;
    reading.points.reserve(m_table.rowCount());
    std::vector<std::string_view> cells;
    const auto cell = [&](int axis) {
        // A column of 0 gives -1, which wraps to the largest index and so yields an empty cell, as
        // a column beyond the row does.
        const std::size_t index = m_settings.columns[axis] - 1;
        return index < cells.size() ? cells[index] : std::string_view();
    };
    std::optional<int> firstWithoutNumbers;
    std::optional<int> firstOutsideDegrees;
    const auto leaveOut = [&](LeftOutLines& lines, std::optional<int>& first, int row) {
        ++lines.count;
        // Rows without a Z are added after the loop, out of order: if row 7 was noted first and
        // row 2 follows, the first becomes 2.
        first = std::min(row, first.value_or(row));
    };
    // Rows read with a Z of 0, kept only if the file turns out to be a plan survey: no point of it has a Z.
    std::vector<std::pair<int, std::size_t>> withoutZ;
    bool hasElevations = false;

    // The first point chooses the zone for all, or a survey across a zone's border would be torn apart.
    int zone = 0;
    for (int row = 0; row < m_table.rowCount(); ++row) {
        if (onRow)
            onRow(row);
        m_table.cells(row, cells);
        const bool isZBlank = cell(2).empty();
        const auto x = numberIn(cell(0));
        const auto y = numberIn(cell(1));
        const auto z = isZBlank ? std::optional(0.0) : numberIn(cell(2));
        // This comes before pointOf(), so that numbers which are no degrees can't choose the zone
        // for the whole file.
        if (x && y && z && m_settings.isWgs84 && (std::abs(*x) > kMostLatitude || std::abs(*y) > kMostLongitude)) {
            leaveOut(reading.outsideDegrees, firstOutsideDegrees, row);
            continue;
        }
        const auto point = x && y && z ? pointOf(*x, *y, *z, zone) : std::nullopt;
        if (!point) {
            leaveOut(reading.withoutNumbers, firstWithoutNumbers, row);
            continue;
        }
        // The size is the index that the point gets below, so this must come before the push_back.
        if (isZBlank)
            withoutZ.emplace_back(row, reading.points.size());
        // Only rows that gave a point get here. A faulty row with a Z doesn't turn a plan survey
        // into one with elevations.
        hasElevations |= !isZBlank;
        reading.points.push_back(*point);
    }

    if (hasElevations && !withoutZ.empty()) {
        OdGePoint3dArray kept;
        kept.reserve(reading.points.size() - withoutZ.size());
        // withoutZ is in ascending order of index, so one pass is enough: of points 0 to 3 with 1
        // and 3 noted, 0 and 2 are kept.
        for (std::size_t index = 0, next = 0; index < reading.points.size(); ++index) {
            if (next < withoutZ.size() && withoutZ[next].second == index)
                leaveOut(reading.withoutNumbers, firstWithoutNumbers, withoutZ[next++].first);
            else
                kept.push_back(reading.points[index]);
        }
        reading.points = std::move(kept);
    }
    noteFirstLine(reading.withoutNumbers, firstWithoutNumbers);
    noteFirstLine(reading.outsideDegrees, firstOutsideDegrees);
    return reading;
}

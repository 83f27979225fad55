/*
 * Files a pile's record and turns its records into a display path with values and colours. A
 * rebuild runs one of the two path functions, which first read the displayed attribute of every
 * record, then send the records in ascending number through a shared walk that gathers sums and
 * emits points. Each emitted value is then mapped into the colour range and coloured by the
 * gradient. Choosing another attribute changes only an index, so a rebuild must follow before path
 * and colours reflect it.
 */
#include "groundworks/entities/piles/PileRecord.h"

#include "app/text/NumberText.h"
#include "terrain/gradient/CTsGradient.h"

#include <QStringList>

namespace {

/// A map as its file holds it: a count, then each entry. A key that comes again is dropped.
template <class Key, class Value, class FileEntry>
void fileMap(OdDbDwgFiler& file, std::map<Key, Value>& map, FileEntry fileEntry)
{
    std::vector<std::pair<Key, Value>> entries(map.begin(), map.end());
    file.list(entries, [&](std::pair<Key, Value>& entry) { fileEntry(entry.first, entry.second); });
    if (!file.isReading())
        return;
    map.clear();
    for (auto& entry : entries)
        map.emplace(std::move(entry));
}

/// The value of a record, from the text of the displayed attribute.
double valueOf(const PileRecord& pile, const std::vector<QString>* row)
{
    // The sign is tested before the cast, since a negative index would become a huge unsigned one.
    // A row of three texts accepts indexes 0 to 2.
    if (!row || pile.attributeIndex < 0 || std::size_t(pile.attributeIndex) >= row->size())
        throw OdError(eInvalidIndex,
                      QStringLiteral("Pieu %1 : attribut %2 absent").arg(pile.name).arg(pile.attributeIndex));
    return ParseDouble((*row)[pile.attributeIndex]);
}

/// The records in ascending number, each with its row of the same rank, or none when the rows run out.
template <class Visit>
void forEachRecord(const PileRecord& pile, Visit visit)
{
    // Rows are matched by order, not by number: with positions 1, 2, 5 and rows 1, 3, 4, record 2
    // takes row 3 and record 5 takes row 4.
    auto row = pile.rows.begin();
    for (const auto& [number, position] : pile.positions) {
        visit(position, row == pile.rows.end() ? nullptr : &row->second);
        if (row != pile.rows.end())
            ++row;
    }
}

/// The walk that both kinds of pile make: it emits a point each time the pile has gone `stepCount` times further in
/// its direction than the level of the last point. Points are kept by level, the first one at a level winning.
class PathWalk {
public:
    explicit PathWalk(const PileRecord& pile, double firstLevel)
        : m_pile(pile), m_isDownwards(pile.travelDirection == 0), m_level(firstLevel)
    {}

    void add(const OdGePoint3d& position, double value)
    {
        // Records that do not advance the pile enter the sums too, so a mean covers everything
        // since the last point.
        m_sumX += position.x;
        m_sumY += position.y;
        m_sumValue += value;
        ++m_count;
        const double z = position.z;
        if (m_isDownwards) {
            if (z < m_level)
                step(m_pile.averaging ? OdGePoint3d{m_sumX / m_count, m_sumY / m_count, z} : position, value, z);
            return;
        }
        // Upwards, the first record at or above the lowest z only marks the start: it emits
        // nothing and leaves the level alone, but stays in the sums for the next mean.
        if (z >= m_pile.extentsMin.z && !m_hasStarted) {
            m_hasStarted = true;
            return;
        }
        if (z > m_level)
            step(position, value, z);
    }

    /// Whether a last record at that level lies beyond the last point, in the pile's direction.
    bool isBeyond(double z) const { return m_isDownwards ? z < m_level : z > m_level; }
    // A sum other than zero proves that a record came since the last point, so the means below do
    // not divide by a zero count.
    bool hasValues() const { return m_sumValue != 0; }
    double level() const { return m_level; }
    double meanValue() const { return m_sumValue / m_count; }
    OdGePoint3d meanPosition(double z) const { return {m_sumX / m_count, m_sumY / m_count, z}; }

    void addPoint(const OdGePoint3d& point, double value)
    {
        // The key is the level before the current step, not the point's own z, so a step must call
        // this before it moves the level. Both maps take the same key and stay parallel.
        m_points.emplace(m_level, point);
        m_values.emplace(m_level, value);
    }

    // The maps run from the lowest level up, so a downward walk comes out reversed, its last point
    // first.
    PilePath result() const
    {
        PilePath path;
        for (const auto& [level, point] : m_points)
            path.points.push_back(point);
        for (const auto& [level, value] : m_values)
            path.values.push_back(value);
        return path;
    }

private:
    // With a stepCount of 2 and records at z 0, -1, -2 with values 1, 2, 3, the record at -1 only
    // moves the level. The one at -2 emits a point under key -1, with value 3, or (1 + 2 + 3) / 3
    // = 2 when averaging. A stepCount of 0 or less acts as 1.
    void step(const OdGePoint3d& point, double value, double z)
    {
        if (++m_steps < m_pile.stepCount) {
            m_level = z;
            return;
        }
        addPoint(point, m_pile.averaging ? meanValue() : value);
        m_sumX = m_sumY = m_sumValue = 0;
        m_count = 0;
        m_steps = 0;
        m_level = z;
    }

    const PileRecord& m_pile;
    bool m_isDownwards;
    double m_level;
    double m_sumX = 0;
    double m_sumY = 0;
    double m_sumValue = 0;
    int m_count = 0;
    int m_steps = 0;
    bool m_hasStarted = false;
    std::map<double, OdGePoint3d> m_points;
    std::map<double, double> m_values;
};

/// Reads the values first, so that a short row fails before the walk.
std::vector<double> recordValues(const PileRecord& pile)
{
    std::vector<double> values;
    forEachRecord(pile,
                  [&](const OdGePoint3d&, const std::vector<QString>* row) { values.push_back(valueOf(pile, row)); });
    return values;
}

} // namespace

// The same calls read and write, so the order and types of the fields are the file format; moving
// one makes existing records unreadable.
void PileRecord::fileSettings(OdDbDwgFiler& file)
{
    file(name, basePoint, reservedReal, diameter, facetCount, autoRange, rangeMin, rangeMax);
    file(gradientColours, gradientPositions, interpolationMethod, vertical, drawMode, attributeIndex);
    file(extentsMin.x, extentsMin.y, extentsMin.z, extentsMax.x, extentsMax.y, extentsMax.z);
    file(travelDirection, averaging, stepCount, xyScale, zScale);
}

void PileRecord::fileRecords(OdDbDwgFiler& file)
{
    if (file.isWriting() && values.size() < path.size())
        throw OdError(eInvalidIndex, QStringLiteral("Pieu %1 : valeurs manquantes").arg(name));
    // Points and values travel as pairs in one list, so a read leaves both vectors equally long.
    std::vector<std::pair<OdGePoint3d, double>> points;
    for (std::size_t i = 0; file.isWriting() && i < path.size(); ++i)
        points.emplace_back(path[i], values[i]);
    file.list(points, [&](std::pair<OdGePoint3d, double>& point) { file(point.first, point.second); });
    if (file.isReading()) {
        path.clear();
        values.clear();
        for (const auto& [point, value] : points) {
            path.push_back(point);
            values.push_back(value);
        }
    }
    fileMap(file, columns, [&](QString& name, std::int32_t& column) { file(name, column); });
    fileMap(file, rows, [&](std::int32_t& number, std::vector<QString>& texts) {
        file(number);
        file.list(texts);
    });
    fileMap(file, positions, [&](std::int32_t& number, OdGePoint3d& position) { file(number, position); });
}

OdGeVector3d PileRecord::scaledOffset(const OdGePoint3d& offset) const
{
    return vertical ? OdGeVector3d{0, 0, zScale * offset.z}
                    : OdGeVector3d{xyScale * offset.x, xyScale * offset.y, zScale * offset.z};
}

OdGePoint3d PileRecord::placed(const OdGePoint3d& offset, bool upright) const
{
    // With xyScale 1 and zScale 2, the offset (1, 2, -3) becomes (1, 2, -6), or (0, 0, -6) when
    // upright on a vertical pile.
    if (upright)
        return basePoint + scaledOffset(offset);
    return basePoint + OdGeVector3d{xyScale * offset.x, xyScale * offset.y, zScale * offset.z};
}

// Needs at least one record, since the first gives the starting level; rebuild checks this before
// it calls.
PilePath singlePilePath(const PileRecord& pile)
{
    const std::vector<double> values = recordValues(pile);
    PathWalk walk(pile, pile.positions.begin()->second.z);
    std::size_t index = 0;
    for (const auto& [number, position] : pile.positions)
        walk.add(position, values[index++]);
    const OdGePoint3d& last = pile.positions.rbegin()->second;
    if (walk.hasValues() && walk.isBeyond(last.z))
        walk.addPoint(last, pile.averaging ? walk.meanValue() : values.back());
    return walk.result();
}

PilePath doublePilePath(const PileRecord& pile)
{
    const std::vector<double> values = recordValues(pile);
    std::map<double, OdGePoint3d> levelPositions;
    std::map<double, double> levelValues;
    std::size_t index = 0;
    for (const auto& [number, position] : pile.positions) {
        levelPositions[position.z] = position;
        const double value = values[index++];
        const auto [kept, isNew] = levelValues.emplace(position.z, value);
        // A later value replaces the kept one unless the kept magnitude is greater, so a tie goes
        // to the later record: 3, then -5, then 5 leaves 5.
        if (!isNew && !(std::abs(kept->second) > std::abs(value)))
            kept->second = value;
    }
    PathWalk walk(pile, pile.positions.begin()->second.z);
    // Each record walks with the merged pair of its level, so a level with three records weighs
    // three times in a mean.
    for (const auto& [number, position] : pile.positions)
        walk.add(levelPositions[position.z], levelValues[position.z]);
    // Records left since the last point, when their values do not sum to zero, close the path with
    // one more point, even if they are fewer than stepCount asks for.
    if (walk.hasValues()) {
        const double lastLevel = pile.positions.rbegin()->second.z;
        if (pile.averaging)
            walk.addPoint(walk.meanPosition(walk.level()), walk.meanValue());
        else
            walk.addPoint(levelPositions[lastLevel], levelValues[lastLevel]);
    }
    return walk.result();
}

void rebuild(PileRecord& pile, PilePath (*walk)(const PileRecord&))
{
    if (!pile.positions.empty()) {
        PilePath path = walk(pile);
        pile.path = std::move(path.points);
        pile.values = std::move(path.values);
    }
    try {
        computeColours(pile);
    } catch (const OdError&) {
        // Uncoloured points take the pile's own colour.
    }
}

void computeColours(PileRecord& pile)
{
    pile.colours.clear();
    const std::size_t count = pile.path.size();
    if (pile.values.size() < count)
        throw OdError(eInvalidIndex);
    if (count == 0)
        return;
    const auto [lowest, highest] = std::minmax_element(pile.values.begin(), pile.values.begin() + count);
    const double lo = pile.autoRange ? *lowest : pile.rangeMin;
    const double hi = pile.autoRange ? *highest : pile.rangeMax;

    // Allows spaces and decimal commas in the lists: " 0,5 " becomes "0.5".
    const auto cleaned = [](const QString& text) { return text.trimmed().replace(',', '.'); };
    QStringList colours = pile.gradientColours.split(';');
    QStringList positions = pile.gradientPositions.split(';');
    std::ranges::transform(colours, colours.begin(), cleaned);
    std::ranges::transform(positions, positions.begin(), cleaned);
    // A method that no gradient knows takes the usual one.
    const int method = std::size_t(pile.interpolationMethod) < blendMethods().size() ? pile.interpolationMethod
                                                                                     : GradientLists().method;
    const CTsGradient gradient({colours.join(';'), positions.join(';'), method});

    for (std::size_t i = 0; i < count; ++i) {
        const double value = pile.values[i];
        // In a range of 10 to 20, 15 gives 0.5. The absolute value would give 0.5 for 5 as well,
        // so values outside the range are set to its ends afterwards. Equal limits skip the
        // division.
        double t = hi != lo ? std::abs((value - lo) / (hi - lo)) : 0;
        if (value < lo)
            t = 0;
        if (value > hi)
            t = 1;
        const ColorRef colour = gradient.ColourAt(float(std::clamp(t, 0.0, 1.0)));
        // Red is the low byte: 255 gives (255, 0, 0) and 65280 gives (0, 255, 0).
        pile.colours.push_back(OdCmEntityColor::fromRgb(colour & 0xFF, colour >> 8 & 0xFF, colour >> 16 & 0xFF));
    }
}

bool selectColumn(PileRecord& pile, const QString& attribute)
{
    const auto column = pile.columns.find(attribute);
    if (column == pile.columns.end())
        return false;
    // The index is not checked against the rows here; a row too short for it makes the next
    // rebuild throw.
    pile.attributeIndex = column->second;
    return true;
}

/*
 * Reads hatch patterns from .pat text and finds them by name. The shipped patterns are loaded once
 * and kept in millimetres; findHatchPattern() searches them first and converts a copy for drawings
 * in inches, then falls back on a file named after the pattern. A file that cannot be read counts
 * as one without patterns, so a failed search ends in an empty result and not in an error.
 */
#include "drawing/entities/hatch/HatchPattern.h"

#include "drawing/database/OdDbHostAppServices.h"
#include "drawing/database/files/FileSearch.h"
#include "drawing/database/files/WholeFile.h"
#include "drawing/database/runtime/OdError.h"

namespace {

constexpr double kMillimetresPerInch = 25.4;

std::optional<HatchPatternLine> readLine(const QString& text)
{
    // Angle, base x and y, offset x and y; whatever follows is dashes.
    constexpr size_t kFixedFields = 5;
    std::vector<double> values;
    for (const QString& field : text.split(',', Qt::SkipEmptyParts)) {
        bool isNumber = false;
        values.push_back(field.trimmed().toDouble(&isNumber));
        if (!isNumber || !std::isfinite(values.back()))
            return std::nullopt;
    }
    if (values.size() < kFixedFields)
        return std::nullopt;
    const double angle = toRadians(values[0]);
    // The file measures the offset along the line. At 90 degrees an offset of (0, 3) becomes (-3,
    // 0) in the plane's axes.
    return HatchPatternLine{angle,
                            {values[1], values[2]},
                            OdGeVector2d{values[3], values[4]}.rotatedBy(angle),
                            {values.begin() + kFixedFields, values.end()}};
}

std::vector<HatchPattern> patternsIn(const QString& path)
{
    QByteArray contents;
    try {
        contents = path.isEmpty() ? QByteArray() : readWholeFile(path);
    } catch (const OdError&) {
        return {};
    }
    return readPatternFile(QString::fromUtf8(contents));
}

const std::vector<HatchPattern>& predefinedPatterns()
{
    // Read on first use and kept until the program ends, even when the file gave nothing.
    static const std::vector<HatchPattern> patterns = patternsIn(findDataFile("patterns/tessar.pat"));
    return patterns;
}

std::optional<HatchPattern> named(const std::vector<HatchPattern>& patterns, const QString& name)
{
    for (const HatchPattern& pattern : patterns) {
        if (pattern.name.compare(name, Qt::CaseInsensitive) == 0)
            return pattern;
    }
    return std::nullopt;
}

/// The patterns of metric standards keep their measures in any drawing.
bool isAlwaysMetric(const QString& name)
{
    return name.startsWith("ACAD_ISO") || name.startsWith("GOST_");
}

} // namespace

void HatchPatternLine::transformBy(const OdGeMatrix3d& matrix)
{
    const auto map = [&](const OdGeVector2d& v) { return (matrix * OdGeVector3d{v.x, v.y, 0}).convert2d(); };
    // The mapped unit vector gives both the new angle and, by its length, the stretch along the
    // line, which is what the dashes need: at twice the size a dash of 3 becomes 6.
    const OdGeVector2d direction = map(OdGeVector2d::fromAngle(angle));
    angle = direction.angle();
    base = (matrix * base.atHeight()).convert2d();
    offset = map(offset);
    for (double& dash : dashes)
        dash *= direction.length();
}

std::vector<HatchPattern> readPatternFile(const QString& contents)
{
    std::vector<HatchPattern> patterns;
    for (const QString& raw : contents.split('\n')) {
        // A semicolon starts a remark. Trimming also removes the carriage return of Windows line
        // ends.
        const QString text = raw.section(';', 0, 0).trimmed();
        // "*WALL, Brick, running" gives the name "WALL" and the description "Brick, running".
        // Pattern lines before the first such heading are dropped.
        if (text.startsWith('*'))
            patterns.push_back({text.mid(1).section(',', 0, 0).trimmed(), text.section(',', 1).trimmed(), {}});
        else if (const auto line = readLine(text); line && !patterns.empty())
            patterns.back().lines.push_back(*line);
    }
    return patterns;
}

QStringList predefinedPatternNames()
{
    QStringList names{"SOLID"};
    for (const HatchPattern& pattern : predefinedPatterns())
        names.push_back(pattern.name);
    return names;
}

std::optional<HatchPattern> findHatchPattern(const QString& name, bool isMetric)
{
    std::optional<HatchPattern> pattern = named(predefinedPatterns(), name);
    // The file must hold a pattern of the same name, in any case.
    if (!pattern)
        return named(
            patternsIn(odHostAppServices().findFile(name + ".pat", nullptr, OdDbHostAppServices::kPatternFile)), name);
    // The name tested is the file's own spelling, as this check minds upper and lower case. For
    // inches, a spacing of 25.4 becomes 1.
    if (!isMetric && !isAlwaysMetric(pattern->name)) {
        for (HatchPatternLine& line : pattern->lines)
            line.transformBy(OdGeMatrix3d::scaling(1 / kMillimetresPerInch));
    }
    return pattern;
}

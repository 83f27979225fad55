#include "drawing/entities/hatch/PatternStrokes.h"

#include "drawing/geometry/OdGeInterval.h"

namespace {

/// One family of lines. In its own coordinates x runs along the lines, and line number k lies at y = k.
class Family {
public:
    explicit Family(const HatchPatternLine& line)
        : m_line(line), m_along(OdGeVector2d::fromAngle(line.angle)), m_spacing(m_along.crossProduct(line.offset))
    {
        for (const double dash : line.dashes)
            m_period += std::abs(dash);
    }

    /// Finds the stretches inside the outlines, and takes what they will cost from `budget`. False when it runs out.
    bool cut(std::span<const OdGePoint2dArray> outlines, double& budget)
    {
        if (m_spacing == 0)
            return true;
        for (const OdGePoint2dArray& outline : outlines) {
            for (size_t i = 0, before = outline.size() - 1; i < outline.size(); before = i++) {
                if (!addCrossings(toOwn(outline[before]), toOwn(outline[i]), budget))
                    return false;
            }
        }
        std::ranges::sort(m_crossings);
        for (size_t i = 1; i < m_crossings.size() && m_period > 0; i += 2)
            budget -= (m_crossings[i].second - m_crossings[i - 1].second) / m_period * m_line.dashes.size() / 2;
        return budget > 0;
    }

    void lay(PatternStrokes& strokes) const
    {
        for (size_t i = 1; i < m_crossings.size(); i += 2) {
            const OdGeVector2d shift = m_line.offset * m_crossings[i].first;
            const double start = m_along.dotProduct(shift);
            layStretch(m_line.base + shift, {m_crossings[i - 1].second - start, m_crossings[i].second - start},
                       strokes);
        }
    }

private:
    OdGePoint2d toOwn(const OdGePoint2d& point) const
    {
        const OdGeVector2d offset = point - m_line.base;
        return {m_along.dotProduct(offset), m_along.crossProduct(offset) / m_spacing};
    }

    /// An edge meets the lines from its lower end up to but not at its upper one, so each line is met evenly often.
    bool addCrossings(const OdGePoint2d& a, const OdGePoint2d& b, double& budget)
    {
        const double first = std::ceil(std::min(a.y, b.y));
        const double count = std::ceil(std::max(a.y, b.y)) - first;
        budget -= count / 2;
        if (!(budget > 0) || !a.isFinite() || !b.isFinite())
            return false;
        for (double i = 0; i < count; ++i)
            m_crossings.emplace_back(first + i, std::lerp(a.x, b.x, (first + i - a.y) / (b.y - a.y)));
        return true;
    }

    void layStretch(const OdGePoint2d& origin, const OdGeInterval& inside, PatternStrokes& strokes) const
    {
        const auto addStroke = [&](double from, double to) {
            if (from < to)
                strokes.strokeEnds.insert(strokes.strokeEnds.end(), {origin + m_along * from, origin + m_along * to});
        };
        if (!(m_period > 0))
            return addStroke(inside.lower, inside.upper);
        const double first = std::floor(inside.lower / m_period);
        const double count = std::ceil((inside.upper - inside.lower) / m_period) + 1;
        for (double repeat = 0; repeat < count; ++repeat) {
            double at = (first + repeat) * m_period;
            for (const double dash : m_line.dashes) {
                if (dash > 0)
                    addStroke(std::max(at, inside.lower), std::min(at + dash, inside.upper));
                else if (dash == 0 && at >= inside.lower && at <= inside.upper)
                    strokes.dots.push_back(origin + m_along * at);
                at += std::abs(dash);
            }
        }
    }

    const HatchPatternLine& m_line;
    OdGeVector2d m_along;
    double m_spacing;
    double m_period = 0;
    /// The number of a line, and how far along it an outline crosses.
    std::vector<std::pair<double, double>> m_crossings;
};

} // namespace

std::optional<PatternStrokes> layPattern(const HatchPatternLines& pattern, std::span<const OdGePoint2dArray> outlines,
                                         double limit)
{
    std::vector<Family> families(pattern.begin(), pattern.end());
    for (Family& family : families) {
        if (!family.cut(outlines, limit))
            return std::nullopt;
    }
    PatternStrokes strokes;
    for (const Family& family : families)
        family.lay(strokes);
    return strokes;
}

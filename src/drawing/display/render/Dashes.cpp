/*
 * Turns linetypes into dash patterns and lays them along paths. `DashPattern::of` gathers the
 * dashes with their texts and shapes, and `drawDashed` runs a `Dasher` over the path one segment
 * at a time. Places are measured as distance along the whole path, so a dash that turns a corner
 * is drawn in pieces, each segment taking its own share. `showsDashes` has to agree first, because
 * the `Dasher` divides by the pattern's length and by the rounded number of repeats.
 */
#include "drawing/display/render/Dashes.h"

#include "drawing/database/tables/OdDbLinetypeTableRecord.h"
#include "drawing/database/tables/OdDbTextStyleTableRecord.h"
#include "drawing/display/render/Glyphs.h"
#include "drawing/text/Font.h"
#include "drawing/text/Shapes.h"

namespace {

/// In device units.
constexpr double kShortestVisiblePattern = 3;
/// In perspective, a line can run on for ever inside the view.
constexpr double kMostRepeatsInSegment = 20000;

std::optional<DashPattern::Symbol> symbolOf(const OdDbLinetypeDash& dash, const OdDbDatabase* database)
{
    const auto style = dash.style.open<OdDbTextStyleTableRecord>();
    DashPattern::Symbol symbol{.offset = dash.offset,
                               .followsLine = !(dash.flags & OdDbLinetypeDash::kAbsoluteRotation)};
    OdGeMatrix3d size = OdGeMatrix3d::scaling(dash.scale);
    if (dash.flags & OdDbLinetypeDash::kText) {
        const OdDbTextStyleTableRecord::Data data = style ? style->data() : OdDbTextStyleTableRecord::Data();
        const OdGiText run = measuredRun(dash.text, Font::of(style ? style->font() : OdGiFont(), database));
        symbol.glyphs = glyphsOf(run);
        // A style without a text size counts as 1, so that the scale of the dash alone sets the
        // height.
        size =
            glyphPlacement({}, dash.scale * (data.textSize > 0 ? data.textSize : 1), data.xScale, data.obliquingAngle);
        if (dash.flags & OdDbLinetypeDash::kUpright)
            symbol.uprightAbout = run.box.center().atHeight();
    } else if (dash.flags & OdDbLinetypeDash::kShape && style) {
        if (const Glyph* shape = findShape(style->data().fileName, dash.shapeNumber, database))
            symbol.glyphs = {{shape}};
    }
    symbol.placement = OdGeMatrix3d::rotation(dash.rotation, OdGeVector3d::kZAxis) * size;
    // Without glyphs, as when a shape is not found, there is no symbol and the dash stays plain.
    return symbol.glyphs.empty() ? std::nullopt : std::optional(symbol);
}

/// Lays a whole number of repeats along a path. They begin in the middle of the first dash, and what is left over
/// lengthens the dashes at the two ends; round a closed path the repeats are stretched instead.
class Dasher {
public:
    Dasher(const Projector& projector, const DashedPath& path, const Pen& pen, const DashPattern& pattern, double scale)
        : m_projector(projector), m_path(path), m_pen(pen), m_pattern(pattern), m_scale(scale)
    {
        const double length = path.distances.back();
        const double repeats = length / (pattern.length * scale);
        // With a length of 11 and a period of 4 there are 2.75 repeats. A closed path takes 3,
        // each squeezed to 3.67; an open one takes 2, with a lead of 1.5 at either end.
        if (path.points.front() == path.points.back())
            m_scale *= repeats / std::round(repeats);
        else
            m_lead = (repeats - std::floor(repeats)) * pattern.length * scale / 2;
        const DashPattern::Element& first = pattern.elements.front();
        // Half a dash early, so that the middle of the first dash falls on the lead: a dash of 2
        // with a lead of 1.5 starts at 0.5.
        m_start = m_lead - (first.isDrawn ? first.length * m_scale / 2 : 0);
    }

    void drawSegment(size_t end)
    {
        m_end = end;
        m_from = m_projector.projection() * m_path.points[end - 1];
        m_to = m_projector.projection() * m_path.points[end];
        auto seen = m_projector.volume().clipLine(m_from, m_to);
        // A band may show where its middle does not.
        if (!m_path.sides.empty())
            seen.emplace(0, 1);
        // `parameterAt` divides by the length of the segment, so one without length is passed
        // over. Written this way, the test also stops NaN.
        if (!seen || !(m_path.distances[end] > m_path.distances[end - 1]))
            return;
        const double length = m_path.distances.back();
        const double first = std::max(distanceAt(seen->first), m_lead);
        const double last = std::min(distanceAt(seen->second), length - m_lead);
        // The lengthened parts at the two ends. The -1 and the length + 1 lie off the path;
        // `drawStretch` cuts them to this segment and draws nothing if it lies clear of the leads.
        drawStretch(-1, m_lead);
        drawStretch(length - m_lead, length + 1);

        const double period = m_pattern.length * m_scale;
        // One repeat to spare each way, for symbols that reach into view.
        const double firstRepeat = std::floor((first - m_start) / period) - 1;
        // With a start of 0.5, a period of 4 and a view from 1.5 to 9.5, firstRepeat is -1 and
        // this is 4.25, so the loop draws repeats -1 to 3.
        const double repeats = (last - m_start) / period + 1 - firstRepeat;
        // Negated so that NaN ends up here too. The stretch is then drawn solid, without its
        // symbols.
        if (!(repeats < kMostRepeatsInSegment))
            return drawStretch(first, last);
        for (int repeat = 0; repeat < repeats; ++repeat)
            drawRepeat(m_start + (firstRepeat + repeat) * period);
    }

private:
    double distanceAt(double t) const { return std::lerp(m_path.distances[m_end - 1], m_path.distances[m_end], t); }
    double parameterAt(double distance) const
    {
        return (distance - m_path.distances[m_end - 1]) / (m_path.distances[m_end] - m_path.distances[m_end - 1]);
    }

    void drawRepeat(double distance)
    {
        for (const DashPattern::Element& element : m_pattern.elements) {
            const double end = distance + element.length * m_scale;
            if (element.isDrawn)
                drawStretch(distance, end);
            // A symbol that falls within the leads is left out. For the others, `drawSymbol` sorts
            // out whether they belong to this segment.
            if (element.symbol && end > m_lead && end < m_path.distances.back() - m_lead)
                drawSymbol(*element.symbol, parameterAt(end));
            distance = end;
        }
    }

    void drawStretch(double from, double to)
    {
        const double start = std::max(parameterAt(from), 0.0);
        const double end = std::min(parameterAt(to), 1.0);
        // A dot has equal ends and is still drawn as a line, but a band needs some length to fill.
        // A stretch off this segment gets its start past its end: on a segment from 10 to 20, one
        // from 2 to 5 gives 0 and -0.5.
        if (start <= end)
            m_projector.line(m_from.towards(m_to, start), m_from.towards(m_to, end), m_pen);
        if (start < end && !m_path.sides.empty())
            m_path.fillDash(std::array{edgeAt(start, -1), edgeAt(end, -1), edgeAt(end, 1), edgeAt(start, 1)});
    }

    OdGePoint3d edgeAt(double t, double side) const
    {
        const OdGeVector3d segment = m_path.points[m_end] - m_path.points[m_end - 1];
        OdGeVector3d toEdge = m_path.sides[m_end - 1] * (1 - t) + m_path.sides[m_end] * t;
        // Only the ends of a segment are mitred; its dashes are cut square.
        if (t > 0 && t < 1)
            toEdge -= segment.normal() * segment.normal().dotProduct(toEdge);
        return m_path.points[m_end - 1] + segment * t + toEdge * side;
    }

    void drawSymbol(const DashPattern::Symbol& symbol, double t)
    {
        // Open at 0 and closed at 1, so a symbol that falls on a corner is drawn once, by the
        // segment that ends there.
        if (t <= 0 || t > 1)
            return;
        const OdGeVector3d segment = m_path.points[m_end] - m_path.points[m_end - 1];
        const OdGeVector3d along = segment.normal();
        const OdGeVector3d across = m_path.normal.crossProduct(along).normal();
        const OdGePoint3d origin =
            m_path.points[m_end - 1] + segment * t + (along * symbol.offset.x + across * symbol.offset.y) * m_scale;
        const OdGeVector3d x = symbol.followsLine ? along : m_path.normal.perpVector();
        OdGeMatrix3d placement =
            OdGeMatrix3d::coordSystem(origin, x, m_path.normal.crossProduct(x).normal(), m_path.normal) *
            OdGeMatrix3d::scaling(m_scale) * symbol.placement;
        // An x axis that points left on screen would be read upside down. The turn is multiplied
        // on the right, so it acts in glyph space, before the symbol is placed.
        if (symbol.uprightAbout && (m_projector.projection() * placement.xAxis()).x < 0)
            placement = placement * OdGeMatrix3d::rotation(kPi, OdGeVector3d::kZAxis, *symbol.uprightAbout);
        drawGlyphs(m_projector.placed(placement), symbol.glyphs, m_pen);
    }

    const Projector& m_projector;
    const DashedPath& m_path;
    const Pen& m_pen;
    const DashPattern& m_pattern;
    double m_scale;
    double m_lead = 0;
    /// Where the first repeat begins.
    double m_start = 0;
    // The segment being drawn.
    size_t m_end = 0;
    ClipPoint m_from;
    ClipPoint m_to;
};

} // namespace

DashPattern DashPattern::of(const OdDbLinetypeTableRecord& linetype)
{
    DashPattern pattern;
    bool isBroken = false;
    for (const OdDbLinetypeDash& dash : linetype.data().dashes) {
        pattern.elements.push_back({std::abs(dash.length), dash.length >= 0, symbolOf(dash, linetype.database())});
        pattern.length += std::abs(dash.length);
        isBroken |= dash.length < 0 || pattern.elements.back().symbol;
    }
    // Without a gap or a symbol, or with a length that is not finite, the empty pattern stands for
    // an unbroken line: its length of 0 fails `showsDashes`.
    return isBroken && std::isfinite(pattern.length) ? pattern : DashPattern();
}

bool showsDashes(const DashedPath& path, const DashPattern& pattern, double patternScale, double deviceScale)
{
    const double period = pattern.length * patternScale;
    // The second test leaves room for at least one whole repeat, so the rounding in `Dasher`
    // cannot give 0.
    return period * deviceScale >= kShortestVisiblePattern && path.distances.back() >= period;
}

void drawDashed(const Projector& projector, const DashedPath& path, const Pen& pen, const DashPattern& pattern,
                double patternScale, double deviceScale)
{
    // Only the line through the points is drawn here; `fillDash` is not called for a band.
    if (!showsDashes(path, pattern, patternScale, deviceScale))
        return projector.polyline(path.points, pen);
    Dasher dasher(projector, path, pen, pattern, patternScale);
    for (size_t end = 1; end < path.points.size(); ++end)
        dasher.drawSegment(end);
}

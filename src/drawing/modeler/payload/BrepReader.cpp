#include "drawing/database/runtime/OdError.h"
#include "drawing/modeler/payload/BrepPayload.h"
#include "drawing/modeler/payload/FieldCursor.h"

#include <map>

namespace {

/// The spline that stands for a free-form curve, after the name of its definition. Not valid when there is none.
OdGeNurbCurve3d readSpline(FieldCursor& in)
{
    in.takeIf(PayloadField::kInteger);
    in.takeIf(PayloadField::kChoice);
    const PayloadField* form = in.takeIf(PayloadField::kWord);
    if (!form || (form->text != "nubs" && form->text != "nurbs"))
        return {};
    OdGeNurbCurve3d spline{.degree = in.integer()};
    in.take(PayloadField::kChoice);
    for (int count = in.integer(); count > 0; --count) {
        const double knot = in.real();
        spline.knots.insert(spline.knots.end(), std::clamp(in.integer(), 1, OdGeNurbCurve3d::kMaxDegree), knot);
    }
    if (spline.knots.empty() || spline.degree < 1)
        return {};
    // Each end knot is listed once less than a clamped spline has it.
    spline.knots.insert(spline.knots.begin(), double(spline.knots.front()));
    spline.knots.push_back(spline.knots.back());
    for (size_t i = size_t(spline.degree) + 1; i < spline.knots.size(); ++i) {
        spline.controlPoints.push_back({in.real(), in.real(), in.real()});
        if (form->text == "nurbs")
            spline.weights.push_back(in.real());
    }
    return spline;
}

constexpr int kMaxDegree = OdGeNurbCurve3d::kMaxDegree;

bool isSplineForm(const PayloadField* field)
{
    return field && field->kind == PayloadField::kWord && (field->text == "nubs" || field->text == "nurbs");
}

/// Moves on to the spline of a surface that stands at the top level of a definition, past its version and its own
/// fields: nested blocks, and the splines of curves on the surfaces that it is worked out from. False at the end of
/// the definition.
bool seekSurfaceSpline(FieldCursor& in)
{
    for (int depth = 0; const PayloadField* field = in.peek(); in.skip()) {
        if (field->kind == PayloadField::kOpen)
            ++depth;
        else if (field->kind == PayloadField::kClose && --depth < 0)
            return false;
        else if (depth == 0 && isSplineForm(field) && in.peek(1) && in.peek(1)->kind == PayloadField::kInteger &&
                 in.peek(2) && in.peek(2)->kind == PayloadField::kInteger)
            return true;
    }
    return false;
}

/// The spline that stands for a free-form surface, wherever it stands in its definition. Not valid when there is
/// none.
SplineSurface readSurfaceSpline(FieldCursor& in)
{
    if (!seekSurfaceSpline(in))
        return {};
    const PayloadField* form = in.takeIf(PayloadField::kWord);
    const bool isRational = form->text == "nurbs";
    SplineSurface spline{.degrees = {in.integer(), in.integer()}};
    if (std::ranges::any_of(spline.degrees, [](int degree) { return degree < 1 || degree > kMaxDegree; }))
        return {};
    if (isRational)
        in.takeIf(PayloadField::kWord);
    for (bool& isClosed : spline.isClosed)
        isClosed = in.take(PayloadField::kChoice).whole() != 0;
    in.take(PayloadField::kChoice);
    in.take(PayloadField::kChoice);
    const std::array<int, 2> knotCounts{in.integer(), in.integer()};
    for (const SplineSurface::Direction direction : {SplineSurface::kU, SplineSurface::kV}) {
        std::vector<double>& knots = spline.knots[direction];
        for (int count = knotCounts[direction]; count > 0; --count) {
            const double knot = in.real();
            knots.insert(knots.end(), std::clamp(in.integer(), 1, kMaxDegree), knot);
        }
        if (knots.size() < size_t(2 * spline.degrees[direction]))
            return {};
        // Each end knot is listed once less than a clamped spline has it.
        knots.insert(knots.begin(), double(knots.front()));
        knots.push_back(knots.back());
    }
    const size_t count = spline.count(SplineSurface::kU) * spline.count(SplineSurface::kV);
    for (size_t i = 0; i < count; ++i) {
        spline.controlPoints.push_back({in.real(), in.real(), in.real()});
        if (isRational)
            spline.weights.push_back(in.real());
    }
    return spline;
}

/// Forwards from one point of a curve to another, through its ends if it is closed.
OdGePoint3dArray pointsBetween(const OdGeCurve3d& curve, const OdGePoint3d& start, const OdGePoint3d& end)
{
    constexpr int kChords = 32;
    constexpr double kSameParam = 1e-6;
    const double from = curve.closestParamTo(start);
    double run = curve.closestParamTo(end) - from;
    const bool wraps =
        run < kSameParam && curve.startPoint().distanceTo(curve.endPoint()) < curve.length() * kSameParam;
    run += wraps ? (run < kSameParam - 1 ? 2 : 1) : 0;
    OdGePoint3dArray points{start};
    for (int i = 1; i < kChords; ++i)
        points.push_back(curve.evalPoint(std::fmod(from + run * i / kChords, 1)));
    points.push_back(end);
    return points;
}

class BrepReader {
public:
    explicit BrepReader(const Payload& payload) : m_payload(payload), m_isVisited(payload.records.size()) {}

    Brep read()
    {
        FieldCursor body(m_payload, firstBodyOf(m_payload), "body");
        const int firstLump = body.pointer(), firstWire = body.pointer(), transform = body.pointer();
        forEach(firstLump, "lump", [&](FieldCursor& lump) {
            m_brep.lumps.emplace_back();
            forEach(lump.pointer(), "shell",
                    [&](FieldCursor& shell) { m_brep.lumps.back().push_back(readShell(shell)); });
        });
        if (firstWire >= 0 || m_hasUnreadParts) {
            for (int index = 0; index < int(m_payload.records.size()); ++index) {
                try {
                    if (m_payload.records[index].baseType() == "edge")
                        edgeAt(index);
                } catch (const OdError&) {
                    // A loose edge that cannot be read costs only itself.
                }
            }
        }
        return m_brep.transformedBy(transformAt(m_payload, transform));
    }

private:
    /// Follows a list or a ring of records whose first field names the next. No record is visited twice.
    template <class Visit>
    void forEach(int index, const char* baseType, Visit visit)
    {
        while (index >= 0) {
            FieldCursor in(m_payload, index, baseType);
            if (m_isVisited[index])
                return;
            m_isVisited[index] = true;
            index = in.pointer();
            visit(in);
        }
    }

    Brep::Shell readShell(FieldCursor& in)
    {
        const int subshell = in.pointer(), firstFace = in.pointer();
        const int wire = m_payload.version >= PayloadVersion::kShellWires ? in.pointer() : -1;
        m_hasUnreadParts |= subshell >= 0 || wire >= 0;
        Brep::Shell shell;
        // A face that cannot be read costs only itself; a list that breaks off, the faces that follow.
        try {
            forEach(firstFace, "face", [&](FieldCursor& face) {
                try {
                    shell.push_back(readFace(face));
                } catch (const OdError&) {
                    m_brep.hasLostFaces = true;
                }
            });
        } catch (const OdError&) {
            m_brep.hasLostFaces = true;
        }
        return shell;
    }

    Brep::Face readFace(FieldCursor& in)
    {
        Brep::Face face{.color = colorAmong(in.attribute())};
        forEach(in.pointer(), "loop", [&](FieldCursor& loop) {
            face.loops.emplace_back();
            forEach(loop.pointer(), "coedge", [&](FieldCursor& coedge) {
                face.loops.back().push_back({edgeAt(coedge.skipPointers(2).pointer()), coedge.logical()});
            });
        });
        std::erase_if(face.loops, [](const Brep::Loop& loop) { return loop.empty(); });
        const int surface = in.skipPointers(2).pointer();
        face.isReversed = in.logical();
        face.isSheet = in.logical();
        readSurface(surface, face);
        return face;
    }

    /// Attributes of other kinds, such as a mesh of facets, may follow, whose records we know only in part: where
    /// they break the chain it ends.
    std::optional<OdCmEntityColor> colorAmong(int firstAttribute)
    {
        std::optional<OdCmEntityColor> color;
        try {
            readColors(firstAttribute, color);
        } catch (const OdError&) {
        }
        return color;
    }

    void readColors(int firstAttribute, std::optional<OdCmEntityColor>& color)
    {
        forEach(firstAttribute, "attrib", [&](FieldCursor& in) {
            if (!in.type().endsWith("color-adesk-attrib"))
                return;
            const PayloadField* field = in.skipPointers(2).takeIf(PayloadField::kInteger);
            const std::int64_t value = field ? field->whole() : 0;
            if (field && in.type().startsWith("truecolor") && (value >> 24 & 0xFF) == OdCmEntityColor::kByColor)
                color = OdCmEntityColor::fromRgb(value >> 16 & 0xFF, value >> 8 & 0xFF, value & 0xFF);
            else if (!color && value > 0 && value < 256)
                color = OdCmEntityColor::fromIndex(int(value));
        });
    }

    /// A curved surface tells by the sign of one of its numbers that its hollow side is the outside.
    void readSurface(int index, Brep::Face& face) const
    {
        FieldCursor in(m_payload, index, "surface");
        BrepSurface& surface = face.surface;
        double side = 1;
        if (in.type() == "plane-surface") {
            surface = {BrepSurface::kPlane, in.point(), in.vector(), in.vector()};
        } else if (in.type() == "cone-surface") {
            surface = {BrepSurface::kCone, in.point(), in.vector(), in.vector()};
            surface.radius = surface.reference.length();
            surface.ratio = in.real();
            for (int end = 0; end < 2; ++end) {
                if (in.logical())
                    in.real();
            }
            const double sine = in.real();
            side = in.real();
            surface.slope = sine / side;
        } else if (in.type() == "sphere-surface") {
            surface = {BrepSurface::kSphere, in.point()};
            side = in.real();
            surface.radius = std::abs(side);
            surface.reference = in.vector();
            surface.axis = in.vector();
        } else if (in.type() == "torus-surface") {
            surface = {.kind = BrepSurface::kTorus, .origin = in.point(), .axis = in.vector(), .radius = in.real()};
            side = in.real();
            surface.tubeRadius = std::abs(side);
            surface.reference = in.vector();
        } else if (in.type() == "spline-surface") {
            side = in.logical() ? -1 : 1;
            readSplineSurface(in, surface);
        } else {
            surface.kind = BrepSurface::kFreeForm;
        }
        if (side == 0 || !(surface.ratio > 0) || surface.axis.isZeroLength())
            surface = {BrepSurface::kFreeForm};
        surface.axis = surface.axis.normal();
        surface.reference = surface.reference.isZeroLength() ? surface.axis.perpVector() : surface.reference.normal();
        face.isReversed ^= side < 0;
    }

    /// Whatever defines it, the spline that stands for it. A face on a surface without one cannot be drawn.
    void readSplineSurface(FieldCursor& in, BrepSurface& surface) const
    {
        surface.kind = BrepSurface::kFreeForm;
        try {
            std::optional<Definition> definition = definitionAt(in);
            if (!definition)
                return;
            SplineSurface spline = readSurfaceSpline(definition->fields);
            if (!spline.isValid())
                return;
            if (const PayloadField* fit = definition->fields.takeIf(PayloadField::kReal))
                surface.fitTolerance = std::isfinite(fit->number) ? std::abs(fit->number) : 0;
            surface.isApproximate = !definition->isExact();
            surface.kind = BrepSurface::kSpline;
            surface.spline = std::make_shared<const SplineSurface>(std::move(spline));
        } catch (const OdError&) {
        }
    }

    // A place in the shape's lists is given only to a record that was read whole: a face that fails takes nothing
    // with it that a later face could reach.
    int vertexAt(int index)
    {
        if (const auto known = m_vertices.find(index); known != m_vertices.end())
            return known->second;
        FieldCursor in(m_payload, index, "vertex");
        in.skipPointers(1).takeIf(PayloadField::kInteger);
        m_brep.vertices.push_back(FieldCursor(m_payload, in.pointer(), "point").point());
        return m_vertices[index] = int(m_brep.vertices.size()) - 1;
    }

    int edgeAt(int index)
    {
        if (const auto known = m_edges.find(index); known != m_edges.end())
            return known->second;
        FieldCursor in(m_payload, index, "edge");
        Brep::Edge edge{vertexAt(in.pointer())};
        in.takeIf(PayloadField::kReal);
        edge.end = vertexAt(in.pointer());
        in.takeIf(PayloadField::kReal);
        if (const int curve = in.skipPointers(1).pointer(); curve >= 0)
            readCurve(curve, in.logical(), edge);
        m_brep.edges.push_back(std::move(edge));
        return m_edges[index] = int(m_brep.edges.size()) - 1;
    }

    void readCurve(int index, bool isReversed, Brep::Edge& edge) const
    {
        FieldCursor in(m_payload, index, "curve");
        if (size_t(edge.start) >= m_brep.vertices.size() || size_t(edge.end) >= m_brep.vertices.size())
            throw OdError(eDamagedFile);
        const OdGePoint3d &start = m_brep.vertices[edge.start], &end = m_brep.vertices[edge.end];
        if (in.type() == "ellipse-curve") {
            const OdGePoint3d centre = in.point();
            const OdGeVector3d normal = in.vector().normal(), major = in.vector();
            OdGeEllipArc3d arc{centre, major, normal.crossProduct(major) * (isReversed ? -in.real() : in.real())};
            const double from = arc.paramOf(start), sweep = sweepBetween(from, arc.paramOf(end));
            if (!std::isfinite(from) || !std::isfinite(sweep))
                throw OdError(eDamagedFile);
            edge.arc = {arc.center, arc.majorAxis, arc.minorAxis, from, from + sweep};
        } else if (in.type() != "straight-curve") {
            edge.freeFormPoints = {start, end};
            if (in.type() != "intcurve-curve")
                return;
            isReversed ^= in.logical();
            const auto [spline, isExact] = definedSpline(in);
            if (const OdGeCurve3d curve(spline); !curve.isEmpty()) {
                edge.freeFormPoints = pointsBetween(isReversed ? curve.reversed() : curve, start, end);
                edge.spline = std::make_shared<const OdGeNurbCurve3d>(isReversed ? spline.reversed() : spline);
                edge.isApproximate = !isExact;
            }
        }
    }

    /// And whether it is the curve itself.
    std::pair<OdGeNurbCurve3d, bool> definedSpline(FieldCursor& in) const
    {
        std::optional<Definition> definition = definitionAt(in);
        if (!definition)
            return {};
        return {readSpline(definition->fields), definition->isExact()};
    }

    struct Definition {
        QByteArray name;
        /// Past the name.
        FieldCursor fields;

        /// Whether its spline is the very curve or surface: one of any other name is worked out from something else.
        bool isExact() const { return name == "exactcur" || name == "exactsur"; }
    };

    /// A definition stands in place, or is "ref" and the number of an earlier one. None for a number that names none.
    std::optional<Definition> definitionAt(FieldCursor& in) const
    {
        in.take(PayloadField::kOpen);
        const QByteArray& name = in.take(PayloadField::kWord).text;
        if (name != "ref")
            return Definition{name, in};
        const size_t number = in.integer();
        if (m_definitions.empty())
            findDefinitions();
        if (number >= m_definitions.size())
            return std::nullopt;
        const auto& [record, position] = m_definitions[number];
        return Definition{record->fields[position - 1].text, FieldCursor(*record, position)};
    }

    void findDefinitions() const
    {
        for (const PayloadRecord& record : m_payload.records) {
            for (size_t i = 0; i + 1 < record.fields.size(); ++i) {
                if (record.fields[i].kind == PayloadField::kOpen && record.fields[i + 1].text != "ref")
                    m_definitions.emplace_back(&record, i + 2);
            }
        }
    }

    const Payload& m_payload;
    std::vector<bool> m_isVisited;
    bool m_hasUnreadParts = false;
    /// From the index of a record to that in the shape.
    std::map<int, int> m_vertices;
    std::map<int, int> m_edges;
    mutable std::vector<std::pair<const PayloadRecord*, size_t>> m_definitions;
    Brep m_brep;
};

} // namespace

Brep brepOf(const Payload& payload)
{
    return BrepReader(payload).read();
}

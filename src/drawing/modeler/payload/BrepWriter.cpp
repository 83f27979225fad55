/*
 * Turns a shape into a list of records that point to each other by index. Indices are reserved
 * before fields are filled in, so a parent can name its children and they can name it. The walk
 * goes down from the body through lumps, shells and faces to loops, where coedges get only an
 * index and are noted under their edge. Once all faces are done, writeEdges fills in those coedges
 * and adds the edges, curves, vertices and points. The version decides which optional fields go
 * in, and the field order has to agree with what BrepReader takes. Changing the transform of an
 * existing payload works on its records directly.
 */
#include "drawing/modeler/payload/BrepPayload.h"
#include "drawing/modeler/payload/FieldCursor.h"
#include "drawing/modeler/payload/PayloadGrammar.h"

#include <map>

namespace {

using enum PayloadField::Kind;
using Fields = std::vector<PayloadField>;

constexpr int kNone = -1;

// clang-format off
PayloadField pointer(int index)                 { return {kPointer, double(index)}; }
PayloadField integer(std::int32_t value)        { return {kInteger, double(value)}; }
PayloadField real(double value)                 { return {kReal, value}; }
PayloadField logical(bool value)                { return {kLogical, double(value)}; }
PayloadField position(const OdGePoint3d& point) { return {.kind = kPosition, .vector = point.asVector()}; }
PayloadField vector(const OdGeVector3d& value)  { return {.kind = kVector, .vector = value}; }
PayloadField word(const QByteArray& text)       { return {kWord, 0, text}; }
PayloadField choice(int value)                  { return {kChoice, double(value)}; }
// clang-format on

/// The distinct knots, each with how often it comes, the end ones once less: a reader adds one at each end.
Fields knotFields(const std::vector<double>& knots)
{
    // A clamped cubic with knots 0, 0, 0, 0, 1, 1, 1, 1 becomes 2, 0, 3, 1, 3: two distinct knots,
    // each followed by its count less one. Equal knots have to stand together and be exactly
    // equal, and the list must not be empty. The leading number is a field of its own, which
    // writeSplineSurface moves apart from the rest.
    std::vector<std::pair<double, int>> distinct;
    for (const double knot : knots) {
        if (distinct.empty() || distinct.back().first != knot)
            distinct.emplace_back(knot, 0);
        ++distinct.back().second;
    }
    --distinct.front().second;
    --distinct.back().second;
    Fields fields{integer(std::int32_t(distinct.size()))};
    for (const auto& [knot, count] : distinct)
        fields.insert(fields.end(), {real(knot), integer(count)});
    return fields;
}

void appendControlPoints(Fields& fields, const OdGePoint3dArray& points, const std::vector<double>& weights)
{
    for (size_t i = 0; i < points.size(); ++i) {
        fields.insert(fields.end(), {real(points[i].x), real(points[i].y), real(points[i].z)});
        // No weights at all means a spline that is not rational; otherwise there must be one for
        // each point. The choice has to match the word nubs or nurbs that the caller wrote,
        // because a reader decides by that word whether a fourth number follows.
        if (!weights.empty())
            fields.push_back(real(weights[i]));
    }
}

/// The parameter of the curve's point nearest to one that lies on it.
double paramNear(const OdGeNurbCurve3d& curve, const OdGePoint3d& point)
{
    // The samples find the right stretch of the curve, so that the steps after them do not settle
    // on a distant part that merely comes close. Each step then projects the remaining gap onto
    // the tangent and moves the parameter by that much.
    constexpr int kSamples = 64, kSteps = 16;
    const double start = curve.startParam(), end = curve.endParam();
    double best = start;
    for (int i = 1; i <= kSamples; ++i) {
        const double param = std::lerp(start, end, double(i) / kSamples);
        if (curve.evalPoint(param).distanceTo(point) < curve.evalPoint(best).distanceTo(point))
            best = param;
    }
    for (int step = 0; step < kSteps; ++step) {
        const OdGeVector3d tangent = curve.evalDerivative(best);
        // Without a tangent there is no direction to move in, and the division below would be by
        // zero, so the best parameter so far stands.
        if (tangent.isZeroLength())
            break;
        const double move = (point - curve.evalPoint(best)).dotProduct(tangent) / tangent.lengthSqrd();
        best = std::clamp(best + move, start, end);
    }
    return best;
}

PayloadRecord makeRecord(const QByteArray& type, const Fields& own, int version, int attribute = kNone)
{
    PayloadRecord record{type, {pointer(attribute), integer(-1), pointer(kNone)}};
    // The number of leading fields depends on type and version, so the three common ones are cut
    // or padded to fit before the record's own follow. The attribute stays first whenever any are
    // kept.
    record.fields.resize(commonFieldCount(type, version));
    record.fields.insert(record.fields.end(), own.begin(), own.end());
    applyGrammar(record, version);
    return record;
}

/// Records point both ways, so each gets its index first and its fields once its neighbours have theirs.
class BrepWriter {
public:
    BrepWriter(const Brep& brep, int version) : m_brep(brep), m_payload{.version = version} {}

    Payload write()
    {
        // A fixed date, so that the same drawing gives the same bytes.
        m_payload.origin = {"TessarIV", "TessarIV modeler", "Mon Jan  1 00:00:00 2024"};
        if (since(PayloadVersion::kR2004)) {
            // The header has to be added before the body is reserved, which makes it record 0 and
            // the body record 1.
            add("asmheader", {{kString, 0, "208.0.4.7009"}});
            m_payload.topLevelCount = 2;
        }
        const int body = reserve(1);
        const int firstLump = writeList(m_brep.lumps, [&](const Brep::Lump& lump, int index, int next) {
            set(index, "lump", {pointer(next), pointer(writeShells(lump, index)), pointer(body)});
        });
        set(body, "body", {pointer(firstLump), pointer(kNone), pointer(kNone)});
        // Has to come after the lumps, since m_uses is filled only while the faces are written.
        writeEdges();
        return std::move(m_payload);
    }

private:
    // What a coedge record needs from its loop, kept until its edge has an index. All four numbers
    // are indices of records; next and previous go round the loop.
    struct Use {
        int index, next, previous, loop;
        bool isReversed;
    };

    bool since(int version) const { return m_payload.version >= version; }

    int reserve(size_t count)
    {
        // The resize may move all records, so callers hold on to indices and never to references.
        // The new records stay blank until set fills them.
        m_payload.records.resize(m_payload.records.size() + count);
        return int(m_payload.records.size() - count);
    }

    int set(int index, const char* type, const Fields& fields, int attribute = kNone)
    {
        m_payload.records[index] = makeRecord(type, fields, m_payload.version, attribute);
        return index;
    }

    int add(const char* type, const Fields& fields) { return set(reserve(1), type, fields); }

    /// A curve or a surface, followed by the ends of its ranges, all unbounded.
    int addGeometry(const char* type, Fields fields, int ends)
    {
        // A false stands for an end without a bound, and no number follows it. Surfaces have four
        // ends, two for each parameter, and curves have two.
        fields.insert(fields.end(), ends, logical(false));
        return add(type, fields);
    }

    /// Returns the first.
    template <class Item, class Write>
    int writeList(const std::vector<Item>& items, Write write)
    {
        // All items are reserved in one block before the first is written, so each can name the
        // next although writing it may add further records behind the block. Three items from
        // index 5 on are written as 5 with next 6, 6 with next 7, and 7 with none. An empty list
        // gives kNone.
        const int first = reserve(items.size()), count = int(items.size());
        for (int i = 0; i < count; ++i)
            write(items[i], first + i, i + 1 < count ? first + i + 1 : kNone);
        return count > 0 ? first : kNone;
    }

    int writeShells(const Brep::Lump& shells, int lump)
    {
        return writeList(shells, [&](const Brep::Shell& shell, int index, int next) {
            const int firstFace = writeList(
                shell, [&](const Brep::Face& face, int at, int nextFace) { writeFace(face, at, nextFace, index); });
            // The order is next shell, subshell, first face, wire and lump. The wire exists only
            // from kShellWires on and goes in before the lump, where readShell looks for it.
            Fields fields{pointer(next), pointer(kNone), pointer(firstFace), pointer(lump)};
            if (since(PayloadVersion::kShellWires))
                fields.insert(fields.end() - 1, pointer(kNone));
            set(index, "shell", fields);
        });
    }

    void writeFace(const Brep::Face& face, int index, int next, int shell)
    {
        const int firstLoop = writeList(face.loops, [&](const Brep::Loop& loop, int at, int nextLoop) {
            const int first = reserve(loop.size()), count = int(loop.size());
            for (int i = 0; i < count; ++i) {
                // The modulo closes the ring: in a loop of three from index 10 on, the first
                // coedge has next 11 and previous 12. A loop of one names itself both ways.
                m_uses[loop[i].edge].push_back(
                    {first + i, first + (i + 1) % count, first + (i + count - 1) % count, at, loop[i].isReversed});
            }
            set(at, "loop", {pointer(nextLoop), pointer(first), pointer(index)});
        });
        Fields fields{pointer(next),
                      pointer(firstLoop),
                      pointer(shell),
                      pointer(kNone),
                      pointer(writeSurface(face.surface)),
                      logical(face.isReversed),
                      logical(face.isSheet)};
        // Only a sheet has this further field; for other faces the record ends with the flag
        // itself.
        if (face.isSheet)
            fields.push_back(logical(false));
        set(index, "face", fields, face.color ? writeColor(*face.color, index) : kNone);
    }

    int writeColor(const OdCmEntityColor& color, int face)
    {
        // The type name tells a reader how to take the number: as packed red, green and blue, or
        // as a colour index, which BrepReader accepts from 1 to 255. The two empty pointers before
        // the face say that no other attribute stands in the chain.
        const bool isTrue = color.isByColor();
        return add(
            isTrue ? "truecolor-adesk-attrib" : "color-adesk-attrib",
            {pointer(kNone), pointer(kNone), pointer(face), integer(isTrue ? color.packed() : color.colorIndex())});
    }

    int writeSurface(const BrepSurface& surface)
    {
        // The order of fields differs from kind to kind: a sphere has its radius before the
        // directions and the reference before the axis, while a torus starts with the axis. Radii
        // are written as they are, since a negative one would tell a reader that the hollow side
        // is the outside.
        const PayloadField origin = position(surface.origin), axis = vector(surface.axis), no = logical(false);
        const PayloadField reference = vector(surface.reference), radius = real(surface.radius);
        if (surface.kind == BrepSurface::kPlane)
            return addGeometry("plane-surface", {origin, axis, reference, no}, 4);
        if (surface.kind == BrepSurface::kSphere)
            return addGeometry("sphere-surface", {origin, radius, reference, axis, no}, 4);
        if (surface.kind == BrepSurface::kTorus)
            return addGeometry("torus-surface", {origin, axis, radius, real(surface.tubeRadius), reference, no}, 4);
        if (surface.kind == BrepSurface::kSpline)
            return writeSplineSurface(*surface.spline);
        // What is left is taken for a cone, a cylinder being one of slope 0. The slope is a
        // tangent, and the record wants sine and cosine: 0.75 gives 0.6 and 0.8. The cosine comes
        // out positive, so a reader does not turn the face round. The radius travels as the length
        // of the reference vector, which must therefore have length 1 here.
        const OdGeVector2d lean = OdGeVector2d{1, surface.slope}.normal();
        Fields fields{
            origin,       axis, vector(surface.reference * surface.radius), real(surface.ratio), no, no, real(lean.y),
            real(lean.x), no};
        if (since(PayloadVersion::kR2000))
            fields.insert(fields.end() - 1, radius);
        return addGeometry("cone-surface", fields, 4);
    }

    /// A definition of the spline alone, which is the surface or the curve: its name, whether what follows is in
    /// full, and the spline.
    Fields exactDefinition(const char* name, const Fields& spline) const
    {
        // The block is left open: callers add their closing field after whatever else they append.
        Fields fields{{kOpen}, word(name)};
        if (since(PayloadVersion::kSummaries))
            fields.push_back(choice(0));
        fields.insert(fields.end(), spline.begin(), spline.end());
        return fields;
    }

    int writeSplineSurface(const SplineSurface& spline)
    {
        using enum SplineSurface::Direction;
        Fields definition{word(spline.weights.empty() ? "nubs" : "nurbs"), integer(spline.degrees[kU]),
                          integer(spline.degrees[kV])};
        // A rational one says in which directions it is.
        if (!spline.weights.empty())
            definition.push_back(word("both"));
        definition.insert(definition.end(),
                          {choice(spline.isClosed[kU]), choice(spline.isClosed[kV]), choice(0), choice(0)});
        const Fields knotsU = knotFields(spline.knots[kU]), knotsV = knotFields(spline.knots[kV]);
        // Both knot counts stand together before the first knot, so each list is taken apart. With
        // 2, 0, 3, 1, 3 in both directions the fields run 2, 2, then 0, 3, 1, 3 for U and the same
        // for V.
        definition.insert(definition.end(), {knotsU[0], knotsV[0]});
        definition.insert(definition.end(), knotsU.begin() + 1, knotsU.end());
        definition.insert(definition.end(), knotsV.begin() + 1, knotsV.end());
        appendControlPoints(definition, spline.controlPoints, spline.weights);
        definition.push_back(real(0)); // the spline is the surface
        // Files of these versions go on with what the spline is continuous to, in each direction, and the ranges
        // of the parameters that it is known in, here all.
        if (since(PayloadVersion::kR2004)) {
            definition.insert(definition.end(), 6, integer(0));
            for (int direction = 0; direction < 2; ++direction)
                definition.insert(definition.end(), {logical(true), real(1), logical(true), real(0)});
        }
        Fields fields = exactDefinition("exactsur", definition);
        // The flag before the block says that the surface is not reversed. It has to stand outside
        // the definition, since a reader takes it before it looks for the opening field.
        fields.insert(fields.begin(), logical(false));
        fields.push_back({kClose});
        return addGeometry("spline-surface", fields, 4);
    }

    int writeSplineCurve(const OdGeNurbCurve3d& spline)
    {
        // Differs from the surface in having one degree and a single choice, and in keeping the
        // knot count directly before its knots.
        Fields definition{word(spline.weights.empty() ? "nubs" : "nurbs"), integer(spline.degree), choice(0)};
        const Fields knots = knotFields(spline.knots);
        definition.insert(definition.end(), knots.begin(), knots.end());
        appendControlPoints(definition, spline.controlPoints, spline.weights);
        // The spline is the curve, and it lies on no surface that is known.
        definition.insert(definition.end(),
                          {real(0), word("null_surface"), word("null_surface"), word("nullbs"), word("nullbs")});
        Fields fields = exactDefinition("exactcur", definition);
        fields.insert(fields.begin(), logical(false));
        fields.push_back({kClose});
        return addGeometry("intcurve-curve", fields, 2);
    }

    void writeEdges()
    {
        // Edges come in the order of their index in the shape, so equal shapes give equal
        // payloads. An edge that no loop uses has no entry and is not written, nor are vertices
        // that only it has.
        for (const auto& [edge, uses] : m_uses) {
            const int index = writeEdge(m_brep.edges[edge], uses.front().index);
            for (size_t i = 0; i < uses.size(); ++i) {
                const Use& use = uses[i];
                // The coedges of an edge form a ring through their partners: two name each other,
                // three go 0 to 1 to 2 and back to 0. A border edge has one coedge and no partner.
                const int partner = uses.size() > 1 ? uses[(i + 1) % uses.size()].index : kNone;
                Fields fields{pointer(use.next),       pointer(use.previous), pointer(partner), pointer(index),
                              logical(use.isReversed), pointer(use.loop),     pointer(kNone)};
                if (since(PayloadVersion::kR2013))
                    fields.insert(fields.end() - 1, integer(0));
                set(use.index, "coedge", fields);
            }
        }
    }

    int writeEdge(const Brep::Edge& edge, int coedge)
    {
        // Reserved before the vertices are written, because a new vertex points back to this edge.
        const int index = reserve(1);
        const OdGePoint3d& start = m_brep.vertices[edge.start];
        const OdGeVector3d run = m_brep.vertices[edge.end] - start;
        int curve = kNone;
        double from = 1, to = 0; // the empty range of a cone's tip
        if (edge.arc) {
            const OdGeEllipArc3d arc = edge.arc->principal();
            // The minor axis is not stored; a reader works it out from the normal, the major axis
            // and this ratio, so lengths 4 and 2 give 0.5. A circle gets exactly 1, free of
            // rounding.
            const double ratio = arc.isCircular() ? 1 : arc.minorAxis.length() / arc.majorAxis.length();
            curve = addGeometry("ellipse-curve",
                                {position(arc.center), vector(arc.normal()), vector(arc.majorAxis), real(ratio)}, 2);
            std::tie(from, to) = std::pair(arc.startAngle, arc.endAngle);
        } else if (edge.spline) {
            curve = writeSplineCurve(*edge.spline);
            from = paramNear(*edge.spline, start);
            to = paramNear(*edge.spline, m_brep.vertices[edge.end]);
        } else if (edge.start != edge.end) {
            // The direction has length 1, so the parameter is the distance from the start and the
            // range ends at the length of the edge.
            curve = addGeometry("straight-curve", {position(start), vector(run.normal())}, 2);
            std::tie(from, to) = std::pair(0, run.length());
        }
        const PayloadField first = pointer(writeVertex(edge.start, edge, index));
        const PayloadField last = pointer(writeVertex(edge.end, edge, index));
        // The curve is written to run from the start vertex to the end vertex, which is why the
        // flag for a reversed one is false in both forms. Older versions have no parameters beside
        // the vertices.
        if (!since(PayloadVersion::kEdgeRanges))
            return set(index, "edge", {first, last, pointer(coedge), pointer(curve), logical(false)});
        return set(index, "edge",
                   {first,
                    real(from),
                    last,
                    real(to),
                    pointer(coedge),
                    pointer(curve),
                    logical(false),
                    {kString, 0, "unknown"}});
    }

    int writeVertex(int vertex, const Brep::Edge& edge, int edgeIndex)
    {
        // Edges share vertices, so only the first edge to arrive writes the record, and the vertex
        // points back to that edge alone. The number before the point then tells which end of that
        // edge it is, or both if the edge is closed.
        const auto [entry, isNew] = m_vertices.try_emplace(vertex);
        if (isNew) {
            enum { kStart, kEnd, kBothEnds };
            Fields fields{pointer(edgeIndex), pointer(add("point", {position(m_brep.vertices[vertex])}))};
            if (since(PayloadVersion::kR2007))
                fields.insert(fields.end() - 1, integer(edge.start == edge.end ? kBothEnds
                                                        : vertex == edge.start ? kStart
                                                                               : kEnd));
            entry->second = add("vertex", fields);
        }
        return entry->second;
    }

    const Brep& m_brep;
    Payload m_payload;
    /// The coedges of each edge of the shape, and the record of each of its vertices.
    std::map<int, std::vector<Use>> m_uses;
    std::map<int, int> m_vertices;
};

} // namespace

Payload payloadOf(const Brep& brep, int version)
{
    return BrepWriter(brep, version).write();
}

void transformPayload(Payload& payload, const OdGeMatrix3d& matrix)
{
    const int bodyIndex = firstBodyOf(payload);
    FieldCursor body(payload, bodyIndex, "body");
    int index = body.skipPointers(2).pointer();
    // The new matrix is applied after the transform that the body already has, so it acts on the
    // shape where it stands.
    const OdGeMatrix3d whole = matrix * transformAt(payload, index);
    if (index < 0) {
        index = int(payload.records.size());
        // The cursor has just passed the pointer to the transform, so the field before its
        // position is the one to change. This comes before the new record is added, which may move
        // the records in memory.
        payload.records[bodyIndex].fields[body.position() - 1] = pointer(index);
        payload.records[bodyIndex].source.clear();
        payload.records.emplace_back();
    }
    // The record keeps the scale apart from the directions, so they are brought to length 1 first.
    // One number has to do for all three axes, which holds because the matrix keeps shapes. The
    // translation is written as it is, not divided by the scale.
    const double scale = whole.scale();
    const OdGeVector3d x = whole.xAxis() / scale, y = whole.yAxis() / scale, z = whole.zAxis() / scale;
    const bool isTurned = x != OdGeVector3d::kXAxis || y != OdGeVector3d::kYAxis || z != OdGeVector3d::kZAxis;
    payload.records[index] = makeRecord("transform",
                                        {vector(x), vector(y), vector(z), vector(whole.origin().asVector()),
                                         real(scale), logical(isTurned), logical(whole.det() < 0), logical(false)},
                                        payload.version);
}

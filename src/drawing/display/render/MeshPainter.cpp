/*
 * Turns a mesh into shaded triangles and edge lines on the canvas. Each draw first projects all
 * vertices into a shared buffer, with the sides of the view they are outside of and their colours;
 * faces, edges and silhouettes then read that buffer by index, so it must be filled before them.
 * Whatever crosses a side of the view goes through the projector to be cut, and the rest goes
 * straight to the canvas. Faces come first, then edges, then the folds that form an outline from
 * this view.
 */
#include "drawing/display/render/MeshPainter.h"

namespace {

/// In eye coordinates: from over the left shoulder, so that the three sides of an isometric box all differ.
constexpr OdGeVector3d kLight{-0.25, 0.4, 1};
constexpr double kAmbient = 0.3;
constexpr double kGloss = 0.35;
constexpr int kGlossSharpness = 60;
constexpr QRgb kCool = qRgb(35, 55, 120);
constexpr QRgb kWarm = qRgb(255, 225, 150);
/// How much of a face's own colour is left between cool and warm, of 255.
constexpr int kOwnColourShare = 130;
/// The darkest grey that a colour turns into, so that blue faces can still be told apart.
constexpr int kDarkestGrey = 150;

/// The colour that is white on black and black on white, which would show no light on paper.
bool isForeground(OdCmEntityColor colour, const ResolvedTraits& traits)
{
    // A colour taken from the layer or block has to be replaced by the resolved one before its
    // index means anything.
    if (colour.isByLayer() || colour.isByBlock())
        colour = traits.color;
    return !colour.isByColor() && colour.colorIndex() == 7;
}

/// Its edges would be a blot that hides the faces.
bool isTooDenseForEdges(const Mesh& mesh, const Projection& projection)
{
    constexpr size_t kFewTriangles = 1000;
    constexpr double kLeastPixelsPerTriangle = 80;
    // An estimate from the box's diagonal on the device: 2000 triangles need 160000 square pixels,
    // so a diagonal of 300 is too dense and one of 500 is not.
    const double size = mesh.bounds.diagonal().length() * projection.largestScaleIn(mesh.bounds);
    return mesh.triangles.size() > kFewTriangles && size * size < kLeastPixelsPerTriangle * mesh.triangles.size();
}

/// From -1 to 1, and the same for the same seed: a sketch must not tremble as the view moves.
double noise(uint32_t seed)
{
    // The top 16 bits give 0 to 65535, which the division by 32768 brings to -1 up to just below
    // 1.
    seed = (seed ^ seed >> 15) * 0x2C1B3C6Du;
    seed = (seed ^ seed >> 12) * 0x297A2D39u;
    return double(seed >> 16) / (1 << 15) - 1;
}

} // namespace

// Keeps references to the options, the style within them and the resolver, so all of them must
// outlive the painter.
MeshPainter::MeshPainter(const RenderOptions& options, const TraitResolver& resolver)
    : m_options(options), m_style(options.style), m_resolver(resolver)
{}

void MeshPainter::draw(const Projector& projector, const OdGeMatrix3d& eyeAxes, const Mesh& mesh,
                       const ResolvedTraits& traits, double penWidth)
{
    const ViewVolume::Overlap overlap = projector.volume().overlapOf(mesh.bounds);
    if (overlap == ViewVolume::Overlap::None)
        return;
    m_towardsEye = eyeAxes.zAxis().normal();
    m_towardsLight = (eyeAxes * kLight).normal();
    m_vertices.resize(mesh.vertices.size());
    m_hasVertexColours = !mesh.vertexColours.empty();
    // Vertices are shared by many triangles and edges, so the projection is done once for each. In
    // a mesh wholly in view all sides stay 0, which later keeps every face and edge off the slower
    // path that cuts.
    for (size_t i = 0; i < m_vertices.size(); ++i) {
        const ClipPoint point = projector.projection() * mesh.vertices[i];
        m_vertices[i] = {point, point.onDevice(),
                         overlap == ViewVolume::Overlap::Whole ? 0 : projector.volume().sidesExcluding(point),
                         m_hasVertexColours ? m_resolver.colourWithin(mesh.vertexColours[i], traits) : 0,
                         m_hasVertexColours && isForeground(mesh.vertexColours[i], traits)};
    }

    const bool hasFaces = m_style.faces != OdGsStyle::Faces::None;
    // A highlight shows a mesh by its edges alone, except for a flat fill, which has none drawn
    // and so keeps its faces.
    if (mesh.isFlatFill || (hasFaces && !m_options.highlight))
        drawFaces(projector, mesh, traits);
    if (mesh.isFlatFill || !(m_style.showsEdges || m_options.highlight))
        return;
    const bool isDense = isTooDenseForEdges(mesh, projector.projection());
    // Dense edges are left out only where the style sets one colour for edges. Without it they are
    // drawn in the mesh's own colours and do not blot it out as much.
    if (isDense && m_style.edgeColour && !m_options.highlight)
        return;
    if (isDense && m_options.highlight)
        penWidth = 0;
    for (const Mesh::Edge& edge : mesh.edges())
        drawEdge(projector, edge, traits, penWidth);
    for (const Mesh::Fold& fold : mesh.folds()) {
        if (hasFaces && isSilhouette(fold))
            drawEdge(projector, fold, traits, penWidth);
    }
}

void MeshPainter::drawFaces(const Projector& projector, const Mesh& mesh, const ResolvedTraits& traits)
{
    const bool isSmooth = m_style.isSmooth && !mesh.vertexNormals.empty();
    for (const Mesh::Triangle& triangle : mesh.triangles) {
        const auto [i, j, k] = triangle.corners;
        const Vertex &a = m_vertices[i], &b = m_vertices[j], &c = m_vertices[k];
        // A bit common to all three corners means that the whole triangle lies beyond one side.
        // Sides 1, 3 and 1 share bit 1 and are skipped; 1, 2 and 0 share none, and the triangle
        // may still cross the view.
        if (a.sides & b.sides & c.sides || j == k)
            continue;
        std::array colours{a.colour, b.colour, c.colour};
        std::array isForegrounds{a.isForeground, b.isForeground, c.isForeground};
        if (!m_hasVertexColours) {
            colours.fill(m_resolver.colourWithin(triangle.colour, traits));
            isForegrounds.fill(isForeground(triangle.colour, traits));
        }

        if (!mesh.isFlatFill) {
            // Not of unit length: facingOf needs only the direction of its second argument, and
            // the first is normalised where this one stands in for it.
            const OdGeVector3d normal =
                (mesh.vertices[j] - mesh.vertices[i]).crossProduct(mesh.vertices[k] - mesh.vertices[i]);
            const double facing = isSmooth ? 0 : facingOf(normal.normal(), normal);
            // A flat face with one colour is shaded once for all three corners. Otherwise each
            // corner is shaded by itself, for its own colour, its own normal or both.
            if (!isSmooth && !m_hasVertexColours) {
                colours.fill(shaded(colours[0], isForegrounds[0], facing));
            } else {
                for (int corner = 0; corner < 3; ++corner) {
                    colours[corner] =
                        shaded(colours[corner], isForegrounds[corner],
                               isSmooth ? facingOf(mesh.vertexNormals[triangle.corners[corner]], normal) : facing);
                }
            }
        } else if (m_options.highlight) {
            colours.fill(withAlpha(colours[0], kHighlightFillAlpha));
        }

        // One corner outside is enough to need cutting. That works on the projected points,
        // because a corner behind a perspective eye has no usable place on the device.
        if (a.sides | b.sides | c.sides)
            projector.triangle({a.projected, b.projected, c.projected}, colours);
        else
            projector.canvas().triangle({a.onDevice, colours[0]}, {b.onDevice, colours[1]}, {c.onDevice, colours[2]});
    }
}

// Files wind their faces either way, so both sides are lit: the one that the viewer sees.
double MeshPainter::facingOf(const OdGeVector3d& normal, const OdGeVector3d& faceNormal) const
{
    // The normal is flipped if it points away from the side that is seen. If the face normal has
    // -0.8 with the eye and 0.9 with the vertex normal, the seen side is the other one, and a
    // product of -0.6 with the light counts as 0.6.
    const bool isSeenSide = (faceNormal.dotProduct(m_towardsEye) < 0) == (faceNormal.dotProduct(normal) < 0);
    return std::clamp(normal.dotProduct(m_towardsLight) * (isSeenSide ? 1 : -1), 0.0, 1.0);
}

QRgb MeshPainter::shaded(QRgb colour, bool isForeground, double facing) const
{
    const auto share = [](double fraction) { return int(fraction * kOpaque); };
    if (m_style.faces == OdGsStyle::Faces::Blank)
        return opaque(m_options.background);
    // Taken before the colour is mixed and put back at the end, so that none of the mixing below
    // affects how far the face lets others through.
    const int alpha = qAlpha(colour) * m_style.faceAlpha / kOpaque;
    // Colour 7 is black on paper, and black shows no light; a face chosen black stays black.
    if (isForeground && (colour & RGB_MASK) == 0)
        colour = qRgb(kDarkestGrey, kDarkestGrey, kDarkestGrey);
    // Black turns into grey 150, white stays 255, and a middle grey of 128 becomes about 203.
    if (m_style.isGrey)
        colour = mixed(qRgb(kDarkestGrey, kDarkestGrey, kDarkestGrey), RGB_MASK, qGray(colour));
    // A face turned from the light keeps 0.3 of its colour, one at a cosine of 0.5 keeps 0.65, and
    // one facing the light keeps it all.
    colour = mixed(0, colour, share(kAmbient + (1 - kAmbient) * facing));
    if (m_style.faces == OdGsStyle::Faces::WarmToCool)
        colour = mixed(mixed(kCool, kWarm, share(facing * facing)), colour, kOwnColourShare);
    // At 0.9 the power is already below 0.002 and would add nothing visible, so it is not worked
    // out for smaller values.
    if (m_style.isGlossy && facing > 0.9)
        colour = mixed(colour, RGB_MASK, share(kGloss * std::pow(facing, kGlossSharpness)));
    return withAlpha(colour, alpha);
}

// Compares on which side of the projected edge the third corners of both faces lie. Products of 4
// and 6 mean that the surface turns back at the edge, which makes it an outline; 4 and -6 mean
// that it carries on across. If just one face is edge-on, the edge counts too, but not if both
// are.
bool MeshPainter::isSilhouette(const Mesh::Fold& fold) const
{
    const OdGePoint2d from = m_vertices[fold.from].onDevice.convert2d();
    const OdGeVector2d along = m_vertices[fold.to].onDevice.convert2d() - from;
    const auto sideOf = [&](uint32_t wing) { return along.crossProduct(m_vertices[wing].onDevice.convert2d() - from); };
    // A face seen edge-on has its third corner on the edge itself, but for rounding.
    const double noSide = along.lengthSqrd() * 1e-9;
    const double first = sideOf(fold.wings[0]);
    const double second = sideOf(fold.wings[1]);
    return (std::abs(first) <= noSide) != (std::abs(second) <= noSide) ||
           (std::abs(first) > noSide && first * second > 0);
}

void MeshPainter::drawEdge(const Projector& projector, const Mesh::Edge& edge, const ResolvedTraits& traits,
                           double width) const
{
    const Vertex& from = m_vertices[edge.from];
    const Vertex& to = m_vertices[edge.to];
    if (from.sides & to.sides)
        return;
    const bool hasOwnColour = m_options.highlight || !m_style.edgeColour;
    // Between two vertex colours, the colour of one end alone could be that of the background.
    const QRgb ownColour = m_hasVertexColours && !m_options.highlight ? mixed(from.colour, to.colour, kOpaque / 2)
                                                                      : m_resolver.colourWithin(edge.colour, traits);
    const Pen pen{hasOwnColour ? ownColour : *m_style.edgeColour, width};
    // An edge that crosses a side of the view is drawn plain even in a sketch, since the strokes
    // are built from device points.
    if (from.sides | to.sides)
        projector.line(from.projected, to.projected, pen);
    else if (m_style.overhang + m_style.jitter > 0 && !m_options.isSelecting)
        drawSketched(projector, from, to, pen);
    else
        projector.canvas().polyline(std::array{from.onDevice, to.onDevice}, pen);
}

void MeshPainter::drawSketched(const Projector& projector, const Vertex& from, const Vertex& to, const Pen& pen) const
{
    const OdGeVector3d edge = to.onDevice - from.onDevice;
    const double length = edge.convert2d().length();
    // The short edges of a curved surface would turn into fur.
    const double reach = std::min(1.0, length / (8 * (m_style.overhang + m_style.jitter)));
    // The caller makes sure that overhang and jitter are not both 0, which would divide by zero
    // above. With an overhang of 6 and a jitter of 2, an edge of 32 has a reach of 0.5: it runs on
    // by 1.5 at each end and strays by at most 1.
    const OdGeVector3d past = length > 0 ? edge * (m_style.overhang * reach * reach / length) : OdGeVector3d();
    const OdGeVector2d side = edge.convert2d().normal().perpVector() * (m_style.jitter * reach);
    // The seed comes from the positions of both ends in m_vertices, so both must be elements of
    // it.
    uint32_t seed = uint32_t((&from - m_vertices.data()) * 7919 + (&to - m_vertices.data()) * 31);
    const auto astray = [&](const OdGePoint3d& point) {
        // Every point moves the seed on, and the braces below fix the order in which the points
        // are made, so the strokes come out the same each time.
        return point + OdGeVector3d{side.x, side.y, 0} * noise(++seed);
    };
    projector.canvas().polyline(std::array{from.onDevice - past, to.onDevice + past}, pen);
    for (int stroke = 0; stroke < 2 && m_style.jitter > 0; ++stroke) {
        projector.canvas().polyline(
            std::array{astray(from.onDevice - past), astray(from.onDevice + edge / 2), astray(to.onDevice + past)},
            pen);
    }
}

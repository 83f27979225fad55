/*
 * Draws a gradient as a mesh of small triangles with a colour at each corner, and files its
 * settings. draw() turns the filled area so that the gradient runs along x, fits it into a unit
 * square and splits its triangles there. A profile chosen by name then tells how much of the
 * second colour each corner takes, and the corners go back to the world by the opposite steps. The
 * first stop is read without a check, so isShown() must hold before draw() is called.
 */
#include "drawing/entities/hatch/HatchGradient.h"

#include "drawing/database/filing/OdDbDwgFiler.h"
#include "drawing/database/filing/OdDbDxfFiler.h"
#include "drawing/database/sink/OdGiWorldDraw.h"
#include "drawing/geometry/polygons/AreaFill.h"
#include "drawing/geometry/polygons/Polygon.h"

namespace {

/// How much of the second colour there is at a place in the unit square.
using Profile = double (*)(const OdGePoint2d&);

// Falls along a quarter of a cosine wave from 1 at the source to 0 at `reach` and beyond: half way
// out it is cos(45°), about 0.71.
double glow(const OdGePoint2d& at, const OdGePoint2d& source, double reach)
{
    return std::cos(std::min(at.distanceTo(source) / reach, 1.) * kHalfPi);
}

Profile profileNamed(const QString& name)
{
    // Names are matched by their ending, so an "INV" in front makes no difference here.
    // HEMISPHERICAL must stand before SPHERICAL, since it ends in that word too.
    static const std::pair<const char*, Profile> kProfiles[] = {
        {"CYLINDER",
         [](const OdGePoint2d& at) {
             return glow({at.x, 0}, {0.5, 0}, 0.5);
         }},
        {"HEMISPHERICAL",
         [](const OdGePoint2d& at) {
             return glow(at, {0.5, 0}, 1);
         }},
        {"SPHERICAL",
         [](const OdGePoint2d& at) {
             return glow(at, {0.5, 0.5}, 0.6);
         }},
        {"CURVED",
         [](const OdGePoint2d& at) {
             return glow(at, {0.5, -0.5}, 1.5);
         }},
    };
    for (const auto& [ending, profile] : kProfiles) {
        if (name.endsWith(ending, Qt::CaseInsensitive))
            return profile;
    }
    // Any other name shades evenly along x. The clamp matters once draw() shifts the place: at
    // full shift x runs to 1.2.
    return [](const OdGePoint2d& at) { return std::clamp(at.x, 0., 1.); };
}

QRgb blend(QRgb from, QRgb to, double share)
{
    const auto mix = [&](int (*channel)(QRgb)) { return qRound(std::lerp(channel(from), channel(to), share)); };
    return qRgb(mix(qRed), mix(qGreen), mix(qBlue));
}

QRgb secondColor(const HatchGradient& gradient)
{
    const double tint = std::clamp(gradient.tint, 0., 1.);
    // A NaN tint comes through the clamp unchanged and fails `>= 0`, so the last stop's colour is
    // used as it is.
    if (gradient.stops.size() > 1 || !(tint >= 0))
        return gradient.stops.back().color.rgb();
    // Tint 0 gives black, 0.5 the first colour itself and 1 white; 0.25 goes half way to black.
    return blend(gradient.stops.front().color.rgb(), tint < 0.5 ? qRgb(0, 0, 0) : qRgb(255, 255, 255),
                 std::abs(2 * tint - 1));
}

/// Halves the longest side until the triangle is small enough for its corners' colours to show a curved profile.
void appendSplit(std::array<OdGePoint2d, 3> corners, OdGePoint2dArray& triangles)
{
    constexpr double kLongestSide = 1. / 12;
    const auto side = [&](int i) { return corners[i].distanceTo(corners[(i + 1) % 3]); };
    // Brings the longest side between corners 0 and 1, so that the cut below always halves that
    // side.
    std::ranges::rotate(corners, corners.begin() + std::ranges::max({0, 1, 2}, {}, side));
    // No side within the unit square exceeds about 1.42. The upper limit, which NaN fails too,
    // ends the recursion for corners spoilt by a box without width or height.
    if (!(side(0) > kLongestSide && side(0) < 2)) {
        triangles.insert(triangles.end(), corners.begin(), corners.end());
        return;
    }
    const OdGePoint2d middle = corners[0].midpointTo(corners[1]);
    appendSplit({corners[0], middle, corners[2]}, triangles);
    appendSplit({middle, corners[1], corners[2]}, triangles);
}

} // namespace

void HatchGradient::draw(OdGiWorldDraw& sink, std::span<const OdGePoint2dArray> outlines,
                         const OdGeMatrix3d& planeToWorld) const
{
    constexpr OdGeVector2d kFullShift{-0.2, 0.2};
    OdGePoint2dArray turned = fillTriangles(outlines);
    for (OdGePoint2d& corner : turned)
        corner = OdGePoint2d{} + corner.asVector().rotatedBy(-angle);
    const OdGeExtents2d box = extentsOf(turned);
    const OdGeVector2d size = box.diagonal();
    const auto inSquare = [&](size_t i) {
        return OdGePoint2d{(turned[i].x - box.min.x) / size.x, (turned[i].y - box.min.y) / size.y};
    };
    OdGePoint2dArray triangles;
    for (size_t i = 0; i < turned.size(); i += 3)
        appendSplit({inSquare(i), inSquare(i + 1), inSquare(i + 2)}, triangles);

    // Applied from right to left: stretch the square to the box, move it to the box's corner, undo
    // the turn by -angle, then leave the plane.
    const OdGeMatrix3d squareToWorld = planeToWorld * OdGeMatrix3d::rotation(angle, OdGeVector3d::kZAxis) *
                                       OdGeMatrix3d::translation(box.min.atHeight().asVector()) *
                                       OdGeMatrix3d::scaling(OdGeVector3d{size.x, size.y, 1});
    const Profile profile = profileNamed(name);
    QRgb from = stops.front().color.rgb();
    QRgb to = secondColor(*this);
    if (name.startsWith("INV", Qt::CaseInsensitive))
        std::swap(from, to);
    OdGePoint3dArray vertices;
    std::vector<std::int32_t> faces;
    std::vector<OdCmEntityColor> colors;
    for (const OdGePoint2d& corner : triangles) {
        // Each face is a corner count and its indices: 3, 0, 1, 2, then 3, 3, 4, 5.
        if (vertices.size() % 3 == 0)
            faces.push_back(3);
        faces.push_back(std::int32_t(vertices.size()));
        vertices.push_back(squareToWorld * corner.atHeight());
        // At full shift the corner (0.3, 0.7) takes the colour of the centre (0.5, 0.5), which
        // moves the picture left and up.
        colors.push_back(OdCmEntityColor::fromRgb(blend(from, to, profile(corner - kFullShift * shift))));
    }
    sink.shell({.vertices = vertices, .faces = faces, .vertexColors = colors, .isFlatFill = true});
}

void HatchGradient::fileDwg(OdDbDwgFiler& file)
{
    file(isUsed);
    file.constant(std::int32_t(0));
    file(angle, shift, isOneColor, tint);
    file.list(stops, [&](Stop& stop) { file(stop.position, stop.color); });
    file(name);
}

void HatchGradient::fileDxf(OdDbDxfFiler& file)
{
    // Only writing may stop here: a reader does not yet know whether the tags follow.
    if (file.isWriting() && !isUsed && stops.empty())
        return;
    file(450, isUsed);
    file.constant(451, 0);
    file(460, angle);
    file(461, shift);
    file(452, isOneColor);
    file(462, tint);
    file.constant(453, stops.size());
    file.list(463, stops, [&](Stop& stop) {
        file(463, stop.position);
        file.color(stop.color, 63, 421, 431);
    });
    file(470, name);
}

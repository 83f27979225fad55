/*
 * Derives a view's axes and eye distance from plain values, and moves, zooms, turns and fits the
 * camera by changing those values. `eyeToWorld` is the base: it builds on `direction`, and
 * `worldToEye`, `dolly` and `orbit` build on it. `frame` reads its box in the eye coordinates of
 * the camera as it stands, so a box measured before another move no longer fits.
 */
#include "drawing/display/camera/OdGsCamera.h"

namespace {

constexpr double kFilmDiagonal = 42;
constexpr double kLargestField = 1e18;
/// Below this share of the target's coordinates, doubles no longer tell pixels apart.
constexpr double kSmallestRelativeField = 1e-12;

bool isUsableLength(double length)
{
    return std::isfinite(length) && length > 0;
}

} // namespace

bool OdGsCamera::isEqualTo(const OdGsCamera& other) const
{
    const auto same = [](double a, double b) { return std::abs(a - b) <= OdGeTol::global.equalPoint; };
    return target.isEqualTo(other.target) && position.isEqualTo(other.position) && upVector.isEqualTo(other.upVector) &&
           same(fieldWidth, other.fieldWidth) && same(fieldHeight, other.fieldHeight) &&
           same(lensLength, other.lensLength) && isPerspective == other.isPerspective;
}

OdGeVector3d OdGsCamera::direction() const
{
    const OdGeVector3d offset = position - target;
    return isUsableLength(offset.length()) ? offset.normal() : OdGeVector3d::kZAxis;
}

OdGeMatrix3d OdGsCamera::eyeToWorld() const
{
    const OdGeVector3d z = direction();
    const OdGeVector3d right = upVector.crossProduct(z);
    // An up vector along the line of sight has no cross product with it to normalise, so a
    // perpendicular of `z` stands in.
    const OdGeVector3d x = right.length() > OdGeTol::global.equalVector ? right.normal() : z.perpVector();
    return OdGeMatrix3d::coordSystem(target, x, z.crossProduct(x), z);
}

OdGeMatrix3d OdGsCamera::worldToEye() const
{
    return eyeToWorld().inverse();
}

double OdGsCamera::eyeDistance() const
{
    // A field with a diagonal of 84 under a lens of 50 is seen from 84 * 50 / 42 = 100 units away.
    return std::hypot(fieldWidth, fieldHeight) * lensLength / kFilmDiagonal;
}

OdGsCamera OdGsCamera::fittedTo(double aspect) const
{
    OdGsCamera fitted = *this;
    if (!target.isFinite() || !position.isFinite()) {
        fitted.target = {};
        fitted.position = {0, 0, 1};
    }
    if (!isUsableLength(lensLength))
        fitted.lensLength = kNormalLens;
    // The larger need wins, so nothing seen before is lost: 4 by 1 at an aspect of 2 becomes
    // max(1, 4 / 2) = 2 high and 4 wide.
    const double height =
        std::max(isUsableLength(fieldHeight) ? fieldHeight : 0, isUsableLength(fieldWidth) ? fieldWidth / aspect : 0);
    fitted.fieldHeight = height > 0 ? height : 1;
    fitted.fieldWidth = fitted.fieldHeight * aspect;
    return fitted;
}

void OdGsCamera::dolly(const OdGeVector3d& offset)
{
    const OdGeVector3d move = eyeToWorld() * offset;
    position += move;
    target += move;
}

void OdGsCamera::zoom(double factor)
{
    if (!isUsableLength(factor))
        return;
    const double height = fieldHeight / factor;
    const double smallest = std::max(target.asVector().length(), 1.0) * kSmallestRelativeField;
    // Only the limit in the direction of the zoom counts, so a field already beyond one limit can
    // still come back.
    if (factor > 1 ? height < smallest : height > kLargestField)
        return;
    fieldWidth /= factor;
    fieldHeight = height;
}

void OdGsCamera::orbit(double aboutX, double aboutY)
{
    const OdGeMatrix3d eye = eyeToWorld();
    // The right-hand rotation applies first. Both axes are those from before the turn.
    const OdGeMatrix3d turn = OdGeMatrix3d::rotation(aboutY, eye.yAxis()) * OdGeMatrix3d::rotation(aboutX, eye.xAxis());
    // Far from the origin, a position one unit from the target would hold the direction to a few digits only.
    position = target + turn * eye.zAxis() * std::max(position.distanceTo(target), fieldHeight);
    upVector = turn * eye.yAxis();
}

void OdGsCamera::frame(const OdGeExtents3d& eyeBox, double margin)
{
    if (!eyeBox.isValid())
        return;
    const OdGeVector3d size = eyeBox.diagonal();
    const double aspect = fieldWidth > 0 ? fieldWidth / fieldHeight : 1;
    dolly(eyeBox.center().asVector());
    // The box is now centred on the target, so its front lies `size.z / 2` nearer to the eye.
    double height = std::max(size.y, size.x / aspect) * margin;
    if (!isUsableLength(height))
        return;
    // In perspective it is the front of the box that must fit.
    if (isPerspective)
        height += size.z / 2 * kFilmDiagonal / (lensLength * std::hypot(aspect, 1));
    fieldHeight = height;
    fieldWidth = height * aspect;
}

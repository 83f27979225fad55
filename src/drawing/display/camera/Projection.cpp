/*
 * Maps a camera's eye space onto a device rectangle as a matrix plus a linear `w`, then puts the
 * world-to-eye matrix in front. Further matrices are composed the same way, so block coordinates
 * reach the device in one step.
 */
#include "drawing/display/camera/Projection.h"

namespace {

/// Where the near plane lies, as a share of the way from the eye to the target.
constexpr double kNearPlane = 1e-3;

} // namespace

Projection::Projection(const OdGsCamera& camera, const QRectF& rectangle) : m_isPerspective(camera.isPerspective)
{
    const double scaleX = rectangle.width() / camera.fieldWidth;
    const double scaleY = rectangle.height() / camera.fieldHeight;
    const QPointF centre = rectangle.center();
    if (m_isPerspective) {
        // `w` falls from 1 at the target to 0 at the eye and is negative behind it. Depth before
        // the division is constantly `kNearPlane`, so after it depth is 1 at the near plane and
        // nears 0 far away.
        const double wPerDepth = -1 / camera.eyeDistance();
        m_wAxis = {0, 0, wPerDepth};
        m_matrix = OdGeMatrix3d::coordSystem({centre.x(), centre.y(), kNearPlane}, {scaleX, 0, 0}, {0, -scaleY, 0},
                                             {centre.x() * wPerDepth, centre.y() * wPerDepth, 0});
    } else {
        m_matrix =
            OdGeMatrix3d::coordSystem({centre.x(), centre.y(), 0}, {scaleX, 0, 0}, {0, -scaleY, 0}, {0, 0, scaleX});
    }
    m_scale = std::max(scaleX, scaleY);
    *this = *this * camera.worldToEye();
}

Projection Projection::operator*(const OdGeMatrix3d& first) const
{
    Projection result = *this;
    result.m_matrix = m_matrix * first;
    result.m_scale = m_scale * first.scale();
    if (m_isPerspective) {
        result.m_wAxis = {m_wAxis.dotProduct(first.xAxis()), m_wAxis.dotProduct(first.yAxis()),
                          m_wAxis.dotProduct(first.zAxis())};
        // Substitutes `first * p` into the formula for `w`; a parallel projection keeps its
        // constant 1.
        result.m_wOffset = m_wAxis.dotProduct(first.origin().asVector()) + m_wOffset;
    }
    return result;
}

Projection Projection::withDepthRange(double farthest, double nearest) const
{
    if (m_isPerspective || !(nearest > farthest))
        return *this;
    Projection result = *this;
    // The shift must come before the division, which scales the offset too. From -10 to 30, a
    // depth of 10 becomes 20 / 40 = 0.5.
    result.m_matrix.entry[2][3] -= farthest;
    for (double& factor : result.m_matrix.entry[2])
        factor /= nearest - farthest;
    return result;
}

double Projection::largestScaleIn(const OdGeExtents3d& box) const
{
    if (!m_isPerspective)
        return m_scale;
    // `w` is linear, so its least value, and with it the largest scale, lies at this corner.
    const OdGePoint3d nearest{m_wAxis.x > 0 ? box.min.x : box.max.x, m_wAxis.y > 0 ? box.min.y : box.max.y,
                              m_wAxis.z > 0 ? box.min.z : box.max.z};
    // What reaches round the eye would ask for boundless detail, nearly all of it out of sight.
    constexpr double kNearestDetailed = 0.05;
    return m_scale / std::max(kNearestDetailed, (*this * nearest).w);
}

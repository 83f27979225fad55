/*
 * Files a point and draws it in up to two passes. subWorldDraw() draws the thickness line, the dot
 * and a symbol of fixed size; subViewportDraw() draws a symbol whose size follows the height of
 * the view. Both take the mode from displayMode() and share drawSymbol(), and the sign of PDSIZE
 * decides which of them draws the symbol.
 */
#include "drawing/entities/curves/OdDbPoint.h"

#include "drawing/database/OdDbDatabase.h"
#include "drawing/database/OdDbHeaderVariables.h"
#include "drawing/database/sink/OdGiWorldDraw.h"
#include "drawing/entities/curves/PlaneMapping.h"

ODRX_DEFINE(OdDbPoint, OdDbEntity, {.name = "AcDbPoint", .dxfName = "POINT", .dwgType = 27})

namespace {

/// PDMODE is one of the first five, plus any of the frames.
enum DisplayMode { kDot, kNothing, kPlus, kCross, kTick, kFigureMask = 31, kCircleFrame = 32, kSquareFrame = 64 };

/// Of the view's height, when PDSIZE is 0. A negative PDSIZE is such a percentage itself.
constexpr double kDefaultPercentage = 5;

} // namespace

void OdDbPoint::fileDwg(OdDbDwgFiler& file)
{
    OdDbEntity::fileDwg(file);
    file(m_position);
    file.thickness(m_thickness);
    file.extrusion(m_normal);
    file(m_ecsRotation);
}

void OdDbPoint::fileDxf(OdDbDxfFiler& file)
{
    OdDbEntity::fileDxf(file);
    file.subclass("AcDbPoint");
    file(10, m_position);
    file.optional(39, m_thickness);
    file.extrusion(m_normal);
    file.optionalAngle(50, m_ecsRotation);
}

// Without a database the mode is 0, a dot. Any other mode therefore implies a database, which
// subWorldDraw() relies on when it reads PDSIZE.
int OdDbPoint::displayMode(const OdDbDatabase* database) const
{
    const int mode = database ? database->header().pdmode : 0;
    return mode != kDot && layer().compare(u"Defpoints", Qt::CaseInsensitive) == 0 ? kDot : mode;
}

bool OdDbPoint::subWorldDraw(OdGiWorldDraw& sink) const
{
    if (m_thickness != 0)
        sink.line(m_position, m_position + m_normal * m_thickness);
    // Measured as a dot, so that the symbol adds nothing to the point's extents.
    const int mode = sink.isMeasuring() ? kDot : displayMode(sink.database());
    if (mode == kNothing)
        return true;
    const bool hasSymbol = mode != kDot;
    const bool followsView = hasSymbol && sink.database()->header().pdsize <= 0;
    // The frame bits are masked off first: mode 33 is 32 + 1, a circle around nothing, so it gets
    // its frame but no dot.
    if ((mode & kFigureMask) != kNothing)
        sink.points({&m_position, 1});
    if (hasSymbol && !followsView)
        drawSymbol(sink, mode, sink.database()->header().pdsize);
    // False says that the picture is not complete and that each viewport has to be drawn through
    // subViewportDraw().
    return !followsView;
}

void OdDbPoint::subViewportDraw(OdGiWorldDraw& sink, const OdGiViewport& viewport) const
{
    if (!sink.database())
        return;
    const double pdsize = sink.database()->header().pdsize;
    // In a view 200 high, PDSIZE 0 gives 200 * 5 / 100 = 10 and PDSIZE -10 gives 20.
    const double size = viewport.fieldHeight() * (pdsize < 0 ? -pdsize : kDefaultPercentage) / 100;
    // The condition on PDSIZE is the counterpart of followsView, so no symbol is drawn twice. The
    // box grows by the whole size because the arms of a plus reach that far from the point.
    if (pdsize <= 0 && viewport.mayShow(OdGeExtents3d{m_position, m_position}.grownBy(size)))
        drawSymbol(sink, displayMode(sink.database()), size);
}

void OdDbPoint::drawSymbol(OdGiWorldDraw& sink, int mode, double size) const
{
    // Half the size is the unit of the coordinates below. At size 10 a circle has radius 5, a
    // square has sides of 10, and the arms of a plus are 10 long.
    const OdGeVector3d right = m_normal.perpVector().rotatedBy(-m_ecsRotation, m_normal) * (size / 2);
    const OdGeVector3d up = m_normal.crossProduct(right);
    const auto at = [&](double x, double y) { return m_position + right * x + up * y; };
    // Makes the arms of a cross as long as those of a plus, as a step of sqrt(2) along both axes
    // has length 2.
    const double diagonal = std::numbers::sqrt2;
    sink.traits().isContinuous = true;
    switch (mode & kFigureMask) {
    case kPlus:
        sink.lines(std::array{at(-2, 0), at(2, 0), at(0, -2), at(0, 2)});
        break;
    case kCross:
        sink.lines(std::array{at(-diagonal, -diagonal), at(diagonal, diagonal), at(-diagonal, diagonal),
                              at(diagonal, -diagonal)});
        break;
    case kTick:
        sink.line(m_position, at(0, 1));
        break;
    }
    if (mode & kCircleFrame)
        sink.arc({m_position, right, up});
    if (mode & kSquareFrame)
        sink.polyline(std::array{at(-1, -1), at(1, -1), at(1, 1), at(-1, 1)}, true);
}

OdResult OdDbPoint::subTransformBy(const OdGeMatrix3d& matrix)
{
    const PlaneMapping plane(matrix, m_normal);
    m_position = matrix * m_position;
    // When the plane collapses, the position still moves but normal, thickness and rotation stay
    // as they were.
    if (!plane.isDegenerate()) {
        m_normal = plane.normal;
        m_thickness *= plane.thicknessScale;
        // The field runs from the symbol's axis to the plane's, against the sense of mapAngle(),
        // so it is negated on the way in and again on the way out.
        m_ecsRotation = normalizedAngle(-plane.mapAngle(-m_ecsRotation));
    }
    return eOk;
}

void OdDbPoint::subGetOsnapPoints(OdDb::OsnapMode mode, OdGePoint3dArray& points) const
{
    if (mode == OdDb::kOsModeNode)
        points.push_back(m_position);
}

/*
 * Works out the screen's axes for a view, draws label text along them and returns the frame used;
 * an explode later turns such a frame into a text entity. Both sides meet in the same three
 * values: point, normal and direction.
 */
#include "groundworks/entities/ScreenLabel.h"

#include "drawing/database/sink/OdGiWorldDraw.h"
#include "drawing/entities/text/Lettering.h"
#include "drawing/entities/text/OdDbText.h"
#include "drawing/text/TextRun.h"
#include "groundworks/entities/PartLayers.h"

namespace {
/// How far the alignment point of an exploded label lies along its direction, in drawing units.
constexpr double kAlignmentReach = 10;
} // namespace

ScreenAxes ScreenAxes::of(const OdGiViewport& viewport)
{
    const OdGeVector3d z = viewport.viewDirection().normal();
    const OdGeVector3d y = viewport.upVector().normal();
    // Up (0, 1, 0) and a direction of (0, 0, 1) towards the eye give x as (1, 0, 0).
    return {y.crossProduct(z).normal(), y, z};
}

ScreenAxes ScreenAxes::turnedBy(double degrees) const
{
    if (degrees == 0)
        return *this;
    const double angle = degrees * kStoredDegree;
    return {x.rotatedBy(angle, z), y.rotatedBy(angle, z), z};
}

QString labelText(const QString& shortName, const QString& longName, bool useShortName, const QString& category,
                  bool withCategory)
{
    const QString name = useShortName ? shortName : longName;
    // "P4" with category "A" gives "P4-A"; the dash stays when the category is empty.
    return withCategory ? name + '-' + category : name;
}

LabelFrame drawScreenText(OdGiWorldDraw& sink, const QString& text, const OdGePoint3d& point, const ScreenAxes& axes,
                          double height)
{
    // An empty text or a height of 0 draws nothing, yet the frame is returned, so the label still
    // counts as drawn.
    if (!text.isEmpty() && height != 0) {
        OdGiText run = measuredRun(text, fontOfStyle(OdDbObjectId(), sink.database()));
        run.placement = OdGeMatrix3d::coordSystem(point, axes.x, axes.y, axes.z) * glyphPlacement({}, height, 1, 0);
        sink.text(run);
    }
    return {point, axes.z, axes.x};
}

OdSmartPtr<OdDbText> labelTextPart(const OdDbEntity& owner, OdDbObjectId layer, const LabelFrame& frame,
                                   const QString& text, double height)
{
    const auto part = newPart<OdDbText>(owner, layer);
    part->setNormal(frame.normal);
    part->setPosition(frame.point);
    part->setTextString(text);
    part->setAlignmentPoint(frame.point + frame.direction * kAlignmentReach);
    part->setHorizontalMode(OdDb::kTextLeft);
    part->setVerticalMode(OdDb::kTextBase);
    // -2.5 becomes 2.5, while 0, infinity and NaN become 4.
    part->setHeight(std::isfinite(height) && height != 0 ? std::abs(height) : shownLabelHeight(0));
    // A text's rotation counts from the perpendicular that its normal yields, not from world x, so
    // the direction is measured from there.
    const OdGeVector3d planeX = frame.normal.perpVector();
    part->setRotation(planeX.angleTo(frame.direction, frame.normal));
    return part;
}

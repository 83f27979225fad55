// The labels of fans and boreholes: drawn in each view so that they face the screen, and remembered as last drawn, so
// that an explode can leave a text where the label was seen.
#pragma once

#include "drawing/database/OdDbObjectId.h"
#include "drawing/geometry/OdGePoint.h"
#include "groundworks/entities/StoredAngles.h"

#include <QString>

class OdDbEntity;
class OdDbText;
class OdGiViewport;
class OdGiWorldDraw;

/// A stored height of 0 shows the label 4 units high.
inline double shownLabelHeight(double height)
{
    constexpr double kUnsetHeight = 4;
    return height == 0 ? kUnsetHeight : height;
}

/// The screen's axes in world coordinates: x to the right, y up, z towards the eye.
struct ScreenAxes {
    OdGeVector3d x = OdGeVector3d::kXAxis;
    OdGeVector3d y = OdGeVector3d::kYAxis;
    OdGeVector3d z = OdGeVector3d::kZAxis;

    static ScreenAxes of(const OdGiViewport& viewport);
    /// Turned about z.
    ScreenAxes turnedBy(double degrees) const;
};

/// Where a label was drawn last. A zero normal: never.
struct LabelFrame {
    OdGePoint3d point;
    OdGeVector3d normal;
    OdGeVector3d direction;

    bool wasDrawn() const { return !normal.isZeroLength(); }
};

/// What the label says: the short or the long name, and the category after a dash when asked.
QString labelText(const QString& shortName, const QString& longName, bool useShortName, const QString& category,
                  bool withCategory);

/// A line of text from the point along the screen's x axis, in the sink's current traits. Returns its frame.
LabelFrame drawScreenText(OdGiWorldDraw& sink, const QString& text, const OdGePoint3d& point, const ScreenAxes& axes,
                          double height);

/// The text that stands for a label in an explode: left and baseline at the frame's point, along its direction, with
/// the height shown, as a part of that owner on that layer.
OdSmartPtr<OdDbText> labelTextPart(const OdDbEntity& owner, OdDbObjectId layer, const LabelFrame& frame,
                                   const QString& text, double height);

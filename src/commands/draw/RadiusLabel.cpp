/*
 * Scales a label to the zoom, then centres it on the circle's radius along the world X axis.
 */
#include "commands/draw/RadiusLabel.h"

#include "drawing/editor/trackers/OdEdInputTracker.h"
#include "drawing/entities/curves/OdDbCircle.h"
#include "drawing/entities/text/OdDbText.h"

void placeRadiusLabel(OdDbText& label, const QString& text, const OdDbCircle& circle, const OdEdInputTracker& tracker)
{
    constexpr double kLabelPixels = 10;
    label.setTextString(text);
    label.setHeight(kLabelPixels * tracker.pixelSize(circle.center()));
    // Measured after text and height are set, as both change it. Radius 50 and width 10 start the
    // label 20 from the centre.
    const double width = label.getGeomExtents().diagonal().x;
    label.setPosition(circle.center() + OdGeVector3d::kXAxis * ((circle.radius() - width) / 2));
}

/*
 * Formats lengths by the drawing's header variables and converts angles between the UCS and its
 * plane.
 */
#include "commands/framework/DrawingUnits.h"

#include "drawing/database/OdDbDatabase.h"
#include "drawing/database/OdDbHeaderVariables.h"
#include "drawing/text/NumberFormat.h"

QString formatDrawingLength(const OdDbDatabase& database, double length)
{
    return formatLength(length, LengthUnit(database.header().lunits), {.precision = database.header().luprec});
}

double rotationInPlane(const OdDbUcs& ucs, double angle)
{
    // The X axis of the UCS has an angle of its own in the plane: with that at 30 degrees, 45 is
    // stored as 75.
    return normalizedAngle(angle + (OdGeMatrix3d::worldToPlane(ucs.zAxis()) * ucs.xAxis).convert2d().angle());
}

double directionIn(const OdDbUcs& ucs, const OdGeVector3d& vector)
{
    return OdGeVector2d{ucs.xAxis.dotProduct(vector), ucs.yAxis.dotProduct(vector)}.angle();
}

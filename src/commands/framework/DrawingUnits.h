// Lengths and rotations as the user of a drawing thinks of them.
#pragma once

#include <QString>

class OdDbDatabase;
struct OdDbUcs;
struct OdGeVector3d;

/// As the drawing's LUNITS and LUPREC say.
QString formatDrawingLength(const OdDbDatabase& database, double length);

/// Counter-clockwise from the X axis of the UCS, seen from above its plane: 0 to 2 pi.
double directionIn(const OdDbUcs& ucs, const OdGeVector3d& vector);

/// What a flat entity in the plane of the UCS stores as its rotation, to lie at that angle from the UCS's X axis.
double rotationInPlane(const OdDbUcs& ucs, double angle);

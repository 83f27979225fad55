// Cutting the corners of a polyline with straight segments, as FILLET and CHAMFER do.
#pragma once

struct FlatPolyline;

/// Each cut joins the two points where a circle of that radius would touch the corner's sides. A corner is left alone
/// at an arc, at an open end, and where less than `leastRemainder` would stay between its cut and a neighbour's.
FlatPolyline withCutCorners(const FlatPolyline& polyline, double radius, double leastRemainder);

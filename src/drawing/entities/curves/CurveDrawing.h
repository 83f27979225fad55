// How curves reach the drawing sink: as lines and arcs or, with a thickness, as walls.
#pragma once

#include "drawing/geometry/OdGeExtents.h"

#include <span>

class OdGeCurve3d;
class OdGiWorldDraw;
struct OdGeEllipArc3d;

/// How far chords may stray when something of that size is flattened for the sink.
double flatteningDeviation(OdGiWorldDraw& sink, const OdGeExtents3d& extents);

/// `rise` is the thickness along the normal.
void drawCurve(OdGiWorldDraw& sink, const OdGeCurve3d& curve, const OdGeVector3d& rise = {});
void drawArc(OdGiWorldDraw& sink, const OdGeEllipArc3d& arc, const OdGeVector3d& rise = {});
/// Upright faces on a chain of points. Where the chain bends gently, as along an arc, the seams are hidden.
void drawWall(OdGiWorldDraw& sink, std::span<const OdGePoint3d> foot, const OdGeVector3d& rise);
/// A flat area that is filled, or outlined when the drawing's FILLMODE is off. With a thickness it is a prism.
void drawSlab(OdGiWorldDraw& sink, OdGePoint3dArray outline, const OdGeVector3d& rise);
/// The drawing's FILLMODE.
bool showsFills(const OdGiWorldDraw& sink);

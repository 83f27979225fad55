// The plane geometry of PDF paths: Bézier curves become circular arcs, chains are tidied, and areas are clipped.
#pragma once

#include "drawing/geometry/curves/OdGePolyline2d.h"
#include "io/pdfimport/PdfPageItems.h"

#include <span>

/// Points, lines and arcs, within this many points of the curves.
inline constexpr double kPdfCurveTolerance = 0.02;

/// A subpath as one chain of straight and circular segments.
OdGePolyline2d chainOf(const PdfSubpath& subpath, double tolerance = kPdfCurveTolerance);

/// Without segments of no length, and with each run of segments along one straight line made one.
OdGePolyline2d optimized(const OdGePolyline2d& chain);

/// What both areas cover; each is a set of outlines under the non-zero rule.
std::vector<OdGePoint2dArray> intersectAreas(std::span<const OdGePoint2dArray> a, std::span<const OdGePoint2dArray> b);

/// The pieces of an open or closed line that lie in the area.
std::vector<OdGePoint2dArray> clipLine(const OdGePoint2dArray& line, std::span<const OdGePoint2dArray> area);

/// Whether every point lies in the area.
bool liesInside(std::span<const OdGePoint2d> points, std::span<const OdGePoint2dArray> area);

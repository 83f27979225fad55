// A shape by its boundary: faces that lie on exact surfaces, bounded by edges that they share. Seen from outside, a
// face lies to the left of its loops.
#pragma once

#include "drawing/database/traits/OdCmColor.h"
#include "drawing/geometry/curves/OdGeCurve3d.h"
#include "drawing/modeler/brep/SplineSurface.h"

#include <memory>

struct BrepSurface {
    /// A face on a spline can be drawn, one on a free-form surface of no known spline cannot.
    enum Kind { kPlane, kCone, kSphere, kTorus, kSpline, kFreeForm };

    Kind kind = kPlane;
    OdGePoint3d origin;
    /// Two unit vectors, square to each other. The axis of a plane is its normal.
    OdGeVector3d axis = OdGeVector3d::kZAxis;
    OdGeVector3d reference = OdGeVector3d::kXAxis;
    /// Of a cone at its origin, of a sphere, or of the circle that a torus's tube follows.
    double radius = 0;
    double tubeRadius = 0;
    /// For a cone: how much its radius grows for each unit along the axis (0 for a cylinder), and its ellipse's ratio.
    double slope = 0;
    double ratio = 1;
    /// Of a spline, whose own parameters tell its outside: the surface itself, or one that stands for it within
    /// `fitTolerance` (a blend, a sweep).
    std::shared_ptr<const SplineSurface> spline;
    bool isApproximate = false;
    double fitTolerance = 0;
};

struct Brep {
    struct Edge {
        /// Indexes into `vertices`. Without an arc, the same vertex twice marks the tip of a cone.
        int start = 0;
        int end = 0;
        /// From the start to the end. With neither of them the edge is straight.
        std::optional<OdGeEllipArc3d> arc;
        OdGePoint3dArray freeFormPoints;
        /// The spline that the free-form points follow, forwards: the curve itself, or one that stands for it.
        std::shared_ptr<const OdGeNurbCurve3d> spline;
        bool isApproximate = false;
    };
    struct Coedge {
        int edge = 0;
        bool isReversed = false;
    };
    using Loop = std::vector<Coedge>;
    struct Face {
        BrepSurface surface;
        /// The outside is against a plane's normal, or on the hollow side of a curved surface.
        bool isReversed = false;
        /// It bounds no volume.
        bool isSheet = false;
        std::vector<Loop> loops;
        std::optional<OdCmEntityColor> color;
    };
    using Shell = std::vector<Face>;
    /// One connected piece: its outer shell and those of its cavities.
    using Lump = std::vector<Shell>;

    OdGePoint3dArray vertices;
    std::vector<Edge> edges;
    std::vector<Lump> lumps;
    /// Some faces of the payload that it was read from could not be read: it is not all here.
    bool hasLostFaces = false;

    std::vector<const Face*> faces() const;
    /// Null unless the edge and both its ends are here: a shape read from a damaged file is checked before use.
    const Edge* edgeAt(int index) const;
    /// Empty for the tip of a cone.
    OdGeCurve3d curveOf(const Coedge& coedge) const;
    /// Whether it is all here: no lost or free-form face, no free-form edge, and no edge outside every face.
    bool isExact() const;
    /// Whether it can be written all the same, each free-form face and edge as its spline: those that are none are
    /// what no spline stands for.
    bool hasSplines() const;
    /// Whether some spline only stands for what the face or edge lies on.
    bool isApproximate() const;
    /// The matrix keeps shapes.
    Brep transformedBy(const OdGeMatrix3d& matrix) const;
};

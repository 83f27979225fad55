// Where a view looks from, and how much it sees: a plain value. Eye coordinates have their origin at the target,
// X to the right, Y up and Z towards the viewer.
#pragma once

#include "drawing/geometry/OdGeExtents.h"

struct OdGsCamera {
    static constexpr double kNormalLens = 50;

    OdGePoint3d position{0, 0, 1};
    OdGePoint3d target;
    OdGeVector3d upVector = OdGeVector3d::kYAxis;
    /// What is seen of the plane through the target. A width of 0 follows the height.
    double fieldWidth = 1;
    double fieldHeight = 1;
    bool isPerspective = false;
    /// Millimetres, as on a 35 mm camera.
    double lensLength = kNormalLens;

    bool operator==(const OdGsCamera&) const = default;
    bool isEqualTo(const OdGsCamera& other) const;

    /// The unit vector from the target towards the viewer.
    OdGeVector3d direction() const;
    OdGeMatrix3d eyeToWorld() const;
    OdGeMatrix3d worldToEye() const;
    /// How far from the target a perspective is seen. It follows from the field and the lens, and `position` gives
    /// the direction alone, so that switching the projection keeps the size of what lies at the target.
    double eyeDistance() const;

    /// The same camera with its field widened, one way or the other, to that ratio of width to height. Values that
    /// no view can show (not finite, or a field of nothing) are replaced.
    OdGsCamera fittedTo(double aspect) const;

    /// Moves position and target by a vector in eye coordinates.
    void dolly(const OdGeVector3d& offset);
    /// Above 1 magnifies.
    void zoom(double factor);
    /// Turns about the target: round the eye's X axis, then round its Y axis.
    void orbit(double aboutX, double aboutY);
    /// Centres on a box in eye coordinates and shows all of it, `margin` times over.
    void frame(const OdGeExtents3d& eyeBox, double margin);
};

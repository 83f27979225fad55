// From the records of a payload to the shape that they describe, and back.
#pragma once

#include "drawing/modeler/brep/Brep.h"
#include "drawing/modeler/payload/Payload.h"

/// The first body, where its transform puts it. Damage throws OdError.
Brep brepOf(const Payload& payload);
/// Each face and edge of the shape must be exact, or have its spline.
Payload payloadOf(const Brep& brep, int version);

/// Changes the transform of the first body, and nothing else. The matrix keeps shapes.
void transformPayload(Payload& payload, const OdGeMatrix3d& matrix);

// Cuts a filled area into trapezoids that cover exactly the pixels whose centres lie in it. It works row by row, so
// loops may cross, touch or repeat themselves, as those of real hatches do, and the cost follows what is on screen.
#pragma once

#include "drawing/display/canvas/Loops.h"

/// Appends two triangles for each trapezoid, with their depth from the plane of the loops.
void appendTrapezoids(const Loops& loops, OdGePoint3dArray& corners);

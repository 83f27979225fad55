// The outlines that the image outline library returns, read from its JSON text.
#pragma once

#include "drawing/geometry/OdGePoint.h"

#include <string>
#include <vector>

/// One list of pixel points for each contour. Throws std::exception for a text of another shape.
std::vector<std::vector<OdGePoint2d>> readOutlineText(const std::string& json);

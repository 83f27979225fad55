// What the relations of an IFC file tell of the objects that they join, read from their own lines alone: where damage
// took the line of an object, they still tell that the file held it.
#pragma once

#include "drawing/formats/ifc/StepData.h"

#include <utility>
#include <vector>

/// What a relation joins at one of its places.
enum class IfcRelated {
    /// An object: a product, or the project.
    kObject,
    /// An object or a type of objects, which the relation does not tell apart.
    kObjectOrType,
    /// A type of objects.
    kType,
};

/// Of a sound line of a relation, the numbers that it names at the places of what it joins, with what stands there;
/// nothing for any other line, and nothing for the places of properties, materials, groups and geometry.
std::vector<std::pair<int, IfcRelated>> relatedOf(const StepInstance& line);

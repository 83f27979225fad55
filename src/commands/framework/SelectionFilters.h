// What a selection prompt may take, by class: `command.Select(prompt, 0, ClassFilter(OdDbPolyline::desc()))`. Derived
// classes count, and an entity that cannot be opened is refused.
#pragma once

#include "drawing/database/OdDbObject.h"

#include <algorithm>

namespace TsCmd {

struct CustomSelectionFilter {
    std::vector<const OdRxClass*> classes;
    /// Takes everything but those classes.
    bool isInverted = false;

    bool operator()(OdDbObjectId id) const
    {
        const auto object = id.open();
        const auto isOfClass = [&](const OdRxClass* listed) { return object->isKindOf(listed); };
        return object && std::any_of(classes.begin(), classes.end(), isOfClass) != isInverted;
    }
};

} // namespace TsCmd

struct ClassFilter : TsCmd::CustomSelectionFilter {
    explicit ClassFilter(const OdRxClass* accepted) : CustomSelectionFilter{{accepted}} {}
};

struct ClassFilter2 : TsCmd::CustomSelectionFilter {
    ClassFilter2(const OdRxClass* first, const OdRxClass* second) : CustomSelectionFilter{{first, second}} {}
};

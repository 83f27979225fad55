// Makes a new drawing of what a reader module found.
#pragma once

#include "drawing/formats/ImportModule.h"

struct ForeignModel;

/// The view shows everything, from above. `units` is a value of INSUNITS.
ImportResult importForeignModel(const ForeignModel& model, int units);

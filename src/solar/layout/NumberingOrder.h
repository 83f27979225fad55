// The order in which a numbering runs over the modules of a roof: from one of its corners, along the rows or down the
// columns, turning back at the end of each (winding) or starting every row again on the same side. Rows and columns
// are those of the modules' own axes, so a sloping roof is numbered as its plan shows it, "up" being up the slope.
#pragma once

#include "solar/CModuleEntity.h"

#include <vector>

struct NumberingOrder {
    enum class Sweep { WindingRows, WindingColumns, RowByRow };

    Sweep sweep = Sweep::RowByRow;
    bool fromRight = false;
    bool fromBottom = false;

    /// The twelve choices of the numbering dialog, in its order: three sweeps, each from the top left, the top
    /// right, the bottom left and the bottom right.
    static NumberingOrder ofChoice(int choice);
};

/// Sorts the modules into that order. Modules whose centres lie less than half a module apart across a row share it.
void sortForNumbering(std::vector<OdSmartPtr<const CModuleEntity>>& modules, const NumberingOrder& order);

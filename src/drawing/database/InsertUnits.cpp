/*
 * Turns a drawing's INSUNITS code into millimetres by using the code as an index into a table. A
 * code outside the table counts as no unit. The sheet's unit comes from the same table, but a
 * drawing without units falls back on its MEASUREMENT setting instead.
 */
#include "drawing/database/InsertUnits.h"

#include "drawing/database/OdDbHeaderVariables.h"

#include <array>

namespace {

constexpr int kUnitless = 0;
constexpr double kMillimetresPerInch = 25.4;

/// By INSUNITS, from "unitless" to parsecs.
struct Unit {
    double millimetres;
    bool isImperial;
};

// The position is the INSUNITS code, so the order must not change: code 4 gives 1 mm and code 6
// gives 1000 mm.
constexpr std::array<Unit, 21> kUnits{{{1, false},
                                       {25.4, true},
                                       {304.8, true},
                                       {1609344, true},
                                       {1, false},
                                       {10, false},
                                       {1000, false},
                                       {1e6, false},
                                       {2.54e-5, true},
                                       {0.0254, true},
                                       {914.4, true},
                                       {1e-7, false},
                                       {1e-6, false},
                                       {1e-3, false},
                                       {100, false},
                                       {1e4, false},
                                       {1e5, false},
                                       {1e12, false},
                                       {1.495978707e14, false},
                                       {9.4607304725808e18, false},
                                       {3.0856775814914e19, false}}};

} // namespace

double millimetresPerDrawingUnit(int insunits)
{
    // Codes run from 0 to 20; a negative one, or 21 and above, gives 1, as code 0 does.
    return insunits >= 0 && insunits < int(kUnits.size()) ? kUnits[insunits].millimetres : 1;
}

SheetUnit sheetUnitOf(const OdDbHeaderVariables& header)
{
    // Code 0 has a table entry but must not reach it here, or a drawing in English units would get
    // a sheet in millimetres.
    if (header.insunits == kUnitless || header.insunits < 0 || header.insunits >= int(kUnits.size()))
        return header.measurement == OdDbHeaderVariables::kMetric ? SheetUnit{1, false}
                                                                  : SheetUnit{kMillimetresPerInch, true};
    return {kUnits[header.insunits].millimetres, kUnits[header.insunits].isImperial};
}

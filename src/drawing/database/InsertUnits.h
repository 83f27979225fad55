// The units of length that a drawing names in $INSUNITS, and the unit that its sheets are drawn in.
#pragma once

struct OdDbHeaderVariables;

/// Millimetres in one unit of a drawing's INSUNITS; 1 for a drawing without units.
double millimetresPerDrawingUnit(int insunits);

struct SheetUnit {
    double millimetres = 1;
    /// Inches, feet, yards and the like: the sheet's paper is then measured in inches.
    bool isImperial = false;
};

/// The drawing's INSUNITS, or, for a drawing without units, an inch when it measures in English units and a
/// millimetre when it measures in metric ones.
SheetUnit sheetUnitOf(const OdDbHeaderVariables& header);

// Sheets as other design programs deliver them: a page set-up that names no device and no paper (paper 0 × 0, plot
// type "layout", 1:1, no plot style table), a title block, and a large viewport frame on a layer that does not plot.
// Built with the drawing layer and read back from the file that a test asks for.
#pragma once

#include "drawing/database/OdDbDatabase.h"
#include "drawing/database/OdDbHeaderVariables.h"
#include "drawing/database/filing/OdDbFileFormat.h"
#include "drawing/geometry/OdGeExtents.h"

struct SheetFixture {
    const char* name;
    /// INSUNITS.
    int units;
    OdDbHeaderVariables::Measurement measurement;
    /// The title block's frame, which is the sheet.
    OdGeExtents2d sheet;
    /// Otherwise the layout keeps the limits that a file means by leaving them out.
    bool setsLimits;
    /// Millimetres of the sheet, across and up.
    double widthMillimetres;
    double heightMillimetres;
};

/// An architect's 42 × 30 inch sheet without limits, and a metric A1 sheet with them.
const std::vector<SheetFixture>& sheetFixtures();

/// The drawing saved in that format and read back. Its sheet is "Layout1", which is current.
OdDbDatabasePtr sheetWithoutPaper(const SheetFixture& fixture, OdDbFileFormat format);

/// That sheet as "Layout1", beside a model whose set-up names no paper either and that holds a plan 60 by 20 of the
/// sheet's forty-seconds, and "Layout2", never set up: no paper, no limits, and nothing on it, not even its own
/// viewport. The model is current.
OdDbDatabasePtr drawingWithoutPaper(const SheetFixture& fixture, OdDbFileFormat format);

/// DWG 2013 and DXF 2013.
inline const OdDbFileFormat kSheetFormats[] = {{OdDb::kDwg, OdDb::kR2013}, {OdDb::kDxf, OdDb::kR2013}};

inline const char* nameOf(const OdDbFileFormat& format)
{
    return format.type == OdDb::kDwg ? "DWG" : "DXF";
}

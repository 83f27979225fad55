// What the three layouts of a table in DWG, and its DXF tags, have in common: enough to carry it from one to another.
// Borders, margins, data links and the formats of whole rows and columns are not part of it.
#pragma once

#include "drawing/database/filing/OdDbDwgFiler.h"

class OdDbDxfFiler;

struct TableCell {
    /// What the cell sets itself instead of taking it from the table's style. The numbers are those of DXF.
    enum Override { kAlignment = 1, kNoFill = 2, kFill = 4, kTextColor = 8, kTextStyle = 0x10, kTextHeight = 0x20 };

    /// As it is shown, whatever value or field lies behind it.
    QString text;
    OdDbObjectId block;
    double blockScale = 1;
    double rotation = 0;
    std::int32_t columnSpan = 1;
    std::int32_t rowSpan = 1;
    /// It lies under another cell's span.
    bool isCovered = false;

    std::int32_t overrides = 0;
    std::int16_t alignment = 1;
    OdCmColor fill;
    OdCmColor textColor = OdCmEntityColor::byBlock();
    OdDbObjectId textStyle;
    double textHeight = 0;
};

struct TableGrid {
    OdDbObjectId style;
    OdGeVector3d direction = OdGeVector3d::kXAxis;
    std::vector<double> columnWidths;
    std::vector<double> rowHeights;
    /// Row by row.
    std::vector<TableCell> cells;

    /// Up to the 2007 format, and in memory. Reading stops after the cells.
    void fileDwgCells(OdDbDwgFiler& file);
    /// From the 2010 format on, after the few values that open the record. Reading stops after the direction.
    void fileDwgContent(OdDbDwgFiler& file);
    /// After the subclass marker. `picture` is the block that shows the table.
    void writeDxf(OdDbDxfFiler& file, OdDbObjectId picture) const;
};

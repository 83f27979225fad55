// A colour of a colour book, as the drawing keeps it in the dictionary "ACAD_COLOR". An entity of that colour
// points at it in DWG, and names it in DXF.
#pragma once

#include "drawing/database/OdDbObject.h"
#include "drawing/database/traits/OdCmColor.h"

class OdDbColor : public OdDbObject {
    ODRX_DECLARE(OdDbColor)

    const OdCmColor& color() const { return m_color; }
    void setColor(const OdCmColor& color);

    void fileDwg(OdDbDwgFiler& file) override;
    void fileDxf(OdDbDxfFiler& file) override;

private:
    OdCmColor m_color;
};

/// Points each entity whose colour is named in a book at that colour's object, where the drawing has one: what DXF
/// gives by name, DWG gives by reference.
void linkBookColors(OdDbDatabase& database);

/*
 * Draws a tolerance frame by splitting its text into rows and cells and collecting texts and lines
 * in a PartList. Drawing and exploding both go through that list, so they can't differ. Nothing is
 * cached: the parts are built afresh from the data and the scaled style on each call.
 */
#include "drawing/entities/annotation/OdDbFcf.h"

#include "drawing/database/tables/OdDbDimVars.h"
#include "drawing/entities/annotation/PartList.h"
#include "drawing/entities/curves/PlaneMapping.h"

ODRX_DEFINE(OdDbFcf, OdDbEntity, {.name = "AcDbFcf", .dxfName = "TOLERANCE", .dwgType = 46, .since = OdDb::kR13})

OdDbFcf::Data& OdDbFcf::edit()
{
    assertWriteEnabled();
    return m_data;
}

PartList OdDbFcf::parts() const
{
    const OdDbDimVars style = scaledDimVars();
    const Pen pen{style.dimclrd};
    // Half a row is one text height, so a row is twice as high as its text, with the location
    // halfway up the first row.
    const double halfRow = style.dimtxt;
    const OdGeMatrix3d placement =
        MTextBody{.location = m_data.location, .normal = m_data.normal, .direction = m_data.direction}.placement();
    const auto at = [&](double x, double y) { return placement * OdGePoint3d{x, y, 0}; };

    PartList list(contextDatabase());
    double y = 0;
    for (const QString& row : m_data.text.split(u'\n')) {
        double x = 0;
        // Empty cells are skipped, so a doubled or trailing "%%v" leaves no box.
        for (const QString& cell : row.split("%%v", Qt::SkipEmptyParts, Qt::CaseInsensitive)) {
            MTextBody text = textIn(style, cell);
            // The cell is one text height wider than its text. A text 10 wide at height 2 gives a
            // cell of 12, with its middle at 6 and the next cell starting at 12.
            const double width = text.box(contextDatabase()).diagonal().x + style.dimtxt;
            text.location = at(x + width / 2, y);
            text.normal = placement.zAxis();
            text.direction = placement.xAxis();
            list.addText(text, style.dimclrt);
            list.addLines({at(x, y - halfRow), at(x, y + halfRow)}, pen);
            x += width;
        }
        // A row without cells draws nothing and takes no height, so the next row moves up into its
        // place.
        if (x > 0) {
            list.addLines({at(0, y - halfRow), at(x, y - halfRow), at(x, y + halfRow), at(0, y + halfRow)}, pen);
            y -= 2 * halfRow;
        }
    }
    return list;
}

bool OdDbFcf::subWorldDraw(OdGiWorldDraw& sink) const
{
    parts().draw(sink);
    return true;
}

OdResult OdDbFcf::subExplode(OdDbEntityPtrArray& result) const
{
    return parts().explode(*this, result);
}

OdResult OdDbFcf::subTransformBy(const OdGeMatrix3d& matrix)
{
    const PlaneMapping plane(matrix, m_data.normal);
    // Checked before any member changes, so a failed transformation leaves the frame as it was.
    if (plane.isDegenerate())
        return eDegenerateGeometry;
    m_data.location = matrix * m_data.location;
    // Mirrored left to right, a direction of +X maps to -X; the product is negative, so it is
    // turned back to +X.
    const OdGeVector3d direction = (matrix * m_data.direction).normal();
    // In a mirror it stays readable.
    m_data.direction = plane.isMirrored && direction.dotProduct(m_data.direction) < 0 ? -direction : direction;
    m_data.normal = plane.normal;
    return eOk;
}

void OdDbFcf::subGetOsnapPoints(OdDb::OsnapMode mode, OdGePoint3dArray& points) const
{
    if (mode == OdDb::kOsModeIns)
        points.push_back(m_data.location);
}

void OdDbFcf::fileDwg(OdDbDwgFiler& file)
{
    OdDbEntity::fileDwg(file);
    // Older files repeat the text height and gap in the entity. They are derived from the style
    // when writing; a reader gets them from the style filed below.
    if (file.before(OdDb::kR2000)) {
        const OdDbDimVars style = file.isWriting() ? scaledDimVars() : OdDbDimVars();
        file.constant<std::int16_t>(0);
        file.constant(style.dimtxt);
        file.constant(style.dimgap);
    }
    file(m_data.location, m_data.direction, m_data.normal, m_data.text);
    fileStyle(file);
}

void OdDbFcf::fileDxf(OdDbDxfFiler& file)
{
    OdDbEntity::fileDxf(file);
    file.subclass("AcDbFcf");
    fileStyle(file);
    file(10, m_data.location);
    file(1, m_data.text);
    file.extrusion(m_data.normal);
    file.optional(11, m_data.direction, OdGeVector3d::kXAxis);
}

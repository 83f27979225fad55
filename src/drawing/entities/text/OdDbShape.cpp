/*
 * Keeps the name and the number of a shape in step, files them with its placement, and draws its
 * strokes. A DWG file supplies style and number and a DXF file the name, and afterLoad derives the
 * missing half, so it has to follow the filing before anything draws. Drawing looks the glyph up
 * by style and number, not by name. Drawing and transforming both read the fields as a
 * LetterFrame, which leaves out the position and the thickness.
 */
#include "drawing/entities/text/OdDbShape.h"

#include "drawing/database/sink/OdGiWorldDraw.h"
#include "drawing/database/tables/OdDbSymbolTable.h"
#include "drawing/database/tables/OdDbTextStyleTableRecord.h"
#include "drawing/entities/text/Lettering.h"
#include "drawing/text/Shapes.h"

ODRX_DEFINE(OdDbShape, OdDbEntity, {.name = "AcDbShape", .dxfName = "SHAPE", .dwgType = 33})

namespace {

LetterFrame frameOf(const OdDbShape::Data& shape)
{
    return {shape.normal, shape.rotation, shape.size, shape.widthFactor, shape.oblique};
}

} // namespace

OdDbShape::Data& OdDbShape::edit()
{
    assertWriteEnabled();
    return m_data;
}

void OdDbShape::fileDwg(OdDbDwgFiler& file)
{
    OdDbEntity::fileDwg(file);
    Data& shape = m_data;
    file(shape.position, shape.size, shape.rotation, shape.widthFactor, shape.oblique, shape.thickness, shape.number,
         shape.normal);
    file.hardPointer(shape.style);
    if (!file.isFile())
        file(shape.name);
    // A name that no shape file at hand turns into a number is more than DWG can say.
    else if (file.isWriting() && shape.number == 0 && !shape.name.isEmpty())
        file.loseDetail();
}

void OdDbShape::fileDxf(OdDbDxfFiler& file)
{
    OdDbEntity::fileDxf(file);
    file.subclass("AcDbShape");
    file.optional(39, m_data.thickness);
    file(10, m_data.position);
    file(40, m_data.size);
    file(2, m_data.name);
    file.optionalAngle(50, m_data.rotation);
    file.optional(41, m_data.widthFactor, 1);
    file.optionalAngle(51, m_data.oblique);
    file.extrusion(m_data.normal);
}

void OdDbShape::afterLoad()
{
    // A style that opens marks a record that came with its number, so the name follows from that.
    // DXF files no style, which sends its shapes on to the search below.
    if (const auto style = m_data.style.open<OdDbTextStyleTableRecord>()) {
        m_data.name = shapeName(style->data().fileName, m_data.number, database());
        // Without the file, the number is all that a DXF file can be told.
        if (m_data.name.isEmpty())
            m_data.name = QString::number(m_data.number);
        return;
    }
    // Reads back a name that is only digits: "132" gives 132, while a word gives 0 and needs a
    // shape file that knows it.
    m_data.number = m_data.name.toUShort();
    for (const auto& style : openTable(*database(), OdDb::kTextStyleTable)->records<OdDbTextStyleTableRecord>()) {
        if (!style->isShapeFile())
            continue;
        // Assigned before the lookup, so if no file knows the name, the shape ends up with the
        // last shape style tried.
        m_data.style = style->objectId();
        if (const int number = shapeNumber(style->data().fileName, m_data.name, database())) {
            m_data.number = number;
            return;
        }
    }
}

bool OdDbShape::subWorldDraw(OdGiWorldDraw& sink) const
{
    const auto style = m_data.style.open<OdDbTextStyleTableRecord>();
    const Glyph* glyph = style ? findShape(style->data().fileName, m_data.number, style->database()) : nullptr;
    if (!glyph) {
        // Something to see and to pick.
        sink.points({&m_data.position, 1});
        return true;
    }
    const OdGeMatrix3d placement = frameOf(m_data).placement(m_data.position);
    sink.traits().isContinuous = true;
    for (const OdGePoint2dArray& stroke : glyph->contours) {
        OdGePoint3dArray points;
        for (const OdGePoint2d& point : stroke)
            points.push_back(placement * point.atHeight());
        sink.polyline(points);
    }
    return true;
}

OdResult OdDbShape::subTransformBy(const OdGeMatrix3d& matrix)
{
    const std::optional<LetterFrame> frame = frameOf(m_data).transformedBy(matrix);
    if (!frame)
        return eDegenerateGeometry;
    m_data.position = matrix * m_data.position;
    // Needs the old normal, so it comes before the assignment below. A uniform scale by 2 doubles
    // the thickness, and an image that points against the new normal changes its sign.
    m_data.thickness *= (matrix * m_data.normal).dotProduct(frame->normal);
    m_data.normal = frame->normal;
    m_data.rotation = frame->rotation;
    m_data.size = frame->height;
    m_data.widthFactor = frame->widthFactor;
    m_data.oblique = frame->oblique;
    return eOk;
}

void OdDbShape::subGetOsnapPoints(OdDb::OsnapMode mode, OdGePoint3dArray& points) const
{
    if (mode == OdDb::kOsModeIns)
        points.push_back(m_data.position);
}

/*
 * Files a colour kept as an object of its own, and ties entities with a colour-book colour to the
 * matching object.
 */
#include "drawing/database/objects/OdDbColor.h"

#include "drawing/database/OdDbEntity.h"
#include "drawing/database/objects/NamedEntries.h"

ODRX_DEFINE(OdDbColor, OdDbObject, {.name = "AcDbColor", .dxfName = "DBCOLOR", .since = OdDb::kR13})

void OdDbColor::setColor(const OdCmColor& color)
{
    assertWriteEnabled();
    m_color = color;
}

void OdDbColor::fileDwg(OdDbDwgFiler& file)
{
    OdDbObject::fileDwg(file);
    file(m_color);
}

void OdDbColor::fileDxf(OdDbDxfFiler& file)
{
    OdDbObject::fileDxf(file);
    file.subclass("AcDbColor");
    file.color(m_color);
}

void linkBookColors(OdDbDatabase& database)
{
    for (OdDbObjectId id : database.liveObjects()) {
        const auto entity = id.open<OdDbEntity>();
        // Entities that already have a link keep it, and colours without a book name are passed
        // over.
        if (!entity || entity->properties().colorObject || entity->color().bookName().isEmpty())
            continue;
        const OdCmColor& color = entity->color();
        const OdDbObjectId found = findNamedEntry(database, "ACAD_COLOR", color.bookName() + '$' + color.colorName());
        // The key joins book and colour name with '$', but a matching key is not enough: the
        // colours must be equal too. Only then is the entity opened for write.
        if (const auto object = found.open<OdDbColor>(); object && object->color() == color)
            id.safeOpenForWrite<OdDbEntity>()->editProperties().colorObject = found;
    }
}

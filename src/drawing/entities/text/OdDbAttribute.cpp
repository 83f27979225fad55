/*
 * Fills an attribute from its definition, hides it when its value is hidden, and files its DXF
 * part; the rest is left to the tagged text it derives from.
 */
#include "drawing/entities/text/OdDbAttribute.h"

#include "drawing/entities/text/OdDbAttributeDefinition.h"

ODRX_DEFINE(OdDbAttribute, OdDbText, {.name = "AcDbAttribute", .dxfName = "ATTRIB", .dwgType = 2})

void OdDbAttribute::setAttributeFromBlock(const OdDbAttributeDefinition& definition, const OdGeMatrix3d& blockTransform)
{
    copyTaggedTextFrom(definition);
    // Must follow the copy, which would overwrite the transformed place.
    subTransformBy(blockTransform);
}

int OdDbAttribute::subSetAttributes(OdGiTraits& traits) const
{
    return OdDbTaggedText::subSetAttributes(traits) | (isValueHidden() ? kDrawableIsInvisible : kDrawableNone);
}

void OdDbAttribute::fileDxfTail(OdDbDxfFiler& file, OdDb::TextVertMode& verticalMode)
{
    file.subclass("AcDbAttribute");
    fileDxfTag(file, verticalMode, nullptr);
}

/*
 * Adds a prompt to the tagged text, filed after the base's fields in DWG and together with the tag
 * in DXF, and decides when the definition shows its value rather than its tag.
 */
#include "drawing/entities/text/OdDbAttributeDefinition.h"

#include "drawing/database/tables/OdDbBlockTableRecord.h"

ODRX_DEFINE(OdDbAttributeDefinition, OdDbText, {.name = "AcDbAttributeDefinition", .dxfName = "ATTDEF", .dwgType = 3})

void OdDbAttributeDefinition::setPrompt(const QString& prompt)
{
    assertWriteEnabled();
    m_prompt = prompt;
}

bool OdDbAttributeDefinition::showsValue() const
{
    const auto block = ownerId().open<OdDbBlockTableRecord>();
    // In a layout, or without an owner that can be opened, even a constant definition does not
    // count as showing its value.
    return isConstant() && block && !block->isLayout();
}

int OdDbAttributeDefinition::subSetAttributes(OdGiTraits& traits) const
{
    // Only a constant, unhidden value remains visible through block references.
    const bool isHidden = !isConstant() || isValueHidden();
    return OdDbTaggedText::subSetAttributes(traits) | (isHidden ? kDrawableIsHiddenInBlocks : kDrawableNone);
}

void OdDbAttributeDefinition::fileDwg(OdDbDwgFiler& file)
{
    OdDbTaggedText::fileDwg(file);
    if (file.since(OdDb::kR2010))
        file.constant<std::uint8_t>(0); // version
    file(m_prompt);
}

void OdDbAttributeDefinition::fileDxfTail(OdDbDxfFiler& file, OdDb::TextVertMode& verticalMode)
{
    file.subclass("AcDbAttributeDefinition");
    fileDxfTag(file, verticalMode, &m_prompt);
}

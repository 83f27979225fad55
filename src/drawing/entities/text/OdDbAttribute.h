// The value that one block reference gives to an attribute of its block. It lies in the reference's space.
#pragma once

#include "drawing/entities/text/OdDbTaggedText.h"

class OdDbAttributeDefinition;

class OdDbAttribute : public OdDbTaggedText {
    ODRX_DECLARE(OdDbAttribute)

    /// Takes the definition's tag, modes, look and default text, and its place as the reference shows it.
    void setAttributeFromBlock(const OdDbAttributeDefinition& definition, const OdGeMatrix3d& blockTransform);

    int subSetAttributes(OdGiTraits& traits) const override;

protected:
    bool isDefinition() const override { return false; }
    void fileDxfTail(OdDbDxfFiler& file, OdDb::TextVertMode& verticalMode) override;
};

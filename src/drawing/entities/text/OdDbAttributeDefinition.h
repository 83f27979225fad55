// The template of an attribute. By itself it shows its tag; through a block reference it shows only if it is
// constant, and then shows its text.
#pragma once

#include "drawing/entities/text/OdDbTaggedText.h"

class OdDbAttributeDefinition : public OdDbTaggedText {
    ODRX_DECLARE(OdDbAttributeDefinition)

    const QString& prompt() const { return m_prompt; }
    void setPrompt(const QString& prompt);

    void fileDwg(OdDbDwgFiler& file) override;
    int subSetAttributes(OdGiTraits& traits) const override;

protected:
    bool isDefinition() const override { return true; }
    bool showsValue() const override;
    void fileDxfTail(OdDbDxfFiler& file, OdDb::TextVertMode& verticalMode) override;

private:
    QString m_prompt;
};

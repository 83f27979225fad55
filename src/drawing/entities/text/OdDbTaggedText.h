// What an attribute and its definition share: a text with a tag and modes, on one line or on several.
#pragma once

#include "drawing/entities/text/MTextBody.h"
#include "drawing/entities/text/OdDbText.h"

class OdDbTaggedText : public OdDbText {
public:
    const QString& tag() const { return m_tag; }
    bool isInvisible() const { return m_modes & kInvisible; }
    bool isConstant() const { return m_modes & kConstant; }
    bool isVerifiable() const { return m_modes & kVerifiable; }
    bool isPreset() const { return m_modes & kPreset; }
    /// Nothing for a single line.
    const std::optional<MTextBody>& multiLineText() const { return m_multiLine; }
    /// The text string or, of several lines, the contents.
    const QString& value() const { return m_multiLine ? m_multiLine->contents : textString(); }

    void setTextString(const QString& text) override;
    void setTag(const QString& tag);
    void setInvisible(bool isInvisible) { setMode(kInvisible, isInvisible); }
    void setConstant(bool isConstant) { setMode(kConstant, isConstant); }

    void fileDwg(OdDbDwgFiler& file) override;
    bool subWorldDraw(OdGiWorldDraw& sink) const override;

protected:
    virtual bool isDefinition() const = 0;
    virtual bool showsValue() const { return true; }
    /// As its mode and the drawing's ATTMODE say.
    bool isValueHidden() const;
    void copyTaggedTextFrom(const OdDbTaggedText& source);
    /// Only a definition has a prompt.
    void fileDxfTag(OdDbDxfFiler& file, OdDb::TextVertMode& verticalMode, QString* prompt);

    QString shownText() const override { return showsValue() ? textString() : m_tag; }
    QString filedText(OdDb::DwgVersion version) const override;
    OdResult transformText(const OdGeMatrix3d& matrix, bool staysReadable) override;

private:
    enum Mode { kInvisible = 1, kConstant = 2, kVerifiable = 4, kPreset = 8 };

    void setMode(Mode mode, bool isOn);
    int multiLineKind() const;
    void fileDwgMultiLine(OdDbDwgFiler& file);

    QString m_tag;
    std::uint8_t m_modes = 0;
    std::int16_t m_fieldLength = 0;
    bool m_isPositionLocked = false;
    std::optional<MTextBody> m_multiLine;
};

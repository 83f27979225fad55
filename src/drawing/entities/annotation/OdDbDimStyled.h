// An entity that looks as a dimension style says, but for the variables that it overrides in its extended data:
// a dimension, a leader or a tolerance frame.
#pragma once

#include "drawing/entities/text/MTextBody.h"

struct OdDbDimVars;

class OdDbDimStyled : public OdDbEntity {
public:
    OdDbObjectId dimensionStyle() const { return m_style; }
    /// Those of the style, with this entity's overrides.
    OdDbDimVars dimVars() const;
    void setDimensionStyle(OdDbObjectId styleId);
    /// Keeps what differs from the style as overrides.
    void setDimVars(const OdDbDimVars& variables);
    /// Tells it that its style has changed.
    virtual void restyle() { assertWriteEnabled(); }

    void afterAppend() override;

protected:
    /// With the sizes as they are drawn: the overall scale applied, and the text style's own height if it has one.
    OdDbDimVars scaledDimVars() const;
    /// A text in the style's font and height, hung by its middle from the origin.
    static MTextBody textIn(const OdDbDimVars& scaled, const QString& contents);
    void fileStyle(OdDbDwgFiler& file) { file.hardPointer(m_style); }
    void fileStyle(OdDbDxfFiler& file);

    void subSetDatabaseDefaults(const OdDbDatabase& database) override;

private:
    OdDbDimVars styleVars() const;

    OdDbObjectId m_style;
};

/// Brings every dimension, leader and tolerance frame of that style up to date, after the style has changed.
void restyleUsersOf(OdDbObjectId dimStyleId);

// A setting of the drawing for which the header has no room: it is kept as text in a dictionary.
#pragma once

#include "drawing/database/OdDbObject.h"

class OdDbDictionaryVar : public OdDbObject {
    ODRX_DECLARE(OdDbDictionaryVar)

    const QString& data() const { return m_data; }
    QString& edit()
    {
        assertWriteEnabled();
        return m_data;
    }

    void fileDwg(OdDbDwgFiler& file) override;
    void fileDxf(OdDbDxfFiler& file) override;

private:
    QString m_data;
};

/// Such as "POINTCLOUDPOINTSIZE". Nothing when the drawing has never set it.
std::optional<QString> dictionaryVariable(const OdDbDatabase& database, const QString& name);
int dictionaryVariable(const OdDbDatabase& database, const QString& name, int otherwise);
void setDictionaryVariable(OdDbDatabase& database, const QString& name, const QString& value);

// A named record of a symbol table: a layer, a block, a style.
#pragma once

#include "drawing/database/OdDbObject.h"

class OdDbSymbolTableRecord : public OdDbObject {
    ODRX_DECLARE(OdDbSymbolTableRecord)

    const QString& getName() const { return m_name; }
    /// In a table, throws eInvalidSymbolTableName or eDuplicateKey.
    void setName(const QString& name);

    /// The external reference that it comes from, as the "plan|walls" layers do; null for the drawing's own.
    OdDbObjectId xrefBlockId() const { return m_xrefBlock; }
    bool isDependent() const { return m_isDependent; }
    void setDependent(OdDbObjectId xrefBlockId);

    /// The name, the reference flags and the external reference.
    void fileDwg(OdDbDwgFiler& file) override;
    /// Only the marker AcDbSymbolTableRecord: after its own marker a class calls `fileDxfName`.
    void fileDxf(OdDbDxfFiler& file) override;

protected:
    /// Codes 2 and 70. Takes the class's own bits of code 70, and returns them as they now are.
    int fileDxfName(OdDbDxfFiler& file, int ownFlags = 0);
    /// The name that a DWG record holds.
    virtual QString dwgName() const { return m_name; }
    void subErase(bool erasing) override;

private:
    QString m_name;
    OdDbObjectId m_xrefBlock;
    bool m_isDependent = false;
    bool m_isResolved = false;
};

/// The name of the record; empty when the id is not that of a symbol record.
QString symbolName(OdDbObjectId id);
/// Not empty, at most 255 characters, and none of <>/\":;?*|,=` except a leading * and the | of a dependent name.
bool isValidSymbolName(const QString& name);

// Where the drilling rig stands: a point with a name, the object under which the project tree lists it, and one stored
// integer. In a cut-view layout it shows only near the cut.
#pragma once

#include "drawing/entities/curves/OdDbPoint.h"

class CRIGEntity : public OdDbPoint {
    ODRX_DECLARE(CRIGEntity)

    static constexpr std::int32_t kVersion = 100;

    QString getName() const { return m_name; }
    OdDbHandle getParentHandle() const { return m_parentHandle; }
    /// Stored and copied only.
    std::int32_t getSpareInteger() const { return m_spareInteger; }
    void setName(const QString& name) { change(m_name, name); }
    void setParentHandle(OdDbHandle handle) { change(m_parentHandle, handle); }
    void setSpareInteger(std::int32_t value) { change(m_spareInteger, value); }

    void fileDwg(OdDbDwgFiler& file) override;
    void fileDxf(OdDbDxfFiler& file) override;
    int subSetAttributes(OdGiTraits& traits) const override;
    bool subWorldDraw(OdGiWorldDraw& sink) const override;

private:
    QString m_name;
    OdDbHandle m_parentHandle;
    std::int32_t m_spareInteger = 0;
};

// The axis of a pile: a lightweight polyline that carries three texts, the first being its name in the project tree.
// It draws, moves and explodes as the polyline does, but is drawn anew at every regeneration.
#pragma once

#include "drawing/entities/polylines/OdDbPolyline.h"

class CAxePileEntity : public OdDbPolyline {
    ODRX_DECLARE(CAxePileEntity)

    /// Records of any other version are kept as proxies.
    static constexpr std::int32_t kVersion = 1;

    QString getName() const { return m_name; }
    QString getText2() const { return m_text2; }
    QString getText3() const { return m_text3; }
    void setName(const QString& name) { change(m_name, name); }
    void setText2(const QString& text) { change(m_text2, text); }
    void setText3(const QString& text) { change(m_text3, text); }

    void fileDwg(OdDbDwgFiler& file) override;
    void fileDxf(OdDbDxfFiler& file) override;
    int subSetAttributes(OdGiTraits& traits) const override;

private:
    QString m_name;
    QString m_text2;
    QString m_text3;
};

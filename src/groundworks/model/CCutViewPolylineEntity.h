// A polyline that names a cut view and bounds it: a cut-view layout refers to one, and shows only what lies near the
// vertical panels that its segments span. It draws nothing itself. Apart from the name, its values mean nothing to
// this program and are kept as they came.
#pragma once

#include "drawing/entities/polylines/OdDbPolyline.h"

class CCutViewPolylineEntity : public OdDbPolyline {
    ODRX_DECLARE(CCutViewPolylineEntity)

    static constexpr std::int32_t kVersion = 7;

    /// The label of the view in the project tree.
    const QString& GetName() const { return m_name; }
    void SetName(const QString& name) { change(m_name, name); }
    const QString& GetSecondText() const { return m_secondText; }
    void SetSecondText(const QString& text) { change(m_secondText, text); }
    const QString& GetThirdText() const { return m_thirdText; }
    void SetThirdText(const QString& text) { change(m_thirdText, text); }

    void fileDwg(OdDbDwgFiler& file) override;
    bool subWorldDraw(OdGiWorldDraw& sink) const override;
    int subSetAttributes(OdGiTraits& traits) const override;

private:
    QString m_name;
    QString m_secondText;
    QString m_thirdText;
    std::array<double, 5> m_reals = {30.0, 2.0, 2.0, 0.5, 0.5};
    std::array<bool, 4> m_flags = {true, true, true, true};
    double m_textHeight = 0.3;
};

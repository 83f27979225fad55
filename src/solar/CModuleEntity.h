// One photovoltaic module. From straight above it shows its footprint, whose sloping side is shortened by the tilt;
// from anywhere else, the panel raised and tilted about the base line of the layout that placed it.
// Lengths are in millimetres and angles in radians.
#pragma once

#include "drawing/database/OdDbEntity.h"
#include "drawing/database/sink/OdGiSpatialForm.h"

#include <array>

class CModuleEntity : public OdDbEntity, public OdGiSpatialForm {
    ODRX_DECLARE(CModuleEntity)

    using Corners = std::array<OdGePoint3d, 4>;

    double GetLargeur() const { return m_largeur; }
    double GetLongueur() const { return m_longueur; }
    const QString& GetModuleName() const { return m_moduleName; }
    /// The nominal power, in watts.
    double GetPun() const { return m_pun; }
    double GetUoc() const { return m_uoc; }
    double GetVoc() const { return m_voc; }
    /// The sizes as the layout's settings held them.
    const QString& GetLargeurText() const { return m_largeurText; }
    const QString& GetLongueurText() const { return m_longueurText; }
    std::int64_t GetNumero() const { return m_numero; }
    /// In percent, under an irradiance in W/m²; 0 without area or light. A module without a power is given 410 W.
    double GetEfficacite(double irradiance) const;
    OdGeMatrix3d GetMatrix() const { return OdGeMatrix3d::coordSystem(m_position, m_xAxis, m_yAxis, m_normal); }

    // These five always take the width for the sloping side. `footprint` is what a plan shows.
    OdGePoint3d GetCentre() const { return GetCorner1().midpointTo(GetCorner3()); }
    OdGePoint3d GetCorner1() const { return m_position; }
    OdGePoint3d GetCorner2() const { return m_position + m_xAxis * (m_largeur * std::cos(m_inclinaison)); }
    OdGePoint3d GetCorner3() const { return GetCorner2() + m_yAxis * m_longueur; }
    OdGePoint3d GetCorner4() const { return m_position + m_yAxis * m_longueur; }

    /// In the plane of the roof's contour.
    Corners footprint() const;
    /// Raised and tilted.
    Corners panelCorners() const;

    void SetPosition(const OdGePoint3d& position) { change(m_position, position); }
    void SetLargeur(double width) { change(m_largeur, width); }
    void SetLongueur(double length) { change(m_longueur, length); }
    void SetGapX(double gap) { change(m_gapX, gap); }
    void SetGapY(double gap) { change(m_gapY, gap); }
    void SetInclinaison(double tilt) { change(m_inclinaison, tilt); }
    void SetPun(double power) { change(m_pun, power); }
    void SetUoc(double value) { change(m_uoc, value); }
    void SetVoc(double value) { change(m_voc, value); }
    void SetExtraValue(double value) { change(m_extraValue, value); }
    void SetHauteur(double elevation) { change(m_hauteur, elevation); }
    void SetModuleName(const QString& name) { change(m_moduleName, name); }
    void SetLargeurText(const QString& text) { change(m_largeurText, text); }
    void SetLongueurText(const QString& text) { change(m_longueurText, text); }
    void SetNumero(std::int64_t number) { change(m_numero, number); }
    void SetSecondPoint(const OdGePoint3d& point) { change(m_secondPoint, point); }
    void SetBasePoint(const OdGePoint3d& point) { change(m_basePoint, point); }
    /// In portrait the length slopes, otherwise the width.
    void SetPortrait(bool isPortrait) { change(m_isPortrait, isPortrait); }

    void fileDwg(OdDbDwgFiler& file) override;
    void fileDxf(OdDbDxfFiler& file) override;
    int subSetAttributes(OdGiTraits& traits) const override;
    bool subWorldDraw(OdGiWorldDraw& sink) const override;
    void drawSpatialForm(OdGiWorldDraw& sink) const override;

protected:
    /// A scale lengthens the axes, and leaves the stored sizes alone.
    OdResult subTransformBy(const OdGeMatrix3d& matrix) override;

private:
    double planWidth() const { return m_isPortrait ? m_largeur : m_largeur * std::cos(m_inclinaison); }
    double planLength() const { return m_isPortrait ? m_longueur * std::cos(m_inclinaison) : m_longueur; }
    Corners stretchedCorners() const;
    OdGeMatrix3d raiseAndTilt() const;
    void drawMarks(OdGiWorldDraw& sink, const OdGePoint3d& corner, const OdGeVector3d& yAxis, double length) const;

    OdGeVector3d m_xAxis = OdGeVector3d::kXAxis;
    OdGeVector3d m_yAxis = OdGeVector3d::kYAxis;
    OdGeVector3d m_normal = OdGeVector3d::kZAxis;
    OdGePoint3d m_secondPoint;
    OdGePoint3d m_basePoint{1e6, 0, 0};
    OdGePoint3d m_position;
    double m_largeur = 0;
    double m_longueur = 0;
    double m_gapX = 0;
    double m_gapY = 0;
    /// Of the second mark.
    double m_rotation = 0;
    double m_inclinaison = 0;
    mutable double m_pun = 0;
    double m_uoc = 0;
    double m_voc = 0;
    double m_extraValue = 0;
    double m_hauteur = 0;
    QString m_moduleName = QStringLiteral("???");
    QString m_largeurText;
    QString m_longueurText;
    std::int64_t m_numero = 0;
    std::int16_t m_faceColorIndex = 153;
    bool m_isPortrait = true;

    // Only carried from file to file.
    std::array<double, 3> m_reserved{};
    bool m_flag1 = true;
    bool m_flag2 = false;
    bool m_flag3 = true;
    bool m_flag4 = false;
};

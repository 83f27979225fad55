// A light for rendering. The program does not light its scenes by it: it keeps the light, and marks its place.
#pragma once

#include "drawing/database/OdDbEntity.h"

class OdDbLight : public OdDbEntity {
    ODRX_DECLARE(OdDbLight)

    OdGePoint3d position() const { return m_position; }

    void fileDwg(OdDbDwgFiler& file) override;
    void fileDxf(OdDbDxfFiler& file) override;
    bool subWorldDraw(OdGiWorldDraw& sink) const override;

protected:
    OdResult subTransformBy(const OdGeMatrix3d& matrix) override;
    OdGePoint3dArray subGetGripPoints() const override { return {m_position}; }

private:
    enum Type { kDistant = 1, kPoint, kSpot };

    std::int32_t m_version = 1;
    QString m_name;
    Type m_type = kPoint;
    bool m_isOn = true;
    OdCmColor m_color = OdCmEntityColor::fromRgb(255, 255, 255);
    bool m_plotsGlyph = false;
    double m_intensity = 1;
    OdGePoint3d m_position;
    OdGePoint3d m_target;
    std::int32_t m_attenuation = 0;
    bool m_usesLimits = false;
    double m_startLimit = 1;
    double m_endLimit = 10;
    double m_hotspot = toRadians(45);
    double m_falloff = toRadians(50);
    bool m_castsShadows = true;
    std::int32_t m_shadowType = 0;
    std::int16_t m_shadowMapSize = 256;
    std::uint8_t m_shadowSoftness = 1;
    /// What a DWG record has beyond these. It can only go back into the same format.
    OdDbRawRecord m_photometry;
};

/*
 * Files a rendering light with its settings and marks its position with a point. Nothing here
 * computes lighting; the values are carried between the drawing and its files. Photometric data
 * from a DWG record is kept in raw form, apart from the fields that are understood.
 */
#include "drawing/entities/lights/OdDbLight.h"

#include "drawing/database/sink/OdGiWorldDraw.h"

ODRX_DEFINE(OdDbLight, OdDbEntity,
            {.name = "AcDbLight", .dxfName = "LIGHT", .appName = "SCENEOE", .proxyFlags = 1153, .since = OdDb::kR13})

void OdDbLight::fileDwg(OdDbDwgFiler& file)
{
    OdDbEntity::fileDwg(file);
    file(m_version, m_name, m_type, m_isOn, m_color, m_plotsGlyph, m_intensity, m_position, m_target);
    file(m_attenuation, m_usesLimits, m_startLimit, m_endLimit, m_hotspot, m_falloff);
    file(m_castsShadows, m_shadowType, m_shadowMapSize, m_shadowSoftness);
    // Raw data fits only the format it came from, so a DWG file of another version gets the flag
    // for no data instead. Reading, and filers that are not files, take the raw record whatever
    // its version.
    if (file.isReading() || !file.isFile() || (!m_photometry.isEmpty() && m_photometry.version == file.version()))
        file.remainder(m_photometry);
    else
        file.constant(false); // no photometric data
}

void OdDbLight::fileDxf(OdDbDxfFiler& file)
{
    OdDbEntity::fileDxf(file);
    file.subclass("AcDbLight");
    file(90, m_version);
    file(1, m_name);
    file(70, m_type);
    file(290, m_isOn);
    file.color(m_color, 63, 421, 431);
    file(291, m_plotsGlyph);
    file(40, m_intensity);
    file(10, m_position);
    file(11, m_target);
    file(72, m_attenuation);
    file(292, m_usesLimits);
    file(41, m_startLimit);
    file(42, m_endLimit);
    file.angle(50, m_hotspot);
    file.angle(51, m_falloff);
    file(293, m_castsShadows);
    file(73, m_shadowType);
    file(91, m_shadowMapSize);
    file(280, m_shadowSoftness);
}

bool OdDbLight::subWorldDraw(OdGiWorldDraw& sink) const
{
    // A distant light gets no mark. Other lights are marked on screen even when their glyph is not
    // to be plotted.
    if (m_type != kDistant && (m_plotsGlyph || !sink.isPlotting()))
        sink.points({&m_position, 1});
    return true;
}

OdResult OdDbLight::subTransformBy(const OdGeMatrix3d& matrix)
{
    m_position = matrix * m_position;
    m_target = matrix * m_target;
    return eOk;
}

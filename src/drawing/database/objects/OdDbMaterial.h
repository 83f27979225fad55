// A surface for rendering, in the dictionary "ACAD_MATERIAL". The program renders none; it keeps them across formats,
// and gives a new drawing the three that readers expect.
#pragma once

#include "drawing/database/OdDbObject.h"

#include <array>

class OdDbMaterial : public OdDbObject {
    ODRX_DECLARE(OdDbMaterial)

    const QString& name() const { return m_name; }
    void setName(const QString& name);

    void fileDwg(OdDbDwgFiler& file) override;
    void fileDxf(OdDbDxfFiler& file) override;

private:
    struct Color {
        std::uint8_t isOverride = 0;
        double factor = 1;
        std::int32_t packed = 0;

        void fileDwg(OdDbDwgFiler& file);
        void fileDxf(OdDbDxfFiler& file, int methodCode, int factorCode, int colorCode);
    };

    struct Map {
        enum Source : std::uint8_t { kScene, kFile, kProcedural };

        double blend = 1;
        Source source = kFile;
        QString fileName;
        std::uint8_t projection = 1;
        std::uint8_t tiling = 1;
        std::uint8_t autoTransform = 1;
        std::array<double, 16> transform{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

        void fileDwg(OdDbDwgFiler& file);
        /// The codes of the members, in their order.
        void fileDxf(OdDbDxfFiler& file, const std::array<int, 7>& codes);
    };

    QString m_name;
    QString m_description;
    Color m_ambient, m_diffuse, m_specular;
    Map m_diffuseMap, m_specularMap, m_reflectionMap, m_opacityMap, m_bumpMap, m_refractionMap;
    double m_gloss = 0.5;
    double m_opacity = 1;
    double m_refractionIndex = 1;
    double m_translucence = 0;
    double m_selfIllumination = 0;
    double m_reflectivity = 0;
    std::int32_t m_illuminationModel = 0;
    std::int32_t m_channels = 127;
    std::int32_t m_mode = 0;
};

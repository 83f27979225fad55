// How a viewport shows faces and edges: a numbered list of traits.
#pragma once

#include "drawing/database/OdDbObject.h"

#include <array>

class OdDbVisualStyle : public OdDbObject {
    ODRX_DECLARE(OdDbVisualStyle)

    /// The traits that this program reads, by their numbers in files.
    enum Property {
        kFaceLightingModel = 0,   ///< 0 invisible, 1 constant, 2 Phong, 3 Gooch
        kFaceLightingQuality = 1, ///< 0 none, 1 per face, 2 per vertex, 3 per pixel
        kFaceColorMode = 2,       ///< 0 none, 1 the object's, 2 the background's, 3 mono, 4 tinted, 5 desaturated
        kFaceModifiers = 3,       ///< 1 opacity, 2 specular
        kFaceOpacity = 4,
        kFaceSpecular = 5,
        kFaceMonoColor = 6,
        kEdgeModel = 7, ///< 0 none, 1 isolines, 2 facet edges
        kEdgeStyles = 8,
        kEdgeCreaseAngle = 13, ///< degrees
        kEdgeModifiers = 14,   ///< 1 overhang, 2 jitter, 4 width, 8 colour
        kEdgeColor = 15,
        kEdgeOverhang = 18,
        kEdgeJitter = 19,
        kEdgeSilhouetteWidth = 21,
        kDisplayStyles = 25,
        kUseDrawOrder = 28,
        kPropertyCount = 58,
    };

    using Value = std::variant<std::int32_t, double, bool, OdCmColor, QString>;

    OdDbVisualStyle();

    const QString& description() const { return m_description; }
    bool isInternalUseOnly() const { return m_isInternal; }
    /// An integer, a real or a switch.
    double number(Property property) const;
    OdCmColor color(Property property) const;
    /// The value must be of the trait's type, or eInvalidInput is thrown.
    void setTrait(Property property, const Value& value);
    /// The one of OdDbViewAppearance::renderMode that comes nearest.
    int renderMode() const;

    /// Adds "2dWireframe", "Hidden", "Realistic" and the other usual styles where the drawing lacks them.
    static void addStandardStyles(OdDbDatabase& database);

    void fileDwg(OdDbDwgFiler& file) override;
    void fileDxf(OdDbDxfFiler& file) override;

private:
    struct Trait {
        Value value;
        /// 0 inherited, 1 set, 2 and 3 bits switched off and on.
        std::int16_t operation = 1;
    };

    void fileDwgBefore2010(OdDbDwgFiler& file);
    void fileDxfBefore2010(OdDbDxfFiler& file);
    Value oldValue(int number) const;
    void completeOldTraits();

    QString m_description;
    std::int32_t m_type = 0;
    bool m_isInternal = false;
    std::array<Trait, kPropertyCount> m_traits;
};

/// Null when the drawing has no style of that name.
OdDbObjectId findVisualStyle(const OdDbDatabase& database, const QString& name);

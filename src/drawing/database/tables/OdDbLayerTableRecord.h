// A layer. Files keep its transparency and description in its extended data, and what single viewports override of
// its look in its extension dictionary.
#pragma once

#include "drawing/database/tables/OdDbSymbolTableRecord.h"

class OdDbLayerTableRecord : public OdDbSymbolTableRecord {
    ODRX_DECLARE(OdDbLayerTableRecord)

    struct Data {
        OdCmColor color = OdCmEntityColor::fromIndex(7);
        /// Null becomes "Continuous" when the layer enters a drawing.
        OdDbObjectId linetype;
        OdDb::LineWeight lineWeight = OdDb::kLnWtByLwDefault;
        bool isOff = false;
        bool isFrozen = false;
        bool isLocked = false;
        bool isPlottable = true;
        bool isFrozenInNewViewports = false;
        OdDbObjectId plotStyle;
        OdDbObjectId material;
        OdDbObjectId visualStyle;
    };

    const Data& data() const { return m_data; }
    Data& edit()
    {
        assertWriteEnabled();
        return m_data;
    }

    bool isOff() const { return m_data.isOff; }
    bool isFrozen() const { return m_data.isFrozen; }
    bool isLocked() const { return m_data.isLocked; }
    /// Never for the layer "Defpoints".
    bool isPlottable() const;
    /// What lies on it is on paper: the layer is on, thawed and plottable.
    bool isPlotted() const { return !isOff() && !isFrozen() && isPlottable(); }
    /// Left out of lists. Files say so by a star before the name.
    bool isHidden() const { return getName().startsWith(u'*'); }
    void setIsHidden(bool isHidden);
    QString description() const;
    void setDescription(const QString& description);

    // With a floating viewport these give what it overrides, else the layer's own.
    OdCmColor color(OdDbObjectId viewportId = {}) const;
    OdDbObjectId linetypeObjectId(OdDbObjectId viewportId = {}) const;
    OdDb::LineWeight lineWeight(OdDbObjectId viewportId = {}) const;
    OdCmTransparency transparency(OdDbObjectId viewportId = {}) const;
    /// "Color_7" and so on when the drawing's plot styles depend on colour.
    QString plotStyleName(OdDbObjectId viewportId = {}) const;
    bool hasOverrides(OdDbObjectId viewportId) const;

    // With a floating viewport these set its override.
    /// Throws eInvalidInput for "by layer", "by block" and an index outside 1 to 255.
    void setColor(const OdCmColor& color, OdDbObjectId viewportId = {});
    void setColorIndex(int index, OdDbObjectId viewportId = {});
    void setLinetypeObjectId(OdDbObjectId linetypeId, OdDbObjectId viewportId = {});
    void setLineWeight(OdDb::LineWeight weight, OdDbObjectId viewportId = {});
    void setTransparency(OdCmTransparency transparency, OdDbObjectId viewportId = {});

    void fileDwg(OdDbDwgFiler& file) override;
    void fileDxf(OdDbDxfFiler& file) override;
    void afterAppend() override;

    /// Gives it the drawing's linetype, plot style and material where it has none.
    void takeMissingDefaults();

private:
    Data m_data;
};

// A window on model space that floats on the sheet of a layout. The first viewport of a layout is the sheet's own: it
// holds the view of the paper and draws nothing. The entity draws its frame; showing the model in it is the display's
// business. It lies with the database rather than with the entities because no layout is complete without one.
#pragma once

#include "drawing/database/OdDbEntity.h"
#include "drawing/database/views/OdDbViewSettings.h"

class OdDbViewport : public OdDbEntity, public OdDbViewHolder {
    ODRX_DECLARE(OdDbViewport)

    struct Data {
        /// The frame, on the paper.
        OdGePoint3d centerPoint;
        double width = 1;
        double height = 1;
        bool isOn = true;
        bool isLocked = false;
        /// Whether `clipEntity` replaces the frame.
        bool isNonRectClipOn = false;
        OdDbObjectId clipEntity;
        OdDbObjectIdArray frozenLayers;
        bool hidesLinesInPlot = false;
        std::int16_t shadePlotMode = 0;
        OdDbObjectId shadePlot;
        QString plotStyleSheet;
    };

    const Data& data() const { return m_data; }
    Data& edit()
    {
        assertWriteEnabled();
        return m_data;
    }
    OdDbViewSettings view() const override;
    OdDbViewSettings& editView() override;

    /// 1 for the sheet's own, then 2 and on in the order of the layout; -1 outside a layout.
    int number() const;
    bool isOverall() const;
    OdGeExtents2d frame() const;
    /// Paper units for one unit of the model.
    double customScale() const;
    void setCustomScale(double scale);

    bool isLayerFrozenInViewport(OdDbObjectId layerId) const;
    void freezeLayersInViewport(const OdDbObjectIdArray& layerIds);
    void thawLayersInViewport(const OdDbObjectIdArray& layerIds);

    /// Before the 2000 format the view is in the extended data of "ACAD". These are the items that a DWG writer adds.
    OdResBufList legacyViewData() const;

    void fileDwg(OdDbDwgFiler& file) override;
    void fileDxf(OdDbDxfFiler& file) override;
    void afterLoad() override;
    bool subWorldDraw(OdGiWorldDraw& sink) const override;

protected:
    void subErase(bool erasing) override;
    OdResult subTransformBy(const OdGeMatrix3d& matrix) override;
    OdGePoint3dArray subGetGripPoints() const override;
    void subMoveGripPointsAt(const std::vector<int>& indexes, const OdGeVector3d& offset) override;
    void subGetOsnapPoints(OdDb::OsnapMode mode, OdGePoint3dArray& points) const override;
    /// It starts with the view of the active tile, and with the layers frozen that ask for it.
    void subSetDatabaseDefaults(const OdDbDatabase& database) override;

private:
    OdGePoint3dArray corners() const;
    void fileDxfView(OdDbDxfFiler& file);
    std::int32_t statusFlags();
    void setStatusFlags(std::int32_t flags);

    Data m_data;
    OdDbViewSettings m_view;
    /// The bits of the status that mean nothing to us.
    std::int32_t m_otherFlags = 0x8000;
    OdDbObjectId m_header;
};

// The boundary that clips a block reference. It lies in the reference's extension dictionary.
#pragma once

#include "drawing/database/OdDbObject.h"
#include "drawing/database/sink/OdGiPrimitives.h"

class OdDbSpatialFilter : public OdDbObject {
    ODRX_DECLARE(OdDbSpatialFilter)

    struct Data {
        /// Two points are the corners of a rectangle.
        OdGePoint2dArray boundary;
        OdGeVector3d normal = OdGeVector3d::kZAxis;
        OdGePoint3d origin;
        bool isEnabled = true;
        std::optional<double> frontClip;
        std::optional<double> backClip;
        /// From the world, as it was when the boundary was drawn, to the block's coordinates and to the boundary's.
        OdGeMatrix3d worldToBlock;
        OdGeMatrix3d worldToBoundary;
    };

    /// Null when the reference has none.
    static OdSmartPtr<const OdDbSpatialFilter> of(const OdDbObject& blockReference);

    const Data& data() const { return m_data; }
    Data& edit()
    {
        assertWriteEnabled();
        return m_data;
    }
    /// In the block's coordinates. Nothing when it is switched off.
    std::optional<OdGiClip> clip() const;

    void fileDwg(OdDbDwgFiler& file) override;
    void fileDxf(OdDbDxfFiler& file) override;

private:
    Data m_data;
};

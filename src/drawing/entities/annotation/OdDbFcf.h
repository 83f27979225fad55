// A geometric tolerance ("feature control frame"): rows of boxes. In its text a line feed ends a row, "%%v" a box.
#pragma once

#include "drawing/entities/annotation/OdDbDimStyled.h"

class PartList;

class OdDbFcf : public OdDbDimStyled {
    ODRX_DECLARE(OdDbFcf)

    struct Data {
        QString text;
        /// The middle of the left side of the first row, in world coordinates.
        OdGePoint3d location;
        OdGeVector3d direction = OdGeVector3d::kXAxis;
        OdGeVector3d normal = OdGeVector3d::kZAxis;
    };

    const Data& data() const { return m_data; }
    Data& edit();

    void fileDwg(OdDbDwgFiler& file) override;
    void fileDxf(OdDbDxfFiler& file) override;
    bool subWorldDraw(OdGiWorldDraw& sink) const override;

protected:
    OdResult subTransformBy(const OdGeMatrix3d& matrix) override;
    OdResult subExplode(OdDbEntityPtrArray& parts) const override;
    OdGePoint3dArray subGetGripPoints() const override { return {m_data.location}; }
    void subGetOsnapPoints(OdDb::OsnapMode mode, OdGePoint3dArray& points) const override;

private:
    PartList parts() const;

    Data m_data;
};

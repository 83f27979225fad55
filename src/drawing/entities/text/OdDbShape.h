// One symbol of a compiled shape file. DWG names it by its file's style and its number, DXF by its name alone, so
// going from one to the other needs the file.
#pragma once

#include "drawing/database/OdDbEntity.h"

class OdDbShape : public OdDbEntity {
    ODRX_DECLARE(OdDbShape)

    struct Data {
        /// In world coordinates.
        OdGePoint3d position;
        OdGeVector3d normal = OdGeVector3d::kZAxis;
        double size = 1;
        double rotation = 0;
        double widthFactor = 1;
        double oblique = 0;
        double thickness = 0;
        OdDbObjectId style;
        std::uint16_t number = 0;
        QString name;
    };

    const Data& data() const { return m_data; }
    Data& edit();

    void fileDwg(OdDbDwgFiler& file) override;
    void fileDxf(OdDbDxfFiler& file) override;
    void afterLoad() override;
    bool subWorldDraw(OdGiWorldDraw& sink) const override;

protected:
    OdResult subTransformBy(const OdGeMatrix3d& matrix) override;
    OdGePoint3dArray subGetGripPoints() const override { return {m_data.position}; }
    void subGetOsnapPoints(OdDb::OsnapMode mode, OdGePoint3dArray& points) const override;

private:
    Data m_data;
};

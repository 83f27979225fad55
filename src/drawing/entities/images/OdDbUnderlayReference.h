// A page of a PDF, DWF or DGN file laid under the drawing. It is kept and can be moved; only its frame is drawn.
#pragma once

#include "drawing/database/OdDbEntity.h"

class OdDbUnderlayReference : public OdDbEntity {
    ODRX_DECLARE(OdDbUnderlayReference)

    enum Flag : std::uint8_t { kClipped = 1, kOn = 2, kMonochrome = 4, kAdjustedForBackground = 8, kClipInverted = 16 };

    struct Data {
        OdDbObjectId definition;
        /// In the coordinates of its plane.
        OdGePoint3d position;
        OdGeVector3d scale{1, 1, 1};
        double rotation = 0;
        OdGeVector3d normal = OdGeVector3d::kZAxis;
        std::uint8_t flags = kOn;
        std::uint8_t contrast = 100;
        std::uint8_t fade = 0;
        /// In the page's units. Two points are the corners of a rectangle.
        OdGePoint2dArray clipBoundary;
        OdGePoint2dArray invertedBoundary;
    };

    const Data& data() const { return m_data; }
    Data& edit()
    {
        assertWriteEnabled();
        return m_data;
    }
    OdGeMatrix3d pageToWorld() const;

    void fileDwg(OdDbDwgFiler& file) override;
    void fileDxf(OdDbDxfFiler& file) override;
    bool subWorldDraw(OdGiWorldDraw& sink) const override;

protected:
    OdResult subTransformBy(const OdGeMatrix3d& matrix) override;
    OdGePoint3dArray subGetGripPoints() const override { return {pageToWorld().origin()}; }
    void subGetOsnapPoints(OdDb::OsnapMode mode, OdGePoint3dArray& points) const override;

private:
    OdGePoint3dArray frame() const;

    Data m_data;
};

class OdDbPdfReference : public OdDbUnderlayReference {
    ODRX_DECLARE(OdDbPdfReference)
};

class OdDbDwfReference : public OdDbUnderlayReference {
    ODRX_DECLARE(OdDbDwfReference)
};

class OdDbDgnReference : public OdDbUnderlayReference {
    ODRX_DECLARE(OdDbDgnReference)
};

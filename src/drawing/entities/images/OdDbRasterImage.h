// A picture placed in the drawing, perhaps clipped. Pixel coordinates start at the middle of the top left pixel, and
// their Y runs down.
#pragma once

#include "drawing/database/OdDbEntity.h"

#include <QImage>

class OdDbRasterImage : public OdDbEntity {
    ODRX_DECLARE(OdDbRasterImage)

    struct Data {
        bool isShown = true;
        bool isShownUnaligned = true;
        bool usesClip = true;
        bool isTransparent = false;
        /// Whether `clipBoundary` is one of the user's. It clips when `usesClip` is on too.
        bool isClipped = false;
        bool isClipInverted = false;
        /// In pixel coordinates. Two points are the corners of a rectangle.
        OdGePoint2dArray clipBoundary;
        // 0 to 100.
        std::uint8_t brightness = 50;
        std::uint8_t contrast = 50;
        std::uint8_t fade = 0;
    };

    const Data& data() const { return m_data; }
    Data& edit()
    {
        assertWriteEnabled();
        return m_data;
    }
    OdDbObjectId imageDefId() const { return m_definition; }
    /// The image keeps its place and size, and loses its clip boundary.
    void setImageDefId(OdDbObjectId definitionId);
    /// In pixels.
    OdGeVector2d imageSize() const { return m_size; }

    /// The bottom left corner, and the whole bottom and left sides.
    OdGePoint3d origin() const { return m_origin; }
    OdGeVector3d widthVector() const { return m_u * m_size.x; }
    OdGeVector3d heightVector() const { return m_v * m_size.y; }
    void setOrientation(const OdGePoint3d& origin, const OdGeVector3d& width, const OdGeVector3d& height);
    void setClipBoundary(const OdGePoint2dArray& pixels);
    OdGeMatrix3d getPixelToModelTransform() const;
    /// The corners of the clip boundary or, when nothing is clipped, of the picture.
    OdGePoint3dArray getVertices() const;

    void fileDwg(OdDbDwgFiler& file) override;
    void fileDxf(OdDbDxfFiler& file) override;
    void afterAppend() override { linkToDefinition(); }
    void afterClone(OdDbObjectId, const OdDbIdMapping&) override { linkToDefinition(); }
    bool subWorldDraw(OdGiWorldDraw& sink) const override;

protected:
    virtual const char* dxfSubclass() const { return "AcDbRasterImage"; }
    bool isClipping() const;
    OdGePoint2dArray wholeRectangle() const;

    OdResult subTransformBy(const OdGeMatrix3d& matrix) override;
    OdGePoint3dArray subGetGripPoints() const override { return getVertices(); }
    /// A corner of the whole picture scales it about the opposite one; a corner of the clip boundary moves alone.
    void subMoveGripPointsAt(const std::vector<int>& indexes, const OdGeVector3d& offset) override;
    void subGetOsnapPoints(OdDb::OsnapMode mode, OdGePoint3dArray& points) const override;

private:
    /// The picture with brightness, contrast, fade and transparency applied, and what it was made from.
    struct Adjusted {
        std::array<qint64, 5> madeFrom{};
        QImage pixels;
    };

    void linkToDefinition();
    QImage shownPixels() const;

    Data m_data;
    OdGePoint3d m_origin;
    /// The sides of one pixel.
    OdGeVector3d m_u = OdGeVector3d::kXAxis;
    OdGeVector3d m_v = OdGeVector3d::kYAxis;
    OdGeVector2d m_size{1, 1};
    OdDbObjectId m_definition;
    OdDbObjectId m_reactor;
    mutable Adjusted m_adjusted;
};

// A block placed in a drawing, with the attributes that go with it and, perhaps, a boundary that clips it.
#pragma once

#include "drawing/database/OdDbSubEntities.h"
#include "drawing/database/sink/OdGiPrimitives.h"

class OdDbBlockReference : public OdDbEntity {
    ODRX_DECLARE(OdDbBlockReference)

    OdDbObjectId blockTableRecord() const { return m_block; }
    /// In world coordinates.
    OdGePoint3d position() const;
    OdGeVector3d scaleFactors() const { return m_scale; }
    /// Radians about the normal.
    double rotation() const { return m_rotation; }
    OdGeVector3d normal() const { return m_normal; }
    /// From the block's coordinates to those of the reference's owner.
    OdGeMatrix3d blockTransform() const;

    // These leave the attributes where they are; `transformBy` takes them along.
    void setBlockTableRecord(OdDbObjectId blockId);
    void setPosition(const OdGePoint3d& position);
    /// Throws eInvalidInput for a factor of 0.
    void setScaleFactors(const OdGeVector3d& factors);
    void setRotation(double radians);
    void setNormal(const OdGeVector3d& normal);
    /// Fails with eCannotScaleNonUniformly for a matrix that shears.
    OdResult setBlockTransform(const OdGeMatrix3d& matrix);

    /// `attributes().all<OdDbAttribute>()` lists them.
    const OdDbSubEntities& attributes() const { return m_attributes; }
    OdDbObjectId appendAttribute(const OdDbEntityPtr& attribute);
    using OdDbEntity::subEntities;
    OdDbSubEntities* subEntities() override { return &m_attributes; }

    /// What clips the block, in the block's coordinates.
    std::optional<OdGiClip> clip() const;

    void fileDwg(OdDbDwgFiler& file) override;
    void fileDxf(OdDbDxfFiler& file) override;
    void afterLoad() override;
    bool subWorldDraw(OdGiWorldDraw& sink) const override;

protected:
    /// Where each copy of the block lies, from the first.
    virtual std::vector<OdGeVector3d> copyOffsets() const { return {{}}; }
    virtual void fileArray(OdDbDwgFiler&) {}
    virtual void fileArray(OdDbDxfFiler& file);
    virtual const char* dxfSubclass() const { return "AcDbBlockReference"; }
    /// The unit axes of the placed block, as a transform without translation.
    OdGeMatrix3d orientation() const;

    OdResult subTransformBy(const OdGeMatrix3d& matrix) override;
    OdResult subExplode(OdDbEntityPtrArray& parts) const override;
    OdGePoint3dArray subGetGripPoints() const override;
    void subMoveGripPointsAt(const std::vector<int>& indexes, const OdGeVector3d& offset) override;
    void subGetOsnapPoints(OdDb::OsnapMode mode, OdGePoint3dArray& points) const override;

private:
    OdGeVector3d basePoint() const;
    void fileScale(OdDbDwgFiler& file);
    void drawClipped(OdGiWorldDraw& sink, const OdGeMatrix3d& placement, OdGiClip boundary) const;

    OdDbObjectId m_block;
    /// In the coordinates of its plane, as files have it.
    OdGePoint3d m_position;
    OdGeVector3d m_scale{1, 1, 1};
    double m_rotation = 0;
    OdGeVector3d m_normal = OdGeVector3d::kZAxis;
    OdDbSubEntities m_attributes;
};

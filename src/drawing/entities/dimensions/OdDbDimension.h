// What all dimensions share. A dimension shows an anonymous block of lines, arrows and text. The block that came
// with a file is shown as it is; once the dimension changes, the block is built anew from the style and the
// dimension's overrides. Outside a database a changed dimension draws itself from the style directly.
#pragma once

#include "drawing/entities/annotation/OdDbDimStyled.h"
#include "drawing/entities/dimensions/picture/DimensionText.h"

class DimensionDrafter;
class PartList;
struct PlaneMapping;

class OdDbDimension : public OdDbDimStyled {
    ODRX_DECLARE(OdDbDimension)

    /// A length, or radians, before any factor of the style.
    virtual double measurement() const = 0;

    OdGeVector3d normal() const { return m_normal; }
    /// The middle of the text, in world coordinates.
    OdGePoint3d textPosition() const;
    bool isUsingDefaultTextPosition() const { return !m_isTextPlacedByUser; }
    /// "<>" stands for the measurement, as does an empty text.
    const QString& dimensionText() const { return m_userText; }
    OdDbObjectId dimBlockId() const { return m_block; }

    void setNormal(const OdGeVector3d& normal) { redefine(m_normal, normal.normal()); }
    /// The text stays there until `useDefaultTextPosition`.
    void setTextPosition(const OdGePoint3d& position);
    void useDefaultTextPosition() { redefine(m_isTextPlacedByUser, false); }
    void setDimensionText(const QString& text) { redefine(m_userText, text); }
    void restyle() override { redefine(m_isBlockStale, true); }

    /// Builds the block now. It is built anyway before anyone sees a change.
    void recomputeDimBlock();

    void fileDwg(OdDbDwgFiler& file) override;
    void fileDxf(OdDbDxfFiler& file) override;
    void afterLoad() override;
    void afterAppend() override;
    void afterModify() override;
    bool subWorldDraw(OdGiWorldDraw& sink) const override;

protected:
    /// The low bits of code 70.
    enum DxfKind { kRotated, kAligned, kTwoLineAngular, kDiametric, kRadial, kThreePointAngular, kOrdinate };

    template <DxfKind Kind>
    static bool isDxfKind(const OdDbDxfFiler& file)
    {
        return dxfKindOf(file) == Kind;
    }

    template <class T>
    void redefine(T& field, const T& value)
    {
        assertWriteEnabled();
        field = value;
        m_isBlockStale = true;
    }
    OdGePoint2d inPlane(const OdGePoint3d& point) const;
    OdGePoint3d inWorld(const OdGePoint2d& point) const;
    double horizontalAngle() const { return -m_horizontalRotation; }
    void setHorizontalAngle(double angle) { m_horizontalRotation = normalizedAngle(-angle); }

    /// Code 70, without the flags that this class knows.
    virtual int dxfFlags() const = 0;
    virtual MeasureKind measureKind() const { return MeasureKind::Length; }
    /// The points that define it, in world coordinates: each is a grip. The first is `m_definitionPoint`.
    virtual std::vector<OdGePoint3d*> definingPoints() = 0;
    virtual void draft(DimensionDrafter& drafter) const = 0;
    /// The room that the text needs for a symbol: in front of it, and above it.
    virtual OdGeVector2d roomForSymbol(const OdDbDimVars&) const { return {}; }
    /// Brings the points to where files expect them.
    virtual void tidyPoints() {}
    /// Lets angles and lengths follow a transform, after the points have.
    virtual void mapFields(const PlaneMapping&) {}
    /// Takes the dimension line along with a text that was dragged so far.
    virtual void followText(const OdGeVector3d&) {}

    OdResult subTransformBy(const OdGeMatrix3d& matrix) override;
    OdResult subExplode(OdDbEntityPtrArray& parts) const override;
    OdGePoint3dArray subGetGripPoints() const override;
    void subMoveGripPointsAt(const std::vector<int>& indexes, const OdGeVector3d& offset) override;
    void subGetOsnapPoints(OdDb::OsnapMode mode, OdGePoint3dArray& points) const override;
    void subErase(bool erasing) override;

    /// Code 10, whose meaning each kind gives.
    OdGePoint3d m_definitionPoint;

private:
    static int dxfKindOf(const OdDbDxfFiler& file);
    bool showsStoredBlock() const { return !m_isBlockStale && m_block.isValid(); }
    bool sharesBlock() const;
    bool ownsBlock() const;
    double elevation() const;
    OdGeMatrix3d draftToWorld() const;
    OdGeMatrix3d blockTransform() const;
    /// In the coordinates of its plane.
    struct Draft;
    Draft draftParts() const;
    void fillBlock(const PartList& parts);
    void fileDxfFlags(OdDbDxfFiler& file);

    OdGeVector3d m_normal = OdGeVector3d::kZAxis;
    /// In the coordinates of its plane. Its Z is the elevation of the plane.
    OdGePoint3d m_textPosition;
    bool m_isTextPlacedByUser = false;
    QString m_userText;
    double m_textRotation = 0;
    double m_horizontalRotation = 0;
    std::int16_t m_attachment = 5;
    OdDb::LineSpacingStyle m_lineSpacingStyle = OdDb::kAtLeast;
    double m_lineSpacingFactor = 1;
    std::array<bool, 2> m_isArrowFlipped{};
    double m_storedMeasurement = -1;

    OdDbObjectId m_block;
    OdGePoint2d m_blockOffset;
    OdGeVector3d m_blockScale{1, 1, 1};
    double m_blockRotation = 0;
    /// The dimension that the block was made for. A copy starts with the block of its original.
    OdDbHandle m_blockUser;
    bool m_isBlockStale = false;
};

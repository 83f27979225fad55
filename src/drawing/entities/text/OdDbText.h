// A single line of text. Unless it is justified to the left of its baseline, its alignment point places it; its
// position then follows, for the sake of programs that read nothing else.
#pragma once

#include "drawing/database/OdDbEntity.h"
#include "drawing/database/sink/OdGiPrimitives.h"

namespace OdDb {

enum TextHorzMode : int { kTextLeft, kTextCenter, kTextRight, kTextAlign, kTextMid, kTextFit };
enum TextVertMode : int { kTextBase, kTextBottom, kTextVertMid, kTextTop };

} // namespace OdDb

class OdDbText : public OdDbEntity {
    ODRX_DECLARE(OdDbText)

    const QString& textString() const { return m_text.string; }
    /// In world coordinates, like the alignment point.
    OdGePoint3d position() const { return toWorld(m_text.position); }
    OdGePoint3d alignmentPoint() const { return toWorld(m_text.alignmentPoint); }
    OdGeVector3d normal() const { return m_text.normal; }
    double height() const { return m_text.height; }
    double rotation() const { return m_text.rotation; }
    double widthFactor() const { return m_text.widthFactor; }
    double oblique() const { return m_text.oblique; }
    double thickness() const { return m_text.thickness; }
    OdDbObjectId textStyle() const { return m_text.style; }
    OdDb::TextHorzMode horizontalMode() const { return m_text.horizontalMode; }
    OdDb::TextVertMode verticalMode() const { return m_text.verticalMode; }
    bool isMirroredInX() const { return m_text.mirroring & kBackwards; }
    bool isMirroredInY() const { return m_text.mirroring & kUpsideDown; }
    bool isDefaultAlignment() const { return horizontalMode() == OdDb::kTextLeft && verticalMode() == OdDb::kTextBase; }

    virtual void setTextString(const QString& text) { edit().string = text; }
    void setPosition(const OdGePoint3d& point) { edit().position = toPlane(point); }
    void setAlignmentPoint(const OdGePoint3d& point) { edit().alignmentPoint = toPlane(point); }
    /// Its points stay where they are in the world.
    void setNormal(const OdGeVector3d& normal);
    /// These two throw eInvalidInput unless the value is positive.
    void setHeight(double height);
    void setWidthFactor(double factor);
    void setRotation(double radians) { edit().rotation = normalizedAngle(radians); }
    void setOblique(double radians) { edit().oblique = radians; }
    void setThickness(double thickness) { edit().thickness = thickness; }
    void setTextStyle(OdDbObjectId styleId) { edit().style = styleId; }
    void setHorizontalMode(OdDb::TextHorzMode mode) { edit().horizontalMode = mode; }
    void setVerticalMode(OdDb::TextVertMode mode) { edit().verticalMode = mode; }
    void mirrorInX(bool isMirrored) { setMirroring(kBackwards, isMirrored); }
    void mirrorInY(bool isMirrored) { setMirroring(kUpsideDown, isMirrored); }

    /// Top left, top right, bottom left, bottom right.
    std::array<OdGePoint3d, 4> getBoundingPoints() const;

    void fileDwg(OdDbDwgFiler& file) override;
    void fileDxf(OdDbDxfFiler& file) override;
    void afterAppend() override;
    void afterModify() override;
    bool subWorldDraw(OdGiWorldDraw& sink) const override;

protected:
    /// With its %% codes.
    virtual QString shownText() const { return m_text.string; }
    /// The string that a file of that format gets.
    virtual QString filedText(OdDb::DwgVersion) const { return m_text.string; }
    /// The subclass that follows the common fields in DXF. It holds the vertical mode.
    virtual void fileDxfTail(OdDbDxfFiler& file, OdDb::TextVertMode& verticalMode);
    /// `staysReadable` says what a mirror does.
    virtual OdResult transformText(const OdGeMatrix3d& matrix, bool staysReadable);
    void copyTextFrom(const OdDbText& source) { edit() = source.m_text; }

    OdResult subTransformBy(const OdGeMatrix3d& matrix) override;
    /// A mirrored copy is a mirror image, whatever MIRRTEXT says: it is what a block reference shows.
    OdDbEntityPtr subGetTransformedCopy(const OdGeMatrix3d& matrix) const override;
    OdGePoint3dArray subGetGripPoints() const override;
    void subMoveGripPointsAt(const std::vector<int>& indexes, const OdGeVector3d& offset) override;
    void subGetOsnapPoints(OdDb::OsnapMode mode, OdGePoint3dArray& points) const override;
    void subSetDatabaseDefaults(const OdDbDatabase& database) override;

private:
    enum Mirroring { kBackwards = 2, kUpsideDown = 4 };

    struct Fields {
        QString string;
        /// Both in the coordinates of its plane.
        OdGePoint3d position;
        OdGePoint3d alignmentPoint;
        OdGeVector3d normal = OdGeVector3d::kZAxis;
        double height = 2.5;
        double rotation = 0;
        double widthFactor = 1;
        double oblique = 0;
        double thickness = 0;
        OdDbObjectId style;
        OdDb::TextHorzMode horizontalMode = OdDb::kTextLeft;
        OdDb::TextVertMode verticalMode = OdDb::kTextBase;
        int mirroring = 0;

        /// From glyph space to the plane's.
        OdGeMatrix3d placement() const;
    };

    Fields& edit();
    void setMirroring(Mirroring which, bool isMirrored);
    OdGePoint3d toWorld(const OdGePoint3d& point) const;
    OdGePoint3d toPlane(const OdGePoint3d& point) const;
    bool runsBetweenItsPoints() const;
    /// The fields with the position, height, width factor and rotation that the justification gives this run.
    Fields justified(const OdGiText& run) const;
    OdGiText measure(const QString& characters, const OdDbDatabase* database) const;
    OdGiText placedRun(const QString& characters, const OdDbDatabase* database) const;
    OdGePoint3d centre() const;
    void turnToRead(double oldRotation, const OdGePoint3d& newCentre);
    void filePackedFields(OdDbDwgFiler& file, QString& string);

    Fields m_text;
    bool m_needsJustifying = false;
};

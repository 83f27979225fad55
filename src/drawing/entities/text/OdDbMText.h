// Paragraphs of text with inline formatting, hung from one of nine attachment points.
#pragma once

#include "drawing/entities/text/MTextBody.h"

class OdDbMText : public OdDbEntity {
    ODRX_DECLARE(OdDbMText)

    const MTextBody& data() const { return m_body; }
    MTextBody& edit();

    /// With the inline codes. `escapedForMText` makes contents of plain text.
    const QString& contents() const { return m_body.contents; }
    /// Without them.
    QString text() const { return m_body.plainText(); }
    OdGePoint3d location() const { return m_body.location; }
    OdGeVector3d normal() const { return m_body.normal; }
    OdGeVector3d direction() const { return m_body.direction; }
    double rotation() const;
    double textHeight() const { return m_body.textHeight; }
    double width() const { return m_body.width; }
    OdDb::AttachmentPoint attachment() const { return m_body.attachment; }
    OdDbObjectId textStyle() const { return m_body.style; }

    void setContents(const QString& contents) { edit().contents = contents; }
    void setLocation(const OdGePoint3d& location) { edit().location = location; }
    void setNormal(const OdGeVector3d& normal);
    void setDirection(const OdGeVector3d& direction) { edit().direction = direction.normal(); }
    /// From the X axis of its plane.
    void setRotation(double radians);
    /// Throws eInvalidInput unless it is positive.
    void setTextHeight(double height);
    void setWidth(double width) { edit().width = width; }
    void setAttachment(OdDb::AttachmentPoint attachment) { edit().attachment = attachment; }
    void setTextStyle(OdDbObjectId styleId) { edit().style = styleId; }

    double actualWidth() const { return m_body.box(contextDatabase()).diagonal().x; }
    double actualHeight() const { return m_body.box(contextDatabase()).diagonal().y; }
    /// Top left, top right, bottom left, bottom right.
    std::array<OdGePoint3d, 4> getBoundingPoints() const;

    void fileDwg(OdDbDwgFiler& file) override;
    void fileDxf(OdDbDxfFiler& file) override;
    /// Files before 2018 give a text of dynamic columns as one mtext for each column, tied by the column data in the
    /// extended data of the first: that one takes them back, with the text of the others, which it erases.
    void afterLoad() override;
    void afterAppend() override;
    void afterModify() override;
    bool subWorldDraw(OdGiWorldDraw& sink) const override;

protected:
    OdResult subTransformBy(const OdGeMatrix3d& matrix) override;
    /// A mirrored copy is a mirror image, whatever MIRRTEXT says.
    OdDbEntityPtr subGetTransformedCopy(const OdGeMatrix3d& matrix) const override;
    /// Single-line texts, and lines for fraction bars and underlining.
    OdResult subExplode(OdDbEntityPtrArray& parts) const override;
    OdGePoint3dArray subGetGripPoints() const override;
    void subMoveGripPointsAt(const std::vector<int>& indexes, const OdGeVector3d& offset) override;
    void subGetOsnapPoints(OdDb::OsnapMode mode, OdGePoint3dArray& points) const override;
    void subSetDatabaseDefaults(const OdDbDatabase& database) override;

private:
    MTextBody m_body;
    bool m_needsMeasuring = false;
};

// A document of another program, embedded in the drawing. It is kept whole and can be moved; only its frame is drawn.
#pragma once

#include "drawing/database/OdDbEntity.h"

class OdDbOle2Frame : public OdDbEntity {
    ODRX_DECLARE(OdDbOle2Frame)

    /// Clockwise from the upper left; none when the data is too short to hold them.
    OdGePoint3dArray corners() const;

    void fileDwg(OdDbDwgFiler& file) override;
    void fileDxf(OdDbDxfFiler& file) override;
    bool subWorldDraw(OdGiWorldDraw& sink) const override;

protected:
    OdResult subTransformBy(const OdGeMatrix3d& matrix) override;
    OdGePoint3dArray subGetGripPoints() const override { return corners(); }
    void subGetOsnapPoints(OdDb::OsnapMode mode, OdGePoint3dArray& points) const override;

private:
    /// 1 linked, 2 embedded, 3 static.
    std::int16_t m_type = 2;
    std::int16_t m_space = 0;
    std::uint8_t m_quality = 0;
    QString m_userType = QStringLiteral("OLE");
    /// Two bytes, the four corners, and then the document.
    QByteArray m_bytes;
};

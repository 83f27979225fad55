// A fan array: the fans drilled from one working position. It is the array's label, a single-line text, with the
// array's names, the names of its plan view, a rectangle drawn round the label, the zone that owns it, its fans and the
// turns that its fan views apply. Its text normal is the plane normal of every fan of the array.
#pragma once

#include "drawing/entities/text/OdDbText.h"

class CReseauAureolesEntity : public OdDbText {
    ODRX_DECLARE(CReseauAureolesEntity)

    static constexpr std::int32_t kVersion = 101;

    QString getShortName() const { return m_shortName; }
    QString getLongName() const { return m_longName; }
    QString getDescription() const { return m_description; }
    QString getPlanShortName() const { return m_planShortName; }
    QString getPlanLongName() const { return m_planLongName; }
    QString getPlanDescription() const { return m_planDescription; }
    bool getHideRectangle() const { return m_hideRectangle; }
    double getRectangleLength() const { return m_rectangleLength; }
    double getRectangleWidth() const { return m_rectangleWidth; }
    OdDbHandle getZoneHandle() const { return m_zoneHandle; }
    std::vector<OdDbHandle> getFanHandles() const { return m_fanHandles; }
    /// Stored and copied only.
    double getSpareValue() const { return m_spareValue; }
    /// Degrees: 0, 90, 180 or 270.
    double getRotateViewX() const { return m_rotateViewX; }
    double getRotateViewY() const { return m_rotateViewY; }
    double getRotateViewZ() const { return m_rotateViewZ; }

    void setShortName(const QString& name) { change(m_shortName, name); }
    void setLongName(const QString& name) { change(m_longName, name); }
    void setDescription(const QString& text) { change(m_description, text); }
    void setPlanShortName(const QString& name) { change(m_planShortName, name); }
    void setPlanLongName(const QString& name) { change(m_planLongName, name); }
    void setPlanDescription(const QString& text) { change(m_planDescription, text); }
    void setHideRectangle(bool isHidden) { change(m_hideRectangle, isHidden); }
    void setRectangleLength(double length) { change(m_rectangleLength, length); }
    void setRectangleWidth(double width) { change(m_rectangleWidth, width); }
    void setZoneHandle(OdDbHandle handle) { change(m_zoneHandle, handle); }
    void setFanHandles(const std::vector<OdDbHandle>& handles) { change(m_fanHandles, handles); }
    void setSpareValue(double value) { change(m_spareValue, value); }
    void setRotateViewX(double degrees) { change(m_rotateViewX, degrees); }
    void setRotateViewY(double degrees) { change(m_rotateViewY, degrees); }
    void setRotateViewZ(double degrees) { change(m_rotateViewZ, degrees); }

    /// The label's own axes: the arbitrary axis of the normal turned by the text's rotation, at the insertion point.
    virtual OdGeMatrix3d getLabelCoordSystem() const;

    void fileDwg(OdDbDwgFiler& file) override;
    void fileDxf(OdDbDxfFiler& file) override;
    bool subWorldDraw(OdGiWorldDraw& sink) const override;

private:
    QString m_shortName;
    QString m_longName;
    QString m_description;
    QString m_planShortName;
    QString m_planLongName;
    QString m_planDescription;
    bool m_hideRectangle = false;
    double m_rectangleLength = 0;
    double m_rectangleWidth = 0;
    OdDbHandle m_zoneHandle;
    std::vector<OdDbHandle> m_fanHandles;
    double m_spareValue = 0;
    double m_rotateViewZ = 0;
    double m_rotateViewX = 0;
    double m_rotateViewY = 0;
};

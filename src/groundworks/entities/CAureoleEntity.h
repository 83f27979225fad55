// One grouting fan of a fan array: a line from the pivot where the rig stands (its start) to the far end of the fan
// (its end), with the fan's design values, its fan array (by handle), the points where it meets the grout target
// solids, and its label and display settings. Boreholes, sleeves and cut views read its line and its axes.
#pragma once

#include "groundworks/entities/LabelledLine.h"

class CReseauAureolesEntity;

class CAureoleEntity : public LabelledLine {
    ODRX_DECLARE(CAureoleEntity)

    static constexpr std::int32_t kVersion = 107;
    static constexpr std::int32_t kOldestVersion = 100;

    std::int32_t getSpareInteger() const { return m_spareInteger; }
    void setSpareInteger(std::int32_t value) { change(m_spareInteger, value); }

    enum DisplayMode : std::int32_t { kOutline = 0, kSlab = 1, kHidden = 2 };

    double getStartThicknessFront() const { return m_startThicknessFront; }
    double getStartThicknessBack() const { return m_startThicknessBack; }
    double getEndThicknessFront() const { return m_endThicknessFront; }
    double getEndThicknessBack() const { return m_endThicknessBack; }
    double getMaxRadiusEffect() const { return m_maxRadiusEffect; }
    /// How far the fan's boreholes are drilled beyond their end.
    std::int32_t getAnchorSleevesNumber() const { return m_anchorSleevesNumber; }
    std::int32_t getOverlapSleevesNumber() const { return m_overlapSleevesNumber; }
    /// "C" numbers the sleeves from the bottom up, anything else from the top down.
    QString getSleevesNumbering() const { return m_sleevesNumbering; }
    /// "T" top, "M" middle, "B" bottom.
    QString getSleevesPosition() const { return m_sleevesPosition; }
    OdDbHandle getFanArrayHandle() const { return m_fanArrayHandle; }
    double getRectangleSizeX() const { return m_rectangleSizeX; }
    /// Half the width of the outline and of the slab, along the fan array's normal.
    double getRectangleSizeY() const { return m_rectangleSizeY; }
    /// The fan's shape is drawn only when this is above 0.
    double getDistanceBetweenFans() const { return m_distanceBetweenFans; }
    OdGePoint3d getTargetFarPoint() const { return m_targetFarPoint; }
    OdGePoint3d getTargetNearPoint() const { return m_targetNearPoint; }
    OdDbHandle getSpareHandle() const { return m_spareHandle; }
    std::int32_t getDisplayMode() const { return m_displayMode; }
    std::vector<OdDbHandle> getHandleList() const { return m_handleList; }
    bool getLabelWithCategory() const { return m_labelWithCategory; }
    /// Degrees, about the screen's normal.
    /// Degrees: 0, 90, 180 or 270.
    double getRotateViewZ() const { return m_rotateViewZ; }
    double getRotateViewX() const { return m_rotateViewX; }
    double getRotateViewY() const { return m_rotateViewY; }
    bool getThicknessAutomatic() const { return m_thicknessAutomatic; }
    bool getEquipWithNeighbours() const { return m_equipWithNeighbours; }

    void setStartThicknessFront(double value) { change(m_startThicknessFront, value); }
    void setStartThicknessBack(double value) { change(m_startThicknessBack, value); }
    void setEndThicknessFront(double value) { change(m_endThicknessFront, value); }
    void setEndThicknessBack(double value) { change(m_endThicknessBack, value); }
    void setMaxRadiusEffect(double value) { change(m_maxRadiusEffect, value); }
    void setAnchorLength(double value) { change(m_anchorLength, value); }
    void setAnchorSleevesNumber(std::int32_t value) { change(m_anchorSleevesNumber, value); }
    void setSleevesHeight(double value) { change(m_sleevesHeight, value); }
    void setOverlapSleevesNumber(std::int32_t value) { change(m_overlapSleevesNumber, value); }
    void setSleevesNumbering(const QString& text) { change(m_sleevesNumbering, text); }
    void setSleevesPosition(const QString& text) { change(m_sleevesPosition, text); }
    void setFanArrayHandle(OdDbHandle handle) { change(m_fanArrayHandle, handle); }
    void setRectangleSizeX(double value) { change(m_rectangleSizeX, value); }
    void setRectangleSizeY(double value) { change(m_rectangleSizeY, value); }
    void setDistanceBetweenFans(double value) { change(m_distanceBetweenFans, value); }
    void setTargetFarPoint(const OdGePoint3d& point) { change(m_targetFarPoint, point); }
    void setTargetNearPoint(const OdGePoint3d& point) { change(m_targetNearPoint, point); }
    void setSpareHandle(OdDbHandle handle) { change(m_spareHandle, handle); }
    void setDisplayMode(std::int32_t mode) { change(m_displayMode, mode); }
    void setHandleList(const std::vector<OdDbHandle>& handles) { change(m_handleList, handles); }
    void setLabelWithCategory(bool withCategory) { change(m_labelWithCategory, withCategory); }
    void setRotateViewZ(double degrees) { change(m_rotateViewZ, degrees); }
    void setRotateViewX(double degrees) { change(m_rotateViewX, degrees); }
    void setRotateViewY(double degrees) { change(m_rotateViewY, degrees); }
    void setThicknessAutomatic(bool isAutomatic) { change(m_thicknessAutomatic, isAutomatic); }
    void setEquipWithNeighbours(bool isEquipped) { change(m_equipWithNeighbours, isEquipped); }

    /// The fan's own axes, at its pivot: X from the far end towards the pivot, Y the fan array's normal (or a world
    /// axis when that runs along X), Z = X x Y. Y is not squared to X.
    virtual OdGeMatrix3d getFanCoordSystem() const;
    /// Null when the handle leads to no fan array.
    OdSmartPtr<const CReseauAureolesEntity> fanArray() const;
    /// Of the fan array, of unit length; the world Z axis without one.
    OdGeVector3d fanArrayNormal() const;
    /// Where the label was drawn last, by any view.

    void fileDwg(OdDbDwgFiler& file) override;
    void fileDxf(OdDbDxfFiler& file) override;
    int subSetAttributes(OdGiTraits& traits) const override;
    bool subWorldDraw(OdGiWorldDraw& sink) const override;
    void subViewportDraw(OdGiWorldDraw& sink, const OdGiViewport& viewport) const override;

protected:
    OdResult subTransformBy(const OdGeMatrix3d& matrix) override;
    OdResult subExplode(OdDbEntityPtrArray& parts) const override;

private:
    QString shownLabel() const;
    void drawOutline(OdGiWorldDraw& sink, const OdGeVector3d& normal) const;
    void drawSlab(OdGiWorldDraw& sink, const OdGeVector3d& normal) const;

    double m_startThicknessFront = 0;
    double m_startThicknessBack = 0;
    double m_endThicknessFront = 0;
    double m_endThicknessBack = 0;
    double m_maxRadiusEffect = 0;
    std::int32_t m_anchorSleevesNumber = 0;
    std::int32_t m_overlapSleevesNumber = 0;
    QString m_sleevesNumbering;
    QString m_sleevesPosition = "B";
    OdDbHandle m_fanArrayHandle;
    double m_rectangleSizeX = 0;
    double m_rectangleSizeY = 0;
    double m_distanceBetweenFans = 0;
    OdGePoint3d m_targetFarPoint;
    OdGePoint3d m_targetNearPoint;
    OdDbHandle m_spareHandle;
    std::int32_t m_displayMode = kOutline;
    std::vector<OdDbHandle> m_handleList;
    bool m_labelWithCategory = false;
    double m_rotateViewZ = 0;
    double m_rotateViewX = 0;
    double m_rotateViewY = 0;
    bool m_thicknessAutomatic = false;
    std::int32_t m_spareInteger = 1;
    bool m_equipWithNeighbours = true;

    /// Set by the view that drew the label last; no file holds it.
};

// One borehole, drilled from a rig position along a fan: a line from its top (the rig side) to the bottom of the
// drilled length, with names, design values, the rig and drill points, its fan (by handle), a status, its label,
// and the as-built records of its grout sleeves and jet-grouting columns.
//
// Status 1 draws it as a drilled borehole in 3D; every transform and grip move sets status 2. The drawing and the
// explode are in CForageEntityDrawing.cpp.
#pragma once

#include "groundworks/entities/LabelledLine.h"

#include <array>

class CAureoleEntity;

class CForageEntity : public LabelledLine {
    ODRX_DECLARE(CForageEntity)

    static constexpr std::int32_t kVersion = 108;
    static constexpr std::int32_t kOldestVersion = 100;

    std::int32_t getSpareInteger() const { return m_spareInteger; }
    void setSpareInteger(std::int32_t value) { change(m_spareInteger, value); }
    static constexpr std::int32_t kDrilled3d = 1;
    static constexpr std::int32_t kEditedHere = 2;

    /// Where a sleeve was grouted: its point, its depth from the top along the axis and how far the grout went from
    /// the axis in four directions. Signs do not count.
    struct SleeveRecord {
        OdGePoint3d point;
        double depth = 0;
        std::array<double, 4> extents{};
        bool operator==(const SleeveRecord&) const = default;
    };

    /// How the as-built records show.
    struct AsBuiltDisplay {
        std::int16_t lineColour = 1;
        bool isShown = true;
        bool showsDots = true;
        std::int16_t extentColour = 55;
        bool showsExtents = true;
        bool showsExtentDots = true;
        bool operator==(const AsBuiltDisplay&) const = default;
    };

    /// The jet-grouting columns: one from each point to the next, the even ones and the odd ones of their diameter.
    struct JetColumns {
        bool isPresent = false;
        double evenDiameter = 0;
        double oddDiameter = 0;
        std::vector<OdGePoint3d> points;
        bool operator==(const JetColumns&) const = default;
    };

    QString getSpareText1() const { return m_spareText1; }
    QString getSpareText2() const { return m_spareText2; }
    std::uint8_t getSpareByte() const { return m_spareByte; }
    double getSpareValue1() const { return m_spareValues[0]; }
    double getSpareValue2() const { return m_spareValues[1]; }
    double getSpareValue3() const { return m_spareValues[2]; }
    double getSpareValue4() const { return m_spareValues[3]; }
    double getDiameter() const { return m_diameter; }
    bool getDrilled() const { return m_drilled; }
    /// Not recomputed with the target solid.
    bool getFrozen() const { return m_frozen; }
    OdDbHandle getParentHandle() const { return m_parentHandle; }
    std::int32_t getStatus() const { return m_status; }
    OdGePoint3d getDrillPoint() const { return m_drillPoint; }
    OdGePoint3d getStoredStartPoint() const { return m_storedStartPoint; }
    /// The radius of the spacing circle.
    double getDistanceBetweenBoreholes() const { return m_distanceBetweenBoreholes; }
    OdDbHandle getFanHandle() const { return m_fanHandle; }
    bool getSpareFlag() const { return m_spareFlag; }
    OdGePoint3d getRigPoint() const { return m_rigPoint; }
    bool getLabelNameAndCategory() const { return m_labelNameAndCategory; }
    bool getLabelCategory() const { return m_labelCategory; }
    std::int32_t getStoredInteger1() const { return m_storedIntegers[0]; }
    std::int32_t getStoredInteger2() const { return m_storedIntegers[1]; }
    std::int32_t getStoredInteger3() const { return m_storedIntegers[2]; }
    std::int32_t getStoredInteger4() const { return m_storedIntegers[3]; }
    std::int32_t getStoredInteger5() const { return m_storedIntegers[4]; }
    std::int32_t getStoredInteger6() const { return m_storedIntegers[5]; }
    /// An inactive borehole makes no border when the sleeves of a neighbour are computed.
    bool isActive() const { return m_isActive; }
    const AsBuiltDisplay& asBuiltDisplay() const { return m_asBuilt; }
    const std::vector<SleeveRecord>& sleeveRecords() const { return m_sleeves; }
    const JetColumns& jetColumns() const { return m_jet; }

    void setSpareText1(const QString& text) { change(m_spareText1, text); }
    void setSpareText2(const QString& text) { change(m_spareText2, text); }
    void setSpareByte(std::uint8_t value) { change(m_spareByte, value); }
    void setSpareValue1(double value) { change(m_spareValues[0], value); }
    void setSpareValue2(double value) { change(m_spareValues[1], value); }
    void setSpareValue3(double value) { change(m_spareValues[2], value); }
    void setSpareValue4(double value) { change(m_spareValues[3], value); }
    void setDiameter(double diameter) { change(m_diameter, diameter); }
    void setDrilled(bool isDrilled) { change(m_drilled, isDrilled); }
    void setSleevesHeight(double height) { change(m_sleevesHeight, height); }
    void setFrozen(bool isFrozen) { change(m_frozen, isFrozen); }
    void setParentHandle(OdDbHandle handle) { change(m_parentHandle, handle); }
    void setStatus(std::int32_t status) { change(m_status, status); }
    void setDrillPoint(const OdGePoint3d& point) { change(m_drillPoint, point); }
    void setStoredStartPoint(const OdGePoint3d& point) { change(m_storedStartPoint, point); }
    void setDistanceBetweenBoreholes(double distance) { change(m_distanceBetweenBoreholes, distance); }
    void setFanHandle(OdDbHandle handle) { change(m_fanHandle, handle); }
    void setSpareVector(const OdGeVector3d& vector) { change(m_spareVector, vector); }
    void setSpareFlag(bool flag) { change(m_spareFlag, flag); }
    void setRigPoint(const OdGePoint3d& point) { change(m_rigPoint, point); }
    void setLabelNameAndCategory(bool withName) { change(m_labelNameAndCategory, withName); }
    void setLabelCategory(bool withCategory) { change(m_labelCategory, withCategory); }
    void setStoredInteger1(std::int32_t value) { change(m_storedIntegers[0], value); }
    void setStoredInteger2(std::int32_t value) { change(m_storedIntegers[1], value); }
    void setStoredInteger3(std::int32_t value) { change(m_storedIntegers[2], value); }
    void setStoredInteger4(std::int32_t value) { change(m_storedIntegers[3], value); }
    void setStoredInteger5(std::int32_t value) { change(m_storedIntegers[4], value); }
    void setStoredInteger6(std::int32_t value) { change(m_storedIntegers[5], value); }
    void setAnchorLength(double length) { change(m_anchorLength, length); }
    /// The project dialog pushes its display settings into every borehole.
    void setAsBuiltDisplay(const AsBuiltDisplay& display) { change(m_asBuilt, display); }
    /// The as-built data come with the files; these serve readers of other formats and tests.
    void setSleeveRecords(const std::vector<SleeveRecord>& records) { change(m_sleeves, records); }
    void setJetColumns(const JetColumns& columns) { change(m_jet, columns); }
    void setActive(bool isActive) { change(m_isActive, isActive); }

    /// Null when the handle leads to no fan.
    OdSmartPtr<const CAureoleEntity> fan() const;
    /// The end point, or beyond it by the anchor length when the borehole belongs to a fan.
    OdGePoint3d getBottomPoint() const;
    /// Across the axis, in the plane of the fan; the world Z axis for a borehole of no fan.
    OdGeVector3d getFanPlaneNormal() const;
    /// At the top, Y up the axis, X across it in the fan's plane.
    OdGeMatrix3d getEcs() const;
    /// The stored points follow the line: status 2, drill point at the end, start and rig points at the start.
    void resetStoredPoints();

    void fileDwg(OdDbDwgFiler& file) override;
    void fileDxf(OdDbDxfFiler& file) override;
    int subSetAttributes(OdGiTraits& traits) const override;
    bool subWorldDraw(OdGiWorldDraw& sink) const override;
    void subViewportDraw(OdGiWorldDraw& sink, const OdGiViewport& viewport) const override;

protected:
    OdResult subTransformBy(const OdGeMatrix3d& matrix) override;
    OdResult subExplode(OdDbEntityPtrArray& parts) const override;
    /// Top, bottom, their middle and the rig point.
    OdGePoint3dArray subGetGripPoints() const override;
    void subMoveGripPointsAt(const std::vector<int>& indexes, const OdGeVector3d& offset) override;
    void subGetOsnapPoints(OdDb::OsnapMode mode, OdGePoint3dArray& points) const override;

private:
    /// From the top to the bottom, of unit length; the world's -Z for a borehole of no length.
    OdGeVector3d axis() const;
    QString shownLabel() const;
    void drawLabel(OdGiWorldDraw& sink, const OdGiViewport& viewport) const;
    void drawSpacingCircle(OdGiWorldDraw& sink) const;
    /// The anchor and the drilled length as cylinders, and the spacing circle among them.
    void drawBores(OdGiWorldDraw& sink) const;
    void drawJets(OdGiWorldDraw& sink) const;
    /// What a file keeps for programs that lack the class.
    void drawStoredPicture(OdGiWorldDraw& sink) const;
    void drawAsBuilt(OdGiWorldDraw& sink) const;

    QString m_spareText1;
    std::uint8_t m_spareByte = 0;
    std::array<double, 4> m_spareValues{};
    double m_diameter = 0;
    bool m_drilled = false;
    std::int32_t m_spareInteger = 0;
    bool m_frozen = false;
    double m_distanceBetweenBoreholes = 0;
    OdGePoint3d m_drillPoint;
    OdGePoint3d m_storedStartPoint;
    std::int32_t m_status = 0;
    OdDbHandle m_fanHandle;
    OdDbHandle m_parentHandle;
    OdGeVector3d m_spareVector;
    bool m_spareFlag = false;
    OdGePoint3d m_rigPoint;
    bool m_labelCategory = false;
    std::array<std::int32_t, 6> m_storedIntegers{};
    AsBuiltDisplay m_asBuilt;
    QString m_asBuiltText;
    std::vector<SleeveRecord> m_sleeves;
    QString m_spareText2;
    JetColumns m_jet;
    bool m_labelNameAndCategory = true;
    bool m_isActive = true;

    /// Set by the view that drew the label last; no file holds it.
};

// What makes a layout a cut view: an object in the layout's extension dictionary that names the cut (the plane of a
// fan, a given plane, or the vertical panels along a cut-view polyline) and how far from it things are still drawn.
// Such objects come with the drawings; the program reads them and never makes or changes one.
//
// The queries below answer for the current layout of a drawing. Draw code that tests many points resolves the cut
// once (`CutView::current`) and asks `contains` for each point.
#pragma once

#include "drawing/database/OdDbObject.h"
#include "drawing/geometry/OdGeMatrix3d.h"
#include "drawing/geometry/OdGePlane.h"

#include <optional>

class CTessarLayoutDatas : public OdDbObject {
    ODRX_DECLARE(CTessarLayoutDatas)

    static constexpr const char* kKey = "TESSARLAYOUTDATAS";
    static constexpr std::int32_t kVersion = 2;

    enum Kind : std::int8_t { kNoCut = 0, kFanCut = 1, kPlaneCut = 2, kPolylineCut = 3 };

    /// Of the layout whose block is current; null when it has none, or only a record of a newer version.
    static OdSmartPtr<const CTessarLayoutDatas> ofCurrentLayout(const OdDbDatabase& database);

    void fileDwg(OdDbDwgFiler& file) override;

    // The record, as it is stored. Any kind but the three cuts counts as none.
    std::int8_t CutViewKind = kNoCut;
    QString CutViewName;
    /// Stored only.
    QString UcsName;
    /// "*" takes the drawing's current UCS for the cut.
    QString FanName;
    OdDbHandle FanHandle;
    OdGePoint3d Origin;
    OdGeVector3d XAxis = OdGeVector3d::kXAxis;
    OdGeVector3d YAxis = OdGeVector3d::kYAxis;
    OdDbHandle PolylineHandle;
    /// In drawing units; 0 takes the profile's distance.
    double VisibilityDistance = 0.1;
};

/// The cut of the current layout, resolved once: the objects that it names are opened here and not again.
class CutView {
public:
    /// Takes the kind, the plane or the polyline, and the distance, as they stand now.
    static CutView current(const OdDbDatabase& database);

    /// Whether an entity at that world point is drawn: always without a cut; within the distance of the plane, or of
    /// one of the panels that the polyline's segments span, each lengthened by a millimetre at both ends, with one.
    bool contains(const OdGePoint3d& point) const;

    int kind() const { return m_kind; }
    double distance() const { return m_distance; }

private:
    int m_kind = CTessarLayoutDatas::kNoCut;
    double m_distance = 0;
    OdGePlane m_plane;
    /// Of the polyline cut, moved so that the first vertex lies at the origin; empty when the polyline is missing.
    std::vector<OdGePoint3d> m_vertices;
    OdGeVector3d m_polylineNormal = OdGeVector3d::kZAxis;
    OdGeVector3d m_polylineShift;
};

/// The profile's distance ("BRENVIKView", "DistVisibility", in thousandths), read anew at each call.
double GetCutViewVisibilityDistance();
/// 0 when the current layout is no cut view.
int GetCutViewKind(const OdDbDatabase& database);
/// Through `Origin`, spanned by the two axes, whatever the kind; the world XY plane without layout data.
OdGePlane GetCurrentCutPlane(const OdDbDatabase& database);
bool IsInCutViewRange(const OdDbDatabase& database, const OdGePoint3d& point);
/// The answer of the polyline path of some entities' draw code: false, whatever it is given.
bool AlwaysFalseStub(const OdDbDatabase& database, const OdGePoint3d& point, const OdGeMatrix3d& matrix);

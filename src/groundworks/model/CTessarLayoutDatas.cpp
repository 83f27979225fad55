#include "groundworks/model/CTessarLayoutDatas.h"

#include "drawing/database/layouts/LayoutManager.h"
#include "drawing/database/layouts/OdDbLayout.h"
#include "drawing/database/views/OdAbstractViewPE.h"
#include "groundworks/entities/CAureoleEntity.h"
#include "groundworks/model/CCutViewPolylineEntity.h"
#include "groundworks/model/GroundworksClass.h"
#include "toolkit/settings/SettingsSection.h"

ODRX_DEFINE(CTessarLayoutDatas, OdDbObject,
            groundworksClass("CTessarLayoutDatas", "TessarLayoutDatas", "TESSARDBXAPP|Description: Layout Data"))

namespace {

/// Segments are lengthened by this much at both ends, so that a point on a joint belongs to both panels.
constexpr double kPanelOverhang = 0.001;
/// How far behind a panel's end a point may lie and still count as within it.
constexpr double kEndTolerance = 0.0001;
constexpr int kDefaultDistanceThousandths = 100;

OdGePlane planeThrough(const OdGePoint3d& origin, const OdGeVector3d& xAxis, const OdGeVector3d& yAxis)
{
    const OdGeVector3d normal = xAxis.crossProduct(yAxis);
    return {origin, normal.isZeroLength() ? OdGeVector3d::kZAxis : normal.normal()};
}

OdGePlane currentUcsPlane(const OdDbDatabase& database)
{
    const OdDbUcs ucs = workingUcs(database);
    return planeThrough(ucs.origin, ucs.xAxis, ucs.yAxis);
}

/// The plane of the named fan; that of the current UCS for "*", or when the fan is gone.
OdGePlane fanPlane(const OdDbDatabase& database, const CTessarLayoutDatas& datas)
{
    if (datas.FanName != "*") {
        if (const auto fan = openHandle<CAureoleEntity>(&database, datas.FanHandle)) {
            const OdGeMatrix3d axes = fan->getFanCoordSystem();
            const OdGeVector3d normal = axes.zAxis();
            return {axes.origin(), normal.isZeroLength() ? OdGeVector3d::kZAxis : normal.normal()};
        }
    }
    return currentUcsPlane(database);
}

} // namespace

void CTessarLayoutDatas::fileDwg(OdDbDwgFiler& file)
{
    OdDbObject::fileDwg(file);
    file.dataVersion(kVersion);
    file(CutViewKind, CutViewName, UcsName, FanName, FanHandle, Origin, XAxis, YAxis);
    file.since(2, PolylineHandle);
    file(VisibilityDistance);
}

OdSmartPtr<const CTessarLayoutDatas> CTessarLayoutDatas::ofCurrentLayout(const OdDbDatabase& database)
{
    const auto layout = currentLayoutId(database).open<OdDbLayout>();
    if (!layout)
        return nullptr;
    // A record of a newer version stays a proxy under the same key: the layout is then shown as no cut view.
    return layout->extensionEntry(kKey).open<CTessarLayoutDatas>();
}

CutView CutView::current(const OdDbDatabase& database)
{
    CutView cut;
    const auto datas = CTessarLayoutDatas::ofCurrentLayout(database);
    const int kind = datas ? datas->CutViewKind : CTessarLayoutDatas::kNoCut;
    if (kind < CTessarLayoutDatas::kFanCut || kind > CTessarLayoutDatas::kPolylineCut)
        return cut;
    cut.m_kind = kind;
    cut.m_distance = datas->VisibilityDistance != 0 ? datas->VisibilityDistance : GetCutViewVisibilityDistance();
    switch (kind) {
    case CTessarLayoutDatas::kFanCut:
        cut.m_plane = fanPlane(database, *datas);
        break;
    case CTessarLayoutDatas::kPlaneCut:
        cut.m_plane = planeThrough(datas->Origin, datas->XAxis, datas->YAxis);
        break;
    default:
        if (const auto polyline = openHandle<CCutViewPolylineEntity>(&database, datas->PolylineHandle)) {
            // Near the origin, so that the arithmetic keeps its digits on sites far from it.
            cut.m_polylineShift = polyline->numVerts() > 0 ? polyline->getPointAt(0).asVector() : OdGeVector3d();
            for (int i = 0; i < polyline->numVerts(); ++i)
                cut.m_vertices.push_back(polyline->getPointAt(i) - cut.m_polylineShift);
            cut.m_polylineNormal = polyline->normal();
        }
    }
    return cut;
}

bool CutView::contains(const OdGePoint3d& worldPoint) const
{
    switch (m_kind) {
    case CTessarLayoutDatas::kFanCut:
    case CTessarLayoutDatas::kPlaneCut:
        return std::abs(m_plane.signedDistanceTo(worldPoint)) <= m_distance;
    case CTessarLayoutDatas::kPolylineCut:
        break;
    default:
        return true;
    }
    const OdGePoint3d point = worldPoint - m_polylineShift;
    for (std::size_t i = 0; i + 1 < m_vertices.size(); ++i) {
        const OdGeVector3d segment = m_vertices[i + 1] - m_vertices[i];
        if (segment.isZeroLength())
            continue;
        const OdGeVector3d direction = segment.normal();
        const OdGePoint3d start = m_vertices[i] - direction * kPanelOverhang;
        const OdGePoint3d end = m_vertices[i + 1] + direction * kPanelOverhang;
        const OdGePlane panel = planeThrough(start, direction, m_polylineNormal);
        if (std::abs(panel.signedDistanceTo(point)) > m_distance)
            continue;
        // Along the segment, the point lies between the two end lines of the panel (lines along the normal).
        const double along = (panel.closestPointTo(point) - start).dotProduct(direction);
        const double length = (end - start).dotProduct(direction);
        if (along >= -kEndTolerance && along <= length + kEndTolerance)
            return true;
    }
    return false;
}

double GetCutViewVisibilityDistance()
{
    return SettingsSection("BRENVIKView").ReadInt("DistVisibility", kDefaultDistanceThousandths) / 1000.0;
}

int GetCutViewKind(const OdDbDatabase& database)
{
    const auto datas = CTessarLayoutDatas::ofCurrentLayout(database);
    return datas ? datas->CutViewKind : 0;
}

OdGePlane GetCurrentCutPlane(const OdDbDatabase& database)
{
    const auto datas = CTessarLayoutDatas::ofCurrentLayout(database);
    return datas ? planeThrough(datas->Origin, datas->XAxis, datas->YAxis) : OdGePlane();
}

bool IsInCutViewRange(const OdDbDatabase& database, const OdGePoint3d& point)
{
    return CutView::current(database).contains(point);
}

bool AlwaysFalseStub(const OdDbDatabase&, const OdGePoint3d&, const OdGeMatrix3d&)
{
    return false;
}

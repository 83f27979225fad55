// How a borehole shows itself: its line, or in 3D its drilled cylinder with the anchor, the spacing circle and the
// jet-grouting columns; a label that faces the screen; the as-built records of its sleeves. In a cut-view layout it
// shows only when its top lies near the cut, and never in a polyline cut. The fan array's normal gives the plane in
// which the borehole's side directions are taken.
#include "groundworks/entities/CForageEntity.h"

#include "drawing/database/sink/OdGiWorldDraw.h"
#include "drawing/entities/curves/CurveDrawing.h"
#include "drawing/entities/curves/OdDbCircle.h"
#include "drawing/formats/dwg/records/ProxyGraphicsRecorder.h"
#include "groundworks/entities/CAureoleEntity.h"
#include "groundworks/entities/CReseauAureolesEntity.h"
#include "groundworks/entities/CutViewOfDrawing.h"
#include "groundworks/entities/PartLayers.h"
#include "view/ActiveView.h"

namespace {

constexpr int kDrilledColour = 25;
constexpr int kJetColour = 254;
/// The width of a label's outline while the view moves, per character and unit of height.
constexpr double kOutlineCharacterWidth = 0.7;
/// How far below the anchor the label starts, in label heights.
constexpr double kLabelBelowAnchor = 1.5;
/// Below this the axis counts as running along the fan array's normal.
constexpr double kSideTolerance = 0.1;
constexpr int kDotCorners = 24;

/// The olive of anchors.
OdCmEntityColor anchorColour()
{
    return OdCmEntityColor::fromRgb(100, 100, 0);
}

OdCmEntityColor nearestIndex(const OdCmEntityColor& colour)
{
    return OdCmEntityColor::fromIndex(colour.colorIndex());
}

/// A circle extruded along its normal by the thickness (against it when negative): a cylinder without ends, whose
/// rims show and whose seams do not. Thousands of them stand on a site, so their facets are few and fixed.
void drawCylinder(OdGiWorldDraw& sink, const OdGePoint3d& centre, double radius, const OdGeVector3d& normal,
                  double thickness)
{
    constexpr int kFacets = 24;
    constexpr std::uint8_t kSeam = 0;
    constexpr std::uint8_t kRim = 1;
    const OdGeVector3d major = normal.perpVector() * radius;
    const OdGeVector3d minor = normal.crossProduct(normal.perpVector()).normal() * radius;
    const OdGeVector3d rise = normal * thickness;
    std::array<OdGePoint3d, 2 * kFacets> corners;
    std::array<std::int32_t, 5 * kFacets> faces;
    std::array<std::uint8_t, 4 * kFacets> edges;
    for (int j = 0; j < kFacets; ++j) {
        const double angle = j * kTwoPi / kFacets;
        corners[j] = centre + major * std::cos(angle) + minor * std::sin(angle);
        corners[j + kFacets] = corners[j] + rise;
        const int next = (j + 1) % kFacets;
        std::ranges::copy(std::array{4, j, j + kFacets, next + kFacets, next}, faces.begin() + 5 * j);
        std::ranges::copy(std::array{kSeam, kRim, kSeam, kRim}, edges.begin() + 4 * j);
    }
    sink.shell({.vertices = corners, .faces = faces, .edgeVisibility = edges});
}

/// A filled dot in the plane of that normal, or its outline when fills are off.
void drawDot(OdGiWorldDraw& sink, const OdGePoint3d& centre, double radius, const OdGeVector3d& normal)
{
    const OdGeVector3d major = normal.perpVector() * radius;
    const OdGeVector3d minor = normal.crossProduct(normal.perpVector()).normal() * radius;
    OdGePoint3dArray outline;
    for (int i = 0; i < kDotCorners; ++i) {
        const double angle = i * kTwoPi / kDotCorners;
        outline.push_back(centre + major * std::cos(angle) + minor * std::sin(angle));
    }
    drawSlab(sink, std::move(outline), {});
}

/// The fan and its fan array, when both can be opened.
struct FanContext {
    OdSmartPtr<const CAureoleEntity> fan;
    OdSmartPtr<const CReseauAureolesEntity> array;

    explicit FanContext(const CForageEntity& borehole) : fan(borehole.fan()), array(fan ? fan->fanArray() : nullptr) {}
    bool isComplete() const { return fan && array; }
    OdGeVector3d arrayNormal() const { return array->normal().normal(); }
};

} // namespace

QString CForageEntity::shownLabel() const
{
    const QString name = m_labelShortName ? m_shortName : m_longName;
    if (!m_labelCategory)
        return name;
    return m_labelNameAndCategory ? name + '-' + m_category : m_category;
}

void CForageEntity::drawSpacingCircle(OdGiWorldDraw& sink) const
{
    if (m_showSpacingCircle)
        sink.circle(m_drillPoint, m_distanceBetweenBoreholes, getFanPlaneNormal());
}

void CForageEntity::drawBores(OdGiWorldDraw& sink) const
{
    const OdGeVector3d direction = axis();
    if (m_anchorLength > 0) {
        sink.traits().color = nearestIndex(anchorColour());
        drawCylinder(sink, m_drillPoint, m_diameter * 0.5, direction, m_anchorLength);
    }
    sink.traits().color = OdCmEntityColor::fromIndex(kDrilledColour);
    drawSpacingCircle(sink);
    if (m_diameter > 0)
        drawCylinder(sink, m_drillPoint, m_diameter * 0.5, direction, -m_drillPoint.distanceTo(m_rigPoint));
    sink.traits().color = OdCmEntityColor::fromIndex(OdCmEntityColor::kIndexByBlock);
}

void CForageEntity::drawJets(OdGiWorldDraw& sink) const
{
    if (!m_jet.isPresent || m_jet.points.size() < 2)
        return;
    sink.traits().color = OdCmEntityColor::fromIndex(kJetColour);
    for (std::size_t i = 0; i + 1 < m_jet.points.size(); ++i) {
        const double diameter = i % 2 ? m_jet.oddDiameter : m_jet.evenDiameter;
        drawCylinder(sink, m_jet.points[i], 0.5 * diameter, axis(), m_jet.points[i].distanceTo(m_jet.points[i + 1]));
    }
}

bool CForageEntity::subWorldDraw(OdGiWorldDraw& sink) const
{
    if (isRecordingProxyGraphics(sink)) {
        drawStoredPicture(sink);
        return true;
    }
    const CutView& cut = cutViewOf(*this);
    if (!cut.contains(startPoint()) || cut.kind() == CTessarLayoutDatas::kPolylineCut)
        return true;
    if (!FanContext(*this).isComplete())
        return OdDbLine::subWorldDraw(sink);

    const OdGiTraits own = sink.traits();
    if (m_anchorLength > 0) {
        sink.traits().color = nearestIndex(anchorColour());
        sink.line(endPoint(), endPoint() + axis() * m_anchorLength);
        sink.traits().color = OdCmEntityColor::fromIndex(OdCmEntityColor::kIndexByBlock);
    }
    drawSpacingCircle(sink);
    if (m_status == kDrilled3d)
        drawBores(sink);
    drawJets(sink);
    sink.traits() = own;
    if (m_status != kDrilled3d)
        OdDbLine::subWorldDraw(sink);
    // The records do not depend on the view: they are kept with the rest, and a pan redraws only the label.
    if (m_asBuilt.isShown)
        drawAsBuilt(sink);
    sink.traits() = own;
    return !m_showLabel;
}

void CForageEntity::drawStoredPicture(OdGiWorldDraw& sink) const
{
    // Programs without the class see the drilled borehole whatever its status, and the label in the plane of the
    // fan's view; no cut view applies.
    const FanContext context(*this);
    if (!context.isComplete())
        return;
    const OdGiTraits own = sink.traits();
    drawBores(sink);
    drawJets(sink);
    sink.traits() = own;
    if (m_showLabel) {
        const auto turn = [](double degrees, const OdGeVector3d& axis) {
            const double angle = degrees == 90    ? kStoredQuarterTurn
                                 : degrees == 180 ? kStoredHalfTurn
                                 : degrees == 270 ? -kStoredQuarterTurn
                                                  : 0;
            return OdGeMatrix3d::rotation(angle, axis);
        };
        const CAureoleEntity& fan = *context.fan;
        const OdGeMatrix3d frame = fan.getFanCoordSystem() * turn(fan.getRotateViewZ(), OdGeVector3d::kZAxis) *
                                   turn(fan.getRotateViewY(), OdGeVector3d::kYAxis) *
                                   turn(fan.getRotateViewX(), OdGeVector3d::kXAxis);
        const double height = shownLabelHeight(m_labelHeight);
        ScreenAxes axes{frame.xAxis().normal(), frame.yAxis().normal(), frame.zAxis().normal()};
        OdGePoint3d point = endPoint();
        if (m_anchorLength > 0)
            point -= axes.y * (kLabelBelowAnchor * height + m_anchorLength);
        point += axes.x * m_labelOffsetX + axes.y * m_labelOffsetY;
        axes = axes.turnedBy(m_labelRotation);
        // Read from the side that the frame's Z axis points away from.
        const OdGeVector3d normal = -axes.z;
        drawScreenText(sink, shownLabel(), point, {axes.x, normal.crossProduct(axes.x), normal}, height);
    }
    if (m_asBuilt.isShown)
        drawAsBuilt(sink);
}

void CForageEntity::subViewportDraw(OdGiWorldDraw& sink, const OdGiViewport& viewport) const
{
    // The world drawing has already kept out what the cut view hides: it asks for no view of it then.
    if (m_showLabel)
        drawLabel(sink, viewport);
}

void CForageEntity::drawLabel(OdGiWorldDraw& sink, const OdGiViewport& viewport) const
{
    const double height = shownLabelHeight(m_labelHeight);
    OdGePoint3d point = endPoint();
    if (const FanContext context(*this); context.isComplete()) {
        point -= context.arrayNormal() * height;
        if (m_anchorLength > 0)
            point += axis() * (kLabelBelowAnchor * height + m_anchorLength);
    }
    const QString text = shownLabel();
    ScreenAxes axes = ScreenAxes::of(viewport);
    point += axes.x * m_labelOffsetX + axes.y * m_labelOffsetY;
    axes = axes.turnedBy(m_labelRotation);
    if (IsActiveViewNavigating()) {
        const OdGeVector3d width = axes.x * (height * text.size() * kOutlineCharacterWidth);
        const OdGeVector3d up = axes.y * height;
        const OdGePoint3d corners[] = {point, point + width, point + width + up, point + up};
        sink.polyline(corners, true);
        return;
    }
    m_lastLabel = drawScreenText(sink, text, point, axes, height);
}

void CForageEntity::drawAsBuilt(OdGiWorldDraw& sink) const
{
    // Without a fan array there is no plane for the dots and the extents: only the line of the sleeves shows.
    const FanContext context(*this);
    OdGeVector3d side;
    const OdGeVector3d direction = axis();
    if (context.isComplete()) {
        OdGeVector3d normal = context.arrayNormal();
        const OdGeTol loose{kSideTolerance, kSideTolerance};
        if (normal.isZeroLength() || direction.isParallelTo(normal, loose))
            normal = OdGeVector3d::kXAxis;
        side = direction.crossProduct(normal).normal();
    }
    const bool hasPlane = !side.isZeroLength();
    const auto lineColour = OdCmEntityColor::fromIndex(m_asBuilt.lineColour);
    const auto extentColour = OdCmEntityColor::fromIndex(m_asBuilt.extentColour);
    const bool showsExtents = m_asBuilt.showsExtents && hasPlane;

    std::array<OdGePoint3dArray, 4> extentLines;
    OdGePoint3dArray sleeveLine;
    for (const SleeveRecord& record : m_sleeves) {
        sleeveLine.push_back(record.point);
        if (m_asBuilt.showsDots && hasPlane) {
            sink.traits().color = lineColour;
            drawDot(sink, record.point, m_diameter / 4, side);
        }
        if (!showsExtents)
            continue;
        const OdGePoint3d centre = startPoint() + direction * std::abs(record.depth);
        const auto extent = [&](int which, double turn, bool across) {
            OdGeVector3d reach = (direction * std::abs(record.extents[which])).rotatedBy(turn, side);
            if (across)
                reach = reach.rotatedBy(kStoredQuarterTurn, -direction);
            return centre + reach;
        };
        const OdGePoint3d ends[] = {extent(0, -kStoredQuarterTurn, false), extent(1, kStoredQuarterTurn, false),
                                    extent(2, -kStoredQuarterTurn, true), extent(3, kStoredQuarterTurn, true)};
        for (int i = 0; i < 4; ++i) {
            extentLines[i].push_back(ends[i]);
            if (m_asBuilt.showsExtentDots) {
                sink.traits().color = extentColour;
                drawDot(sink, ends[i], m_diameter / 6, side);
            }
        }
    }
    sink.traits().color = lineColour;
    sink.polyline(sleeveLine);
    if (!showsExtents)
        return;
    sink.traits().color = extentColour;
    for (const OdGePoint3dArray& line : extentLines)
        sink.polyline(line);
}

OdResult CForageEntity::subExplode(OdDbEntityPtrArray& parts) const
{
    // A label that no view has shown yet has no place to leave its text: the borehole stays whole, as a fan does.
    // One without its fan or fan array shows no label, and explodes into what it shows.
    const bool showsLabel = m_showLabel && FanContext(*this).isComplete();
    if (showsLabel && !m_lastLabel.wasDrawn())
        return eCannotExplodeEntity;
    std::vector<const char*> suffixes{"_L"};
    if (m_showLabel)
        suffixes.push_back("_T");
    if (m_status == kDrilled3d)
        suffixes.push_back("_3D");
    if (m_jet.isPresent)
        suffixes.push_back("_3DJET");
    const PartLayers layers(*this, suffixes);
    const OdGeVector3d direction = axis();

    const auto line = newPart<OdDbLine>(*this, layers("_L"));
    line->setStartPoint(startPoint());
    line->setEndPoint(endPoint());
    parts.push_back(line);
    if (m_anchorLength > 0) {
        const auto anchor = newPart<OdDbLine>(*this, layers("_L"));
        anchor->setStartPoint(endPoint());
        anchor->setEndPoint(endPoint() + direction * m_anchorLength);
        anchor->setColor(anchorColour());
        parts.push_back(anchor);
    }
    if (showsLabel)
        parts.push_back(labelTextPart(*this, layers("_T"), m_lastLabel, shownLabel(), m_labelHeight));

    const auto cylinder = [&](const char* layer, const OdGePoint3d& centre, double radius, double thickness) {
        const auto circle = newPart<OdDbCircle>(*this, layers(layer));
        circle->setCenter(centre);
        circle->setRadius(radius);
        circle->setNormal(direction);
        circle->setThickness(thickness);
        parts.push_back(circle);
        return circle;
    };
    if (m_status == kDrilled3d) {
        if (m_anchorLength > 0)
            cylinder("_3D", m_drillPoint, m_diameter * 0.5, m_anchorLength)->setColor(anchorColour());
        if (m_diameter > 0)
            cylinder("_3D", m_drillPoint, m_diameter * 0.5, -m_drillPoint.distanceTo(m_rigPoint));
    }
    // The columns are drawn whatever the status, and so they are exploded.
    if (m_jet.isPresent && m_jet.points.size() >= 2) {
        for (std::size_t i = 0; i + 1 < m_jet.points.size(); ++i) {
            const double diameter = i % 2 ? m_jet.oddDiameter : m_jet.evenDiameter;
            cylinder("_3DJET", m_jet.points[i], 0.5 * diameter, m_jet.points[i].distanceTo(m_jet.points[i + 1]))
                ->setColorIndex(kJetColour);
        }
    }
    return eOk;
}

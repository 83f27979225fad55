/*
 * Builds linked ground-works entities with fixed, known geometry and tallies what an entity draws.
 * EntityMaker fills an entity and appends it to model space before returning it, so that its
 * handle can be given to the next one: array first, then fan, then borehole. drawn() runs an
 * entity's drawing against a TallySink, which counts each primitive and passes it on to the
 * extents sink beneath. The expected numbers in the tests derive from the coordinates, names and
 * sizes set here, so a change to one of them moves those results.
 */
#include "EntityDrawing.h"

#include "app/layers/LayerHelpers.h"
#include "drawing/database/tables/OdDbBlockTableRecord.h"
#include "groundworks/entities/CAxePileEntity.h"
#include "groundworks/entities/CPileMachineEntity.h"
#include "groundworks/entities/CRIGEntity.h"
#include "groundworks/entities/piles/CPileDoubleEntity.h"

namespace {

// A fixed view from above that culls nothing, so what is missing from a tally was left out by the
// entity itself.
class PlanView final : public OdGiViewport {
public:
    OdGeVector3d viewDirection() const override { return OdGeVector3d::kZAxis; }
    OdGeVector3d upVector() const override { return OdGeVector3d::kYAxis; }
    double pixelSize(const OdGePoint3d&) const override { return 0.01; }
    double fieldHeight() const override { return 100; }
    bool mayShow(const OdGeExtents3d&) const override { return true; }
};

// The fold runs through the classes in the order listed. A class that is already registered is
// skipped, so repeated calls, or modules that came first, do no harm.
template <class... Classes>
void registerMissing()
{
    (..., (Classes::desc()->isRegistered() ? void() : Classes::rxInit()));
}

} // namespace

void registerEntityClasses()
{
    registerMissing<CPileEntity, CPileDoubleEntity, CAxePileEntity, CPileMachineEntity, CReseauAureolesEntity,
                    CAureoleEntity, CRIGEntity, CForageEntity>();
}

void EntityDrawing::SetUpTestSuite()
{
    // This function hides the one of the base class, so the base set-up has to be called by name,
    // and it runs before the registration.
    GroundworksDrawing::SetUpTestSuite();
    registerEntityClasses();
}

OdDbObjectId EntityMaker::append(const OdDbEntityPtr& entity) const
{
    return m_database.getModelSpaceId().safeOpen<OdDbBlockTableRecord>()->appendOdDbEntity(entity);
}

OdSmartPtr<CReseauAureolesEntity> EntityMaker::fanArray(const QString& name) const
{
    auto array = CReseauAureolesEntity::createObject();
    // With this normal the fans stand in the XZ plane, which is why the points of the fan and the
    // borehole below have y = 0.
    array->setNormal(OdGeVector3d::kYAxis);
    array->setTextString(name);
    array->setShortName(name);
    array->setRectangleLength(8);
    array->setRectangleWidth(3);
    array->setRotateViewZ(90);
    // Fixed numbers: fan() does not enter itself here, it links upwards through setFanArrayHandle.
    array->setFanHandles({OdDbHandle{0x1A}, OdDbHandle{0x1B}});
    append(array);
    return array;
}

OdSmartPtr<CAureoleEntity> EntityMaker::fan(OdDbHandle array, const QString& name) const
{
    auto fan = CAureoleEntity::createObject();
    fan->setStartPoint({0, 0, 0});
    fan->setEndPoint({10, 0, -20});
    fan->setShortName(name);
    fan->setLongName("Auréole " + name);
    fan->setCategory("C2");
    fan->setFanArrayHandle(array);
    fan->setDistanceBetweenFans(2);
    fan->setRectangleSizeY(0.5);
    // Both targets lie on the line from the pivot to the end, at 80 % and 20 % of its length.
    fan->setTargetFarPoint({8, 0, -16});
    fan->setTargetNearPoint({2, 0, -4});
    fan->setStartThicknessFront(0.4);
    fan->setEndThicknessBack(-0.6);
    fan->setShowLabel(true);
    fan->setShowSpacingCircle(true);
    fan->setHandleList({OdDbHandle{0x2A}});
    append(fan);
    return fan;
}

OdSmartPtr<CForageEntity> EntityMaker::borehole(OdDbHandle fan, const QString& name) const
{
    auto borehole = CForageEntity::createObject();
    borehole->setStartPoint({0, 0, -1});
    borehole->setEndPoint({4, 0, -9});
    borehole->setShortName(name);
    borehole->setCategory("K");
    borehole->setFanHandle(fan);
    borehole->setDiameter(0.3);
    borehole->setAnchorLength(1);
    borehole->setStatus(CForageEntity::kDrilled3d);
    borehole->setRigPoint({0, 0, -1});
    borehole->setDrillPoint({4, 0, -9});
    borehole->setShowLabel(true);
    borehole->setLabelHeight(0.5);
    borehole->setShowSpacingCircle(true);
    borehole->setDistanceBetweenBoreholes(0.8);
    // The sleeves lie on the axis, where z = -2x - 1. Their distances from the start are about
    // 2.24 and 4.47, close to the depths 2.2 and -4.5; the second is negative on purpose of sign,
    // not of place.
    borehole->setSleeveRecords({{{1, 0, -3}, 2.2, {0.5, -0.4, 0.3, 0.2}}, {{2, 0, -5}, -4.5, {0.6, 0.6, 0.6, 0.6}}});
    // Three points on the axis bound two jet columns. The sizes 0.8 and 1.2 alternate, so the
    // second column has a radius of 0.6.
    borehole->setJetColumns({true, 0.8, 1.2, {{0.5, 0, -2}, {1.5, 0, -4}, {2.5, 0, -6}}});
    append(borehole);
    return borehole;
}

PileRecord EntityMaker::pileRecord(std::int8_t drawMode)
{
    PileRecord pile;
    pile.name = "P1";
    pile.basePoint = {100, 50, 0};
    pile.drawMode = drawMode;
    pile.diameter = 0.8;
    pile.facetCount = 12;
    pile.gradientColours = "255;65280;16711680";
    pile.gradientPositions = "0;0,5;1";
    pile.columns = {{"Pression", 0}};
    // Positions and rows share the keys 10 to 14, which keeps a point and its value together: key
    // 13 holds (0.3, 0, -3) and "4".
    for (int i = 0; i < 5; ++i) {
        pile.positions[10 + i] = {0.1 * i, 0, -double(i)};
        pile.rows[10 + i] = {QString::number(i + 1)};
    }
    return pile;
}

void EntityMaker::putOnLayer(const OdDbEntityPtr& entity, const QString& layer, int colorIndex) const
{
    entity->setLayer(GetOrCreateLayer(m_database, layer, colorIndex, false));
}

int TallySink::total() const
{
    int sum = 0;
    for (const auto& [kind, count] : counts)
        sum += count;
    return sum;
}

void TallySink::note(const char* kind)
{
    // Runs before the primitive is passed on and takes the colour in force at that moment, so
    // counts and colours grow together, one entry per primitive.
    ++counts[kind];
    colours.push_back(traits().color);
}

void TallySink::polyline(std::span<const OdGePoint3d> vertices, bool isClosed)
{
    // Two vertices count as a line, whether closed or not.
    note(vertices.size() == 2 ? "line" : "polyline");
    OdGiExtentsSink::polyline(vertices, isClosed);
}

void TallySink::arc(const OdGiArc& arc)
{
    note("arc");
    OdGiExtentsSink::arc(arc);
}

void TallySink::fill(std::span<const OdGePoint3dArray> loops)
{
    note("fill");
    OdGiExtentsSink::fill(loops);
}

void TallySink::shell(const OdGiShell& shell)
{
    note("shell");
    OdGiExtentsSink::shell(shell);
}

void TallySink::text(const OdGiText& text)
{
    note("text");
    texts << text.text;
    OdGiExtentsSink::text(text);
}

TallySink drawn(const OdDbEntity& entity)
{
    TallySink sink(entity.database());
    // The attributes go into the sink's traits first, since note() reads the colour from there.
    entity.subSetAttributes(sink.traits());
    // A false result asks for the view's drawing. It goes into the same sink, so the tally holds
    // both passes.
    if (!entity.subWorldDraw(sink))
        entity.subViewportDraw(sink, PlanView());
    return sink;
}

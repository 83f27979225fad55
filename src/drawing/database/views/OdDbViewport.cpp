/*
 * Implements a viewport on a layout: a rectangle on the paper, the view of the model in it, and
 * the filing of both in DWG, DXF and the older extended data. The frame lies in m_data and the
 * view in m_view. The scale is not stored but is the ratio of the two heights, so code that
 * changes one height must decide what becomes of the other. A single status word gathers switches
 * from both structures. For files with the older extended data, loading is finished only by
 * afterLoad, which moves that data into the members.
 */
#include "drawing/database/views/OdDbViewport.h"

#include "drawing/database/OdDbDatabase.h"
#include "drawing/database/filing/FlagBits.h"
#include "drawing/database/sink/OdGiWorldDraw.h"
#include "drawing/database/tables/OdDbBlockTableRecord.h"
#include "drawing/database/tables/OdDbLayerTableRecord.h"
#include "drawing/database/tables/OdDbSymbolTable.h"
#include "drawing/database/tables/OdDbVXTableRecord.h"
#include "drawing/database/views/OdAbstractViewPE.h"

ODRX_DEFINE(OdDbViewport, OdDbEntity, {.name = "AcDbViewport", .dxfName = "VIEWPORT", .dwgType = 34})

using namespace OdDb;

namespace {

// Binary 10111: the bit 8 is left out because switchesOf gives it to followsUcs.
constexpr int kViewModeBits = 0x17;
// The pair takes two bits, 0x1000 and 0x2000; 0x4000 above them is the lock.
constexpr int kIsoPairShift = 12;
// Its sense is the reverse of isOn: the bit is set while the viewport is off.
constexpr int kOffBit = 0x20000;
constexpr int kGridBehaviourShift = 18;

// Ties each status bit to the member that holds it, so that one table serves both statusFlags and
// setStatusFlags. The result refers to the members of both arguments and must not outlive them.
FlagBits switchesOf(OdDbViewport::Data& data, OdDbDraftingAids& aids)
{
    return {{0x8, aids.followsUcs},         {0x20, aids.isUcsIconVisible},  {0x40, aids.isUcsIconAtOrigin},
            {0x80, aids.isFastZoomOn},      {0x100, aids.isSnapOn},         {0x200, aids.isGridOn},
            {0x400, aids.isSnapIsometric},  {0x800, data.hidesLinesInPlot}, {0x4000, data.isLocked},
            {0x10000, data.isNonRectClipOn}};
}

/// The items of `legacyViewData` between its version and its frozen layers. `item` is given each code and value.
template <class Item>
void listLegacyView(OdDbViewport::Data& data, OdDbViewSettings& view, Item item)
{
    OdDbCamera& camera = view.camera;
    OdDbDraftingAids& aids = view.aids;
    // The items carry the direction as a point and the angles in degrees, so these values, the
    // mode and the icon pass through locals.
    OdGePoint3d direction = OdGePoint3d() + camera.direction;
    double twist = toDegrees(camera.twist);
    double snapAngle = toDegrees(aids.snapAngle);
    int mode = camera.viewMode();
    int icon = aids.ucsIcon();
    // The fold over the comma runs from left to right, so the items keep the order in which the
    // values are listed.
    const auto items = [&](int code, auto&... values) { (item(code, values), ...); };

    items(1010, camera.target, direction);
    items(1040, twist, camera.height, camera.center.x, camera.center.y, camera.lensLength, camera.frontClip,
          camera.backClip);
    items(1070, mode, aids.circleSides, aids.isFastZoomOn, icon, aids.isSnapOn, aids.isGridOn, aids.isSnapIsometric,
          aids.snapIsoPair);
    items(1040, snapAngle, aids.snapBase.x, aids.snapBase.y, aids.snapSpacing.x, aids.snapSpacing.y, aids.gridSpacing.x,
          aids.gridSpacing.y);
    items(1070, data.hidesLinesInPlot);

    // The locals go back into the view whether or not the callback changed them. This is why
    // legacyViewData passes copies.
    camera.direction = direction.asVector();
    camera.twist = toRadians(twist);
    camera.setViewMode(mode);
    aids.snapAngle = toRadians(snapAngle);
    aids.setUcsIcon(icon);
}

} // namespace

// The stored width is not kept in step with the frame, so it is worked out here: a view height of
// 50 in a frame of 200 by 100 gives a width of 100. With a frame height of zero or less the stored
// width stays, which avoids dividing by zero.
OdDbViewSettings OdDbViewport::view() const
{
    OdDbViewSettings settings = m_view;
    if (m_data.height > 0)
        settings.camera.width = settings.camera.height * m_data.width / m_data.height;
    return settings;
}

// The width in these settings is the stored one, without the adjustment that view makes.
OdDbViewSettings& OdDbViewport::editView()
{
    assertWriteEnabled();
    return m_view;
}

// The number is not stored but counted from the order of the entities in the owner block, so each
// call walks the block up to this viewport.
int OdDbViewport::number() const
{
    const auto block = ownerId().open<OdDbBlockTableRecord>();
    // Model space is excluded by its id, since being a layout block does not rule it out.
    if (!block || !block->isLayout() || block->objectId() == database()->getModelSpaceId())
        return -1;
    int count = 0;
    for (OdDbObjectId id : block->allEntityIds()) {
        // The comparison comes before the count, so only viewports ahead of this one are counted.
        // For a line, a viewport and then this one, the count is 1 and the result is 2.
        if (id == objectId())
            return count + 1;
        count += bool(id.open<OdDbViewport>());
    }
    return -1;
}

bool OdDbViewport::isOverall() const
{
    return number() == 1;
}

// The absolute sizes keep the minimum below the maximum even if a stored width or height is
// negative.
OdGeExtents2d OdDbViewport::frame() const
{
    const OdGeVector2d half{std::abs(m_data.width) / 2, std::abs(m_data.height) / 2};
    return {m_data.centerPoint.convert2d() - half, m_data.centerPoint.convert2d() + half};
}

// The corners run counterclockwise from the lower left. Grip editing relies on the opposite corner
// being two places on, and the midpoint snap on neighbours sharing a side.
OdGePoint3dArray OdDbViewport::corners() const
{
    const auto [min, max] = frame();
    const double z = m_data.centerPoint.z;
    return {{min.x, min.y, z}, {max.x, min.y, z}, {max.x, max.y, z}, {min.x, max.y, z}};
}

double OdDbViewport::customScale() const
{
    // A frame 100 high that shows 200 units of the model gives 0.5. If either height is not
    // positive the result is 1, so that a caller can divide by it.
    return m_view.camera.height > 0 && m_data.height > 0 ? m_data.height / m_view.camera.height : 1;
}

void OdDbViewport::setCustomScale(double scale)
{
    // The negated comparison also refuses NaN, which would pass a test for scale <= 0.
    if (!(scale > 0))
        throw OdError(eInvalidInput);
    // The frame stays and the view changes: at a frame height of 100, a scale of 0.5 sets the view
    // height to 200.
    editView().camera.height = m_data.height / scale;
}

bool OdDbViewport::isLayerFrozenInViewport(OdDbObjectId layerId) const
{
    return std::ranges::count(m_data.frozenLayers, layerId) > 0;
}

void OdDbViewport::freezeLayersInViewport(const OdDbObjectIdArray& layerIds)
{
    for (OdDbObjectId id : layerIds) {
        // Write access is asked for only when a layer is really added. A layer listed twice is
        // added once, because the test sees the earlier addition.
        if (!isLayerFrozenInViewport(id))
            edit().frozenLayers.push_back(id);
    }
}

void OdDbViewport::thawLayersInViewport(const OdDbObjectIdArray& layerIds)
{
    // Unlike freezing, this needs write access even if no layer is removed.
    std::erase_if(edit().frozenLayers, [&](OdDbObjectId id) { return std::ranges::count(layerIds, id) > 0; });
}

std::int32_t OdDbViewport::statusFlags()
{
    // The masks keep an iso pair or grid behaviour that is out of range from spilling into
    // neighbouring bits. A pair of 2 becomes 0x2000. The bits kept by setStatusFlags are put back
    // last.
    return switchesOf(m_data, m_view.aids).packed() | m_view.camera.viewMode() |
           (m_view.aids.snapIsoPair & 3) << kIsoPairShift | (m_data.isOn ? 0 : kOffBit) |
           (m_view.aids.gridBehaviour & 15) << kGridBehaviourShift | m_otherFlags;
}

void OdDbViewport::setStatusFlags(std::int32_t flags)
{
    m_view.camera.setViewMode(flags);
    m_view.aids.snapIsoPair = flags >> kIsoPairShift & 3;
    m_view.aids.gridBehaviour = flags >> kGridBehaviourShift & 15;
    m_data.isOn = !(flags & kOffBit);
    // Unpacking sets the switches, and the mask then removes the fields decoded above. What is
    // left, such as 0x8000, is kept for the next writing. A decoded bit left in here would stay
    // set in statusFlags even after its member is cleared.
    m_otherFlags = switchesOf(m_data, m_view.aids).unpack(flags) &
                   ~(kViewModeBits | 3 << kIsoPairShift | kOffBit | 15 << kGridBehaviourShift);
}

void OdDbViewport::fileDwg(OdDbDwgFiler& file)
{
    OdDbEntity::fileDwg(file);
    file(m_data.centerPoint, m_data.width, m_data.height);
    // In these formats the frame and the header handle are all that follows the common entity
    // data; afterLoad gets the view from the extended data.
    if (file.before(kR2000))
        return file.hardPointer(m_header);

    OdDbCamera& camera = m_view.camera;
    OdDbDraftingAids& aids = m_view.aids;
    OdDbViewAppearance& appearance = m_view.appearance;
    file(camera.target, camera.direction, camera.twist, camera.height, camera.lensLength, camera.frontClip,
         camera.backClip, aids.snapAngle);
    file.rawPoint(camera.center);
    file.rawPoint(aids.snapBase);
    file.rawPoint(aids.snapSpacing);
    file.rawPoint(aids.gridSpacing);
    file(aids.circleSides);
    if (file.since(kR2007))
        file(aids.gridMajor);
    file.references(m_data.frozenLayers, file.since(kR2004) ? kSoftPointer : kHardPointer);
    // On reading, the filed word replaces the packed one before it is spread over the members. On
    // writing, the members are set from the word just packed.
    std::int32_t flags = statusFlags();
    file(flags, m_data.plotStyleSheet, appearance.renderMode);
    setStatusFlags(flags);
    file.constant(false);
    file(m_view.hasOwnUcs);
    m_view.fileUcs(file);
    if (file.since(kR2004))
        file(m_data.shadePlotMode);
    appearance.fileLighting(file);

    file.hardPointer(m_data.clipEntity);
    // Undo data includes the header handle whatever the version, as the version test alone would
    // drop it.
    if (file.before(kR2004) || file.purpose() == OdDbDwgFiler::kUndo)
        file.hardPointer(m_header);
    file.hardPointer(m_view.ucs.namedId);
    file.hardPointer(m_view.ucs.baseId);
    if (file.since(kR2007)) {
        file.softPointer(appearance.background);
        file.hardPointer(appearance.visualStyle);
        file.softPointer(m_data.shadePlot);
        file.hardOwner(appearance.sun);
    }
}

void OdDbViewport::fileDxf(OdDbDxfFiler& file)
{
    OdDbEntity::fileDxf(file);
    file.subclass("AcDbViewport");
    file(10, m_data.centerPoint);
    file(40, m_data.width);
    file(41, m_data.height);
    // The number is worked out for writing only, as it means a walk through the owner block; on
    // reading the on state comes from the filed value.
    const int id = file.isWriting() ? number() : 0;
    // A second viewport writes 2 here while it is on and 0 while it is off, but 2 under 69 in both
    // cases. On reading, any value other than 0 means on, even -1.
    if (int stackingOrder = m_data.isOn ? id : 0; file(68, stackingOrder) && file.isReading())
        m_data.isOn = stackingOrder != 0;
    file.constant(69, id);
    if (file.since(kR2000)) {
        fileDxfView(file);
    } else {
        OdResBufList items = legacyViewData();
        file.constant(1001, QString("ACAD"));
        file.items(items);
    }
}

void OdDbViewport::fileDxfView(OdDbDxfFiler& file)
{
    OdDbCamera& camera = m_view.camera;
    OdDbDraftingAids& aids = m_view.aids;
    file(12, camera.center);
    file(13, aids.snapBase);
    file(14, aids.snapSpacing);
    file(15, aids.gridSpacing);
    file(16, camera.direction);
    file(17, camera.target);
    camera.fileLens(file);
    file(45, camera.height);
    file.angle(50, aids.snapAngle);
    file.angle(51, camera.twist);
    file(72, aids.circleSides);
    // Formats before 2004 are written with 341, but a file of that age that has 331 is read by
    // that code.
    file.references(file.version() >= kR2004 || (file.isReading() && file.peek(331)) ? 331 : 341, m_data.frozenLayers);
    // The flags overrule the stacking order, which is 0 in every layout but the current one.
    if (std::int32_t flags = statusFlags(); file(90, flags))
        setStatusFlags(flags);
    file.optional(340, m_data.clipEntity);
    file(1, m_data.plotStyleSheet);
    file(281, m_view.appearance.renderMode);
    file(71, m_view.hasOwnUcs);
    file.constant(74, false);
    m_view.fileUcs(file);
    if (file.since(kR2004))
        file(170, m_data.shadePlotMode);
    if (file.since(kR2007)) {
        file(61, aids.gridMajor);
        file.optional(333, m_data.shadePlot);
        m_view.appearance.fileStyle(file);
        m_view.appearance.fileLighting(file);
    }
}

OdResBufList OdDbViewport::legacyViewData() const
{
    // The heading is three items long, and afterLoad skips exactly that many, so the two must
    // change together.
    OdResBufList items{{1000, QString("MVIEW")}, {1002, QString("{")}, {1070, std::int64_t(16)}};
    // listLegacyView needs references that it can write to, so it works on copies and this
    // viewport stays unchanged.
    Data data = m_data;
    OdDbViewSettings view = m_view;
    // Booleans and the narrower integers are widened to the one integer type of the items; reals
    // and points go in as they are.
    listLegacyView(data, view, [&]<class T>(int code, T& value) {
        items.push_back({code, std::conditional_t<std::is_integral_v<T>, std::int64_t, T>(value)});
    });
    // This opens an inner list for the layers. The two closing braces at the end close it and the
    // outer one.
    items.push_back({1002, QString("{")});
    for (OdDbObjectId layer : validIds(m_data.frozenLayers))
        items.push_back({1003, symbolName(layer)});
    items.insert(items.end(), 2, {1002, QString("}")});
    return items;
}

void OdDbViewport::afterLoad()
{
    OdDbEntity::afterLoad();
    const OdResBufList* items = xData("ACAD");
    // The size test also covers the step past the three heading items below.
    if (!items || items->size() < 3 || items->front().text() != u"MVIEW")
        return;
    auto next = items->begin() + 3;
    listLegacyView(m_data, m_view, [&]<class T>(int code, T& value) {
        // An item with an unexpected code is not consumed. The member keeps its value, and the
        // same item is offered to the next one.
        if (next == items->end() || next->code != code)
            return;
        if constexpr (std::is_same_v<T, OdGePoint3d>)
            value = next->point();
        else if constexpr (std::is_integral_v<T>)
            value = T(next->integer());
        else
            value = next->real();
        ++next;
    });
    for (; next != items->end(); ++next) {
        // Text is looked up as a layer name, as legacyViewData writes it; anything else is taken
        // as a handle.
        const OdDbObjectId layer = next->holds<QString>() ? database()->findSymbol(kLayerTable, next->text())
                                                          : database()->getOdDbObjectId(next->handle());
        if (next->code == 1003 && layer)
            freezeLayersInViewport({layer});
    }
    // If the header record can be opened, its state overrides the one read so far.
    if (const auto header = m_header.open<OdDbVXTableRecord>())
        m_data.isOn = header->data().isOn;
    // This comes last because items and next point into the data that is replaced here.
    setXData("ACAD", {});
}

bool OdDbViewport::subWorldDraw(OdGiWorldDraw& sink) const
{
    // The frame is left out for the sheet's own viewport and where a valid clip entity takes its
    // place. If clipping is on but the entity is not valid, the rectangle is still drawn.
    if (!isOverall() && !(m_data.isNonRectClipOn && m_data.clipEntity.isValid()))
        sink.polyline(corners(), true);
    return true;
}

void OdDbViewport::subErase(bool erasing)
{
    // Only erasing is refused; a call that restores the viewport goes through.
    if (erasing && isOverall())
        throw OdError(eCannotBeErased);
    OdDbEntity::subErase(erasing);
}

OdResult OdDbViewport::subTransformBy(const OdGeMatrix3d& matrix)
{
    // A width and a height cannot express a shear or unequal scales, so such a matrix is refused
    // before anything has changed.
    if (!matrix.isConformalInPlane(OdGeVector3d::kZAxis))
        return eCannotScaleNonUniformly;
    // The frame stays upright, and the model keeps its scale.
    const double scale = matrix.xAxis().length();
    m_data.centerPoint = matrix * m_data.centerPoint;
    m_data.width *= scale;
    m_data.height *= scale;
    // Both heights grow by the same factor, so customScale stays the same: doubling turns 100 /
    // 200 into 200 / 400.
    m_view.camera.height *= scale;
    return eOk;
}

OdGePoint3dArray OdDbViewport::subGetGripPoints() const
{
    return corners();
}

void OdDbViewport::subMoveGripPointsAt(const std::vector<int>& indexes, const OdGeVector3d& offset)
{
    const OdGePoint3dArray before = corners();
    // A single grip stretches the frame; any other number of them moves it whole.
    if (indexes.size() != 1) {
        m_data.centerPoint += offset;
        return;
    }
    // The z offset is dropped so that stretching keeps the frame in its plane.
    const OdGePoint3d moved = before[indexes[0]] + OdGeVector3d{offset.x, offset.y, 0};
    // The diagonal corner stays fixed: for grip 3 it is (3 + 2) % 4 = 1.
    const OdGePoint3d opposite = before[(indexes[0] + 2) % 4];
    // A drag that would leave no width or no height is ignored. Dragging past the fixed corner is
    // allowed, as the sizes below are absolute.
    if (moved.x == opposite.x || moved.y == opposite.y)
        return;
    // The model stays where it is on the paper.
    const double scale = customScale();
    // This needs the old centre and the old scale, so it must precede the changes to the frame. If
    // the centre moves by 10 on the paper at a scale of 0.5, the view moves by 20 units.
    m_view.camera.center += (moved.midpointTo(opposite) - m_data.centerPoint).convert2d() / scale;
    m_data.centerPoint = moved.midpointTo(opposite);
    m_data.width = std::abs(moved.x - opposite.x);
    m_data.height = std::abs(moved.y - opposite.y);
    m_view.camera.height = m_data.height / scale;
}

void OdDbViewport::subGetOsnapPoints(OsnapMode mode, OdGePoint3dArray& points) const
{
    const OdGePoint3dArray ends = corners();
    // The index wraps round, so the last midpoint is that of the left side, between corners 3 and
    // 0. Other modes add no points.
    for (std::size_t i = 0; i < ends.size(); ++i) {
        if (mode == kOsModeEnd)
            points.push_back(ends[i]);
        else if (mode == kOsModeMid)
            points.push_back(ends[i].midpointTo(ends[(i + 1) % ends.size()]));
    }
}

void OdDbViewport::subSetDatabaseDefaults(const OdDbDatabase& database)
{
    if (const OdDbObjectId tile = activeTileId(database)) {
        m_view = OdAbstractViewPE(tile).settings();
        // The sun is filed as an owned object, so keeping the tile's id would give it two owners.
        m_view.appearance.sun = m_view.appearance.background = {};
    }
    for (const auto& layer : openTable(database, kLayerTable)->records<OdDbLayerTableRecord>()) {
        if (layer->data().isFrozenInNewViewports)
            freezeLayersInViewport({layer->objectId()});
    }
}

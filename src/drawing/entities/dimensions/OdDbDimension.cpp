/*
 * Keeps a dimension and its anonymous block in step. Setters, transforms and grip moves only mark
 * the block stale; afterModify() then has recomputeDimBlock() draft the parts from the style, the
 * text and the measurement and put them into the block. While the block is stale or missing,
 * drawing and exploding use freshly drafted parts. Drafting happens in the plane of the normal, at
 * the elevation of the definition point. Copies can share a block, so ownership is checked before
 * one is emptied or erased.
 */
#include "drawing/entities/dimensions/OdDbDimension.h"

#include "drawing/database/OdDbDatabase.h"
#include "drawing/database/sink/OdGiWorldDraw.h"
#include "drawing/database/tables/OdDbBlockTableRecord.h"
#include "drawing/database/tables/OdDbDimVars.h"
#include "drawing/database/tables/OdDbSymbolTable.h"
#include "drawing/entities/annotation/PartList.h"
#include "drawing/entities/curves/PlaneMapping.h"
#include "drawing/entities/dimensions/picture/DimensionDrafter.h"
#include "drawing/entities/dimensions/picture/DimensionParts.h"

ODRX_DEFINE(OdDbDimension, OdDbEntity, {.name = "AcDbDimension"})

namespace {

// The low three bits of code 70 hold the kind and the flags lie above them: 32 + 128 + 3 = 163 is
// masked to 3, which is kDiametric.
constexpr int kDxfKindMask = 7;
constexpr int kDxfHasOwnBlock = 32;
constexpr int kDxfTextIsPlaced = 128;
// The opposite sense of kDxfTextIsPlaced: set while the user has not placed the text.
constexpr int kDwgTextIsAtDefault = 1;
constexpr int kDwgHasOwnBlock = 2;
/// Set in every file, for no known reason.
constexpr int kDwgAlwaysSet = 8;

} // namespace

struct OdDbDimension::Draft {
    PartList parts;
    OdGePoint2d textCentre;
};

OdGeMatrix3d OdDbDimension::blockTransform() const
{
    // Applied from right to left: scale, turn, shift within the plane and up to its elevation,
    // then into the world. After a rebuild only the elevation and the plane have an effect, which
    // equals draftToWorld().
    return OdGeMatrix3d::planeToWorld(m_normal) *
           OdGeMatrix3d::translation(m_blockOffset.atHeight(m_textPosition.z).asVector()) *
           OdGeMatrix3d::rotation(m_blockRotation, OdGeVector3d::kZAxis) * OdGeMatrix3d::scaling(m_blockScale);
}

OdGePoint2d OdDbDimension::inPlane(const OdGePoint3d& point) const
{
    return (OdGeMatrix3d::worldToPlane(m_normal) * point).convert2d();
}

OdGePoint3d OdDbDimension::inWorld(const OdGePoint2d& point) const
{
    // Undoes inPlane() only for points at the definition point's height; others land on that
    // plane.
    return OdGeMatrix3d::planeToWorld(m_normal) * point.atHeight(elevation());
}

double OdDbDimension::elevation() const
{
    // With a normal of unit length this is the signed distance of the plane from the world origin.
    return m_definitionPoint.asVector().dotProduct(m_normal);
}

OdGePoint3d OdDbDimension::textPosition() const
{
    // With a stale block, the stored position holds only if the user chose it; otherwise the text
    // is where a new draft would put it.
    if (m_isBlockStale)
        return inWorld(m_isTextPlacedByUser ? m_textPosition.convert2d() : draftParts().textCentre);
    return OdGeMatrix3d::planeToWorld(m_normal) * m_textPosition;
}

void OdDbDimension::setTextPosition(const OdGePoint3d& position)
{
    redefine(m_textPosition, inPlane(position).atHeight(m_textPosition.z));
    m_isTextPlacedByUser = true;
}

OdDbDimension::Draft OdDbDimension::draftParts() const
{
    const OdDbDimVars style = scaledDimVars();
    MTextBody text = textIn(style, dimensionContents(measurement(), measureKind(), m_userText, style));
    text.lineSpacingStyle = m_lineSpacingStyle;
    text.lineSpacingFactor = m_lineSpacingFactor;

    DimensionWishes wishes{.textRotation = m_textRotation,
                           .horizontalAngle = horizontalAngle(),
                           .isArrowFlipped = m_isArrowFlipped,
                           .isArrowATick = {endsInTick(style, 0), endsInTick(style, 1)}};
    if (!text.contents.isEmpty()) {
        const OdGeVector2d room = roomForSymbol(style);
        wishes.textSize = text.box(contextDatabase()).diagonal() + room;
        // The box grew by the whole room, so the text moves by half of it, away from the symbol: a
        // room of 3 in front shifts it 1.5 to the right.
        text.location = {room.x / 2, -room.y / 2, 0};
    }
    if (m_isTextPlacedByUser)
        wishes.textCentre = m_textPosition.convert2d();

    DimensionDrafter drafter(style, wishes);
    draft(drafter);
    Draft result{PartList(contextDatabase()), drafter.picture().textCentre};
    addDimensionParts(result.parts, drafter.picture(), text, style);
    return result;
}

bool OdDbDimension::sharesBlock() const
{
    // A rebuilt block has no offset, so one that is shown shifted is treated as shared.
    if (m_blockOffset != OdGePoint2d())
        return true;
    const auto user = database()->getOdDbObjectId(m_blockUser).open<OdDbDimension>();
    // The block is shared only if the dimension it was made for can still be opened, is not this
    // one, and still shows that block.
    return user && user.get() != this && user->m_block == m_block;
}

void OdDbDimension::recomputeDimBlock()
{
    // Outside a database this is all that happens, and the dimension goes on drawing itself from
    // draftParts().
    restyle();
    if (!database())
        return;
    // Comes before drafting, since a subclass may adjust its points here, and the draft and the
    // elevation depend on them.
    tidyPoints();
    const Draft draft = draftParts();
    fillBlock(draft.parts);
    m_textPosition = draft.textCentre.atHeight(elevation());
    m_storedMeasurement = measurement();
    // The offset and the user may change only after fillBlock(), where ownsBlock() judges by the
    // old values. If the user were set first, a copy would take its original's block for its own
    // and empty it.
    m_blockOffset = {};
    m_blockScale = {1, 1, 1};
    m_blockRotation = 0;
    m_blockUser = handle();
    m_isBlockStale = false;
}

void OdDbDimension::fillBlock(const PartList& parts)
{
    // A block that belongs to something else is left alone, and the dimension moves on to a new
    // one.
    if (!ownsBlock()) {
        const auto block = OdDbBlockTableRecord::createObject();
        block->setName("*D");
        block->edit().isAnonymous = true;
        m_block = openTableForWrite(*database(), OdDb::kBlockTable)->add(block);
    }
    const auto block = m_block.safeOpen<OdDbBlockTableRecord>();
    for (const OdDbObjectId id : block->entityIds())
        id.erase();
    for (const OdDbEntityPtr& part : parts.parts()) {
        // Parts on layer 0 of a block take the layer of whatever shows the block, so they follow
        // the dimension's own layer.
        part->setLayer(database()->getLayerZeroId());
        block->appendOdDbEntity(part);
    }
}

/// A damaged file may name any block, even model space, which must then be neither emptied nor erased.
bool OdDbDimension::ownsBlock() const
{
    const auto block = m_block.open<OdDbBlockTableRecord>();
    // The owner test matters when the dimension itself lies in a block named *D: emptying that one
    // would erase the dimension too.
    return block && m_block.database() == database() && m_block != ownerId() &&
           block->getName().startsWith("*D", Qt::CaseInsensitive) && !sharesBlock();
}

void OdDbDimension::afterLoad()
{
    m_blockUser = handle();
    // True for the initial -1, which stays when a format before R2000 has no measurement, and also
    // for NaN, which fails every comparison.
    if (!(m_storedMeasurement >= 0))
        m_storedMeasurement = measurement();
}

void OdDbDimension::afterAppend()
{
    OdDbDimStyled::afterAppend();
    // A block in another database cannot serve here. The |= keeps a block stale that was so
    // already.
    m_isBlockStale |= m_block.database() != database();
}

void OdDbDimension::afterModify()
{
    // In a copy the handles differ, and it gets a block of its own as long as the original still
    // shows the shared one. If the original is gone, the copy keeps the block and becomes its user
    // below.
    if (m_isBlockStale || !m_block.isValid() || (m_blockUser != handle() && sharesBlock()))
        recomputeDimBlock();
    m_blockUser = handle();
}

void OdDbDimension::subErase(bool erasing)
{
    OdDbDimStyled::subErase(erasing);
    // A copy that has not yet become the block's user must not take the block away from its
    // original.
    if (erasing && database() && m_blockUser == handle() && ownsBlock())
        m_block.erase();
}

bool OdDbDimension::subWorldDraw(OdGiWorldDraw& sink) const
{
    if (showsStoredBlock()) {
        sink.block(m_block, blockTransform());
    } else {
        // Parts are drafted at height 0 of the plane, so this scope lifts them to the elevation
        // and turns them into the world.
        const OdGiTransformScope inItsPlane(sink, draftToWorld());
        draftParts().parts.draw(sink);
    }
    return true;
}

OdGeMatrix3d OdDbDimension::draftToWorld() const
{
    return OdGeMatrix3d::planeToWorld(m_normal) * OdGeMatrix3d::translation({0, 0, elevation()});
}

OdResult OdDbDimension::subExplode(OdDbEntityPtrArray& parts) const
{
    PartList placed(contextDatabase());
    // Uses the same matrices as drawing, so the pieces land where they were shown. A part that
    // yields no transformed copy is left out.
    const auto place = [&](const OdDbEntity& part, const OdGeMatrix3d& matrix) {
        if (const OdDbEntityPtr copy = part.getTransformedCopy(matrix))
            placed.add(copy, {part.color(), part.linetypeId(), part.lineWeight()});
    };
    if (const auto block = m_block.open<OdDbBlockTableRecord>(); block && showsStoredBlock()) {
        for (const auto& part : block->entities())
            place(*part, blockTransform());
    } else {
        const Draft draft = draftParts();
        for (const OdDbEntityPtr& part : draft.parts.parts())
            place(*part, draftToWorld());
    }
    return placed.explode(*this, parts);
}

OdResult OdDbDimension::subTransformBy(const OdGeMatrix3d& matrix)
{
    const PlaneMapping plane(matrix, m_normal);
    // Tested before anything is written, so a failed transform leaves the dimension whole.
    if (plane.isDegenerate())
        return eDegenerateGeometry;
    for (OdGePoint3d* point : definingPoints())
        *point = matrix * *point;
    // The text is kept in plane coordinates and needs the matrix from the old plane to the new
    // one, while the defining points above are in the world and take the full transform.
    m_textPosition = plane.matrix * m_textPosition;
    m_normal = plane.normal;
    mapFields(plane);
    m_isBlockStale = true;
    return eOk;
}

OdGePoint3dArray OdDbDimension::subGetGripPoints() const
{
    OdGePoint3dArray grips;
    // The node snaps are the defining points in order, so with five of them the grips 0 to 4 are
    // those points and 5 is the text.
    subGetOsnapPoints(OdDb::kOsModeNode, grips);
    grips.push_back(textPosition());
    return grips;
}

void OdDbDimension::subMoveGripPointsAt(const std::vector<int>& indexes, const OdGeVector3d& offset)
{
    const std::vector<OdGePoint3d*> points = definingPoints();
    // Read before the points move, because a text in its default place would move with them and
    // then get the offset twice.
    const OdGePoint3d text = textPosition() + offset;
    const bool movesText = std::ranges::count(indexes, std::ssize(points)) > 0;
    for (const int index : indexes)
        if (index < std::ssize(points))
            *points[index] += offset;
    restyle();
    // Moving only defining points gives up a place chosen by the user, and the text finds its
    // default place again.
    if (!movesText)
        return useDefaultTextPosition();
    setTextPosition(text);
    // Only a text dragged on its own, under DIMTMOVE 0, takes the dimension line along. This
    // follows setTextPosition(), since followText() may read the new position.
    if (indexes.size() == 1 && dimVars().dimtmove == 0)
        followText(offset);
}

void OdDbDimension::subGetOsnapPoints(OdDb::OsnapMode mode, OdGePoint3dArray& points) const
{
    if (mode == OdDb::kOsModeNode) {
        // definingPoints() hands out writable pointers, so it is not const; here the points are
        // only read.
        for (const OdGePoint3d* point : const_cast<OdDbDimension*>(this)->definingPoints())
            points.push_back(*point);
    } else if (mode == OdDb::kOsModeIns) {
        points.push_back(textPosition());
    } else if (OdDbEntityPtrArray parts; mode == OdDb::kOsModeEnd || mode == OdDb::kOsModeMid) {
        // Snaps to ends and middles come from the exploded parts, and so fit the picture on show.
        subExplode(parts);
        for (const OdDbEntityPtr& part : parts)
            part->getOsnapPoints(mode, points);
    }
}

void OdDbDimension::fileDwg(OdDbDwgFiler& file)
{
    OdDbEntity::fileDwg(file);
    if (file.since(OdDb::kR2010))
        file.constant<std::uint8_t>(0); // version
    file(m_normal);
    file.rawDouble(m_textPosition.x);
    file.rawDouble(m_textPosition.y);
    // On reading, the filer replaces this value and only the text bit is used; on writing, that
    // bit gives the field its own value back.
    std::uint8_t flags = kDwgAlwaysSet | kDwgHasOwnBlock | (m_isTextPlacedByUser ? 0 : kDwgTextIsAtDefault);
    file(m_textPosition.z, flags, m_userText, m_textRotation, m_horizontalRotation, m_blockScale, m_blockRotation);
    m_isTextPlacedByUser = !(flags & kDwgTextIsAtDefault);
    if (file.since(OdDb::kR2000)) {
        file(m_attachment);
        file.bitShort(m_lineSpacingStyle);
        file(m_lineSpacingFactor, m_storedMeasurement);
    }
    if (file.since(OdDb::kR2007)) {
        file.constant(false);
        file(m_isArrowFlipped[0], m_isArrowFlipped[1]);
    }
    file.rawPoint(m_blockOffset);
    fileStyle(file);
    file.hardPointer(m_block);
    // Files hold neither of these; afterLoad() makes the dimension the user of its block. Other
    // filers carry them, so a stale block stays known as stale.
    if (!file.isFile())
        file(m_blockUser, m_isBlockStale);
}

int OdDbDimension::dxfKindOf(const OdDbDxfFiler& file)
{
    // Only peeks, as fileDxfFlags() still has to read code 70. Without that code the kind is
    // kRotated.
    return file.peek(70) ? int(file.peek(70)->integer() & kDxfKindMask) : kRotated;
}

void OdDbDimension::fileDxfFlags(OdDbDxfFiler& file)
{
    int flags = dxfFlags() | (m_isTextPlacedByUser ? kDxfTextIsPlaced : 0);
    if (file.version() >= OdDb::kR13)
        flags |= kDxfHasOwnBlock;
    file(70, flags);
    m_isTextPlacedByUser = flags & kDxfTextIsPlaced;
}

void OdDbDimension::fileDxf(OdDbDxfFiler& file)
{
    OdDbEntity::fileDxf(file);
    file.subclass("AcDbDimension");
    if (file.since(OdDb::kR2010))
        file.constant(280, 0); // version
    // A block that the file names but lacks must not be made up: the dimension then draws itself.
    if (QString name = symbolName(m_block); file.optional(2, name) && file.isReading())
        m_block = file.database().findSymbol(OdDb::kBlockTable, name);
    file(10, m_definitionPoint);
    // Filed in plane coordinates, as it is stored, while the definition point above is a world
    // point.
    file(11, m_textPosition);
    if (OdGePoint3d offset = m_blockOffset.atHeight(); file.optional(12, offset))
        m_blockOffset = offset.convert2d();
    fileDxfFlags(file);
    file.optional(1, m_userText);
    if (file.since(OdDb::kR2000)) {
        file(71, m_attachment);
        file.optional(72, m_lineSpacingStyle, OdDb::kAtLeast);
        file.optional(41, m_lineSpacingFactor, 1);
        file(42, m_storedMeasurement);
    }
    if (file.since(OdDb::kR2007)) {
        file.constant(73, 0);
        file(74, m_isArrowFlipped[0]);
        file(75, m_isArrowFlipped[1]);
    }
    file.optionalAngle(51, m_horizontalRotation);
    file.extrusion(m_normal);
    file.optionalAngle(53, m_textRotation);
    file.optionalAngle(54, m_blockRotation);
    fileStyle(file);
}

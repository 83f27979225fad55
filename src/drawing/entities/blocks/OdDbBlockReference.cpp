/*
 * Places a block in the drawing by position, normal, rotation and scale factors, together with the
 * attributes that belong to the reference. blockTransform() combines these values into one matrix,
 * which drawing, exploding and snapping use, and setBlockTransform() splits a matrix back into
 * them. The position is stored in the plane of the normal, so the two have to change together. The
 * entities of the block are in block space and need that matrix, while the attributes are already
 * in world space and must not get it.
 */
#include "drawing/entities/blocks/OdDbBlockReference.h"

#include "drawing/database/OdDbDatabase.h"
#include "drawing/database/OdDbHeaderVariables.h"
#include "drawing/database/sink/OdGiWorldDraw.h"
#include "drawing/database/tables/OdDbBlockTableRecord.h"
#include "drawing/entities/blocks/OdDbSpatialFilter.h"
#include "drawing/entities/images/ClipFrame.h"
#include "drawing/entities/text/OdDbAttribute.h"
#include "drawing/entities/text/OdDbAttributeDefinition.h"
#include "drawing/entities/text/OdDbMText.h"

#include <QScopeGuard>

ODRX_DEFINE(OdDbBlockReference, OdDbEntity, {.name = "AcDbBlockReference", .dxfName = "INSERT", .dwgType = 7})

namespace {

/// How a DWG record abbreviates the three scale factors.
enum ScaleForm { kAllGiven, kXIsOne, kAllEqual, kAllOne };

/// Calls `visit` with each entity of the block that a reference shows, unless the block is being visited already.
template <class Visit>
void forEachShownEntity(OdDbObjectId blockId, Visit visit)
{
    // The blocks now being visited on this thread. A visit may explode or snap to a nested
    // reference, which comes back here, so a block that contains itself would otherwise recurse
    // without end.
    static thread_local OdDbObjectIdArray openBlocks;
    const auto block = blockId.open<OdDbBlockTableRecord>();
    if (!block || std::ranges::count(openBlocks, blockId) > 0 || std::ssize(openBlocks) >= OdGiWorldDraw::kMaxNesting)
        return;
    openBlocks.push_back(blockId);
    // The guard removes the entry even if a visit throws; otherwise the block would count as open
    // from then on.
    const auto close = qScopeGuard([] { openBlocks.pop_back(); });
    for (OdDbObjectId id : block->entityIdsInDrawOrder()) {
        // A definition that is not constant is passed over, as each reference has an attribute of
        // its own in its place.
        const auto definition = id.open<OdDbAttributeDefinition>();
        if (const auto entity = id.open<OdDbEntity>();
            entity && entity->isVisible() && (!definition || definition->isConstant()))
            visit(*entity);
    }
}

/// What stays of an attribute when its block is exploded: its value, as plain text. Null when it shows nothing.
OdDbEntityPtr asPlainText(const OdDbTaggedText& attribute)
{
    if (attribute.isInvisible() || attribute.value().isEmpty())
        return {};
    if (attribute.multiLineText()) {
        const auto text = OdDbMText::createObject();
        text->setPropertiesFrom(attribute);
        text->edit() = *attribute.multiLineText();
        return text;
    }
    // The assignment keeps just the OdDbText part of the attribute and drops what the derived type
    // adds.
    const auto text = OdDbText::createObject();
    *text = attribute;
    return cloneOf(*text);
}

/// An entity that cannot take the transform, such as a sheared block, gives its parts instead.
bool appendTransformed(const OdDbEntity& entity, const OdGeMatrix3d& matrix, OdDbEntityPtrArray& parts, int depth = 0)
{
    if (const auto* attribute = dynamic_cast<const OdDbTaggedText*>(&entity)) {
        const OdDbEntityPtr text = asPlainText(*attribute);
        // An attribute that shows nothing counts as done, not as a failure.
        return !text || appendTransformed(*text, matrix, parts);
    }
    if (const OdDbEntityPtr copy = entity.getTransformedCopy(matrix)) {
        parts.push_back(copy);
        return true;
    }
    // The pieces go through the same steps, down to the nesting limit. The first one that fails
    // ends the search, and parts may by then hold some of the others.
    OdDbEntityPtrArray pieces;
    return depth < OdGiWorldDraw::kMaxNesting && entity.explode(pieces) == eOk &&
           std::ranges::all_of(
               pieces, [&](const OdDbEntityPtr& piece) { return appendTransformed(*piece, matrix, parts, depth + 1); });
}

bool showsClipFrame(const OdGiWorldDraw& sink)
{
    const int mode = sink.database() ? sink.database()->header().xclipframe : 0;
    return isFrameShown(mode, sink);
}

} // namespace

OdGePoint3d OdDbBlockReference::position() const
{
    return OdGeMatrix3d::planeToWorld(m_normal) * m_position;
}

OdGeVector3d OdDbBlockReference::basePoint() const
{
    const auto block = m_block.open<OdDbBlockTableRecord>();
    return block ? block->origin().asVector() : OdGeVector3d();
}

OdGeMatrix3d OdDbBlockReference::orientation() const
{
    return OdGeMatrix3d::planeToWorld(m_normal) * OdGeMatrix3d::rotation(m_rotation, OdGeVector3d::kZAxis);
}

// Works from right to left: the base point goes to the origin, then come scale, rotation, tilt and
// shift. With base 1, 0, 0, factors of 2, a quarter turn and position 10, 0, 0, the point 2, 0, 0
// becomes 1, 0, 0, then 2, 0, 0, then 0, 2, 0 and at last 10, 2, 0.
OdGeMatrix3d OdDbBlockReference::blockTransform() const
{
    return OdGeMatrix3d::translation(position().asVector()) * orientation() * OdGeMatrix3d::scaling(m_scale) *
           OdGeMatrix3d::translation(-basePoint());
}

void OdDbBlockReference::setBlockTableRecord(OdDbObjectId blockId)
{
    assertWriteEnabled();
    m_block = blockId;
}

void OdDbBlockReference::setPosition(const OdGePoint3d& position)
{
    assertWriteEnabled();
    m_position = OdGeMatrix3d::worldToPlane(m_normal) * position;
}

void OdDbBlockReference::setScaleFactors(const OdGeVector3d& factors)
{
    // A zero factor would flatten the block and leave a matrix that cannot be inverted, so it is
    // refused before anything changes.
    if (factors.x == 0 || factors.y == 0 || factors.z == 0)
        throw OdError(eInvalidInput);
    assertWriteEnabled();
    m_scale = factors;
}

void OdDbBlockReference::setRotation(double radians)
{
    assertWriteEnabled();
    m_rotation = radians;
}

void OdDbBlockReference::setNormal(const OdGeVector3d& normal)
{
    assertWriteEnabled();
    // The world position is read under the old normal and stored again under the new one. Setting
    // the normal alone would move the block.
    const OdGePoint3d inWorld = position();
    m_normal = normal.normal();
    setPosition(inWorld);
}

OdResult OdDbBlockReference::setBlockTransform(const OdGeMatrix3d& matrix)
{
    constexpr OdGeTol kSquareness{1e-8, 1e-8};
    const OdGeVector3d x = matrix.xAxis(), y = matrix.yAxis(), z = matrix.zAxis();
    if (matrix.isSingular())
        return eDegenerateGeometry;
    // The three values can express perpendicular axes only, so a sheared matrix is refused, still
    // before the first change.
    if (!x.isPerpendicularTo(y, kSquareness) || !y.isPerpendicularTo(z, kSquareness) ||
        !z.isPerpendicularTo(x, kSquareness))
        return eCannotScaleNonUniformly;

    // The Y and Z factors keep their signs, so a mirror shows as the sign of the X factor and the block stays face up.
    assertWriteEnabled();
    m_scale.y = std::copysign(y.length(), m_scale.y);
    m_scale.z = std::copysign(z.length(), m_scale.z);
    m_normal = z / m_scale.z;
    // A normal that is Z within tolerance becomes exactly Z, so rounding leaves no slight tilt.
    if (m_normal.isEqualTo(OdGeVector3d::kZAxis))
        m_normal = OdGeVector3d::kZAxis;
    // Y cross the normal gives the X direction of an unmirrored block. For a matrix that mirrors
    // X, with factors of 1, this is 1, 0, 0 while the X axis of the matrix is -1, 0, 0, so the X
    // factor becomes -1 and the rotation stays 0.
    const OdGeVector3d xDirection = (y / m_scale.y).crossProduct(m_normal);
    m_scale.x = std::copysign(x.length(), x.dotProduct(xDirection));
    m_rotation = (OdGeMatrix3d::worldToPlane(m_normal) * xDirection).convert2d().angle();
    // The block transform takes the base point to the position, so the new position is where the
    // matrix puts it. This follows the new normal, which setPosition() relies on.
    setPosition(matrix * (OdGePoint3d::kOrigin + basePoint()));
    return eOk;
}

OdDbObjectId OdDbBlockReference::appendAttribute(const OdDbEntityPtr& attribute)
{
    return m_attributes.append(*this, attribute);
}

std::optional<OdGiClip> OdDbBlockReference::clip() const
{
    const auto filter = OdDbSpatialFilter::of(*this);
    return filter ? filter->clip() : std::nullopt;
}

void OdDbBlockReference::fileScale(OdDbDwgFiler& file)
{
    if (file.before(OdDb::kR2000))
        return file(m_scale);
    const bool isUniform = m_scale.x == m_scale.y && m_scale.x == m_scale.z;
    // Factors 2, 2, 2 are written as the form for all equal and a single 2; factors 1, 3, 1 take
    // the form for X at one, then Y and Z. On reading, the form worked out here is replaced by the
    // one in the record.
    ScaleForm form = m_scale.x == 1 ? (isUniform ? kAllOne : kXIsOne) : (isUniform ? kAllEqual : kAllGiven);
    file.twoBits(form);
    if (form == kAllGiven || form == kAllEqual)
        file.rawDouble(m_scale.x);
    if (form == kAllGiven || form == kXIsOne) {
        // Y and Z are filed with X as their default, so X has to be known first.
        file.defaultDouble(m_scale.y, m_scale.x);
        file.defaultDouble(m_scale.z, m_scale.x);
    } else {
        m_scale.y = m_scale.z = m_scale.x;
    }
}

void OdDbBlockReference::fileDwg(OdDbDwgFiler& file)
{
    OdDbEntity::fileDwg(file);
    // A filer that is not a file gets the attribute list even when it is empty. On reading, the
    // flag is replaced by the one in the record before it is tested below.
    bool hasAttributes = !file.isFile() || !m_attributes.isEmpty();
    file(m_position);
    fileScale(file);
    file(m_rotation, m_normal, hasAttributes);
    file.hardPointer(m_block);
    if (hasAttributes)
        m_attributes.fileDwg(file);
    fileArray(file);
}

void OdDbBlockReference::fileDxf(OdDbDxfFiler& file)
{
    OdDbEntity::fileDxf(file);
    // A record being read may carry the plain marker instead of the one this class gives, so that
    // marker is looked for first. Writing always uses dxfSubclass().
    const bool hasPlainMarker = file.isReading() && file.hasSubclass("AcDbBlockReference");
    file.subclass(hasPlainMarker ? "AcDbBlockReference" : dxfSubclass());
    bool hasAttributes = !m_attributes.isEmpty();
    file.optional(66, hasAttributes);
    file.symbol(2, m_block, OdDb::kBlockTable);
    file(10, m_position);
    file.optional(41, m_scale.x, 1);
    file.optional(42, m_scale.y, 1);
    file.optional(43, m_scale.z, 1);
    file.optionalAngle(50, m_rotation);
    fileArray(file);
    file.extrusion(m_normal);
}

void OdDbBlockReference::fileArray(OdDbDxfFiler& file)
{
    // Some programs write one row and one column.
    if (file.isReading()) {
        for (int code : {70, 71, 44, 45})
            file.skip(code);
    }
}

void OdDbBlockReference::afterLoad()
{
    OdDbEntity::afterLoad();
    // A factor of zero in a loaded record becomes 1, so 2, 0, 1 is taken as 2, 1, 1. This keeps
    // the rule that setScaleFactors() enforces.
    for (double* factor : {&m_scale.x, &m_scale.y, &m_scale.z})
        *factor = *factor == 0 ? 1 : *factor;
}

bool OdDbBlockReference::subWorldDraw(OdGiWorldDraw& sink) const
{
    const OdGeMatrix3d placement = blockTransform();
    const auto attributes = m_attributes.all();
    const std::optional<OdGiClip> boundary = clip();
    for (const OdGeVector3d& offset : copyOffsets()) {
        const OdGeMatrix3d shift = OdGeMatrix3d::translation(offset);
        if (boundary)
            drawClipped(sink, shift * placement, *boundary);
        else
            sink.block(m_block, shift * placement);
        // The attributes are already placed in the world, so a copy adds just its offset to them.
        // The scope ends with each pass, which keeps one offset from adding to the next.
        std::optional<OdGiTransformScope> shifted;
        if (!attributes.empty() && offset != OdGeVector3d())
            shifted.emplace(sink, shift);
        for (const auto& attribute : attributes)
            sink.draw(*attribute);
    }
    return true;
}

void OdDbBlockReference::drawClipped(OdGiWorldDraw& sink, const OdGeMatrix3d& placement, OdGiClip boundary) const
{
    // The clip is defined in block space and has to follow the block. The boundary is passed by
    // value, so each copy starts from the unplaced one.
    boundary.placement = placement * boundary.placement;
    if (showsClipFrame(sink)) {
        OdGePoint3dArray frame;
        for (const OdGePoint2d& point : boundary.boundary)
            frame.push_back(boundary.placement * point.atHeight());
        // The frame is drawn before the clip is pushed, so the clip does not cut it.
        sink.polyline(frame, true);
    }
    sink.pushClip(boundary);
    const auto unclip = qScopeGuard([&] { sink.popClip(); });
    sink.block(m_block, placement);
}

OdResult OdDbBlockReference::subTransformBy(const OdGeMatrix3d& matrix)
{
    // A shift must leave the factors and the angle exactly as they are.
    if (matrix == OdGeMatrix3d::translation(matrix.origin().asVector()))
        setPosition(matrix * position());
    else if (const OdResult result = setBlockTransform(matrix * blockTransform()); result != eOk)
        return result;
    // This is reached once the reference itself has taken the transform; after a refusal neither
    // it nor its attributes have moved.
    for (const OdDbEntityPtr& attribute : m_attributes.allForWrite())
        attribute->transformBy(matrix);
    return eOk;
}

OdResult OdDbBlockReference::subExplode(OdDbEntityPtrArray& parts) const
{
    const auto block = m_block.open<OdDbBlockTableRecord>();
    if (!block || block->data().isXref || !block->data().isExplodable)
        return eCannotExplodeEntity;
    const OdGeMatrix3d placement = blockTransform();
    bool isWhole = true;
    // After the first failure no more entities are added, but those before it stay in parts, so
    // the result has to be checked before parts is used.
    forEachShownEntity(
        m_block, [&](const OdDbEntity& entity) { isWhole = isWhole && appendTransformed(entity, placement, parts); });
    for (const auto& attribute : m_attributes.all<OdDbTaggedText>()) {
        if (const OdDbEntityPtr text = asPlainText(*attribute))
            parts.push_back(text);
    }
    return isWhole ? eOk : eCannotExplodeEntity;
}

OdGePoint3dArray OdDbBlockReference::subGetGripPoints() const
{
    OdGePoint3dArray grips{position()};
    for (const auto& attribute : m_attributes.all()) {
        const OdGePoint3dArray own = attribute->getGripPoints();
        // An attribute without grips still takes a place, so that grip n always belongs to
        // attribute n - 1.
        grips.push_back(own.empty() ? position() : own.front());
    }
    return grips;
}

void OdDbBlockReference::subMoveGripPointsAt(const std::vector<int>& indexes, const OdGeVector3d& offset)
{
    const OdGeMatrix3d shift = OdGeMatrix3d::translation(offset);
    // Grip 0 moves the whole reference with its attributes. Returning here keeps an attribute
    // whose own grip is also selected from moving twice.
    if (std::ranges::count(indexes, 0) > 0) {
        subTransformBy(shift);
        return;
    }
    const auto attributes = m_attributes.all();
    // Each index must lie between 1 and the number of attributes, as it is used without a check.
    for (int index : indexes)
        upgradeOpen(*attributes[index - 1])->transformBy(shift);
}

void OdDbBlockReference::subGetOsnapPoints(OdDb::OsnapMode mode, OdGePoint3dArray& points) const
{
    OdGePoint3dArray own;
    const OdGeMatrix3d placement = blockTransform();
    // These points are in block space and are placed first. The position and the attribute points,
    // already in world space, are added after that, and the whole set is then repeated for each
    // copy.
    forEachShownEntity(m_block, [&](const OdDbEntity& entity) { entity.getOsnapPoints(mode, own); });
    for (OdGePoint3d& point : own)
        point = placement * point;
    if (mode == OdDb::kOsModeIns)
        own.push_back(position());
    for (const auto& attribute : m_attributes.all())
        attribute->getOsnapPoints(mode, own);
    for (const OdGeVector3d& offset : copyOffsets()) {
        for (const OdGePoint3d& point : own)
            points.push_back(point + offset);
    }
}

/*
 * Holds the properties that drawn objects share, files them, and wraps the overridable sub
 * operations in common checks and clean-up. Most setters go through changeProperties, which
 * applies one change to the entity, its sub-entities and their sequence end. Geometry edits run
 * the class's own operation with the entity open for write, then drop the stored picture, which no
 * longer matches. The DWG path files properties only for a filer that is not a file; the DXF path
 * files them by group code and fills in a missing layer or linetype after reading.
 */
#include "drawing/database/OdDbEntity.h"

#include "drawing/database/OdDbDatabase.h"
#include "drawing/database/OdDbHeaderVariables.h"
#include "drawing/database/OdDbProxy.h"
#include "drawing/database/OdDbSubEntities.h"
#include "drawing/database/sink/OdGiExtentsSink.h"
#include "drawing/database/tables/OdDbBlockTableRecord.h"

ODRX_DEFINE(OdDbEntity, OdDbObject, {.name = "AcDbEntity"})

namespace {

bool isOnPaper(const OdDbEntity& entity)
{
    const OdDbObjectId blockId = entity.blockId();
    // The null test comes first, so an entity without an owner is answered before its database is
    // dereferenced. Model space is ruled out by id, without opening its record.
    if (!blockId || blockId == entity.database()->getModelSpaceId())
        return false;
    const auto block = blockId.open<OdDbBlockTableRecord>();
    return block && block->isLayout();
}

/// A reference that DXF leaves out when it is by layer.
void fileDxfInherited(OdDbDxfFiler& file, int code, OdDb::Inherit& kind, OdDbObjectId& id)
{
    // Applies to writing only: any kind but ById, or an id that is no longer live, writes nothing.
    // Reading always goes on to look for the code.
    if (file.isWriting() && (kind != OdDb::Inherit::ById || !id.isLive()))
        return;
    // A missing code or a null id leaves the kind as it was.
    if (file(code, id) && id)
        kind = OdDb::Inherit::ById;
}

/// What `fileDxfProperties` lists, but for the stored picture and the visual style, whose codes other classes use.
constexpr int kDxfPropertyCodes[] = {8, 6, 347, 62, 420, 430, 370, 48, 60, 440, 390, 284, 67};

void fileDxfGraphics(OdDbDxfFiler& file, QByteArray& graphics)
{
    qsizetype size = graphics.size();
    // Reading takes the size under either code, whatever the version. Writing picks 160 from the
    // 2010 format on and 92 before it, and an empty picture writes neither code nor bytes.
    const bool hasSize = file.isReading() ? file(160, size) || file(92, size)
                                          : size > 0 && file(file.since(OdDb::kR2010) ? 160 : 92, size);
    if (hasSize)
        file(310, graphics);
}

} // namespace

OdDbEntity::Properties& OdDbEntity::editProperties()
{
    assertWriteEnabled();
    return m_properties;
}

QString OdDbEntity::layer() const
{
    return layerId() ? symbolName(layerId()) : "0";
}

QString OdDbEntity::linetype() const
{
    return linetypeId() ? symbolName(linetypeId()) : "ByLayer";
}

// The change is called once for each entity reached, so it must give the same result every time
// and must not move from what it captures.
template <class Change>
void OdDbEntity::changeProperties(const Change& change)
{
    change(editProperties());
    if (OdDbSubEntities* parts = subEntities()) {
        for (const OdDbEntityPtr& part : parts->allForWrite())
            change(part->editProperties());
        // The sequence end is reached through its own id, apart from the other parts, and is
        // skipped when it can't be opened.
        if (const auto end = parts->sequenceEnd().openForWrite<OdDbEntity>())
            change(end->editProperties());
    }
}

void OdDbEntity::requireAllowed(int proxyFlag) const
{
    // Restricts only a proxy that is in a database and not being loaded; loading must be able to
    // set properties whatever the flags say.
    const OdDbProxyData* proxy = proxyDataOf(*this);
    if (proxy && database() && !database()->isLoading() && !proxy->allows(OdDb::ProxyFlags(proxyFlag)))
        throw OdError(eNotAllowedForThisProxy);
}

void OdDbEntity::setLayer(OdDbObjectId layerId)
{
    requireAllowed(OdDb::kLayerChangeAllowed);
    changeProperties([&](Properties& changed) { changed.layer = layerId; });
}

void OdDbEntity::setLayer(const QString& name)
{
    if (!contextDatabase())
        throw OdError(eNoDatabase);
    const OdDbObjectId id = contextDatabase()->findSymbol(OdDb::kLayerTable, name);
    if (!id)
        throw OdError(eKeyNotFound, QString("Calque introuvable : %1").arg(name));
    setLayer(id);
}

void OdDbEntity::setLinetype(OdDbObjectId linetypeId)
{
    changeProperties([&](Properties& changed) { changed.linetype = linetypeId; });
}

void OdDbEntity::setColor(const OdCmColor& color)
{
    requireAllowed(OdDb::kColorChangeAllowed);
    // The colour object belongs to the previous colour, so it is cleared together with it, on the
    // sub-entities too.
    changeProperties([&](Properties& changed) {
        changed.color = color;
        changed.colorObject = {};
    });
}

void OdDbEntity::setLinetypeScale(double scale)
{
    changeProperties([&](Properties& changed) { changed.linetypeScale = scale; });
}

void OdDbEntity::setLineWeight(OdDb::LineWeight weight)
{
    changeProperties([&](Properties& changed) { changed.lineWeight = weight; });
}

void OdDbEntity::setTransparency(OdCmTransparency transparency)
{
    changeProperties([&](Properties& changed) { changed.transparency = transparency; });
}

void OdDbEntity::setVisible(bool isVisible)
{
    editProperties().isVisible = isVisible;
}

void OdDbEntity::setPropertiesFrom(const OdDbEntity& source)
{
    // Copied before anything changes, since the source may be this very entity or one of its
    // parts.
    const Properties taken = source.m_properties;
    // The right side is evaluated first: exchange installs the taken properties and returns the
    // old ones, whose picture is then put back. Each entity thus keeps its own picture and never
    // shows that of the source.
    changeProperties([&](Properties& changed) { changed.proxyGraphics = std::exchange(changed, taken).proxyGraphics; });
}

void OdDbEntity::setDatabaseDefaults(const OdDbDatabase& database)
{
    const OdDbHeaderVariables& header = database.header();
    changeProperties([&](Properties& changed) {
        changed.layer = header.clayer;
        changed.color = header.cecolor;
        changed.linetype = header.celtype;
        changed.linetypeScale = header.celtscale;
        changed.lineWeight = header.celweight;
    });
    // Runs last, so the class finds the common properties already set and may override them.
    subSetDatabaseDefaults(database);
}

OdDbObjectId OdDbEntity::blockId() const
{
    // An owner that opens as an entity means this is a sub-entity, and the block is one level
    // further up. Erased owners are opened too, so that a part of an erased entity still finds its
    // block.
    const auto owner = ownerId().openEvenErased<OdDbEntity>();
    return owner ? owner->ownerId() : ownerId();
}

void OdDbEntity::dropStoredPicture()
{
    // A proxy has nothing else to show, and keeps its picture in step itself.
    if (!m_properties.proxyGraphics.isEmpty() && !proxyDataOf(*this))
        m_properties.proxyGraphics.clear();
}

OdResult OdDbEntity::transformBy(const OdGeMatrix3d& matrix)
{
    assertWriteEnabled();
    const OdResult result = subTransformBy(matrix);
    // Extended data and picture follow the geometry only once it has really changed; a failure
    // must leave both untouched.
    if (result == eOk) {
        transformXData(matrix);
        dropStoredPicture();
    }
    return result;
}

void OdDbEntity::transformXData(const OdGeMatrix3d& matrix)
{
    // The unnumbered names count on from the one before: 1012, 1013 and 1042.
    enum { kPosition = 1011, kDisplacement, kDirection, kDistance = 1041, kScale };
    // Leaves before editAttachments, so an entity without extended data asks for no change to its
    // attachments.
    if (attachments().xData.empty())
        return;
    for (OdXData& entry : editAttachments().xData) {
        for (OdResBuf& item : entry.items) {
            // Turned and scaled but not moved; only a position adds the matrix's origin. Under a
            // move by (5, 0, 0), the value (1, 2, 0) becomes (6, 2, 0) as a position and stays as
            // it is as a displacement.
            const OdGeVector3d vector = matrix * item.point().asVector();
            if (item.code == kPosition)
                item.value = matrix.origin() + vector;
            else if (item.code == kDisplacement || item.code == kDirection)
                item.value = OdGePoint3d::kOrigin + (item.code == kDirection ? vector.normal() : vector);
            else if (item.code == kDistance || item.code == kScale)
                item.value = item.real() * matrix.scale();
        }
    }
}

OdResult OdDbEntity::explode(OdDbEntityPtrArray& parts) const
{
    // The caller's array may already hold parts. With 3 on entry and 2 appended before a failure,
    // it is cut back to 3; success that leaves it at 3 counts as eCannotExplodeEntity.
    const std::size_t before = parts.size();
    const OdResult result = subExplode(parts);
    if (result != eOk)
        parts.resize(before);
    return result == eOk && parts.size() == before ? eCannotExplodeEntity : result;
}

void OdDbEntity::moveGripPointsAt(const std::vector<int>& indexes, const OdGeVector3d& offset)
{
    // The signed count compares properly with signed indexes. With 4 grip points, {-1, 0, 3, 4} is
    // reduced to {0, 3}.
    const auto count = std::ssize(getGripPoints());
    std::vector<int> inRange = indexes;
    std::erase_if(inRange, [count](int index) { return index < 0 || index >= count; });
    // Comes before the write check, so a call without a usable index is harmless on an entity open
    // for read.
    if (inRange.empty())
        return;
    assertWriteEnabled();
    subMoveGripPointsAt(inRange, offset);
    dropStoredPicture();
}

OdResult OdDbEntity::subTransformBy(const OdGeMatrix3d&)
{
    return eNotApplicable;
}

OdDbEntityPtr OdDbEntity::subGetTransformedCopy(const OdGeMatrix3d& matrix) const
{
    const OdDbEntityPtr copy = cloneOf(*this);
    return copy->transformBy(matrix) == eOk ? copy : nullptr;
}

OdResult OdDbEntity::subExplode(OdDbEntityPtrArray&) const
{
    return eCannotExplodeEntity;
}

OdGeExtents3d OdDbEntity::subGetGeomExtents() const
{
    // Measures by drawing into a sink that collects extents. The flags from subSetAttributes are
    // not looked at, so an invisible entity is measured too.
    OdGiExtentsSink sink(contextDatabase());
    subSetAttributes(sink.traits());
    subWorldDraw(sink);
    return sink.extents();
}

void OdDbEntity::subMoveGripPointsAt(const std::vector<int>&, const OdGeVector3d& offset)
{
    // The indexes don't matter here: the whole entity moves once, however many grips were chosen.
    transformBy(OdGeMatrix3d::translation(offset));
}

int OdDbEntity::subSetAttributes(OdGiTraits& traits) const
{
    traits = {.color = m_properties.color,
              .transparency = m_properties.transparency,
              .lineWeight = m_properties.lineWeight,
              .layer = m_properties.layer,
              .linetype = m_properties.linetype,
              .linetypeScale = m_properties.linetypeScale,
              .plotStyle = m_properties.plotStyle};
    return m_properties.isVisible ? kDrawableNone : kDrawableIsInvisible;
}

void OdDbEntity::fileDwg(OdDbDwgFiler& file)
{
    OdDbObject::fileDwg(file);
    // The base part is filed in either case. For a real file the properties stop here, as the
    // codec files them; other filers need them below, in one order for both directions.
    if (file.isFile())
        return;
    Properties& own = m_properties;
    file(own.color, own.linetypeScale, own.transparency.packed, own.lineWeight, own.isVisible, own.shadowMode,
         own.plotStyleKind, own.materialKind);
    for (OdDbObjectId* id : {&own.layer, &own.linetype, &own.plotStyle, &own.material, &own.colorObject,
                             &own.fullVisualStyle, &own.faceVisualStyle, &own.edgeVisualStyle})
        file.hardPointer(*id);
    file.sizedBytes(own.proxyGraphics);
}

void OdDbEntity::fileDxf(OdDbDxfFiler& file)
{
    OdDbObject::fileDxf(file);
    file.subclass("AcDbEntity");
    // Some programs write these among the fields of the entity's own class, which take their codes first.
    file.outOfPlaceAfterRecord(kDxfPropertyCodes, [this, &file] { fileDxfProperties(file); });
}

void OdDbEntity::fileDxfProperties(OdDbDxfFiler& file)
{
    Properties& own = m_properties;
    // Without the marker in the file being read, the plot style, shadow mode and picture below are
    // left unread.
    const bool hasMarker = file.isWriting() || file.hasSubclass("AcDbEntity");
    const OdDbObjectId byLayer = file.database().header().linetypeByLayer;

    // Which space holds the entity is the codec's business.
    if (file.isReading() || isOnPaper(*this))
        file.constant(67, 1);
    file.skip(410);

    if (file.isWriting() && !own.layer.isValid())
        file.constant(8, QString("0"));
    else
        file.symbol(8, own.layer, OdDb::kLayerTable);
    if (file.isReading() || (own.linetype.isValid() && own.linetype != byLayer))
        file.symbol(6, own.linetype, OdDb::kLinetypeTable);
    if (file.since(OdDb::kR2007))
        fileDxfInherited(file, 347, own.materialKind, own.material);
    if (file.isReading() || !own.color.isByLayer())
        file.color(own.color);
    if (file.since(OdDb::kR2000))
        file.optional(370, own.lineWeight, OdDb::kLnWtByLayer);
    if (file.since(OdDb::kR13)) {
        // The file stores the opposite of isVisible, so it is flipped on the way in and back;
        // writing ends with the value it began with.
        bool isInvisible = !own.isVisible;
        file.optional(48, own.linetypeScale, 1);
        file.optional(60, isInvisible);
        own.isVisible = !isInvisible;
    }
    if (file.since(OdDb::kR2004))
        file.optional(440, own.transparency.packed);
    if (file.since(OdDb::kR2010))
        file.optional(348, own.fullVisualStyle);
    if (hasMarker && file.since(OdDb::kR13)) {
        if (file.since(OdDb::kR2000))
            fileDxfInherited(file, 390, own.plotStyleKind, own.plotStyle);
        if (file.since(OdDb::kR2007))
            file.optional(284, own.shadowMode);
        fileDxfGraphics(file, own.proxyGraphics);
    }

    if (file.isReading() && !own.layer) {
        // A program may put the layer even under a marker of its own class, which we do not read.
        file.subclass("");
        // Covers both a missing code and a name that gave no layer, so the entity ends up on layer
        // "0".
        if (!file.symbol(8, own.layer, OdDb::kLayerTable) || !own.layer)
            own.layer = file.database().findOrAddSymbol(OdDb::kLayerTable, "0");
    }
    // Writing leaves out a linetype that is by layer, so its absence is read back as that.
    if (file.isReading() && !own.linetype)
        own.linetype = byLayer;
}

/*
 * Files a block record to and from DWG and DXF and looks after its list of entities. That list
 * grows by appending or loading, is mutable, and stays outside the record's copied state. Whether
 * the block is new or loaded, control ends in addMissingMarks, which sees that a begin and an end
 * mark exist. DXF splits the record between fileDxf, for the table entry, and fileDxfDefinition,
 * for the part under BLOCK, both over the same data.
 */
#include "drawing/database/tables/OdDbBlockTableRecord.h"

#include "drawing/database/OdDbDatabase.h"
#include "drawing/database/OdDbMarks.h"
#include "drawing/database/files/AttachedFiles.h"

#include <QRegularExpression>

#include <algorithm>

ODRX_DEFINE(OdDbBlockTableRecord, OdDbSymbolTableRecord,
            {.name = "AcDbBlockTableRecord", .dxfName = "BLOCK_RECORD", .dwgType = 49})

namespace {

/// The references that insert a block: a byte each among the values, ended by a zero. Readers find them out again.
void fileInsertList(OdDbDwgFiler& file)
{
    // With `more` at 0, writing files one zero and stops. Reading the bytes 1, 1, 0 takes in two
    // references and drops them: only the position in the file matters.
    for (std::uint8_t more = 0; file.rawChar(more), more != 0;) {
        OdDbObjectId reference;
        file.softPointer(reference);
    }
}

/// A reference's own drawing; not those that came inside another, whose paths start from that one's folder.
QStringList xrefPathOf(const OdDbObject& object)
{
    const auto& block = static_cast<const OdDbBlockTableRecord&>(object);
    const bool isOwnXref = (block.data().isXref || block.data().isOverlay) && !block.xrefBlockId();
    return isOwnXref ? QStringList{block.data().xrefPath} : QStringList{};
}

void setXrefPath(OdDbObject& object, const QStringList& paths)
{
    static_cast<OdDbBlockTableRecord&>(object).edit().xrefPath = paths.at(0);
}

[[maybe_unused]] const bool kXrefPathRegistered =
    odRegisterAttachedFilePaths(OdDbBlockTableRecord::desc(), {xrefPathOf, setXrefPath});

} // namespace

OdDbBlockTableRecord::Data& OdDbBlockTableRecord::edit()
{
    assertWriteEnabled();
    return m_data;
}

bool OdDbBlockTableRecord::isLayout() const
{
    // A prefix is enough for paper space, so `*Paper_Space0` counts too, while model space must
    // match in full.
    return m_data.layout.isValid() || getName().startsWith(kPaperSpaceName, Qt::CaseInsensitive) ||
           getName().compare(kModelSpaceName, Qt::CaseInsensitive) == 0;
}

OdDbObjectId OdDbBlockTableRecord::appendOdDbEntity(const OdDbEntityPtr& entity) const
{
    if (!database())
        throw OdError(eNoDatabase);
    // The id is listed only after the database has taken the entity, so an exception leaves the
    // list as it was.
    const OdDbObjectId id = database()->addOdDbObject(entity, objectId());
    m_entities.ids.push_back(id);
    return id;
}

bool OdDbBlockTableRecord::hasAttributeDefinitions() const
{
    constexpr int kAttributeDefinitionType = 3;
    return std::ranges::any_of(m_entities.ids, [](OdDbObjectId id) {
        // An id that is not valid must be ruled out first, since the opened object is used without
        // a null test.
        return id.isValid() && id.open()->isA()->info().dwgType == kAttributeDefinitionType;
    });
}

OdGeExtents3d OdDbBlockTableRecord::geomExtents() const
{
    OdGeExtents3d box;
    for (OdDbObjectId id : m_entities.ids) {
        const auto entity = id.open<OdDbEntity>();
        if (const OdGeExtents3d own = entity ? entity->getGeomExtents() : OdGeExtents3d(); own.isValid())
            box.addExt(own);
    }
    return box;
}

void OdDbBlockTableRecord::swapLoaded(OdDbObjectId a, OdDbObjectId b) const
{
    const auto first = std::ranges::find(m_entities.ids, a);
    const auto second = std::ranges::find(m_entities.ids, b);
    // Unless both are found, the list stays as it was.
    if (first != m_entities.ids.end() && second != m_entities.ids.end())
        std::iter_swap(first, second);
}

void OdDbBlockTableRecord::setMarks(OdDbObjectId begin, OdDbObjectId end)
{
    assertWriteEnabled();
    m_begin = begin;
    m_end = end;
}

void OdDbBlockTableRecord::addMissingMarks()
{
    const auto add = [this](const OdDbEntityPtr& mark) {
        // The layer is set before the mark is added, because adding puts an entity without a layer
        // on the current one.
        mark->setLayer(database()->findOrAddSymbol(OdDb::kLayerTable, "0"));
        return database()->addOdDbObject(mark, objectId());
    };
    // Opening by class also catches an id that names some other kind of object. The marks are
    // owned by the block but do not enter its entity list.
    if (!m_begin.open<OdDbBlockBegin>())
        m_begin = add(OdDbBlockBegin::createObject());
    if (!m_end.open<OdDbBlockEnd>())
        m_end = add(OdDbBlockEnd::createObject());
}

void OdDbBlockTableRecord::afterAppend()
{
    // A copy made by `clone` still names the marks of its original.
    m_begin = m_end = {};
    addMissingMarks();
}

void OdDbBlockTableRecord::afterLoad()
{
    // Marks that the file gave are kept, unlike in afterAppend.
    addMissingMarks();
}

void OdDbBlockTableRecord::subErase(bool erasing)
{
    // The refusal comes before the base class is called; unerasing passes.
    if (erasing && objectId() == database()->getModelSpaceId())
        throw OdError(eCannotBeErased);
    OdDbSymbolTableRecord::subErase(erasing);
}

QString OdDbBlockTableRecord::dwgName() const
{
    static const QRegularExpression kNumber("\\d+$");
    // `*U12` is filed as `*U`, while `Door12`, without the star, keeps its number.
    return getName().startsWith('*') ? QString(getName()).remove(kNumber) : getName();
}

void OdDbBlockTableRecord::fileDwg(OdDbDwgFiler& file)
{
    OdDbSymbolTableRecord::fileDwg(file);
    file(m_data.isAnonymous);
    // Worked out from the entities, not stored, and the scan is made only when a file is being
    // written.
    file.constant(file.isFile() && file.isWriting() && hasAttributeDefinitions());
    file(m_data.isXref, m_data.isOverlay);
    if (file.since(OdDb::kR2000))
        file(m_data.isUnloaded);

    file.hardOwner(m_begin);
    // This must follow the filing of the two flags: on reading they decide whether a list of
    // entities comes next.
    const bool isExternal = m_data.isXref || m_data.isOverlay;
    if (file.purpose() == OdDbDwgFiler::kCopy || (file.isFile() && !isExternal))
        file.ownedEntities(m_entities.ids);
    file.hardOwner(m_end);

    file(m_data.origin, m_data.xrefPath);
    if (file.since(OdDb::kR2000)) {
        fileInsertList(file);
        file(m_data.description);
        file.sizedBytes(m_data.previewIcon);
        file.hardPointer(m_data.layout);
    }
    if (file.since(OdDb::kR2007)) {
        file(m_data.insertUnits, m_data.isExplodable);
        file.rawChar(m_data.scalesUniformly);
    }
}

void OdDbBlockTableRecord::fileDxf(OdDbDxfFiler& file)
{
    OdDbSymbolTableRecord::fileDxf(file);
    file.subclass("AcDbBlockTableRecord");
    QString name = getName();
    file(2, name);
    if (file.isReading())
        setName(name);
    if (file.since(OdDb::kR2000)) {
        file(340, m_data.layout);
        file(310, m_data.previewIcon);
    }
    // Read past: the empty body keeps none of it, and writing leaves the group out.
    if (file.isReading())
        file.group(102, "{BLKREFS", 102, "}", [] {});
    if (file.since(OdDb::kR2007)) {
        file(70, m_data.insertUnits);
        file(280, m_data.isExplodable);
        file(281, m_data.scalesUniformly);
    }
}

void OdDbBlockTableRecord::fileDxfDefinition(OdDbDxfFiler& file)
{
    enum { kAnonymous = 1, kHasAttributes = 2, kXref = 4, kOverlay = 8 };
    // An anonymous block with attribute definitions gives 1 | 2 = 3. The 2 is not taken back from
    // the result, since it follows from the entities.
    const int flags =
        fileDxfName(file, (m_data.isAnonymous ? kAnonymous : 0) | (hasAttributeDefinitions() ? kHasAttributes : 0) |
                              (m_data.isXref ? kXref : 0) | (m_data.isOverlay ? kOverlay : 0));
    m_data.isAnonymous = flags & kAnonymous;
    m_data.isXref = flags & kXref;
    m_data.isOverlay = flags & kOverlay;

    if (file.since(OdDb::kR2000))
        file.optional(71, m_data.isUnloaded);
    file(10, m_data.origin);
    if (file.since(OdDb::kR12)) {
        file.constant(3, getName());
        file(1, m_data.xrefPath);
    } else if (m_data.isXref || m_data.isOverlay) {
        // The flags say that the block is an external reference: its path goes where R11 puts it.
        file(1, m_data.xrefPath);
    }
    if (file.since(OdDb::kR2000))
        file.optional(4, m_data.description);
}

#include "drawing/formats/legacy/LegacyDrawing.h"

#include "drawing/database/filing/OdDbSimplifiable.h"
#include "drawing/database/tables/OdDbBlockTableRecord.h"
#include "drawing/database/tables/OdDbSymbolTable.h"
#include "drawing/entities/meshes/OdDbPolyFaceMesh.h"
#include "drawing/entities/polylines/OdDb2dPolyline.h"
#include "drawing/entities/polylines/OdDbPolyline.h"
#include "drawing/entities/solids/OdDbModelerGeometry.h"
#include "drawing/formats/legacy/PictureEntities.h"

#include <map>

namespace {

/// An exploded part that still needs converting is exploded again, to this depth.
constexpr int kMaxDepth = 6;
/// Converting, then converting what the settled changes built: an entity that builds anew each time stops here.
constexpr int kMaxPasses = 3;

struct LegacyEntity {
    const char* dxfName;
    OdDb::DwgVersion since;
};

constexpr LegacyEntity kLegacyEntities[] = {
    {"LINE", OdDb::kR9},   {"POINT", OdDb::kR9},     {"CIRCLE", OdDb::kR9},    {"ARC", OdDb::kR9},
    {"TRACE", OdDb::kR9},  {"SOLID", OdDb::kR9},     {"TEXT", OdDb::kR9},      {"SHAPE", OdDb::kR9},
    {"INSERT", OdDb::kR9}, {"ATTDEF", OdDb::kR9},    {"ATTRIB", OdDb::kR9},    {"POLYLINE", OdDb::kR9},
    {"3DFACE", OdDb::kR9}, {"DIMENSION", OdDb::kR9}, {"VIEWPORT", OdDb::kR12},
};

/// Containers and placeholders carry nothing of their own: their loss is not worth a word.
const QStringList kSilentObjects{"DICTIONARY", "ACDBDICTIONARYWDFLT", "ACDBPLACEHOLDER", "LAYOUT"};

bool isKnownIn(const OdDbEntity& entity, OdDb::DwgVersion version)
{
    // From R13 on, a class of another program or a newer version is a class of the file, and the others are those of
    // the version.
    const OdRxClassInfo& info = classInFile(entity, {OdDb::kDxf, version})->info();
    if (version >= OdDb::kR13)
        return info.isCustom || info.since <= version;
    const QString name = info.dxfName;
    return std::ranges::any_of(kLegacyEntities, [&](const LegacyEntity& known) {
        return name == QLatin1String(known.dxfName) && version >= known.since;
    });
}

/// A layout's viewports belong to it; older files leave layouts out whole. DWG files of R11/12 keep a polyface mesh as
/// the faces that it draws: other readers of such files stop at the records of its faces.
bool needsConverting(const OdDbEntity& entity, OdDbFileFormat format)
{
    if (format.type == OdDb::kDwg && isLegacyVersion(format.version) && entity.isA() == OdDbPolyFaceMesh::desc())
        return true;
    return !isKnownIn(entity, format.version) && entity.dxfName() != QLatin1String("VIEWPORT");
}

/// Paper space came with R12; the file leaves it out.
bool isLeftOut(const OdDbDatabase& database, const OdDbBlockTableRecord& block, OdDb::DwgVersion version)
{
    return version < OdDb::kR12 && block.objectId() == database.getPaperSpaceId();
}

class Converter {
public:
    Converter(OdDbDatabase& database, OdDbFileFormat format)
        : m_database(database), m_format(format), m_version(format.version)
    {}

    /// Without `convert`, only counts what is left out.
    void convertBlock(const OdDbBlockTableRecord& block, bool convert)
    {
        if (isLeftOut(m_database, block, m_version)) {
            m_paperSpaceEntities = int(block.entityIds().size());
            return;
        }
        for (const OdDbObjectId id : convert ? block.entityIds() : OdDbObjectIdArray()) {
            const auto entity = id.openForWrite<OdDbEntity>();
            if (!entity || !needsConverting(*entity, m_format))
                continue;
            const OdDbEntityPtrArray parts = simplerParts(*entity, 0);
            ++(parts.empty() ? m_dropped : m_converted)[entity->dxfName()];
            for (const OdDbEntityPtr& part : parts)
                block.appendOdDbEntity(part);
            entity->erase();
        }
    }

    void countObjects()
    {
        for (const OdDbObjectId id : m_database.liveObjects()) {
            const auto object = id.open();
            if (!object->isKindOf(OdDbEntity::desc()) && !object->isKindOf(OdDbSymbolTable::desc()) &&
                !object->isKindOf(OdDbSymbolTableRecord::desc()) && !kSilentObjects.contains(object->dxfName()))
                ++m_objects[object->dxfName()];
        }
    }

    QStringList notes() const
    {
        QStringList notes;
        const auto add = [&](const QString& what, const std::map<QString, int>& counts) {
            QStringList names;
            for (const auto& [name, count] : counts)
                names << QString("%1 %2").arg(count).arg(name);
            if (!names.isEmpty())
                notes << what + " : " + names.join(", ");
        };
        add("Objets convertis en entités que cette version connaît", m_converted);
        add("Objets que cette version ne peut pas contenir, non enregistrés", m_dropped);
        add("Objets que cette version ne peut pas contenir, non enregistrés", m_objects);
        if (m_paperSpaceEntities > 0)
            notes << QString("Cette version n'a pas d'espace papier : %1 entité(s) non enregistrée(s)")
                         .arg(m_paperSpaceEntities);
        return notes;
    }

private:
    OdDbEntityPtrArray simplerParts(const OdDbEntity& entity, int depth)
    {
        // The older polyline holds the same bulges and widths.
        if (const auto* light = dynamic_cast<const OdDbPolyline*>(&entity)) {
            const auto older = OdDb2dPolyline::createObject();
            older->setPropertiesFrom(entity);
            older->setShape(light->shape());
            return {older};
        }
        // A body's faces would explode into more bodies: what it draws are faces already.
        OdDbEntityPtrArray exploded;
        if (depth >= kMaxDepth || entity.isKindOf(OdDbModelerGeometry::desc()) || entity.explode(exploded) != eOk)
            return pictureEntitiesOf(entity);
        OdDbEntityPtrArray parts;
        for (const OdDbEntityPtr& part : exploded) {
            if (isKnownIn(*part, m_version)) {
                parts.push_back(part);
                continue;
            }
            const OdDbEntityPtrArray simpler = simplerParts(*part, depth + 1);
            parts.insert(parts.end(), simpler.begin(), simpler.end());
        }
        return parts;
    }

    OdDbDatabase& m_database;
    OdDbFileFormat m_format;
    OdDb::DwgVersion m_version;
    std::map<QString, int> m_converted;
    std::map<QString, int> m_dropped;
    std::map<QString, int> m_objects;
    int m_paperSpaceEntities = 0;
};

} // namespace

bool isLegacyVersion(OdDb::DwgVersion version)
{
    return version < OdDb::kR13;
}

bool mayNeedLegacyCopy(OdDb::DwgVersion version)
{
    return version < OdDb::kR14;
}

bool needsLegacyCopy(const OdDbDatabase& database, OdDbFileFormat format)
{
    const OdDb::DwgVersion version = format.version;
    for (const auto& block : openTable(database, OdDb::kBlockTable)->records<OdDbBlockTableRecord>()) {
        if (isLeftOut(database, *block, version))
            continue;
        for (const auto& entity : block->entities()) {
            if (needsConverting(*entity, format))
                return true;
        }
    }
    return false;
}

QStringList legacyLossesOf(OdDbDatabase& database, OdDbFileFormat format)
{
    Converter converter(database, format);
    converter.countObjects();
    for (const auto& block : openTable(database, OdDb::kBlockTable)->records<OdDbBlockTableRecord>())
        converter.convertBlock(*block, false);
    return converter.notes();
}

LegacyDrawing legacyCopyOf(const OdDbDatabasePtr& copy, OdDbFileFormat format)
{
    Converter converter(*copy, format);
    if (isLegacyVersion(format.version))
        converter.countObjects();
    // An entity opened for write may build what it shows once the changes settle (a dimension without its block builds
    // one, of texts that this version may lack): what that adds is converted in turn.
    for (int pass = 0; pass < kMaxPasses && (pass == 0 || needsLegacyCopy(*copy, format)); ++pass) {
        for (const auto& block : openTable(*copy, OdDb::kBlockTable)->records<OdDbBlockTableRecord>())
            converter.convertBlock(*block, true);
        copy->flushChanges();
    }
    return {copy, converter.notes()};
}

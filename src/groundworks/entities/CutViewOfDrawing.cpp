/*
 * Keeps one resolved cut view for each drawing, stamped with the revision and the layout that it
 * was made for, and resolves it again when either differs.
 */
#include "groundworks/entities/CutViewOfDrawing.h"

#include "drawing/database/OdDbDatabase.h"
#include "drawing/database/OdDbReactors.h"
#include "drawing/database/layouts/LayoutManager.h"

#include <unordered_map>

namespace {

class CutViewCache final : public OdDbDatabaseReactor {
public:
    const CutView& of(const OdDbDatabase& database)
    {
        const auto [place, isNew] = m_drawings.try_emplace(&database);
        Entry& entry = place->second;
        if (isNew)
            database.addReactor(this);
        const std::uint64_t revision = database.revision();
        const OdDbObjectId layout = currentLayoutId(database);
        // A new entry is resolved whatever its stamps say, since its default revision of 0 could
        // match a real one.
        if (isNew || entry.revision != revision || entry.layout != layout)
            entry = {revision, layout, CutView::current(database)};
        // The reference survives growth of the map, but a later call for the same drawing may
        // overwrite what it refers to.
        return entry.cut;
    }

    void goodbye(const OdDbDatabase& database) override { m_drawings.erase(&database); }

private:
    struct Entry {
        std::uint64_t revision = 0;
        OdDbObjectId layout;
        CutView cut;
    };

    std::unordered_map<const OdDbDatabase*, Entry> m_drawings;
};

} // namespace

const CutView& cutViewOf(const OdDbEntity& entity)
{
    static const CutView kNoCut;
    // Drawings leave the cache as they go, so it must outlive them all.
    static CutViewCache* const cache = new CutViewCache;
    const OdDbDatabase* database = entity.database();
    return database ? cache->of(*database) : kNoCut;
}

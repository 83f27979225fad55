/*
 * Builds, orders and thins the list of surveyed points. Points are numbered as they come, then
 * sorted, and only then can repeats be dropped, since each is compared with just the last kept
 * one. Sorting and dropping move points to other slots, while `number` stays.
 */
#include "terrain/engine/PointStore.h"

#include "terrain/engine/Ressources.h"

#include <algorithm>
#include <tuple>

PointStore PointStore::fromPoints(const OdGePoint3dArray& points, const Ressources& codification)
{
    const bool isIntegrated = codification.integratesPoints(PointRecord().code);
    PointStore store;
    store.records.reserve(points.size());
    for (const OdGePoint3d& point : points)
        store.records.push_back({.position = point, .number = store.count() + 1, .isIntegrated = isIntegrated});
    return store;
}

void PointStore::Sort()
{
    std::ranges::sort(records, {}, [](const PointRecord& record) {
        return std::tuple(record.position.x, record.position.y, record.number);
    });
}

int PointStore::RemoveDuplicates()
{
    const PointRecord* kept = nullptr;
    for (PointRecord& record : records) {
        if (!record.isIntegrated)
            continue;
        // The distance counts from the kept point, not from the one before: at equal Y, X of 0,
        // 0.004 and 0.008 keeps the first and the third.
        if (kept && std::abs(record.position.x - kept->position.x) < kDuplicateDistance &&
            std::abs(record.position.y - kept->position.y) < kDuplicateDistance)
            record.isValid = false;
        else
            kept = &record;
    }
    return int(std::erase_if(records, [](const PointRecord& record) { return !record.isValid; }));
}

OdGeExtents3d PointStore::ComputeBounds() const
{
    OdGeExtents3d bounds;
    for (const PointRecord& record : records) {
        if (record.isIntegrated)
            bounds.addPoint(record.position);
    }
    return bounds.isValid() ? bounds : OdGeExtents3d{{}, {}};
}

// The surveyed points of a terrain. Slots count from 1, as the stored triangles name them; 0 means "none".
#pragma once

#include "drawing/geometry/OdGeExtents.h"

#include <cstdint>

class Ressources;

struct PointRecord {
    OdGePoint3d position;
    /// Its place in the file that it came from.
    std::int32_t number = 0;
    /// Once triangulated, the lowest-numbered triangle that has it as a vertex.
    std::int32_t link = 0;
    std::int16_t code = 1;
    std::int16_t auxiliaryWord = 1;
    bool isValid = true;
    /// Whether it takes part in the triangulation.
    bool isIntegrated = false;
};

struct PointStore {
    /// Points nearer than this in X and in Y are one.
    static constexpr double kDuplicateDistance = 0.005;

    std::vector<PointRecord> records;

    /// Numbers the points from 1 and gives them all code 1.
    static PointStore fromPoints(const OdGePoint3dArray& points, const Ressources& codification);

    int count() const { return int(records.size()); }
    const PointRecord& Record(int slot) const { return records[slot - 1]; }
    PointRecord& Record(int slot) { return records[slot - 1]; }

    /// By X, then by Y.
    void Sort();
    /// Drops each point that repeats the last one kept before it in the sorted order. Returns how many.
    int RemoveDuplicates();
    /// Of the integrated points; all zero without any.
    OdGeExtents3d ComputeBounds() const;
};

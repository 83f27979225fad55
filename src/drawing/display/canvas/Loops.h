// Closed loops that bound an area together, by the even-odd rule, kept in two flat arrays so that one object can be
// filled again and again without allocating.
#pragma once

#include "drawing/geometry/OdGeExtents.h"

#include <QRectF>

#include <cstdint>
#include <span>

struct Loops {
    OdGePoint3dArray points;
    /// For each loop, the index after its last point.
    std::vector<uint32_t> ends;

    bool empty() const { return ends.empty(); }
    size_t size() const { return ends.size(); }
    std::span<const OdGePoint3d> operator[](size_t loop) const
    {
        return {points.data() + (loop ? ends[loop - 1] : 0), points.data() + ends[loop]};
    }

    void clear();
    /// Makes a loop of the points added since the last one; fewer than two are dropped.
    void closeLoop();
    void addLoop(std::span<const OdGePoint3d> loop);
    void addRectangle(const QRectF& rectangle);

    OdGeExtents3d bounds() const;

    template <class Visit>
    void forEachEdge(Visit visit) const
    {
        uint32_t first = 0;
        for (const uint32_t end : ends) {
            for (uint32_t from = end - 1, to = first; to < end; from = to++)
                visit(points[from], points[to]);
            first = end;
        }
    }
};

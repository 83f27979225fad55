// A terrain's points, and their Delaunay triangulation in plan with the neighbours of every triangle.
// Triangles count from 1, like the slots of the points; 0 means "none".
#pragma once

#include "terrain/engine/PointStore.h"

#include <QString>

#include <array>
#include <functional>

struct TriangleRecord {
    /// Slots, counter-clockwise from the lowest.
    std::array<std::int32_t, 3> vertices{};
    /// Each lies across the edge opposite the vertex of the same index; 0 on the hull.
    std::array<std::int32_t, 3> neighbours{};
    std::int8_t flag = 0;
};

/// The program makes none; those of a drawing are kept.
struct BreakLine {
    struct Vertex {
        std::int32_t number = 0;
        std::int32_t slot = 0;
    };

    std::int8_t firstWord = 0;
    std::int8_t code = 0;
    bool isIntegrated = false;
    std::array<QString, 2> texts;
    std::vector<Vertex> vertices;
};

/// Likewise.
struct AuxiliaryPoint {
    std::int32_t first = 0;
    std::int32_t second = 0;
    OdGePoint3d position;
};

struct TerrainEngine {
    // A header that is stored with the terrain, and means nothing to the program.
    std::array<QString, 7> headerTexts;
    std::int32_t headerInteger = 1000;
    std::array<double, 4> headerReals = {0, 0, 8.81, 9.6};

    PointStore points;
    std::vector<BreakLine> breakLines;
};

struct Triangulation {
    TerrainEngine engine;
    double realParameter = 1e6;
    std::vector<TriangleRecord> triangles;
    std::vector<std::vector<AuxiliaryPoint>> auxiliaryLists;

    int triangleCount() const { return int(triangles.size()); }
    const TriangleRecord& Triangle(int number) const { return triangles[number - 1]; }

    /// The points must be sorted and without duplicates. Fails, leaving no triangle, when the integrated ones are
    /// fewer than three or all on one line. `onProgress` is told now and then how many of the integrated points are
    /// done, and may throw to stop.
    bool Triangulate(const std::function<void(int done, int count)>& onProgress = {});
    /// Whether every slot and triangle that it names exists.
    bool isConsistent() const;
};

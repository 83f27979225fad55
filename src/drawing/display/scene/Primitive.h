// What the cache keeps of a drawable. Traits stay unresolved, arcs stay arcs and dashes are not yet cut, so the same
// primitives serve every zoom, every viewport and every reference to a block, whatever the layers are set to.
#pragma once

#include "drawing/database/sink/OdGiPrimitives.h"
#include "drawing/display/canvas/Loops.h"
#include "drawing/text/TextRun.h"

#include <memory>
#include <variant>

class Mesh;
class Scene;

/// False for what is not finite, or so far out that sums of such coordinates would not be.
inline bool isDrawable(const OdGePoint3d& point)
{
    constexpr double kFarthest = 1e30;
    return std::abs(point.x) < kFarthest && std::abs(point.y) < kFarthest && std::abs(point.z) < kFarthest;
}

struct Primitive {
    struct Polyline {
        /// A closed one repeats its first point.
        OdGePoint3dArray points;
    };
    struct Lines {
        OdGePoint3dArray ends;
    };
    struct Dots {
        OdGePoint3dArray points;
    };
    struct Ray {
        OdGePoint3d base;
        OdGeVector3d direction;
        bool isBothWays = false;
    };
    struct Fill {
        Loops loops;
        bool isMask = false;
    };
    struct Band {
        OdGiBand shape;
        /// How it looks unbroken; empty where it bends, since each view cuts its arcs.
        std::vector<Fill> pieces;
    };
    struct Text {
        OdGiText run;
        /// Looked up when the text is first large enough to read.
        mutable std::vector<PlacedGlyph> glyphs;
    };
    struct Cloud {
        std::shared_ptr<const OdGiPointBatch> batch;
        OdGeMatrix3d placement;
    };
    struct Reference {
        Scene* block = nullptr;
        OdGeMatrix3d placement;
    };
    struct EndOfClip {};

    /// The large and rare kinds are kept apart, so that the common ones lie close together in memory.
    template <class T>
    using Boxed = std::shared_ptr<const T>;

    OdGiTraits traits;
    std::variant<Polyline, Lines, Dots, OdGiArc, Ray, Fill, Boxed<Band>, Boxed<Mesh>, Boxed<Text>, Boxed<OdGiImage>,
                 Boxed<Cloud>, Boxed<Reference>, Boxed<OdGiClip>, EndOfClip>
        shape;
};

/// All that one drawable drew.
struct SceneNode {
    static constexpr uint32_t kUnranked = ~0u;

    std::vector<Primitive> primitives;
    /// Round the primitives, rays apart.
    OdGeExtents3d bounds;
    /// Null for what is in no database.
    OdDbObjectId id;
    /// When it is frozen nothing shows, not even parts on other layers.
    OdDbObjectId layer;
    /// How far its flattened curves may stray; 0 when it has none.
    float deviation = 0;
    /// How many primitives it comes to, with all its blocks expanded.
    float weight = 0;
    /// Its place in the draw order of its block.
    uint32_t rank = kUnranked;
    /// Grows with its place in the list of its block.
    uint32_t position = 0;
    /// How many primitives, at the end, show in place of the others unless it is seen from straight above.
    uint32_t spatialCount = 0;
    bool hasRays = false;
    /// Its `subViewportDraw` has more.
    bool isViewDependent = false;
    /// It depends on the layout shown, on whether that is plotted, or on other entities.
    bool isContextual = false;
    bool isHiddenInBlocks = false;

    /// Whether it may show outside its bounds.
    bool isUnbounded() const { return hasRays || isViewDependent; }
};

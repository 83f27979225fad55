// The sink that measures what is drawn to it.
#pragma once

#include "drawing/database/sink/OdGiWorldDraw.h"

#include <unordered_map>

// Primitives that curve or carry their own placement have their own measure; the others are
// reduced to their corner points.
class OdGiExtentsSink : public OdGiWorldDraw {
public:
    explicit OdGiExtentsSink(const OdDbDatabase* database) : OdGiWorldDraw(database) {}

    // Complete only once every clip is popped: within one, it holds just what was drawn since
    // `pushClip`.
    const OdGeExtents3d& extents() const { return m_extents; }

    bool isMeasuring() const override { return true; }
    // The closing segment lies between two vertices, so it cannot enlarge the box.
    void polyline(std::span<const OdGePoint3d> vertices, bool) override { points(vertices); }
    void arc(const OdGiArc& arc) override;
    void ray(const OdGePoint3d&, const OdGeVector3d&, bool) override {}
    void points(std::span<const OdGePoint3d> points) override;
    void fill(std::span<const OdGePoint3dArray> loops) override;
    void mask(std::span<const OdGePoint3dArray> loops) override { fill(loops); }
    void band(const OdGiBand& band) override;
    // Vertices that no face uses count as well.
    void shell(const OdGiShell& shell) override { points(shell.vertices); }
    void text(const OdGiText& text) override;
    void image(const OdGiImage& image) override;
    void pushTransform(const OdGeMatrix3d& matrix) override;
    void popTransform() override;
    void pushClip(const OdGiClip& clip) override;
    void popClip() override;
    void block(OdDbObjectId blockId, const OdGeMatrix3d& placement) override;

private:
    struct Clip {
        // What was measured before the clip began.
        OdGeExtents3d outside;
        /// Not valid when the clip gives no bound in plan.
        OdGeExtents2d bound;
    };

    OdGeExtents3d m_extents;
    // The product of all pushed transforms, the outermost on the left.
    OdGeMatrix3d m_transform;
    std::vector<OdGeMatrix3d> m_outerTransforms;
    std::vector<Clip> m_clips;
    // 1 inside the outermost block, more inside nested ones.
    int m_blockDepth = 0;
    // In each block's own coordinates, kept for as long as the sink lives.
    std::unordered_map<OdDbObjectId, OdGeExtents3d> m_blockExtents;
};

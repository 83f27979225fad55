/*
 * Turns one entity into things to snap to. The constructor has the entity draw itself into a
 * Collector, which records segments, arcs and rays, then asks it for its own points and sorts all
 * but the rays and remote points into a tree of boxes. A search walks that tree for what may reach
 * into a view volume. No node stores its run, so building and searching must halve the features
 * alike.
 */
#include "drawing/editor/snap/SnapGeometry.h"

#include "drawing/database/sink/OdGiWorldDraw.h"
#include "drawing/display/camera/ViewVolume.h"

namespace {

// Building and searching both stop at this size, so they agree on which nodes are leaves: 40
// features become two runs of 20, then four of 10.
constexpr size_t kFeaturesPerLeaf = 16;

} // namespace

class SnapGeometry::Collector : public OdGiWorldDraw {
public:
    Collector(SnapGeometry& geometry, const OdDbDatabase* database, double deviation)
        : OdGiWorldDraw(database), m_geometry(geometry), m_deviation(deviation)
    {}

    double deviation() override { return m_deviation; }

    void polyline(std::span<const OdGePoint3d> points, bool isClosed) override
    {
        for (size_t i = 1; i < points.size(); ++i)
            addSegment(points[i - 1], points[i]);
        if (isClosed && points.size() > 2)
            addSegment(points.back(), points.front());
    }

    void arc(const OdGiArc& drawn) override
    {
        const OdGiArc placed = drawn.transformedBy(m_transforms.back());
        // A negative sweep is turned round: start 2 with sweep -1.5 gives the range 0.5 to 2.
        const auto [start, end] = std::minmax({placed.start, placed.start + placed.sweep});
        const OdGeEllipArc3d arc{placed.center, placed.xAxis, placed.yAxis, start, end};
        const OdGeExtents3d box = arc.extents();
        // A box that is not finite would spoil the boxes above it and the ordering in the tree.
        if (!box.min.isFinite() || !box.max.isFinite())
            return;
        m_geometry.m_features.push_back({{box.min, box.max}, {}, int(m_geometry.m_arcs.size())});
        m_geometry.m_arcs.push_back(arc);
    }

    void ray(const OdGePoint3d& base, const OdGeVector3d& direction, bool isBothWays) override
    {
        m_geometry.m_rays.push_back({m_transforms.back() * base, m_transforms.back() * direction, isBothWays});
    }

    void fill(std::span<const OdGePoint3dArray> loops) override
    {
        for (const OdGePoint3dArray& loop : loops)
            polyline(loop, true);
    }

    void shell(const OdGiShell& shell) override
    {
        size_t edge = 0;
        // Each face is a count, its sign ignored, followed by that many vertex indices. With faces
        // {4, 0, 1, 2, 3, 3, 4, 5, 6} the second count is at 5 and its edges are numbers 4 to 6,
        // since hidden edges are counted too.
        for (size_t at = 0; !shell.isFlatFill && at < shell.faces.size();) {
            const auto loop = shell.faces.subspan(at + 1, std::abs(shell.faces[at]));
            for (size_t i = 0; i < loop.size(); ++i, ++edge)
                if (shell.edgeVisibility.empty() || shell.edgeVisibility[edge])
                    addSegment(shell.vertices[loop[i]], shell.vertices[loop[(i + 1) % loop.size()]]);
            at += loop.size() + 1;
        }
    }

    // The inner matrix applies first; the identity at the bottom keeps back() valid outside all
    // transforms.
    void pushTransform(const OdGeMatrix3d& matrix) override { m_transforms.push_back(m_transforms.back() * matrix); }
    void popTransform() override { m_transforms.pop_back(); }

    // The entities of a block are found, and asked, one by one. Nothing snaps to the rest.
    void block(OdDbObjectId, const OdGeMatrix3d&) override {}
    void points(std::span<const OdGePoint3d>) override {}
    void pointBatch(const std::shared_ptr<const OdGiPointBatch>&) override {}
    void mask(std::span<const OdGePoint3dArray>) override {}
    void text(const OdGiText&) override {}
    void image(const OdGiImage&) override {}
    void pushClip(const OdGiClip&) override {}
    void popClip() override {}

private:
    void addSegment(const OdGePoint3d& start, const OdGePoint3d& end)
    {
        if (start != end && start.isFinite() && end.isFinite())
            m_geometry.m_features.push_back({OdGeLineSeg3d{start, end}.transformedBy(m_transforms.back())});
    }

    SnapGeometry& m_geometry;
    double m_deviation;
    std::vector<OdGeMatrix3d> m_transforms{OdGeMatrix3d::kIdentity};
};

SnapGeometry::SnapGeometry(const OdDbEntity& entity, double deviation)
{
    Collector collector(*this, entity.contextDatabase(), deviation);
    // Drawing comes first, because the test for remote centres below looks at m_arcs.
    collector.draw(entity);

    using namespace OdDb;
    for (const OsnapMode mode : {kOsModeEnd, kOsModeMid, kOsModeCen, kOsModeNode, kOsModeQuad, kOsModeIns}) {
        OdGePoint3dArray points;
        entity.getOsnapPoints(mode, points);
        // Where arcs are drawn, the one under the cursor gives the centre.
        const bool isRemote = mode == kOsModeIns || (mode == kOsModeCen && m_arcs.empty() && points.size() <= 2);
        for (const OdGePoint3d& point : points) {
            if (isRemote)
                m_remotePoints.push_back({mode, point});
            else if (point.isFinite())
                m_features.push_back({{point, point}, mode});
        }
    }
    // Last, because it reorders m_features, and features added later would be in no box.
    buildTree(0, m_features);
}

void SnapGeometry::buildTree(size_t node, std::span<Feature> features)
{
    OdGeExtents3d box;
    for (const Feature& feature : features) {
        box.addPoint(feature.span.start);
        box.addPoint(feature.span.end);
    }
    // The left subtree is built first and may already have grown the array past this node, so it
    // must not shrink here.
    m_boxes.resize(std::max(m_boxes.size(), node + 1));
    m_boxes[node] = box;
    if (features.size() > kFeaturesPerLeaf) {
        const OdGeVector3d size = box.diagonal();
        const int axis = size.x >= std::max(size.y, size.z) ? 0 : size.y >= size.z ? 1 : 2;
        const size_t half = features.size() / 2;
        // Only the split at the median matters, so a full sort is not needed. 33 features give 16
        // and 17; the 17 are split again into 8 and 9.
        std::nth_element(
            features.begin(), features.begin() + half, features.end(),
            [axis](const Feature& a, const Feature& b) { return a.span.start[axis] < b.span.start[axis]; });
        buildTree(2 * node + 1, features.first(half));
        buildTree(2 * node + 2, features.subspan(half));
    }
}

SnapGeometry::Nearby SnapGeometry::within(const ViewVolume& volume) const
{
    Nearby found;
    if (!m_features.empty())
        search(0, m_features, volume, found);
    return found;
}

void SnapGeometry::search(size_t node, std::span<const Feature> features, const ViewVolume& volume, Nearby& found) const
{
    if (volume.overlapOf(m_boxes[node]) == ViewVolume::Overlap::None)
        return;
    if (features.size() > kFeaturesPerLeaf) {
        search(2 * node + 1, features.first(features.size() / 2), volume, found);
        search(2 * node + 2, features.subspan(features.size() / 2), volume, found);
        return;
    }
    for (const Feature& feature : features) {
        // An arc is tested by its box, so it can be returned without reaching into the volume
        // itself.
        if (volume.overlapOf(feature.span.extents()) == ViewVolume::Overlap::None)
            continue;
        if (feature.mode)
            found.points.push_back({*feature.mode, feature.span.start});
        else if (feature.arcIndex >= 0)
            found.pieces.push_back(m_arcs[feature.arcIndex]);
        else
            found.pieces.push_back(feature.span);
    }
}

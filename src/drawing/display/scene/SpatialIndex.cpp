#include "drawing/display/scene/SpatialIndex.h"

#include "drawing/display/camera/ViewVolume.h"

#define BOOST_ALLOW_DEPRECATED_HEADERS
#include <boost/geometry.hpp>
#include <boost/geometry/geometries/register/box.hpp>
#include <boost/geometry/geometries/register/point.hpp>
#include <boost/geometry/index/rtree.hpp>
#include <boost/iterator/function_output_iterator.hpp>

BOOST_GEOMETRY_REGISTER_POINT_3D(OdGePoint3d, double, boost::geometry::cs::cartesian, x, y, z)
BOOST_GEOMETRY_REGISTER_BOX(OdGeExtents3d, OdGePoint3d, min, max)

namespace rtree = boost::geometry::index;

namespace {

struct Touches {
    const ViewVolume* volume;

    bool operator()(const OdGeExtents3d& box) const { return volume->overlapOf(box) != ViewVolume::Overlap::None; }
    bool operator()(const SpatialIndex::Entry& entry) const { return (*this)(entry.first); }
};

/// The tree chooses branches by their volume, which a flat drawing would leave at zero everywhere.
SpatialIndex::Entry thickened(SpatialIndex::Entry entry)
{
    const OdGeVector3d size = entry.first.diagonal();
    entry.first = entry.first.grownBy(std::max({size.x, size.y, size.z}) * 1e-6);
    return entry;
}

} // namespace

// The tree asks a predicate of ours about its leaves alone. This has it ask about the branches too, since the box round
// an oblique view, which is all that it could be given otherwise, holds most of the drawing.
template <>
struct rtree::detail::predicate_check<rtree::detail::predicates::satisfies<Touches, false>, rtree::detail::bounds_tag> {
    template <class Predicate, class Value, class Box, class Strategy>
    static bool apply(const Predicate& predicate, const Value&, const Box& box, const Strategy&)
    {
        return predicate.fun(OdGeExtents3d{{box.min_corner().template get<0>(), box.min_corner().template get<1>(),
                                            box.min_corner().template get<2>()},
                                           {box.max_corner().template get<0>(), box.max_corner().template get<1>(),
                                            box.max_corner().template get<2>()}});
    }
};

struct SpatialIndex::Tree : rtree::rtree<Entry, rtree::quadratic<16>> {
    using rtree::rtree;
};

SpatialIndex::SpatialIndex(std::vector<Entry> entries)
{
    std::ranges::transform(entries, entries.begin(), thickened);
    m_tree = std::make_unique<Tree>(entries);
}

SpatialIndex::~SpatialIndex() = default;

void SpatialIndex::move(SceneNode* node, const OdGeExtents3d& from, const OdGeExtents3d& to)
{
    if (from == to)
        return;
    if (from.isValid())
        m_tree->remove(thickened({from, node}));
    if (to.isValid())
        m_tree->insert(thickened({to, node}));
}

void SpatialIndex::query(const ViewVolume& volume, std::vector<SceneNode*>& found) const
{
    m_tree->query(rtree::satisfies(Touches{&volume}),
                  boost::make_function_output_iterator([&](const Entry& entry) { found.push_back(entry.second); }));
}

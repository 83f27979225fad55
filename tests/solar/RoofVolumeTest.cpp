// The body under a roof of one slope, whichever way its outline was drawn.
#include "solar/RoofVolume.h"

#include <gmock/gmock.h>

namespace {

// The eave height in drawing units, which the slope starts from.
constexpr double kEave = 4950;
// Thirty degrees in radians, as std::tan expects below.
constexpr double kTilt = 30 * 0.0174532925239284;

OdGePolyline2d outlineThrough(std::initializer_list<OdGePoint2d> points)
{
    OdGePolyline2d outline;
    for (const OdGePoint2d& point : points)
        outline.vertices.push_back({point});
    outline.closed = true;
    return outline;
}

double highest(const FacetModeler::Body& body)
{
    // A body without vertices gives minus infinity, so it can't pass for one of height zero.
    double top = -kInfinity;
    for (const OdGePoint3d& vertex : body.vertices())
        top = std::max(top, vertex.z);
    return top;
}

} // namespace

TEST(RoofVolume, RisesFromTheFirstSideInwardsWhicheverWayTheOutlineRuns)
{
    // Both have the side along y = 0 first, and lie above it.
    const OdGePolyline2d counterClockwise = outlineThrough({{0, 0}, {20000, 0}, {20000, 10000}, {0, 10000}});
    const OdGePolyline2d clockwise = outlineThrough({{20000, 0}, {0, 0}, {0, 10000}, {20000, 10000}});
    // The slope climbs over the depth of 10000: 4950 + 10000 × 0.57735 is about 10723.5.
    const double ridge = kEave + 10000 * std::tan(kTilt);
    // A box up to the eave plus a wedge along the side of 20000: 9.9e11 + 5.7735e11 = 1.56735e12.
    const double volume = 20000. * 10000 * kEave + 0.5 * 10000. * 10000 * std::tan(kTilt) * 20000;
    for (const OdGePolyline2d& outline : {counterClockwise, clockwise}) {
        const FacetModeler::Body body = roofVolume(outline, kEave, kTilt);
        ASSERT_FALSE(body.isEmpty());
        EXPECT_NEAR(highest(body), ridge, 1e-6);
        // The tolerance is relative, since rounding grows with a volume of this size.
        EXPECT_NEAR(body.volume(), volume, volume * 1e-9);
    }

    const FacetModeler::Body flat = roofVolume(clockwise, kEave, 0);
    EXPECT_NEAR(highest(flat), kEave, 1e-9);
    // Three points on one line enclose no area, so there is no body to build.
    EXPECT_TRUE(roofVolume(outlineThrough({{0, 0}, {1000, 0}, {2000, 0}}), kEave, kTilt).isEmpty());
}

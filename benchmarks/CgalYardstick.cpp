/*
 * Triangulates the points with CGAL, timing only the insertion, and returns triangles as sorted
 * point indexes, so that two results can be compared directly.
 */
#include "CgalYardstick.h"

#include "Bench.h"

#include <CGAL/Delaunay_triangulation_2.h>
#include <CGAL/Exact_predicates_inexact_constructions_kernel.h>
#include <CGAL/Triangulation_vertex_base_with_info_2.h>

CgalTriangulation triangulateWithCgal(const OdGePoint3dArray& points)
{
    using Kernel = CGAL::Exact_predicates_inexact_constructions_kernel;
    using Structure = CGAL::Triangulation_data_structure_2<CGAL::Triangulation_vertex_base_with_info_2<int, Kernel>>;

    std::vector<std::pair<Kernel::Point_2, int>> numbered;
    // Only x and y take part. Each point carries its position in the input, since CGAL may insert
    // points in another order.
    for (const OdGePoint3d& point : points)
        numbered.emplace_back(Kernel::Point_2(point.x, point.y), int(numbered.size()));

    CGAL::Delaunay_triangulation_2<Kernel, Structure> delaunay;
    CgalTriangulation result{secondsOf([&] { delaunay.insert(numbered.begin(), numbered.end()); })};
    for (const auto face : delaunay.finite_face_handles()) {
        result.triangles.push_back({face->vertex(0)->info(), face->vertex(1)->info(), face->vertex(2)->info()});
        // Sorting inside each triangle comes first; the order of the whole list depends on it.
        std::ranges::sort(result.triangles.back());
    }
    std::ranges::sort(result.triangles);
    return result;
}

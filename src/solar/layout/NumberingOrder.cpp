/*
 * Turns a choice from the dialog into a sweep and a starting corner, and sorts modules in place to
 * follow it. The sort measures each centre along the axes of the first module, groups the centres
 * into lines by their distance across, and then orders each line by the distance along it. Both
 * sorts are stable, so modules at equal places keep the order they came in.
 */
#include "solar/layout/NumberingOrder.h"

#include <algorithm>

NumberingOrder NumberingOrder::ofChoice(int choice)
{
    // Choice 6 gives 6 / 4 = 1, WindingColumns, and 6 % 4 = 2, which sets only the bottom bit: up
    // the columns from the bottom left. The clamp keeps choices of 12 and more on the last sweep.
    constexpr Sweep kSweeps[] = {Sweep::WindingRows, Sweep::WindingColumns, Sweep::RowByRow};
    constexpr int kCorners = 4;
    return {.sweep = kSweeps[std::clamp(choice / kCorners, 0, 2)],
            .fromRight = (choice % kCorners & 1) != 0,
            .fromBottom = (choice % kCorners & 2) != 0};
}

void sortForNumbering(std::vector<OdSmartPtr<const CModuleEntity>>& modules, const NumberingOrder& order)
{
    if (modules.empty())
        return;
    const CModuleEntity& first = *modules.front();
    const OdGeMatrix3d frame = first.GetMatrix();
    const OdGeVector3d xAxis = frame.xAxis().normal();
    const OdGeVector3d yAxis = frame.yAxis().normal();
    const OdGePoint3d origin = first.GetCorner1();

    const bool byColumns = order.sweep == NumberingOrder::Sweep::WindingColumns;
    struct Place {
        OdSmartPtr<const CModuleEntity> module;
        double along;  // along a row, or down a column, in the direction that the first one runs
        double across; // from the first row or column to the last
    };
    std::vector<Place> places;
    double spacing = 0;
    for (const auto& module : modules) {
        const OdGeVector3d offset = module->GetCentre() - origin;
        const double right = order.fromRight ? -offset.dotProduct(xAxis) : offset.dotProduct(xAxis);
        const double down = order.fromBottom ? offset.dotProduct(yAxis) : -offset.dotProduct(yAxis);
        places.push_back(byColumns ? Place{module, down, right} : Place{module, right, down});
        const OdGeVector3d diagonal = module->GetCorner3() - module->GetCorner1();
        // The smallest module sets the spacing, so large ones among small ones cannot merge two
        // lines. Zero stands for "none measured yet".
        const double size = std::abs(byColumns ? diagonal.dotProduct(xAxis) : diagonal.dotProduct(yAxis));
        spacing = spacing == 0 ? size : std::min(spacing, size);
    }
    const double tolerance = spacing / 2;

    std::ranges::stable_sort(places, {}, &Place::across);
    int line = 0;
    double lineStart = places.front().across;
    std::vector<std::pair<int, Place>> lines;
    for (const Place& place : places) {
        if (place.across - lineStart > tolerance) {
            ++line;
            lineStart = place.across;
        }
        lines.emplace_back(line, place);
    }
    const bool winds = order.sweep != NumberingOrder::Sweep::RowByRow;
    std::ranges::stable_sort(lines, [&](const auto& a, const auto& b) {
        if (a.first != b.first)
            return a.first < b.first;
        // Lines count from 0, so the second, fourth and so on run back.
        const bool backwards = winds && a.first % 2 == 1;
        return backwards ? a.second.along > b.second.along : a.second.along < b.second.along;
    });
    std::ranges::transform(lines, modules.begin(), [](const auto& entry) { return entry.second.module; });
}

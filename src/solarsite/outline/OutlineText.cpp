/*
 * Parses the JSON text and turns its "contours" into lists of points with whole-number
 * coordinates.
 */
#include "solarsite/outline/OutlineText.h"

#include <nlohmann/json.hpp>

std::vector<std::vector<OdGePoint2d>> readOutlineText(const std::string& json)
{
    const nlohmann::json root = nlohmann::json::parse(json);
    std::vector<std::vector<OdGePoint2d>> contours;
    for (const nlohmann::json& contour : root.at("contours")) {
        const auto points = contour.find("points");
        // Such an entry is skipped, so the result can be shorter than "contours"; a missing
        // "contours", "x" or "y" throws instead.
        if (points == contour.end() || !points->is_array())
            continue;
        auto& outline = contours.emplace_back();
        for (const nlohmann::json& point : *points)
            outline.push_back({double(point.at("x").get<int>()), double(point.at("y").get<int>())});
    }
    return contours;
}

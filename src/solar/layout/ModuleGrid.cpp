/*
 * Computes where modules fit on a roof. layOutModules() checks the grid, lays column and row lines
 * over the contour's extents, and tests the footprint at each crossing against the contour, the
 * margins and the safety zones. Everything happens in the coordinates of the given shape, and
 * nothing is drawn. Bad dimensions and excessive counts throw eInvalidInput.
 */
#include "solar/layout/ModuleGrid.h"

#include "drawing/database/runtime/OdError.h"
#include "drawing/geometry/polygons/Polygon.h"

#include <algorithm>
#include <array>

namespace {

/// A little more than pi / 180. The layouts of existing drawings were made with it.
constexpr double kRadiansPerDegree = 0.0174532925239284;
constexpr double kMostCells = 4e6;
constexpr size_t kMostModules = 250'000;
constexpr int kExtraPortraitColumns = 2;

void require(bool holds, const char* complaint)
{
    if (!holds)
        throw OdError(eInvalidInput, complaint);
}

void requireRoom(bool holds)
{
    require(holds, "Le calepinage compte trop de modules : vérifiez les dimensions du module et du contour.");
}

// A gap may be negative as long as the pitch stays positive, since Bands divides by it. The
// comparisons are false for NaN, so that is refused too.
void check(const ModuleGrid& grid)
{
    checkTilt(grid.tiltDegrees);
    require(grid.longueur > 0 && grid.largeur > 0, "La longueur et la largeur du module doivent être positives.");
    require(grid.pitch().x > 0 && grid.pitch().y > 0,
            "Le pas du calepinage (dimension du module plus décalage) doit être positif.");
    require(!grid.islands || (grid.islands->length > 0 && grid.islands->width > 0),
            "La longueur et la largeur des îlots doivent être positives.");
}

/// The columns or the rows, by their numbers, of which 0 begins at the origin.
struct Bands {
    double pitch;
    double islandSize;
    double islandSpacing;
    double first;
    double end;

    // `first` starts one band early and `end` is exclusive. For a pitch of 1000 and extents from
    // -2500 to 2500 without islands, they are trunc(-3.5) = -3 and trunc(3.5) = 3, so the bands
    // begin at -3000 up to 2000. With islands, the walkways take up room, and `end` is reduced by
    // their total.
    Bands(double min, double max, double bandPitch, double size, double spacing)
        : pitch(bandPitch), islandSize(size), islandSpacing(spacing), first(std::trunc((min - pitch) / pitch))
    {
        const double reach = max + pitch;
        end = std::trunc((reach - std::trunc(reach / islandSize) * islandSpacing) / pitch);
    }

    double count() const { return std::max(end - first, 0.); }

    std::vector<double> positions(double shift) const
    {
        std::vector<double> result;
        double walkways = 0;
        double islandSoFar = 0;
        for (int i = 0; i < count(); ++i) {
            result.push_back((first + i) * pitch + walkways + shift);
            islandSoFar += pitch;
            // The walkway follows the band that takes the sum past the island's size: for a pitch
            // of 1000 and a size of 2500, after the third band.
            if (islandSoFar > islandSize) {
                walkways += islandSpacing;
                islandSoFar = 0;
            }
        }
        // The spacing is not checked, and a negative one can make positions step back.
        std::ranges::sort(result);
        return result;
    }
};

struct GridLines {
    std::vector<double> columns;
    std::vector<double> rows;
};

GridLines linesOver(const OdGeExtents2d& box, const ModuleGrid& grid)
{
    const OdGeVector2d pitch = grid.pitch();
    // For a box centred at x = 5000 and a pitch of 1000, column 0 begins at 4500 and straddles the
    // centre. In y the shift goes up, so it is row -1 that straddles it.
    const OdGeVector2d shift =
        grid.isCentre ? box.center().asVector() + OdGeVector2d{-pitch.x, pitch.y} / 2 : OdGeVector2d();
    const ModuleGrid::Islands islands = grid.islands.value_or(ModuleGrid::Islands{kInfinity, kInfinity, 0});
    Bands columns(box.min.x - shift.x, box.max.x - shift.x, pitch.x, islands.length, islands.spacing);
    const Bands rows(box.min.y - shift.y, box.max.y - shift.y, pitch.y, islands.width, islands.spacing);
    // Islands are counted from `first`, so the extra columns also move the walkways.
    if (grid.isPortrait)
        columns.first -= kExtraPortraitColumns;
    // Tested before any line is stored. The added 1 keeps an empty direction from hiding a huge
    // count in the other.
    requireRoom((columns.count() + 1) * (rows.count() + 1) <= kMostCells);

    GridLines lines{columns.positions(shift.x), rows.positions(shift.y)};
    // The highest row comes first, which decides the order of the corners and which of them a
    // limit leaves out.
    std::ranges::reverse(lines.rows);
    return lines;
}

} // namespace

double ModuleGrid::tilt() const
{
    return tiltDegrees * kRadiansPerDegree;
}

// Only the side that leans is shortened: in portrait at 30°, a longueur of 1700 covers about 1472.
OdGeVector2d ModuleGrid::footprintSize() const
{
    return isPortrait ? OdGeVector2d{largeur, longueur * std::cos(tilt())}
                      : OdGeVector2d{longueur, largeur * std::cos(tilt())};
}

OdGeVector2d ModuleGrid::pitch() const
{
    // The gaps change axes with the module, so gapX goes with largeur in both orientations.
    return footprintSize() + (isPortrait ? OdGeVector2d{gapX, gapY} : OdGeVector2d{gapY, gapX});
}

void checkTilt(double degrees)
{
    require(std::abs(degrees) < 90, "L'inclinaison doit être inférieure à 90°.");
}

OdGePoint2dArray layOutModules(const ModuleGrid& grid, const RoofShape& roof, bool* isCutByLimit)
{
    check(grid);
    if (roof.contour.empty())
        return {};
    const GridLines lines = linesOver(extentsOf(roof.contour), grid);
    const PlaneArea inside = PlaneArea::withTolerance(roof.contour);
    // Without the gaps, so the last module needs room only for itself.
    const OdGeVector2d size = grid.footprintSize();

    OdGePoint2dArray corners;
    for (const double y : lines.rows) {
        for (const double x : lines.columns) {
            const std::array<OdGePoint2d, 4> footprint{
                {{x, y}, {x + size.x, y}, {x + size.x, y + size.y}, {x, y + size.y}}};
            if (!inside.contains(footprint) || (!roof.margins.empty() && !anyContains(roof.margins, footprint)) ||
                anyTouches(roof.safetyZones, footprint))
                continue;
            // Tested once a further module is known to fit, so a roof with room for exactly the
            // limit does not count as cut.
            if (grid.moduleMax != 0 && std::ssize(corners) >= grid.moduleMax) {
                if (isCutByLimit)
                    *isCutByLimit = true;
                return corners;
            }
            corners.push_back({x, y});
        }
        // Checked after each row, so the excess is at most one row of modules.
        requireRoom(corners.size() <= kMostModules);
    }
    return corners;
}

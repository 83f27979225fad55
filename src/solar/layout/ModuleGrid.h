// Where the modules of a roof go. All of it lies in the layout's frame: the contour's plane, with the base point for
// origin and the rows along X. Lengths are in millimetres.
#pragma once

#include "solar/layout/PlaneArea.h"

#include <optional>

struct ModuleGrid {
    /// Blocks of modules with walkways between them. A block ends with the first row or column that overruns it.
    struct Islands {
        double length = 0;
        double width = 0;
        double spacing = 0;
    };

    double longueur = 0;
    double largeur = 0;
    /// Beside the width and beside the length, whichever way the module lies.
    double gapX = 0;
    double gapY = 0;
    double tiltDegrees = 0;
    /// The length runs along Y, up the slope; otherwise the width does.
    bool isPortrait = true;
    /// One cell lies on the middle of the contour; otherwise one has its corner on the origin.
    bool isCentre = false;
    std::optional<Islands> islands;
    /// 0 is no limit.
    int moduleMax = 0;

    double tilt() const;
    /// Seen from above.
    OdGeVector2d footprintSize() const;
    OdGeVector2d pitch() const;
};

struct RoofShape {
    OdGePoint2dArray contour;
    /// If there are any, each module lies inside one of them.
    std::vector<PlaneArea> margins;
    std::vector<PlaneArea> safetyZones;
};

/// The lower left corner of each footprint, row by row from the top, and in each from the left. `isCutByLimit` is set
/// when the roof had room for more modules than the limit lets in.
/// Throws eInvalidInput, with a text for the user, for settings that give no grid or one too large to hold.
OdGePoint2dArray layOutModules(const ModuleGrid& grid, const RoofShape& roof, bool* isCutByLimit = nullptr);

/// Throws the same for a slope of a right angle or more.
void checkTilt(double degrees);

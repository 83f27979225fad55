// One panel layout ("calepinage"): fills a roof's contour with modules, numbers them and tells the user the totals.
// Modules that the roof already has stay, under the new ones.
#pragma once

#include "drawing/database/OdDbObjectId.h"
#include "solar/layout/ModuleGrid.h"

struct CTssolarCalepine {
    /// With the stored module, grid and roof height; flat, numbered from 1, and as yet without a contour.
    static CTssolarCalepine fromSettings();

    OdDbObjectId contourId;
    OdGePoint3d basePoint;
    /// The rows run towards it, and without it along X.
    std::optional<OdGePoint3d> secondPoint;
    ModuleGrid grid;
    QString label = QStringLiteral("1");

    // For the modules to keep.
    QString moduleName;
    QString longueurText;
    QString largeurText;
    double hauteur = 0;

    /// Stores the next free label. Settings or a contour that it refuses throw eInvalidInput, before any change.
    void Run(OdDbDatabase& database) const;
};

// What is done to the modules that a drawing already holds, roof by roof. A module is judged by its footprint in the
// plane of the contour, so neither the camera nor the state of the layers has any say. Only model space is looked at,
// and modules are taken in the order of their making.
#pragma once

#include "drawing/geometry/OdGeMatrix3d.h"
#include "solar/layout/ModuleGrid.h"
#include "solar/layout/NumberingOrder.h"

#include <QString>

#include <optional>

class OdDbDatabase;
class OdDbPolyline;

/// The contour, the margins that lie inside it and every safety zone, in a frame of the contour's plane.
RoofShape roofShapeOf(const OdDbDatabase& database, const OdDbPolyline& contour, const OdGeMatrix3d& worldToFrame);

/// Puts those that lie wholly on the roof on the modules' layer.
void KeepModulesInRoof(OdDbDatabase& database, const OdDbPolyline& contour);
/// If the roof has margins, erases those of its modules that lie inside none.
void RemoveModulesOnRoofMargin(OdDbDatabase& database, const OdDbPolyline& contour);
/// On every roof. Each module is judged in its own plane.
void RemoveModulesInSafetyZones(OdDbDatabase& database);
/// Those that lie wholly inside.
void EraseModulesInContour(OdDbDatabase& database, const OdDbPolyline& contour);

// The rest take the modules that reach over the contour too.

/// Returns the next free label. A label that is no number gives the number 0. Without an order, the modules are
/// numbered in the order of their making.
QString NumberModulesInContour(OdDbDatabase& database, const OdDbPolyline& contour, QString label,
                               const std::optional<NumberingOrder>& order = {});
/// The line about which the panels are tilted.
void SetLayoutPointsInContour(OdDbDatabase& database, const OdGePoint3d& secondPoint, const OdGePoint3d& basePoint,
                              const OdDbPolyline& contour);

struct ModuleTotals {
    int count = 0;
    /// In watts.
    double power = 0;
    /// In square millimetres.
    double area = 0;
};
ModuleTotals SumModulesInContour(const OdDbDatabase& database, const OdDbPolyline& contour);

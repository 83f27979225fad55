// What the project dialog edits, apart from the drawing: a copy of the project settings and the display values that
// the profile keeps. Nothing reaches the drawing or the profile before `apply`, so Cancel leaves both as they were.
#pragma once

#include "groundworks/model/CProjetDatas.h"

#include <QColor>
#include <QStringList>

struct ProjectInfoWorkingCopy {
    /// The drawing's settings, or new ones when it has none; in no database.
    OdSmartPtr<CProjetDatas> settings = CProjetDatas::createObject();
    /// Gives GroutingDirection: "C" from bottom to top, "D" otherwise.
    bool isBottomToTop = true;
    /// Whether updating a cut view adds the Plan command.
    bool isCutviewPlan = true;
    // Switches stored as -1 (on) and 0 (off), as the profile holds them.
    int isSixFaces = 0;
    int isOptimizFans = 0;
    int isInSleevesFans = 0;
    int isCutBorehole = 0;
    int isCutSleeve = 0;
    QColor fansColor{0, 0, 0};
    QColor zoneColor{0, 0, 0};

    /// From the drawing and the profile.
    static ProjectInfoWorkingCopy load(const OdDbDatabase& database);

    /// Every layer name back to its default.
    void resetLayers();

    /// Into the drawing (its settings, the names of its layers, its boreholes) and the profile. The tolerances also
    /// become those of the whole program. Returns what could not be done, for the user: layers that could not take
    /// their new name keep it, and so does the setting; a tolerance out of range keeps the one in force.
    QStringList apply(OdDbDatabase& database) const;
};

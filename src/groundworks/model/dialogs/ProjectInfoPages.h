// The pages of the project dialog: each builds its rows from the working copy, and every edit goes straight into it.
#pragma once

#include "groundworks/model/dialogs/ProjectInfoWorkingCopy.h"

class PropertyGrid;

/// The page of the tree's root.
inline constexpr const char* kProjectPage = "Projet BRENVIK";

/// In the order of the page tree.
const QStringList& projectInfoPageNames();

/// Empties the grid and builds the page of that name; an unknown name leaves it empty.
void fillProjectInfoPage(PropertyGrid& grid, const QString& page, ProjectInfoWorkingCopy& copy,
                         const OdDbDatabase& database);

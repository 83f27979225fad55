// The layouts of a drawing as a whole. An operation that throws changes nothing.
#pragma once

#include "drawing/database/layouts/OdDbLayout.h"

inline constexpr const char* kModelLayoutName = "Model";

/// In the order of their tabs, the model first.
std::vector<OdSmartPtr<const OdDbLayout>> layoutsOf(const OdDbDatabase& database);
/// Null when there is none of that name, in any letter case.
OdDbObjectId findLayoutNamed(const OdDbDatabase& database, const QString& name);
OdDbObjectId currentLayoutId(const OdDbDatabase& database);

/// An empty sheet behind the last tab, on the paper of a new layout in the drawing's units (`newSheet`). Throws
/// eInvalidInput or eDuplicateKey for a name that will not do.
OdDbObjectId createLayout(OdDbDatabase& database, const QString& name);
/// Copies a sheet of this or of another drawing, with all that is on it. The tab order 0 puts it last.
OdDbObjectId cloneLayout(OdDbDatabase& database, OdDbObjectId sourceId, const QString& name, int tabOrder = 0);
/// Throws eCannotBeErased for the model and for the only sheet, eKeyNotFound for an unknown name.
void deleteLayout(OdDbDatabase& database, const QString& name);
void renameLayout(OdDbDatabase& database, const QString& oldName, const QString& newName);
/// Moves a sheet's tab to that place, and numbers the others from 1 without gaps.
void moveLayout(OdDbObjectId layoutId, int tabOrder);

/// A sheet shown for the first time gets its own viewport and, if it is empty, one that shows the whole model.
void setCurrentLayout(OdDbObjectId layoutId);
/// Throws eKeyNotFound.
void setCurrentLayout(OdDbDatabase& database, const QString& name);

/// Gives the drawing a model layout and a layout for each paper-space block, and mends the links between them.
void completeLayouts(OdDbDatabase& database);

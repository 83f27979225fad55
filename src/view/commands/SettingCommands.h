// The commands of a view that set something: snaps, ortho, the UCS icon, the options, the terrain values of the ribbon.
#pragma once

#include "drawing/database/OdDbEntity.h"
#include "ui/CommandId.h"

#include <span>

class CTessarIVView;
class OdExEditorObject;

void addSettingCommands(CTessarIVView& view);

/// As the snap dialog last left them, in any view.
void restoreSnapSettings(OdExEditorObject& editor);

/// An item of the menu that is offered while a point is asked for.
struct SnapItem {
    CommandId id;
    OdDb::OsnapMode mode;
    const char* label;
};
std::span<const SnapItem> snapItems();

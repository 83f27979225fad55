// Finding what a drawing no longer uses.
#pragma once

#include "drawing/database/OdDbObjectId.h"

#include <unordered_set>

/// Those of the objects that can be erased: nothing else holds a hard reference to them or to what they own, and no
/// drawing needs them (layer "0", the current styles, the blocks of layouts). Erases nothing.
OdDbObjectIdArray purge(const OdDbDatabase& database, const OdDbObjectIdArray& candidates);

/// The layers on which some entity lies, in any block.
std::unordered_set<OdDbObjectId> layersInUse(const OdDbDatabase& database);

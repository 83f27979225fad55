// The listener that the project tree hangs on each entity that it lists. It hears of every change and does nothing
// with it: it only marks the entities that the tree shows, and is removed from all of them when the drawing closes.
#pragma once

#include "drawing/database/OdDbReactors.h"

class CTsObjectReactor final : public OdDbObjectReactor {};

// The cut view in which a ground-works entity is being drawn: that of the layout its drawing shows now.
//
// A regeneration asks it of every entity, and resolving it opens the layout's data, the objects that it names and the
// profile. So it is resolved once for each state of the drawing and each current layout, and kept until the drawing
// changes, shows another layout or goes away.
#pragma once

#include "drawing/database/OdDbEntity.h"
#include "groundworks/model/CTessarLayoutDatas.h"

/// No cut for an entity that is in no drawing.
const CutView& cutViewOf(const OdDbEntity& entity);

inline bool isInCutView(const OdDbEntity& entity, const OdGePoint3d& point)
{
    return cutViewOf(entity).contains(point);
}

// The cut view in which a ground-works entity is being drawn: that of the layout its drawing shows now.
#pragma once

#include "drawing/database/OdDbEntity.h"
#include "groundworks/model/CTessarLayoutDatas.h"

/// No cut for an entity that is in no drawing.
inline CutView cutViewOf(const OdDbEntity& entity)
{
    const OdDbDatabase* database = entity.database();
    return database ? CutView::current(*database) : CutView();
}

inline bool isInCutView(const OdDbEntity& entity, const OdGePoint3d& point)
{
    return cutViewOf(entity).contains(point);
}

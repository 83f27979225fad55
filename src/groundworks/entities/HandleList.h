// Lists of handles as the ground-works classes file them: a 32-bit count, then the handles. Files may repeat a
// handle; reading keeps its first place only, so the next save writes the shorter list.
#pragma once

#include "drawing/database/filing/OdDbDwgFiler.h"

#include <algorithm>

inline void fileHandleList(OdDbDwgFiler& file, std::vector<OdDbHandle>& handles)
{
    file.list(handles);
    if (!file.isReading())
        return;
    std::vector<OdDbHandle> unique;
    unique.reserve(handles.size());
    for (const OdDbHandle& handle : handles)
        if (std::ranges::find(unique, handle) == unique.end())
            unique.push_back(handle);
    handles = std::move(unique);
}

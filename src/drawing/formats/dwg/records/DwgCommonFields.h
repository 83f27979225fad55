// The fields that every object, and every entity, has before its class's own. Listed once for reading and writing.
#pragma once

#include "drawing/database/OdDbEntity.h"

struct DwgCommonFields {
    enum Space : std::uint8_t { kOwnerIsFiled, kPaperSpace, kModelSpace };

    Space space = kOwnerIsFiled;
    OdDbObjectId owner;
    OdDbObjectIdArray reactors;
    OdDbObjectId extensionDictionary;
    bool hasStoredData = false;

    // Of an entity.
    OdDbEntity::Properties properties;
    /// Before 2004: whether its neighbours in its owner's list have the handles next to its own, and are not filed.
    bool hasAdjacentNeighbours = true;
    OdDbObjectId previous;
    OdDbObjectId next;

    /// As far as `hasStoredData`, which is then the last value filed.
    void fileOwnership(OdDbDwgFiler& file, bool isEntity);
    void fileEntity(OdDbDwgFiler& file);
};

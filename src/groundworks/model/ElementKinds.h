// The kinds of project element, as a table: where an element keeps its data, the project layer of its kind, and how
// the project tree and the classification commands name it.
#pragma once

#include "groundworks/model/CProjetDatas.h"
#include "groundworks/model/ElementDatas.h"

struct ElementKind {
    /// In the extension dictionary of the element's entity.
    const char* key;
    const OdRxClass* (*dataClass)();
    /// The folder of the project tree, in French.
    const char* folder;
    QString CProjetDatas::*layer;
    /// That of the layer, when a command makes it.
    int colorIndex;
    /// The kinds that a command classifies; null for those that arrive in drawings.
    const char* command;
    /// The key of the short name that a newly classified element gets.
    const char* newNameKey;
    /// Whether the tree keeps a body derived from the element's solid.
    bool cachesSolid;
};

/// In the order in which an entity's keys are looked at.
const std::vector<ElementKind>& elementKinds();
const ElementKind& elementKind(const char* key);

/// The entity's element data, of the first kind found; null when it has none. Throws eNotThatKindOfClass when a
/// key holds an object of another class, such as a record of a newer version.
OdSmartPtr<const CElementDatas> elementDatasOf(const OdDbObject& entity, const ElementKind** kind = nullptr);

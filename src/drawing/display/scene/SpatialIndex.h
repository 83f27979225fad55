// Finds, among many boxes, those that a view volume touches, in a time that does not depend on how many there are.
#pragma once

#include "drawing/geometry/OdGeExtents.h"

#include <memory>

class ViewVolume;
struct SceneNode;

class SpatialIndex {
public:
    using Entry = std::pair<OdGeExtents3d, SceneNode*>;

    explicit SpatialIndex(const std::vector<Entry>& entries);
    ~SpatialIndex();

    void insert(const Entry& entry);
    /// The box must be the one that the node was entered with.
    void remove(const Entry& entry);
    OdGeExtents3d bounds() const;
    /// Appends, in no order.
    void query(const ViewVolume& volume, std::vector<SceneNode*>& found) const;

private:
    struct Tree;
    std::unique_ptr<Tree> m_tree;
};

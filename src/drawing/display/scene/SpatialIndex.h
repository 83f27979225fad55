// Finds, among many boxes, those that a view volume touches, in a time that does not depend on how many there are.
#pragma once

#include "drawing/geometry/OdGeExtents.h"

#include <memory>

class ViewVolume;
struct SceneNode;

class SpatialIndex {
public:
    using Entry = std::pair<OdGeExtents3d, SceneNode*>;

    explicit SpatialIndex(std::vector<Entry> entries);
    ~SpatialIndex();

    /// `from` is the box that the node has in the index. A box that is not valid stands for being out of it.
    void move(SceneNode* node, const OdGeExtents3d& from, const OdGeExtents3d& to);
    /// Appends, in no order.
    void query(const ViewVolume& volume, std::vector<SceneNode*>& found) const;

private:
    struct Tree;
    std::unique_ptr<Tree> m_tree;
};

// The filters that narrow the list of layers. A drawing keeps them as nested xrecords under its layer table; each
// either lists its layers or has an expression such as  NAME=="MUR*" AND (COLOR=="1" OR LOCKED=="True").
#pragma once

#include "drawing/database/OdDbObjectId.h"

#include <unordered_set>

class OdDbLayerTableRecord;

struct OdLyLayerFilter {
    QString name;
    /// Null for the root, which accepts every layer.
    OdDbObjectId id;
    /// A layer must match them all: the filter's own, and those of the filters that it is nested in.
    QStringList expressions;
    /// Of a group, which ignores `expressions`.
    std::optional<OdDbObjectIdArray> members;
    std::vector<OdLyLayerFilter> nested;

    /// `usedLayers` (see `layersInUse`) answers the property USED.
    bool filter(const OdDbLayerTableRecord& layer, const std::unordered_set<OdDbObjectId>& usedLayers) const;
};

class OdLyLayerFilterManager {
public:
    explicit OdLyLayerFilterManager(OdDbDatabase& database) : m_database(database) {}

    OdLyLayerFilter root() const;
    /// The root, unless another has been chosen.
    OdLyLayerFilter current() const;
    void setCurrent(const OdLyLayerFilter& filter);
    /// Adds a filter by expression under `parent`.
    void add(const OdLyLayerFilter& parent, const QString& name, const QString& expression);

    /// The layers that the current filter accepts, in the order of the table.
    OdDbObjectIdArray acceptedLayers() const;

private:
    OdDbDatabase& m_database;
};

// The rows and columns of the layers pane. It holds only the ids of the layers: each cell is read from the drawing
// when it is painted.
#pragma once

#include "drawing/database/OdDbDatabase.h"

#include <QAbstractTableModel>

#include <optional>
#include <unordered_set>

class OdDbLayerTableRecord;

struct LayerColumn {
    enum Property {
        State,
        Name,
        On,
        Frozen,
        Locked,
        Color,
        Linetype,
        LineWeight,
        Transparency,
        PlotStyle,
        Plot,
        Description
    };

    Property property;
    const char* title;
    int width;

    /// The setting that keeps the user's width, if any does.
    const char* widthSetting = nullptr;

    /// Whether it shows the layer as the active viewport of a layout has it.
    bool isOfViewport = false;
};

class LayerListModel : public QAbstractTableModel {
public:
    static constexpr int kNameColumn = 1;

    using QAbstractTableModel::QAbstractTableModel;

    /// Null for no drawing. The rows are sorted by the code units of their names.
    void load(OdDbDatabase* database, OdDbObjectIdArray layers);
    OdDbDatabase* database() const { return m_database.get(); }

    /// Adds or removes the columns of the viewport, as the current layout requires.
    void updateColumns();
    const LayerColumn& column(int index) const;

    /// The viewport that the column is about; null for a column of the layer itself.
    OdDbObjectId viewportOf(const LayerColumn& column) const;

    OdDbObjectId layerAt(int row) const { return m_layers.at(row); }

    /// -1 when the layer has no row.
    int rowOf(OdDbObjectId layer) const;
    void insertLayer(int row, OdDbObjectId layer);
    void sortByCodeUnits();

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& cell, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    void sort(int column, Qt::SortOrder order) override;

private:
    QString textOf(const OdDbLayerTableRecord& layer, const LayerColumn& column) const;
    QIcon iconOf(const OdDbLayerTableRecord& layer, const LayerColumn& column) const;
    QIcon stateIconOf(OdDbObjectId layer) const;

    template <class Less>
    void sortRows(Less isBefore);

    OdDbDatabasePtr m_database;
    OdDbObjectIdArray m_layers;
    bool m_hasViewportColumns = false;

    /// Found at the first painting after a load, because it takes a pass over the whole drawing.
    mutable std::optional<std::unordered_set<OdDbObjectId>> m_layersInUse;
};

// The list of the layers pane: sorting by a column, column widths, renaming in place and the clicks on cells. It
// changes no drawing itself, but says what the user asks for.
#pragma once

#include "drawing/database/OdDbObjectId.h"

#include <QPointer>
#include <QTimer>
#include <QTreeView>

class CInPlaceEdit;
class CTSHeaderCtrl;
class LayerListModel;
struct LayerCellClick;

class CListLayerCtrl : public QTreeView {
    Q_OBJECT

public:
    explicit CListLayerCtrl(QWidget* parent);

    LayerListModel& layers() const { return *m_model; }

    /// From top to bottom.
    OdDbObjectIdArray selectedLayers() const;
    void selectLayers(const OdDbObjectIdArray& layerIds);

    /// The row of the layer of that name, in any letter case, or -1.
    int FindLayerItem(const QString& name) const;

    /// Opens an edit box over the layer's name, except for layer "0".
    void EditSubLabel(OdDbObjectId layerId);

    /// Follows the current layout, keeping the widths that the user has given.
    void CreateColumns();
    void AutoSizeColumn(int column);

    QSize sizeHint() const override { return {332, 260}; }

signals:
    void cellClicked(const LayerCellClick& click);
    void renameRequested(OdDbObjectId layerId, const QString& name);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void sortBy(int column);
    void onClick(const QModelIndex& cell);
    void storeWidth(int column);
    void forgetRows();

    LayerListModel* m_model;
    CTSHeaderCtrl* m_header;
    int m_sortColumn = -1;
    bool m_isAscending = true;
    OdDbObjectIdArray m_selectionBeforeClick;
    QTimer m_renameTimer;
    OdDbObjectId m_layerToRename;
    QPointer<CInPlaceEdit> m_edit;
};

// What a click on a cell of the layers pane does: it turns a switch over, or asks for a new value in a dialog.
#pragma once

#include "drawing/database/OdDbObjectId.h"
#include "ui/layers/LayerListModel.h"

class QWidget;

struct LayerCellClick {
    LayerColumn::Property property;

    /// Null for the layer's own value.
    OdDbObjectId viewport;

    /// The layer whose present value is the starting point.
    OdDbObjectId clicked;

    /// Those that take the new value, the clicked one among them.
    OdDbObjectIdArray targets;
};

void applyLayerCellClick(const LayerCellClick& click, QWidget* dialogParent);

/// The current layer is not frozen: the user is told so, and the others still are.
void setLayersFrozen(const OdDbObjectIdArray& layerIds, bool isFrozen);
void setLayersOff(const OdDbObjectIdArray& layerIds, bool isOff);

// How the workbenches keep their own layers: make them, freeze them, empty them.
#pragma once

#include "drawing/database/OdDbObjectId.h"

class OdDbCircle;
class OdDbPolyline;

/// Without the characters that a layer's name may not hold: "A:B" gives "AB".
QString cleanedLayerName(QString name);

/// The layer of the cleaned name; one that exists is left as it is. Colour 0 stands for 1, and any other outside 1 to
/// 255 throws eInvalidInput. With `notify` the layers pane hears of a new layer at once.
OdDbObjectId GetOrCreateLayer(OdDbDatabase& database, const QString& name, int colorIndex, bool notify = true);

/// Both ignore case, and also switch the layers on and un-hide them.
void SetLayerFrozen(OdDbDatabase& database, const QString& name, bool freeze);
void SetLayersFrozenContaining(OdDbDatabase& database, const QString& text, bool freeze);

/// In model space; the case of the name counts.
void EraseEntitiesOnLayer(OdDbDatabase& database, const QString& name);

/// The circle seen from above, on the layer "SUNPLOT_2D", which must exist. The first vertex is repeated at the end.
/// The polyline is in no block yet.
OdSmartPtr<OdDbPolyline> CreatePolyline2dOnLayer(const OdDbCircle& circle, int vertexCount, OdDbDatabase& database);

// The reference drawing: small entities on 20 layers, scattered over 10,000 by 7,000 mm. 40 % are lines, 15 % arcs,
// 15 % circles, 20 % polylines of 3 to 8 vertices and 10 % texts, each about 20 mm across.
#pragma once

#include "drawing/database/OdDbDatabase.h"

inline constexpr int kReferenceEntities = 200'000;

/// As a DXF file of the 2000 format, made on first use.
QString referenceDrawingPath(int entities = kReferenceEntities);
/// Freshly read from that file.
OdDbDatabasePtr referenceDrawing(int entities = kReferenceEntities);

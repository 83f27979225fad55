// The sign of each kind of snap: a square for an end, a triangle for a middle, and so on.
#pragma once

#include "drawing/database/OdDbEntity.h"

#include <QColor>
#include <QPointF>

class QPainter;

/// The sign is about this many pixels wide.
inline constexpr int kSnapMarkerSize = 12;
inline constexpr QColor kSnapColourOnDark(255, 220, 0);
inline constexpr QColor kSnapColourOnLight(0, 150, 40);

void paintSnapMarker(QPainter& painter, OdDb::OsnapMode mode, const QPointF& centre, const QColor& colour);

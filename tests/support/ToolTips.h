// What tests read of the tips that a list shows.
#pragma once

#include <QPoint>
#include <QString>

class QAbstractItemView;

/// The tip that the view shows over that point of its rows, or empty when it shows none. No tip is left open.
QString toolTipAt(QAbstractItemView& view, const QPoint& at);

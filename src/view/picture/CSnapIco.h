// The icon of the user coordinate system: three axes in model space, a set square on a sheet. It has a fixed size in
// pixels and is painted over the picture, so it costs the drawing's cache nothing.
#pragma once

#include "drawing/database/views/OdDbUcs.h"

#include <QColor>
#include <QPointF>

class OdGsView;
class QPainter;

class CSnapIco {
public:
    CSnapIco(const OdGsView& view, const OdDbUcs& ucs);

    /// Paints nothing in a perspective view.
    void paint(QPainter& painter, bool isOnSheet) const;

private:
    struct Axis;

    void paintAxes(QPainter& painter) const;
    void paintShaft(QPainter& painter, const Axis& axis) const;
    void paintSetSquare(QPainter& painter) const;
    /// Pixels on the screen for a vector of the world that is so many pixels long.
    QPointF onScreen(const OdGeVector3d& vector) const;
    QColor indexColour(int index) const;

    const OdGsView& m_view;
    OdDbUcs m_ucs;
    OdGeMatrix3d m_worldToEye;
};

#include "ui/controls/CTsStaticPalette.h"

#include "drawing/database/traits/OdCmColor.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

CTsStaticPalette::CTsStaticPalette(const Grid& grid, QWidget* parent) : QWidget(parent), m_grid(grid)
{
    const int cellSide = grid.rows == 1 ? 26 : 18;
    setFixedSize(grid.columns * cellSide, grid.rows * cellSide);
    setMouseTracking(true);
}

QPoint CTsStaticPalette::cellAt(const QPoint& position) const
{
    return {std::clamp(position.x() * m_grid.columns / width(), 0, m_grid.columns - 1),
            std::clamp(position.y() * m_grid.rows / height(), 0, m_grid.rows - 1)};
}

QRect CTsStaticPalette::areaOf(const QPoint& cell) const
{
    const int side = height() / m_grid.rows;
    return {cell * side, QSize(side - 2, side - 2)};
}

int CTsStaticPalette::indexOf(const QPoint& cell) const
{
    return m_grid.topLeftIndex + cell.x() * m_grid.columnStep + cell.y() * m_grid.rowStep;
}

void CTsStaticPalette::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(Qt::gray);
    for (int row = 0; row < m_grid.rows; ++row) {
        for (int column = 0; column < m_grid.columns; ++column) {
            painter.setBrush(QColor(odIndexColor(indexOf({column, row}))));
            painter.drawRect(areaOf({column, row}));
        }
    }
    if (m_hoveredCell) {
        painter.setPen(QPen(Qt::red, 3, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(areaOf(*m_hoveredCell));
    }
}

void CTsStaticPalette::mouseMoveEvent(QMouseEvent* event)
{
    m_hoveredCell = cellAt(event->pos());
    update();
    emit hovered(indexOf(*m_hoveredCell));
}

void CTsStaticPalette::mousePressEvent(QMouseEvent* event)
{
    mouseMoveEvent(event);
    if (event->button() == Qt::LeftButton)
        emit clicked(indexAt(event->pos()));
}

void CTsStaticPalette::leaveEvent(QEvent*)
{
    m_hoveredCell.reset();
    update();
    emit left();
}

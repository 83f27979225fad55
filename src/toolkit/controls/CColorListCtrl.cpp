/*
 * The delegate gets a cell's background through a callback to columnColor, so the colours live in
 * m_colors and not in the items.
 */
#include "toolkit/controls/CColorListCtrl.h"

#include "toolkit/controls/CellColorDelegate.h"

CColorListCtrl::CColorListCtrl(QWidget* parent) : QTreeWidget(parent)
{
    setRootIsDecorated(false);
    setUniformRowHeights(true);
    setItemDelegate(new CellColorDelegate(
        [this](const QModelIndex& cell) { return CellColors{.background = columnColor(cell.column())}; }, this));
    // QTreeWidget::clear resets the model, so the colours go together with the rows.
    connect(model(), &QAbstractItemModel::modelReset, this, [this] { m_colors.clear(); });
}

CColorListCtrl::~CColorListCtrl()
{
    // The base class empties the model after our members have gone.
    model()->disconnect(this);
}

void CColorListCtrl::SetColumnColor(const QColor& color, int column)
{
    m_colors.emplace(column, color);
    // Item views paint on their viewport, so that is what needs the repaint.
    viewport()->update();
}

QColor CColorListCtrl::columnColor(int column) const
{
    const auto color = m_colors.find(column);
    return color == m_colors.end() ? QColor() : color->second;
}

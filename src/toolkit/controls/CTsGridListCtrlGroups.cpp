#include "toolkit/controls/CTsGridListCtrlGroups.h"

#include <QHeaderView>

namespace {
constexpr CellColors kHighlightedRow{{255, 135, 63}, {25, 61, 90}};
constexpr CellColors kEvenRow{{54, 86, 111}, {203, 211, 217}};
constexpr CellColors kOddRow{{203, 211, 217}, {107, 136, 154}};
} // namespace

CTsGridListCtrlGroups::CTsGridListCtrlGroups(QWidget* parent) : QTableWidget(parent)
{
    setSelectionBehavior(SelectRows);
    verticalHeader()->hide();
    horizontalHeader()->setHighlightSections(false);
    setItemDelegate(new CellColorDelegate([this](const QModelIndex& cell) { return rowColors(cell.row()); }, this));
}

void CTsGridListCtrlGroups::SetRowColors(bool isOn)
{
    m_hasRowColors = isOn;
    viewport()->update();
}

void CTsGridListCtrlGroups::SetHighlightedRow(int row)
{
    m_highlightedRow = row;
    viewport()->update();
}

CellColors CTsGridListCtrlGroups::rowColors(int row) const
{
    if (!m_hasRowColors)
        return {};
    if (row == m_highlightedRow)
        return kHighlightedRow;
    return row % 2 == 0 ? kEvenRow : kOddRow;
}

// A grid of editable cells whose rows can be painted in two alternating colours, with one row standing out.
#pragma once

#include "toolkit/controls/CellColorDelegate.h"

#include <QTableWidget>

class CTsGridListCtrlGroups : public QTableWidget {
public:
    explicit CTsGridListCtrlGroups(QWidget* parent = nullptr);

    /// Off at first.
    void SetRowColors(bool isOn);

    /// -1 for none.
    void SetHighlightedRow(int row);

    CellColors rowColors(int row) const;

private:
    bool m_hasRowColors = false;
    int m_highlightedRow = -1;
};

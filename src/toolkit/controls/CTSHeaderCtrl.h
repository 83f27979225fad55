// The header of a list, which shows by a triangle the column that the list is sorted by, and can store its widths.
// A column that has an icon shows it in place of a title that does not fit.
#pragma once

#include <QHeaderView>

class CTSHeaderCtrl : public QHeaderView {
public:
    explicit CTSHeaderCtrl(QWidget* parent = nullptr);

    /// A click on a title only sends `sectionClicked`; the triangle moves when the owner calls this.
    void SetSortArrow(int column, bool ascending);

    /// The count of columns and then each width, as little-endian 32-bit numbers.
    QByteArray saveWidths() const;

    /// Widths stored for another count of columns change nothing.
    void restoreWidths(const QByteArray& widths);

protected:
    void initStyleOptionForIndex(QStyleOptionHeader* option, int column) const override;

private:
    int m_sortColumn = -1;
    bool m_isAscending = true;
};

// A list with columns, some of which have a background colour. Emptying the list also forgets the colours.
#pragma once

#include <QTreeWidget>

#include <map>

class CColorListCtrl : public QTreeWidget {
public:
    explicit CColorListCtrl(QWidget* parent = nullptr);
    ~CColorListCtrl() override;

    /// The first colour given to a column counts.
    void SetColumnColor(const QColor& color, int column);

    /// Invalid for a column without one.
    QColor columnColor(int column) const;

private:
    std::map<int, QColor> m_colors;
};

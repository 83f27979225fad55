// A grid of index colours in which the user points at one and clicks it.
#pragma once

#include <QWidget>

#include <optional>

class CTsStaticPalette : public QWidget {
    Q_OBJECT

public:
    /// The indexes grow by `columnStep` to the right and by `rowStep` downwards.
    struct Grid {
        int rows;
        int columns;
        int topLeftIndex;
        int columnStep;
        int rowStep;
    };

    CTsStaticPalette(const Grid& grid, QWidget* parent);

    int indexAt(const QPoint& position) const { return indexOf(cellAt(position)); }

signals:
    void hovered(int index);
    void left();
    void clicked(int index);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    QPoint cellAt(const QPoint& position) const;
    QRect areaOf(const QPoint& cell) const;
    int indexOf(const QPoint& cell) const;

    Grid m_grid;
    std::optional<QPoint> m_hoveredCell;
};

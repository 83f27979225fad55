// A bar chart: one coloured bar for each value, with its label under it and its value over it, on an axis whose range
// and ticks follow from the tallest bar.
#pragma once

#include <QImage>
#include <QWidget>

#include <vector>

class CGraphCtrl : public QWidget {
public:
    struct Axis {
        int step;
        qint64 maximum;
    };

    using QWidget::QWidget;

    /// `value` is written over the bar and `height` sizes it. Returns the number of bars.
    int AddBar(double value, int height, const QColor& color, const QString& label);
    void RemoveAllBars();

    void SetAxisLabel(const QString& label);
    void SetBackgroundColor(const QColor& color);
    void SetAxisColor(const QColor& color);
    void SetTextColor(const QColor& color);

    Axis axis() const;
    static QString tickLabel(qint64 tick);

    void DrawGraph(QPainter& painter) const;

    /// The graph at the size of the control; null when it cannot be made.
    QImage Picture() const;

    QSize sizeHint() const override { return {720, 360}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    struct BAR_DATA {
        double value;
        int height;
        QColor color;
        QString label;
    };

    int baseLine() const;
    int levelOf(qint64 height, const Axis& axis) const;
    void drawAxes(QPainter& painter, const Axis& axis) const;
    void drawBars(QPainter& painter, const Axis& axis) const;

    std::vector<BAR_DATA> m_bars;
    QString m_axisLabel = "cm";
    QColor m_background{224, 230, 240};
    QColor m_axisColor = Qt::black;
    QColor m_textColor = Qt::black;
};

// A ramp from black to one colour, with a marker that the user drags along it.
#pragma once

#include <QWidget>

class CColorGradientTrack : public QWidget {
    Q_OBJECT

public:
    explicit CColorGradientTrack(const QColor& fullColor, QWidget* parent = nullptr);

    /// In pixels, kept between 1 and the width less 1.
    void SetPosition(int x, bool notify);
    void SetValue(int value, int minimum, int maximum, bool notify);
    int GetValue(int minimum, int maximum) const;

signals:
    void moved(int position);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    int span() const { return width() - 2; }

    QColor m_fullColor;
    int m_position = 1;
};

// A button that shows a red-green-blue colour. Its menu offers a few common ones, and the colour dialog.
#pragma once

#include <QToolButton>

class ColorButton : public QToolButton {
    Q_OBJECT

public:
    explicit ColorButton(QWidget* parent = nullptr);

    QColor color() const { return m_color; }
    /// Nobody is told.
    void setColor(const QColor& color);
    /// Opens the colour dialog.
    void chooseOther();

signals:
    void colorChosen(const QColor& color);

private:
    void choose(const QColor& color);

    QColor m_color;
};
